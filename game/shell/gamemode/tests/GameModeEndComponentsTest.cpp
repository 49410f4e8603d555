/*
 * Checks the components that stop an actor or give a pooled object back as a game mode ends. The
 * stop tests enter and leave a state by hand on a running actor and watch whether the actor still
 * runs. The pool test calls the phase handlers directly and watches a reference that turns false
 * once its object is destroyed.
 */
#include <gtest/gtest.h>

#include "framework/fields/tests/FieldBlackboard.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/tests/TickingActor.h"
#include "game/common/GameModeProviders.h"
#include "game/shell/gamemode/GameModeEndComponents.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

// A running actor with a blackboard, so the stop components take it as their main.
class GameModeStopTest : public platform::testing::WorldFixture {
  protected:
    GameModeStopTest() {
        actor = platform::SceneObject::Create("Actor")->AddComponent<varnel::testing::TickingActor>();
        actor->SetVariableBlackboard(&board);
        actor->BeginIfNot();
    }
    varnel::testing::FieldBlackboard board;
    varnel::testing::TickingActor* actor = nullptr;
};

TEST_F(GameModeStopTest, StopAfterTimeStopsOnTheFirstUpdatePastItsTimeAndLeavingCancelsIt) {
    auto* state = actor->GetSceneObject()->AddComponent<QVStopMainAfterTime>();
    // Moves the clock well away from zero, so a time limit counted from zero instead of from the
    // entry would already have passed.
    Step(600);  // 10 s
    ASSERT_NEAR(platform::Time::Time(), 10.0f, 1e-3f);
    const float entered = platform::Time::Time();
    state->CheckoutEnter(actor);
    // Still running at the end time itself, not only before it.
    while (platform::Time::Time() <= entered + 2.0f) {
        actor->Update();
        ASSERT_TRUE(actor->IsRunning()) << platform::Time::Time();
        Step();
    }
    // The loop ends after a step with no update since, so this is the first update past the limit:
    // entered at about 10, it comes just after 12.
    actor->Update();
    EXPECT_FALSE(actor->IsRunning());

    actor->BeginIfNot();
    state->CheckoutExit();
    state->CheckoutEnter(actor);
    // One second of the two passes before the exit and two more after it. The update then comes
    // three seconds after the entry, when a limit still pending would stop the actor.
    Step(60);
    state->CheckoutExit();
    Step(120);
    actor->Update();
    EXPECT_TRUE(actor->IsRunning()) << "left before its time";
    EXPECT_EQ(actor->Subscribers(), 0);
}

TEST_F(GameModeStopTest, StopOnGameModeEndStopsItsMainOnlyWhileEntered) {
    auto* state = actor->GetSceneObject()->AddComponent<QVStopMainOnGameModeEndState>();
    state->CheckoutEnter(actor);
    // The first raise must find no listener left by this exit; the second entry shows that the
    // same state can listen again.
    state->CheckoutExit();
    GameModeEventProvider::onGameModeEnded().Raise();
    EXPECT_TRUE(actor->IsRunning());
    state->CheckoutEnter(actor);
    GameModeEventProvider::onGameModeEnded().Raise();
    EXPECT_FALSE(actor->IsRunning());
}

TEST_F(GameModeStopTest, ReturnPoolOnGameEndGivesItsObjectBackAtFinalizeOnly) {
    auto* object = platform::SceneObject::Create("Pooled");
    object->AddComponent<varnel::GOPoolMember>();
    auto* returner = object->AddComponent<QVReturnPoolOnGameEnd>();
    platform::Ref<platform::SceneObject> held(object);
    returner->OnGameModeEnd(false);
    // Gives a destruction time to take effect, so the check that follows would notice an object
    // returned too early.
    Step();
    ASSERT_TRUE(held);
    // Outside any pool, giving it back destroys it.
    returner->OnGameModeFinalize(false);
    Step();
    EXPECT_FALSE(held);
}

}  // namespace
}  // namespace qv
