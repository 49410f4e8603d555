#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// A scene that another one needs, and the stand-in to load when it is missing.
struct SceneDependency {
    std::string _dependencyID;
    std::string RealScene;
    std::string MockScene;
    const std::string& DependencyID() const { return _dependencyID; }
};

class SceneDependencyList : public platform::Cloneable<SceneDependencyList, platform::DataAsset> {
  public:
    const std::vector<SceneDependency>& SceneDependencies() const { return _sceneDependencies; }
    std::vector<SceneDependency> _sceneDependencies;
};

struct SceneRegistryAuthored {
    bool _isMockScene = false;
    // The name a stand-in scene registers under.
    std::string _realSceneName;
};

// Records its scene's name process-wide while the scene is loaded.
class SceneRegistry : public platform::Cloneable<SceneRegistry>, public SceneRegistryAuthored {
  public:
    SceneRegistry() = default;
    SceneRegistry(const SceneRegistry& o) : Cloneable(o), SceneRegistryAuthored(o) {}

    static bool ContainsScene(const std::string& sceneName);
    bool IsMockScene() const { return _isMockScene; }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

  private:
    std::string _key;
    bool _registered = false;
};

struct SceneDependencyHandlerAuthored {
    platform::Ref<SceneDependencyList> _sceneDependencyList;
    bool _showCheckoutLogs = true;
};

// Brings up the scenes its scene depends on when the scene was opened on its own: loads their
// stand-ins, loads its own scene again on top of them and makes it active.
class SceneDependencyHandler : public platform::Cloneable<SceneDependencyHandler>,
                               public SceneDependencyHandlerAuthored {
  public:
    SceneDependencyHandler() = default;
    SceneDependencyHandler(const SceneDependencyHandler& o)
        : Cloneable(o), SceneDependencyHandlerAuthored(o) {}

    // Loads the stand-ins of the pending list; nothing for an empty list.
    static void MockSceneDependencies();

    // At its scene's first frame, so a replacing load never runs inside the scene's own load.
    void Start() override;
};

}  // namespace varnel
