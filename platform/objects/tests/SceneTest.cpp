#include <gtest/gtest.h>

#include "platform/objects/Objects.h"
#include "platform/objects/tests/Recorder.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

using testing::Recorder;
using Journal = std::vector<std::string>;

class SceneTest : public testing::WorldFixture {
  protected:
    SceneTest() {
        SceneManager::Register("Menu", [this](Scene&) {
            SceneObject::Create("MenuRoot")->AddComponent<Recorder>(&journal, "menu");
        });
        SceneManager::Register("Level", [this](Scene&) {
            SceneObject* root = SceneObject::Create("LevelRoot");
            root->AddComponent<Recorder>(&journal, "level");
            SceneObject::Create("Child", &root->GetTransform());
        });
        scenes().sceneLoaded().Add(
            this, 1, [this](Scene& scene, LoadSceneMode) { events.push_back("loaded " + scene.Name()); });
        scenes().sceneUnloaded().Add(this, 2,
                                     [this](Scene& scene) { events.push_back("unloaded " + scene.Name()); });
    }
    ~SceneTest() override { world.reset(); }
    SceneManager& scenes() { return world->Scenes(); }

    Journal journal;
    Journal events;
};

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    Scene* menu = scenes().LoadScene("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(scenes().GetActiveScene(), menu);
    EXPECT_EQ(menu->BuildIndex(), 0);
    EXPECT_TRUE(menu->IsLoaded());
    EXPECT_EQ(journal, (Journal{"menu.Awake", "menu.OnEnable"}));
    SceneObject* kept = SceneObject::Create("Kept");
    DontDestroyOnLoad(kept);
    EXPECT_EQ(kept->GetScene(), &scenes().PersistentScene());
    Ref<Scene> menuRef(menu);
    journal.clear();

    Scene* level = scenes().LoadScene("Level");
    EXPECT_EQ(journal, (Journal{"menu.OnDisable", "menu.OnDestroy", "level.Awake", "level.OnEnable"}));
    EXPECT_FALSE(menuRef);
    EXPECT_EQ(scenes().SceneCount(), 1);
    EXPECT_EQ(scenes().GetActiveScene(), level);
    EXPECT_EQ(SceneObject::Find("Kept"), kept);
    EXPECT_EQ(SceneObject::Find("LevelRoot/Child")->GetScene(), level);
    EXPECT_EQ(events, (Journal{"unloaded Untitled", "loaded Menu", "unloaded Menu", "loaded Level"}));
}

TEST_F(SceneTest, AsyncAdditiveLoadCompletesOnALaterFrame) {
    auto operation = scenes().LoadSceneAsync("Level", LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    int completions = 0;
    operation->completed().Add(this, 3, [&](AsyncOperation& done) {
        ++completions;
        EXPECT_TRUE(done.IsDone());
    });
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 0.0f);
    EXPECT_EQ(scenes().GetSceneByName("Level"), nullptr);
    Step();
    EXPECT_EQ(journal,
              (Journal{"level.Awake", "level.OnEnable", "level.Start", "level.Update", "level.LateUpdate"}))
        << "the scene loads at the start of the frame and runs in it";
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    Scene* level = scenes().GetSceneByName("Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(operation->GetScene(), level);
    EXPECT_EQ(scenes().SceneCount(), 2);
    EXPECT_EQ(scenes().GetActiveScene()->Name(), "Untitled") << "additive loads leave the active scene";
    EXPECT_TRUE(scenes().SetActiveScene(level));
    EXPECT_EQ(SceneObject::Create("New")->GetScene(), level);

    auto unload = scenes().UnloadSceneAsync("Level");
    ASSERT_TRUE(unload);
    Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(scenes().GetSceneByName("Level"), nullptr);
    EXPECT_EQ(scenes().GetActiveScene()->Name(), "Untitled");
    EXPECT_EQ(events.back(), "unloaded Level");
}

TEST_F(SceneTest, AnOperationOverThreeFramesRisesInEvenSharesAndCompletesInTheThird) {
    scenes().SetOperationFrames(3);
    auto operation = scenes().LoadSceneAsync("Level", LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    std::vector<float> progress;
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        progress.push_back(operation->Progress());
        EXPECT_EQ(operation->IsDone(), frame == 2);
    }
    EXPECT_EQ(progress, (std::vector<float>{1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));
    EXPECT_NE(scenes().GetSceneByName("Level"), nullptr);
    auto unload = scenes().UnloadSceneAsync("Level");
    Step(2);
    EXPECT_FALSE(unload->IsDone());
    Step();
    EXPECT_TRUE(unload->IsDone());
}

TEST_F(SceneTest, TheAfterFirstLoadEntryRunsOnceWithTheFirstScenesObjectsAwake) {
    Journal seen;
    SceneManager::RegisterAfterFirstSceneLoad("probe", [&] {
        seen.push_back(SceneObject::Find("MenuRoot") ? "menu awake" : "no menu");
        seen.push_back(journal.empty() ? "nothing woke" : journal.front());
    });
    EXPECT_TRUE(seen.empty()) << "registering runs nothing";
    scenes().LoadScene("Menu");
    scenes().LoadScene("Level", LoadSceneMode::Additive);
    EXPECT_EQ(seen, (Journal{"menu awake", "menu.Awake"}));
}

TEST_F(SceneTest, LoadErrors) {
    EXPECT_EQ(scenes().LoadScene("Nowhere"), nullptr);
    EXPECT_EQ(scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(scenes().UnloadSceneAsync(scenes().GetActiveScene()), nullptr);
    EXPECT_FALSE(scenes().SetActiveScene(&scenes().PersistentScene()));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Scene 'Nowhere' cannot be loaded: no scene of that name is registered",
                                "Scene 'Nowhere' cannot be loaded: no scene of that name is registered",
                                "The last loaded scene cannot be unloaded: Untitled"}));
}

TEST_F(SceneTest, OnlyRootObjectsMoveToThePersistentScene) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", &parent->GetTransform());
    DontDestroyOnLoad(child);
    EXPECT_EQ(child->GetScene(), scenes().GetActiveScene());
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{"Only root objects can be kept across scene loads: child"}));
}

}  // namespace
}  // namespace platform
