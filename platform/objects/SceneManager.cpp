/*
 * Loads, creates and unloads the scenes of one world, with builders looked up by name in a
 * process-wide registry. A load clears the old scenes if it is a single one, runs the builder,
 * wakes the objects, then changes the active scene and raises the events. Requests that arrive
 * during clearing or waking go into a queue, which the load under way empties before it returns.
 * Asynchronous operations only record the request, and the per-frame advance carries them out
 * through the same paths. Callbacks can run at nearly every step, so lists are copied and handles
 * checked again before further use.
 */
#include "platform/objects/SceneManager.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/LayeredRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Scopes.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"

namespace platform {

namespace {
// A builder's position in the vector is its build index, so entries are replaced in place and not
// reordered.
struct Registry {
    std::vector<std::pair<std::string, SceneManager::SceneBuilder>> builders;
    int IndexOf(std::string_view name) const {
        for (size_t i = 0; i < builders.size(); ++i)
            if (builders[i].first == name) return static_cast<int>(i);
        return -1;
    }
};
// Created on first use, so registration from static initialisers does not depend on their order.
Registry& TheRegistry() {
    static Registry registry;
    static StaticReset::Registration reset([] { registry.builders.clear(); });
    return registry;
}
LayeredRegistry<std::string, std::function<void()>>& AfterFirstLoadEntries() {
    static LayeredRegistry<std::string, std::function<void()>> entries;
    return entries;
}
}  // namespace

void SceneManager::RegisterAfterFirstSceneLoad(std::string name, std::function<void()> entry) {
    AfterFirstLoadEntries().Set(name, std::move(entry));
}

void SceneManager::RunAfterFirstLoadEntries() {
    if (_afterFirstLoadRan) return;
    // Set before the entries run, since an entry may load a scene itself and come back here.
    _afterFirstLoadRan = true;
    // Copied out first, so an entry that registers another one does not disturb the walk.
    std::vector<std::function<void()>> entries;
    AfterFirstLoadEntries().ForEach([&](const std::string&, const std::function<void()>& entry) {
        if (entry) entries.push_back(entry);
    });
    for (const auto& entry : entries) {
        try {
            entry();
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
}

// The persistent scene stays outside _scenes, which keeps it out of single loads, the scene count
// and lookup by name. The empty initial scene gives new objects an active scene before anything is
// loaded.
SceneManager::SceneManager(World& world) : _world(world) {
    _persistent.reset(new Scene(world, "Persistent", -1, true));
    _persistent->_loaded = true;
    auto initial = std::unique_ptr<Scene>(new Scene(world, "Untitled", -1, false));
    initial->_loaded = true;
    _active = initial.get();
    _scenes.push_back(std::move(initial));
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Current() {
    World* world = World::Current();
    if (!world) throw InvalidOperationError("There is no current world");
    return world->Scenes();
}

void SceneManager::Register(std::string name, SceneBuilder builder) {
    Registry& registry = TheRegistry();
    int index = registry.IndexOf(name);
    if (index >= 0) {
        // The index survives a second registration: after A, B and A again, A is still 0 and has
        // the new builder.
        registry.builders[static_cast<size_t>(index)].second = std::move(builder);
    } else {
        registry.builders.emplace_back(std::move(name), std::move(builder));
    }
}

bool SceneManager::IsRegistered(std::string_view name) { return TheRegistry().IndexOf(name) >= 0; }

Scene* SceneManager::Build(std::string_view name, LoadSceneMode mode) {
    int index = TheRegistry().IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' cannot be loaded: no scene of that name is registered");
        return nullptr;
    }
    // Asked while scenes are cleared for another load: it runs once that load is complete, behind
    // the loads asked before it.
    if (_clearing > 0 || !_waitingLoads.empty()) {
        _waitingLoads.push_back({std::string(name), index, mode, nullptr});
        return nullptr;
    }
    detail::EngineScope scope;
    try {
        // Held by a handle because a waiting single load may unload this scene again; the caller
        // then gets nullptr.
        Ref<Scene> scene(BuildNow(index, name, mode));
        RunWaitingLoads();
        return scene.Get();
    } catch (...) {
        // What waited behind a failed load goes with it, so that later loads run at once again.
        DropWaitingLoads();
        throw;
    }
}

void SceneManager::RunWaitingLoads() {
    while (!_waitingLoads.empty()) {
        // Taken out of the queue before it runs, so requests made meanwhile line up behind those
        // still waiting, and the loop picks them up too.
        WaitingLoad next = std::move(_waitingLoads.front());
        _waitingLoads.erase(_waitingLoads.begin());
        if (next.made) {
            Join(std::move(next.made));
        } else {
            BuildNow(next.index, next.name, next.mode);
        }
    }
}

void SceneManager::DropWaitingLoads() {
    std::vector<WaitingLoad> dropped = std::move(_waitingLoads);
    _waitingLoads.clear();
    for (WaitingLoad& load : dropped) {
        // A load asked by name has nothing to clean up, but a scene made at run time may already
        // be held by its creator, so its handles must read absent.
        if (!load.made) continue;
        detail::ObjectAccess::MarkDestroyed(*load.made);
        detail::EngineScope::Bury(std::move(load.made));
    }
}

Scene* SceneManager::BuildNow(int index, std::string_view name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        CountScope clearing(_clearing);
        // Copied because Unload erases from _scenes. With A active and B beside it, unloading A
        // makes B active for a moment, and unloading B leaves no active scene.
        std::vector<Scene*> others;
        for (const auto& scene : _scenes) others.push_back(scene.get());
        for (Scene* scene : others) Unload(*scene);
    }
    auto owned = std::unique_ptr<Scene>(new Scene(_world, std::string(name), index, false));
    Scene* scene = owned.get();
    Ref<Scene> handle(scene);
    // Listed before it is built, so the builder can already find the scene by name, though it does
    // not yet count as loaded.
    _scenes.push_back(std::move(owned));
    // Objects of the builder stay dormant until the scene is loaded, then wake root by root.
    Scene* previousBuilding = _building;
    // Sends objects created by the builder into this scene; the earlier value is put back for a
    // build that encloses this one.
    _building = scene;
    try {
        // The builder is copied, so registering the name again while it runs does not replace the
        // function being executed. If it throws a standard exception, the error is logged and the
        // scene goes on loading with what was built so far.
        SceneBuilder builder = TheRegistry().builders[static_cast<size_t>(index)].second;
        if (builder) builder(*scene);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    _building = previousBuilding;
    if (!handle) return nullptr;
    scene->_loaded = true;
    {
        // A load asked from an object's wake waits until this one is complete, so it never
        // unloads the scene under its own load.
        CountScope waking(_clearing);
        Scene* previousWaking = std::exchange(_waking, scene);
        // The list of roots is a snapshot, and waking one root may destroy a later one, hence the
        // check.
        for (SceneObject* root : scene->GetRootObjects())
            if (!root->IsDestroyed()) root->RefreshHierarchy();
        _waking = previousWaking;
    }
    if (!handle) return nullptr;
    // Comes after the wake, so during a single load the objects' first callbacks run before their
    // scene is the active one.
    if (mode == LoadSceneMode::Single || !_active) ChangeActive(scene);
    // The handle is tested again before each step, as a handler of the previous one may have
    // unloaded the scene.
    if (handle) _sceneLoaded.Raise(*scene, mode);
    if (handle) RunAfterFirstLoadEntries();
    return handle.Get();
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { return Build(name, mode); }

// Only the name is kept; the builder is looked up when the operation falls due, so one registered
// in between is used.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' cannot be loaded: no scene of that name is registered");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->_kind = AsyncOperation::Kind::Load;
    operation->_name = std::string(name);
    operation->_mode = mode;
    operation->_startFrame = _world.FrameCount();
    operation->_frames = _operationFrames;
    _operations.push_back(operation);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!scene || !scene->IsLoaded() || scene->IsPersistent()) {
        Log::Error("Only a loaded scene can be unloaded");
        return nullptr;
    }
    // Checked here for an immediate error and again when the operation falls due, because the
    // count may have dropped by then.
    if (_scenes.size() <= 1) {
        Log::Error("The last loaded scene cannot be unloaded: " + scene->Name());
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->_kind = AsyncOperation::Kind::Unload;
    operation->_name = scene->Name();
    operation->_scene = scene;
    operation->_startFrame = _world.FrameCount();
    operation->_frames = _operationFrames;
    _operations.push_back(operation);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Log::Error("Scene '" + std::string(name) + "' cannot be unloaded: it is not loaded");
        return nullptr;
    }
    return UnloadSceneAsync(scene);
}

// Finishes the operations that are due and updates the progress of the rest. With 4 frames asked
// on frame 10, progress reads 0.25, 0.5 and 0.75 on frames 11 to 13, and the operation completes
// on frame 14.
void SceneManager::Advance() {
    if (_operations.empty()) return;
    // Operations requested during this frame's callbacks complete on the next frame.
    std::vector<std::shared_ptr<AsyncOperation>> due;
    for (auto it = _operations.begin(); it != _operations.end();) {
        AsyncOperation& operation = **it;
        const int elapsed = _world.FrameCount() - operation._startFrame;
        if (elapsed >= operation._frames) {
            // Moved to a separate list, so callbacks below can add operations without disturbing
            // this walk.
            due.push_back(std::move(*it));
            it = _operations.erase(it);
        } else {
            if (elapsed > 0)
                operation._progress = static_cast<float>(elapsed) / static_cast<float>(operation._frames);
            ++it;
        }
    }
    for (const auto& operation : due) {
        if (operation->_kind == AsyncOperation::Kind::Load) {
            operation->_scene = Build(operation->_name, operation->_mode);
        } else if (Scene* scene = operation->_scene.Get(); scene && scene->IsLoaded() && _scenes.size() > 1) {
            // With two scenes loaded and both unloads asked in one frame, the first is carried out
            // and the second finds one scene left, so it completes without unloading.
            Unload(*scene);
        }
        // Set before the event is raised, so handlers see a finished operation.
        operation->_progress = 1.0f;
        operation->_done = true;
        operation->_completed.Raise(*operation);
    }
}

Scene* SceneManager::CreateScene(std::string name) {
    auto owned = std::unique_ptr<Scene>(new Scene(_world, std::move(name), -1, false));
    Scene* scene = owned.get();
    // Made while scenes are cleared for a load, it joins once that load is complete, behind the
    // loads asked before it, so that it never stands among the scenes going.
    if (_clearing > 0 || !_waitingLoads.empty()) {
        _waitingLoads.push_back({scene->Name(), -1, LoadSceneMode::Additive, std::move(owned)});
        // The caller gets a usable pointer, but the scene is not loaded and cannot be found by
        // name until it joins.
        return scene;
    }
    return Join(std::move(owned));
}

// Completes a scene made at run time. The name is compared before the scene is listed, as it would
// otherwise match itself. The active scene stays as it is.
Scene* SceneManager::Join(std::unique_ptr<Scene> made) {
    Scene* scene = made.get();
    if (GetSceneByName(scene->Name())) {
        Log::Error("A scene named '" + scene->Name() + "' is loaded already");
        detail::ObjectAccess::MarkDestroyed(*scene);
        detail::EngineScope::Bury(std::move(made));
        return nullptr;
    }
    scene->_loaded = true;
    _scenes.push_back(std::move(made));
    _sceneLoaded.Raise(*scene, LoadSceneMode::Additive);
    return scene;
}

// The order matters: objects go while the scene is still listed and loaded, then it leaves the
// list so that the next active scene cannot be the one going. Handlers of the unload event still
// get a live scene object, and only afterwards do its handles read absent.
void SceneManager::Unload(Scene& scene) {
    detail::EngineScope scope;
    scene.DestroyAll();
    scene._loaded = false;
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == _scenes.end()) return;
    std::unique_ptr<Scene> owned = std::move(*it);
    _scenes.erase(it);
    if (_active == &scene) ChangeActive(_scenes.empty() ? nullptr : _scenes.front().get());
    _sceneUnloaded.Raise(scene);
    detail::ObjectAccess::MarkDestroyed(scene);
    detail::EngineScope::Bury(std::move(owned));
}

bool SceneManager::SetActiveScene(Scene* scene) {
    // A scene of another world is refused as well.
    if (!scene || !scene->IsLoaded() || scene->IsPersistent() || &scene->GetWorld() != &_world) return false;
    ChangeActive(scene);
    return true;
}

void SceneManager::ChangeActive(Scene* scene) {
    // Choosing the scene that is already active raises no event.
    if (_active == scene) return;
    Scene* previous = _active;
    _active = scene;
    _activeSceneChanged.Raise(previous, scene);
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : _scenes)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= SceneCount()) throw ArgumentOutOfRangeError("Scene index out of range");
    return _scenes[static_cast<size_t>(index)].get();
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    if (object.GetTransform().Parent()) {
        Log::Warning("Only root objects can be kept across scene loads: " + object.Name(), &object);
        return;
    }
    // Without this, a second call would release the root and append it again, changing its place
    // in the order.
    if (object.GetScene() == _persistent.get()) return;
    // Ownership passes from one scene to the other, and the object's children follow, as the
    // adopting scene is set on the whole hierarchy.
    if (auto owned = object.GetScene()->ReleaseRoot(object)) _persistent->AdoptRoot(std::move(owned));
}

// Empties the scenes without unloading them one by one, so no unload or active-scene events are
// raised here. The persistent scene goes last, so its objects outlive those of the loaded scenes.
void SceneManager::DestroyAll() {
    detail::EngineScope scope;
    {
        // Nothing loads while the world ends: loads the going objects ask for are given up, as the
        // operations are. The walk is by index, as a scene made meanwhile joins the list.
        CountScope clearing(_clearing);
        for (size_t i = 0; i < _scenes.size(); ++i) _scenes[i]->DestroyAll();
        _persistent->DestroyAll();
    }
    // Follows the walk, because callbacks of the objects being destroyed may still have added to
    // the queue.
    DropWaitingLoads();
    _operations.clear();
}

}  // namespace platform
