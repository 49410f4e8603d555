/*
 * Follows a RodiMain through initialisation, begin, running frames and stop. The fixture gives it
 * two counting states, one as `_running` and one as `_initialize`, whose counters show which state
 * was entered, whether the main ran at that moment, and how long the state stayed subscribed.
 * Frame moves the world on by one step, so a count rises by one for each subscriber and frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/mains/RodiMain.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;

// A state that counts the main's frames, physics steps and after-frame calls while it is entered.
class CountingState : public platform::Cloneable<CountingState, MonoStateComponent> {
  public:
    // The three behaviours are used without a null check, so this state has to be entered under a
    // main that offers all of them.
    void OnAnyMainEnter() override {
        enteredRunning.push_back(Main()->IsRunning());
        UpdateBehaviour()->AddOnUpdate(UpdateAction::Bind<&CountingState::Frame>(*this));
        FixedUpdateBehaviour()->AddOnFixedUpdate(UpdateAction::Bind<&CountingState::Physics>(*this));
        LateUpdateBehaviour()->AddOnLateUpdate(UpdateAction::Bind<&CountingState::Late>(*this));
    }
    void OnAnyMainExit() override {
        ++exits;
        // The actions are bound anew here, so removal relies on two actions for the same method
        // and object comparing equal. If one stayed behind, its counter would go on rising after
        // the exit.
        UpdateBehaviour()->RemoveOnUpdate(UpdateAction::Bind<&CountingState::Frame>(*this));
        FixedUpdateBehaviour()->RemoveOnFixedUpdate(UpdateAction::Bind<&CountingState::Physics>(*this));
        LateUpdateBehaviour()->RemoveOnLateUpdate(UpdateAction::Bind<&CountingState::Late>(*this));
    }
    void Frame() { ++frames; }
    void Physics() { ++physics; }
    void Late() { ++late; }

    std::vector<bool> enteredRunning;
    int exits = 0, frames = 0, physics = 0, late = 0;
};

class RodiMainTest : public platform::testing::WorldFixture {
  protected:
    RodiMainTest() {
        main = SceneObject::Create("Rodi")->AddComponent<RodiMain>();
        main->_running = running = SceneObject::Create("Running")->AddComponent<CountingState>();
        main->_initialize = once = SceneObject::Create("Once")->AddComponent<CountingState>();
    }
    // One frame of 0.02 s runs one physics step.
    void Frame() { Step(1, 0.02f); }

    RodiMain* main;
    CountingState* running;
    CountingState* once;
};

TEST_F(RodiMainTest, UpdateEventsFireOnlyWhileTheMainRuns) {
    main->InitializeIfNot();
    // Added after initialisation but before the begin. It raises the same counter as the state's
    // own Frame, so one running frame adds 2.
    main->onUpdate().Add(this, "early", [this] { ++running->frames; });
    Frame();
    EXPECT_EQ(running->frames, 0) << "initialised, not begun";
    main->BeginIfNot();
    // A single `true` means one entry, made when the main already counted as running.
    EXPECT_EQ(running->enteredRunning, std::vector<bool>{true});
    Frame();
    EXPECT_EQ(running->frames, 2) << "the state and the subscriber added while stopped";
    EXPECT_EQ(running->physics, 1);
    EXPECT_EQ(running->late, 1);
    main->StopIfNot();
    EXPECT_EQ(running->exits, 1);
    Frame();
    EXPECT_EQ(running->frames, 2);
}

TEST_F(RodiMainTest, TheInitialStateRunsOnceAtInitialisationAndTagsComeFromKeys) {
    auto* hero = platform::DataAsset::Create<GenericKey>("Hero", [](GenericKey& k) { k._id = "Hero"; });
    // One key twice and a null entry: the set of tags must end up with just the one ID.
    main->_tagList = {hero, hero, nullptr};
    main->InitializeIfNot();
    // The second call must change nothing; otherwise `once` would show two entries and two exits.
    main->InitializeIfNot();
    // Entered with `false`: the initial state comes and goes before the main runs.
    EXPECT_EQ(once->enteredRunning, std::vector<bool>{false});
    EXPECT_EQ(once->exits, 1);
    EXPECT_FALSE(once->IsRunning());
    EXPECT_EQ(main->Tags(), (std::unordered_set<std::string>{"Hero"}));
    EXPECT_TRUE(running->enteredRunning.empty());
}

TEST_F(RodiMainTest, BeginOnStartInitialisesAndBeginsWhenTheObjectStarts) {
    main->_beginOnStart = true;
    // Nothing calls InitializeIfNot or BeginIfNot here; the object's start, which falls within
    // this frame, has to do both.
    Frame();
    EXPECT_TRUE(main->IsRunning());
    EXPECT_EQ(once->exits, 1);
    EXPECT_TRUE(running->IsRunning());
}

TEST_F(RodiMainTest, AMainWithoutStatesSkipsThem) {
    main->_initialize = nullptr;
    main->_running = nullptr;
    main->InitializeIfNot();
    main->BeginIfNot();
    main->StopIfNot();
    EXPECT_FALSE(main->IsRunning());
    // The fixture's state component still exists but is no longer assigned, so its empty record
    // shows that the main did not enter it.
    EXPECT_TRUE(running->enteredRunning.empty());
}

}  // namespace
}  // namespace varnel
