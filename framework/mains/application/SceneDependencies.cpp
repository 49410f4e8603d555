/*
 * Makes sure the scenes a scene depends on are present, loading mock scenes in their place when
 * one is missing. Registries record scenes by name in Awake, and a handler looks its dependencies
 * up in Start, so the records must exist by then. On a miss the handler loads the mocks, loads its
 * own scene again on top and has it made active once it is loaded.
 */
#include "framework/mains/application/SceneDependencies.h"

#include <unordered_map>

#include "framework/foundation/devtools/VDebug.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace {
// Static because the mock load replaces the scene of the handler that started it; the name to
// reload must outlive that handler.
struct Registries {
    std::unordered_map<std::string, platform::Ref<SceneRegistry>> scenes;
    bool clearedOnQuit = false;
    std::vector<SceneDependency> mockLoadList;
    std::string reloadedScene;
};
Registries& TheRegistries() {
    static Registries registries;
    static platform::StaticReset::Registration reset([] { registries = Registries{}; });
    return registries;
}
constexpr platform::DelegateKey kReloadKey = 1;
// The identity of the one scene-loaded listener of the mock load; a process-wide static.
const int kReloadOwner = 0;

platform::Routine ActivateReloaded() {
    co_await platform::NextFrame();
    platform::SceneManager& scenes = platform::SceneManager::Current();
    const std::string name = TheRegistries().reloadedScene;
    if (scenes.SetActiveScene(scenes.GetSceneByName(name))) VDebug::Log("Active scene set to " + name);
}

// Loads of other scenes, such as the mocks, are ignored. The first match starts the activation and
// removes the listener, using the same owner and key it was added with.
void OnSceneLoaded(platform::Scene& scene, platform::LoadSceneMode) {
    if (scene.Name() != TheRegistries().reloadedScene) return;
    StaticUpdater::StartStaticCoroutine(ActivateReloaded());
    platform::SceneManager::Current().sceneLoaded().Remove(
        platform::Event<platform::Scene&, platform::LoadSceneMode>::DelegateType::Key(&kReloadOwner,
                                                                                      kReloadKey));
}
}  // namespace

bool SceneRegistry::ContainsScene(const std::string& sceneName) {
    const auto& scenes = TheRegistries().scenes;
    auto it = scenes.find(sceneName);
    // An entry whose registry reference is empty counts as absent, so a new registry may take over
    // its name.
    return it != scenes.end() && it->second;
}

void SceneRegistry::Awake() {
    platform::Scene* scene = GetSceneObject()->GetScene();
    // A mock records itself under the name of the scene it replaces. With _realSceneName "Lobby"
    // in a scene called "LobbyMock" the key is "Lobby", which is what a lookup by RealScene finds.
    _key = _isMockScene ? _realSceneName : (scene ? scene->Name() : std::string());
    auto& scenes = TheRegistries().scenes;
    if (ContainsScene(_key)) {
        platform::Log::Error(
            "A scene registry is recorded under \"" + _key + "\" already; this one is not recorded", this);
        return;
    }
    scenes[_key] = this;
    _registered = true;
}

void SceneRegistry::OnDestroy() {
    // A duplicate turned away in Awake must not erase the entry of the registry that holds the
    // name.
    if (_registered) TheRegistries().scenes.erase(_key);
}

void SceneRegistry::OnApplicationQuit() {
    Registries& registries = TheRegistries();
    if (registries.clearedOnQuit) return;
    registries.clearedOnQuit = true;
    platform::Log::Message("Clearing Scene Registries");
    registries.scenes.clear();
}

void SceneDependencyHandler::Start() {
    if (!_sceneDependencyList) return;
    const std::vector<SceneDependency>& dependencies = _sceneDependencyList->SceneDependencies();
    for (const SceneDependency& dependency : dependencies) {
        // One missing dependency is enough to load the mocks of the entire list. With three
        // dependencies and only the second missing, the first is passed, then all three mocks are
        // loaded and the loop ends.
        if (SceneRegistry::ContainsScene(dependency.RealScene)) {
            if (_showCheckoutLogs) VDebug::Log("Checkout " + dependency.RealScene);
            continue;
        }
        Registries& registries = TheRegistries();
        platform::Scene* own = GetSceneObject()->GetScene();
        registries.reloadedScene = own ? own->Name() : std::string();
        registries.mockLoadList.insert(registries.mockLoadList.end(), dependencies.begin(),
                                       dependencies.end());
        MockSceneDependencies();
        return;
    }
}

void SceneDependencyHandler::MockSceneDependencies() {
    Registries& registries = TheRegistries();
    if (registries.mockLoadList.empty()) return;
    std::vector<SceneDependency> pending = std::move(registries.mockLoadList);
    registries.mockLoadList.clear();
    platform::SceneManager& scenes = platform::SceneManager::Current();
    // The single load replaces the scenes now open, so it must come first; the other mocks and the
    // reloaded scene are then added to it.
    scenes.LoadScene(pending.front().MockScene, platform::LoadSceneMode::Single);
    for (size_t i = 1; i < pending.size(); ++i)
        scenes.LoadScene(pending[i].MockScene, platform::LoadSceneMode::Additive);
    scenes.sceneLoaded().Add(
        platform::Event<platform::Scene&, platform::LoadSceneMode>::DelegateType::FromLambda(
            &kReloadOwner, kReloadKey,
            [](platform::Scene& scene, platform::LoadSceneMode mode) { OnSceneLoaded(scene, mode); }));
    scenes.LoadScene(registries.reloadedScene, platform::LoadSceneMode::Additive);
}

}  // namespace varnel
