/*
 * Tests how a scene that needs other scenes behaves when they are loaded, when one is missing, and
 * when two registries claim one name. Scenes are built in code: registered callbacks fill each one
 * with a registry or, for the level, with a handler that holds the dependency list. Loading a
 * scene runs its callback, and stepping the world lets the handler start and act on what is
 * registered. Results are read from the loaded scene names, the active scene and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/devtools/VDebug.h"
#include "framework/mains/application/SceneDependencies.h"
#include "platform/io/Resources.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Names = std::vector<std::string>;

class SceneDependenciesTest : public platform::testing::WorldFixture {
  protected:
    SceneDependenciesTest() {
        list = platform::DataAsset::Create<SceneDependencyList>("Needs");
        list->_sceneDependencies = {{"main", "Main", "MockMain"}, {"ui", "UI", "MockUI"}};
        // A stand-in registers under the real scene's name.
        for (auto [mock, real] : {std::pair{"MockMain", "Main"}, {"MockUI", "UI"}}) {
            // The callback runs at load time, long after this loop step, so it captures its own
            // copy of the name.
            std::string realName = real;
            platform::SceneManager::Register(mock, [realName](platform::Scene&) {
                auto* object = platform::SceneObject::Create("Registry");
                // The mock flag and the real name must be set before the registry wakes, or it
                // would wake with its defaults.
                object->SetActive(false);
                auto* registry = object->AddComponent<SceneRegistry>();
                registry->_isMockScene = true;
                registry->_realSceneName = realName;
                object->SetActive(true);
            });
        }
        for (const char* real : {"Main", "UI"}) {
            platform::SceneManager::Register(real, [](platform::Scene&) {
                platform::SceneObject::Create("Registry")->AddComponent<SceneRegistry>();
            });
        }
        // Captures the fixture, so the list is read when the scene loads. The handler gets it
        // after being added to an active object, which is early enough because it starts on a
        // later step.
        platform::SceneManager::Register("Level", [this](platform::Scene&) {
            platform::SceneObject::Create("Handler")
                ->AddComponent<SceneDependencyHandler>()
                ->_sceneDependencyList = list;
        });
    }
    // Names come in the scene manager's order, so the comparisons check load order as well as
    // presence.
    Names Loaded() {
        Names names;
        for (int i = 0; i < world->Scenes().SceneCount(); ++i)
            names.push_back(world->Scenes().GetSceneAt(i)->Name());
        return names;
    }
    SceneDependencyList* list;
};

TEST_F(SceneDependenciesTest, WithEveryDependencyRegisteredOnlyCheckoutLinesAreWritten) {
    platform::Resources::Register(DebugSettings::kResourcePath, platform::DataAsset::Create<DebugSettings>());
    world->Scenes().LoadScene("Main");
    // Additive loading keeps Main in place; the default mode used for Main replaces what was
    // loaded before.
    world->Scenes().LoadScene("UI", platform::LoadSceneMode::Additive);
    world->Scenes().LoadScene("Level", platform::LoadSceneMode::Additive);
    Step(2);
    EXPECT_EQ(Loaded(), (Names{"Main", "UI", "Level"}));
    EXPECT_EQ(log.Messages(), (Names{"Checkout Main", "Checkout UI"}));
}

TEST_F(SceneDependenciesTest, AMissingDependencyBringsUpEveryStandInAndTheSceneAgainActiveAFrameLater) {
    world->Scenes().LoadScene("Main");
    world->Scenes().LoadScene("Level", platform::LoadSceneMode::Additive);
    Step();  // the handler starts: UI is missing, so Main's stand-in comes too
    EXPECT_EQ(Loaded(), (Names{"MockMain", "MockUI", "Level"}));
    EXPECT_NE(world->Scenes().GetActiveScene()->Name(), "Level");
    Step();
    EXPECT_EQ(world->Scenes().GetActiveScene()->Name(), "Level");
}

TEST_F(SceneDependenciesTest, ASecondRegistryUnderOneNameIsRefusedAndQuitClearsOnce) {
    world->Scenes().LoadScene("Main");
    // Created while Main is the loaded scene, so this registry claims the name that Main's own
    // registry already holds.
    platform::SceneObject::Create("Another")->AddComponent<SceneRegistry>();
    EXPECT_EQ(log.Errors(),
              (Names{"A scene registry is recorded under \"Main\" already; this one is not recorded"}));
    // The refusal leaves the first record untouched.
    EXPECT_TRUE(SceneRegistry::ContainsScene("Main"));
    SceneDependencyHandler::MockSceneDependencies();  // nothing pending: nothing loads
    EXPECT_EQ(Loaded(), (Names{"Main"}));
    world->Quit();
    EXPECT_FALSE(SceneRegistry::ContainsScene("Main"));
    // One line is expected although two registries were present when the world quit.
    EXPECT_EQ(log.Messages(), (Names{"Clearing Scene Registries"}));
}

}  // namespace
}  // namespace varnel
