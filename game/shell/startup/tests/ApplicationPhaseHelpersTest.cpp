/*
 * Checks the helpers that act at application phases: one holds a delegation open until its
 * booleans are true, one asks for a review at a certain level, and two run states. The components
 * are called by hand, phase by phase, without stepping frames. Much of the outcome is read from
 * the log, where the wording, order and number of the lines all count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventDelegationContainer.h"
#include "framework/mains/application/tests/ApplicationKit.h"
#include "game/shell/startup/ApplicationPhaseHelpers.h"

namespace qv {
namespace {

using Lines = std::vector<std::string>;

class ApplicationPhaseHelpersTest : public varnel::testing::ApplicationFixture {};

TEST_F(ApplicationPhaseHelpersTest, WaitForBooleansHoldsPrepareUntilEveryFlagIsTrue) {
    auto* prepare = platform::DataAsset::Create<varnel::EventDelegationContainer>("Prepare");
    auto* waiter = platform::SceneObject::Create("Waiter")->AddComponent<WaitForBooleansDelegate>();
    waiter->_applicationPrepare = prepare;
    waiter->_variableFields.resize(2);
    Hold(waiter->_variableFields[0], "Consent", true, true);
    Hold(waiter->_variableFields[1], "Loaded", false, true);
    // Has to come before the start, since the waiter joins the delegation at injection.
    waiter->OnApplicationInjected(false);
    prepare->Start();
    EXPECT_TRUE(prepare->IsDelegating());
    // The last missing flag ends the wait within this call; no frame has to pass.
    board->Get<bool>(*Existing<varnel::boolCVK>("Loaded"))->SetValue(true);
    EXPECT_FALSE(prepare->IsDelegating());
    // Three lines exactly: the answer while Loaded is false, the answer once it is true, and the
    // completion. A repeated answer would fail as surely as a missing one.
    EXPECT_EQ(log.Messages(),
              (Lines{"Prepare delegation answer = Not true!",
                     "Prepare delegation answer = All booleans are true.", "Prepare Delegation Completed"}));
}

TEST_F(ApplicationPhaseHelpersTest, AllFlagsTrueAtInjectionAddNoParticipant) {
    auto* prepare = platform::DataAsset::Create<varnel::EventDelegationContainer>("Prepare");
    auto* waiter = platform::SceneObject::Create("Waiter")->AddComponent<WaitForBooleansDelegate>();
    waiter->_applicationPrepare = prepare;
    waiter->_variableFields.resize(1);
    Hold(waiter->_variableFields[0], "Consent", true, true);
    waiter->OnApplicationInjected(false);
    prepare->Start();
    // With nobody to wait for, the delegation is over as soon as Start returns, and the log has
    // the answer but no completion line.
    EXPECT_FALSE(prepare->IsDelegating());
    EXPECT_EQ(log.Messages(), (Lines{"Prepare delegation answer = All booleans are true."}));
}

TEST_F(ApplicationPhaseHelpersTest, TheReviewIsRequestedOnceAtLevelThree) {
    auto* state = platform::SceneObject::Create("Review")->AddComponent<TryAskForReviewState>();
    state->_tryAskForReviewEvent = Signal("TryReview");
    state->ProgressionBlackboardKey = gameKey;
    state->LevelCountCVK = Existing<varnel::intCVK>("LevelCount");
    board->AddAndCreate(*state->LevelCountCVK, 2);
    state->Initialize(nullptr);
    state->CheckoutEnter(actor);
    // The event is raised at 2, 3 and 3 again: level 2 is too early, the first 3 makes the request
    // and the second must not repeat it.
    for (int level : {2, 3, 3}) {
        board->Get<int>(*state->LevelCountCVK)->SetValue(level);
        state->_tryAskForReviewEvent->Raise();
    }
    EXPECT_EQ(log.Messages(), (Lines{"App review requested"}));
    // The request counts as made even though the flow reports that it won't run, so the second
    // raise at level 3 adds no further error either.
    EXPECT_EQ(log.Errors(), (Lines{"Review flow wont run! Quen kit or Google app review not enabled."}));
}

TEST_F(ApplicationPhaseHelpersTest, PhaseStatesRunInstantlyAtTheirPhaseOrStayEntered) {
    auto* handler = platform::SceneObject::Create("Operations")->AddComponent<ApplicationOperationsHandler>();
    handler->OnApplicationPrepare(false);  // empty lists: nothing happens
    auto* once = platform::SceneObject::Create("Once")->AddComponent<varnel::MonoStateComponent>();
    auto* kept = platform::SceneObject::Create("Kept")->AddComponent<varnel::MonoStateComponent>();
    handler->_firstTimeRun = {once};
    handler->OnApplicationFirstTimeRun();
    // Already left when the phase call returns, in contrast to the state below, which its phase
    // enters and leaves running.
    EXPECT_FALSE(once->IsRunning());
    auto* sab = platform::SceneObject::Create("StateSAB")->AddComponent<StateSAB>();
    sab->_monoState = kept;
    sab->OnApplicationPrepare(false);
    EXPECT_TRUE(kept->IsRunning());
}

}  // namespace
}  // namespace qv
