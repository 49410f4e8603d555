#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Scene.h"
#include "platform/objects/SceneObject.h"

namespace platform {

class World;

enum class LoadSceneMode { Single, Additive };

// A scene load or unload that completes on a later frame.
class AsyncOperation {
  public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    // The scene loaded or unloaded (absent once an unloaded scene is gone).
    Scene* GetScene() const { return _scene.Get(); }

    // Raised once when the operation has completed.
    Event<AsyncOperation&>& completed() { return _completed; }

  private:
    Event<AsyncOperation&> _completed;
    friend class SceneManager;
    enum class Kind { Load, Unload };

    Kind _kind = Kind::Load;
    std::string _name;
    LoadSceneMode _mode = LoadSceneMode::Single;
    Ref<Scene> _scene;
    int _startFrame = 0;
    int _frames = 1;
    float _progress = 0;
    bool _done = false;
};

// Scene management of one world: scenes built by registered builders, loaded singly or additively,
// at once or over frames; an active scene that receives new objects; a persistent scene whose
// objects survive every load.
class SceneManager {
  public:
    // Builds a scene's content; objects created while it runs go into `scene`.
    using SceneBuilder = std::function<void(Scene& scene)>;

    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The current world's scene manager; throws InvalidOperationError without a current world.
    static SceneManager& Current();

    // Content registers its scenes by name (process-wide); the build index is the registration order.
    static void Register(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);

    // Runs `entry` once in every world, right after the first scene loaded by name has woken its
    // objects (the engine's after-scene-load entry). Registered under a name; a second registration
    // of the name replaces the first.
    static void RegisterAfterFirstSceneLoad(std::string name, std::function<void()> entry);

    // Asynchronous loads and unloads take this many frames (at least 1, the default): progress
    // rises by an even share each frame, and the operation completes at the start of the last one.
    void SetOperationFrames(int frames) { _operationFrames = frames < 1 ? 1 : frames; }
    int OperationFrames() const { return _operationFrames; }

    // Loads at once. Single unloads every other scene except the persistent one and makes the new
    // scene active. Logs an error and returns nullptr for an unregistered name. A load asked while
    // a single load unloads the scenes it replaces (from a callback of that unload), or while a load
    // wakes its scene's objects (from their awake or enable), waits until that load is complete and
    // returns nullptr; waiting loads then run in the order asked, so the one asked last stands.
    Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Completes after OperationFrames frames; nullptr (and an error) for an unregistered name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Completes after OperationFrames frames; nullptr (and an error) for a scene that is not
    // loaded, the persistent scene or the last loaded scene.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // An empty scene made at run time, loaded at once (additively). Asked when a load would wait
    // (see LoadScene), it is made at once but joins, loaded, when the load under way is complete,
    // in its turn among the loads that wait; a name taken by then refuses it (an error), and the
    // scene reads as destroyed.
    Scene* CreateScene(std::string name);

    Scene* GetActiveScene() const { return _active; }
    // False (and nothing changes) for a scene that is not loaded or is the persistent one.
    bool SetActiveScene(Scene* scene);
    // A loaded scene by name, or nullptr.
    Scene* GetSceneByName(std::string_view name) const;
    int SceneCount() const { return static_cast<int>(_scenes.size()); }
    Scene* GetSceneAt(int index) const;
    Scene& PersistentScene() { return *_persistent; }
    // Where new objects go: the scene being built, else the active scene; while a single load wakes
    // its scene, before it is made active and with every other scene gone, that scene.
    Scene& CreationScene() const {
        if (_building) return *_building;
        if (_active) return *_active;
        return _waking ? *_waking : *_persistent;
    }

    // Moves a root object (or a component's root object) to the persistent scene.
    void DontDestroyOnLoad(SceneObject& object);

    // Every object of the loaded scenes and the persistent scene, depth-first in order.
    template <class F>
    void ForEachObject(F&& visit) const;

    // Runs the asynchronous operations that are due (called by the world at the start of a frame).
    void Advance();
    // Destroys every scene (world teardown and quit).
    void DestroyAll();

    Event<Scene&, LoadSceneMode>& sceneLoaded() { return _sceneLoaded; }
    Event<Scene&>& sceneUnloaded() { return _sceneUnloaded; }
    Event<Scene*, Scene*>& activeSceneChanged() { return _activeSceneChanged; }

  private:
    Event<Scene&, LoadSceneMode> _sceneLoaded;
    Event<Scene&> _sceneUnloaded;
    Event<Scene*, Scene*> _activeSceneChanged;
    Scene* Build(std::string_view name, LoadSceneMode mode);
    void RunAfterFirstLoadEntries();
    Scene* BuildNow(int index, std::string_view name, LoadSceneMode mode);
    void RunWaitingLoads();
    Scene* Join(std::unique_ptr<Scene> made);
    void DropWaitingLoads();
    void Unload(Scene& scene);
    void ChangeActive(Scene* scene);

    struct WaitingLoad {
        std::string name;
        int index;
        LoadSceneMode mode;
        // A scene made at run time, waiting to join.
        std::unique_ptr<Scene> made;
    };

    World& _world;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    Scene* _active = nullptr;
    Scene* _building = nullptr;
    // The scene a load wakes, while it wakes.
    Scene* _waking = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> _operations;
    // Above 0 while scenes are being cleared (a single load's unloading, the world's end) or a
    // loaded scene's objects wake: loads asked meanwhile wait in _waitingLoads.
    int _clearing = 0;
    std::vector<WaitingLoad> _waitingLoads;
    int _operationFrames = 1;
    bool _afterFirstLoadRan = false;
};

template <class F>
void SceneManager::ForEachObject(F&& visit) const {
    auto walk = [&visit](const Scene& scene) {
        for (SceneObject* root : scene.GetRootObjects()) root->ForEachInHierarchy(visit);
    };
    for (const auto& scene : _scenes) walk(*scene);
    walk(*_persistent);
}

}  // namespace platform
