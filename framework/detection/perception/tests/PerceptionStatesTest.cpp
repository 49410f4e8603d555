/*
 * Covers the states that decide which mains an agent knows. A main in a detection list gains know
 * progress at a rate read from a distance curve, and another state puts it on the known list when
 * the progress is full; forget progress runs the other way and takes it off. The tests play the
 * senses themselves by editing the lists, step the world, and read the progress from dictionaries
 * shared with the agent's blackboard. Some tests let several states work on the same data, as the
 * knowing and forgetting states depend on what the progress states write.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/detection/perception/PerceptionStates.h"
#include "framework/detection/tests/DetectionFixture.h"

namespace varnel {
namespace {

using platform::Vector3;

class PerceptionStatesTest : public testing::DetectionFixture {
  protected:
    PerceptionStatesTest() {
        // The agent stands 3 above the ground on which the mains are placed, so a distance that
        // counted height would show up as a slower rate.
        self = MakeActor<testing::LateTickingActor>("Agent", {0, 3, 0});
        self->Begin();
        IVariableBlackboard& board = self->VariableBlackboard();
        heardKey = Bind<SignalingListIMainBehaviourCVK>(board, "heard", heardList);
        knownKey = Bind<SignalingListIMainBehaviourCVK>(board, "known", known);
        factorKey = Bind<floatCVK>(board, "factor", 1.0f);
        selfKey = Bind<TransformCVK>(
            board, "self", platform::Ref<platform::Transform>(&self->GetSceneObject()->GetTransform()));
        knowKey = Bind<MainToFloatDictionaryCVK>(board, "know", knowProgress);
        forgetKey = Bind<MainToFloatDictionaryCVK>(board, "forget", forgetProgress);
        processKey = Bind<MainToIntDictionaryCVK>(board, "processes", processes);
    }
    template <class S>
    S* Process() {
        // Both factors use the same key, bound to 1, so the expected numbers follow from the curve
        // and the frame time alone. Whatever a test wants to differ must be changed before it
        // enters the state.
        S* state = self->GetSceneObject()->AddComponent<S>();
        state->_usedDetectionList.Key = heardKey;
        state->_knowFactor.Key = factorKey;
        state->_forgetFactor.Key = factorKey;
        state->_selfMoveTransform.Key = selfKey;
        state->_knownList.Key = knownKey;
        // Full rate near the agent, none at the maximum distance.
        state->_distanceKnowCurve = platform::AnimationCurve::Linear(0, 1, 1, 0);
        return state;
    }
    // Adds the dictionaries that a know process writes: the progress and the count of processes
    // per main. A forget process has only a progress of its own.
    KnowTargetsByListAndDistanceState* Knower() {
        auto* state = Process<KnowTargetsByListAndDistanceState>();
        state->_knowProcessDictionary.Key = knowKey;
        state->_processMains.Key = processKey;
        return state;
    }
    ForgetTargetsByListAndDistanceState* Forgetter() {
        auto* state = Process<ForgetTargetsByListAndDistanceState>();
        state->_forgetProcessDictionary.Key = forgetKey;
        return state;
    }
    testing::StillActor* Main(const std::string& name, Vector3 at) {
        testing::StillActor* main = MakeActor(name, at);
        main->Begin();
        return main;
    }
    float Know(IMainBehaviour* main) const {
        // Uses find so that reading does not create an entry; -1 means there is no progress at
        // all, as opposed to one that stands at 0.
        auto it = knowProgress->find(MainRef(main));
        return it == knowProgress->end() ? -1.0f : it->second;
    }
    float ForgetOf(IMainBehaviour* main) const {
        auto it = forgetProgress->find(MainRef(main));
        return it == forgetProgress->end() ? -1.0f : it->second;
    }
    int StepsUntilKnown(IMainBehaviour* main, int limit) {
        int steps = 0;
        // The limit ends the loop when the main never becomes known. The limit itself is then
        // returned, which is far from the expected number, so the caller's check fails instead of
        // the test hanging.
        while (!known->Contains(MainRef(main)) && steps < limit) {
            Step();
            ++steps;
        }
        return steps;
    }

    testing::LateTickingActor* self;
    std::shared_ptr<MainSignalingList> heardList = std::make_shared<MainSignalingList>(true);
    std::shared_ptr<MainSignalingList> known = std::make_shared<MainSignalingList>(true);
    std::shared_ptr<MainToFloatDictionary> knowProgress = std::make_shared<MainToFloatDictionary>();
    std::shared_ptr<MainToFloatDictionary> forgetProgress = std::make_shared<MainToFloatDictionary>();
    std::shared_ptr<MainToIntDictionary> processes = std::make_shared<MainToIntDictionary>();
    SignalingListIMainBehaviourCVK* heardKey;
    SignalingListIMainBehaviourCVK* knownKey;
    floatCVK* factorKey;
    TransformCVK* selfKey;
    MainToFloatDictionaryCVK* knowKey;
    MainToFloatDictionaryCVK* forgetKey;
    MainToIntDictionaryCVK* processKey;
};

// Two states work together: the first raises the progress, the second puts the main on the known
// list once the progress is full. At rate 1 and factor 1 each step adds one frame time, so 60
// steps of 1/60 s fill it.
TEST_F(PerceptionStatesTest, AMainHeardAtTheAgentsFeetIsKnownAfterAboutOneSecond) {
    Knower()->CheckoutEnter(self);
    auto* knower = self->GetSceneObject()->AddComponent<HearOnlyKnowState>();
    knower->_hearingKnowProcessDictionary.Key = knowKey;
    knower->_processDictionary.Key = processKey;
    knower->_knownList.Key = knownKey;
    knower->CheckoutEnter(self);
    // Right below the agent, 3 lower: the ground distance is 0, the curve's full rate.
    testing::StillActor* mouse = Main("Mouse", {0, 0, 0});
    heardList->Add(MainRef(mouse));
    Step();
    EXPECT_EQ(1, (*processes)[MainRef(mouse)]);
    const int steps = StepsUntilKnown(mouse, 120);
    // One step was already taken before the counting began, and rounded frame times may add up to
    // slightly less than 1, hence the tolerance of 2 steps.
    EXPECT_NEAR(60, steps, 2);
    EXPECT_TRUE(log.Contains("Knowing about Mouse"));
    Step();
    // Knowing ends the progress at the end of the next update.
    EXPECT_FLOAT_EQ(-1.0f, Know(mouse));
    EXPECT_FALSE(processes->contains(MainRef(mouse)));
    EXPECT_TRUE(log.Contains("Removed because added to known list."));
    EXPECT_TRUE(log.Contains("Added new"));
}

// The curve gives 0.5 at distance 10, so the maximum distance is 20. One frame heard gains 0.5 x
// dt, and each frame unheard loses 0.1 x dt, so 5 silent frames use up the gain.
TEST_F(PerceptionStatesTest, AMainHeardForOneFrameDecaysAndIsDropped) {
    Knower()->CheckoutEnter(self);
    testing::StillActor* mouse = Main("Mouse", {0, 0, 10});  // half way: rate 0.5
    heardList->Add(MainRef(mouse));
    Step();
    const float gain = 0.5f * platform::Time::DeltaTime();
    EXPECT_NEAR(gain, Know(mouse), 1e-6f);
    heardList->Remove(MainRef(mouse));
    Step();
    EXPECT_NEAR(gain - 0.1f * platform::Time::DeltaTime(), Know(mouse), 1e-6f);
    // Four more frames would bring the progress to 0; ten leave room for rounding. The main's
    // count goes with the progress.
    Step(10);
    EXPECT_FLOAT_EQ(-1.0f, Know(mouse));
    EXPECT_TRUE(processes->empty());
    EXPECT_TRUE(log.Contains("Progress based removed"));
}

// Two reasons to end the same progress meet in one update: the main is already known, and its
// progress runs out. Counting down for each would give 2 - 2 = 0 and wrongly take away the share
// of the other process; the right result is 1.
TEST_F(PerceptionStatesTest, AProgressEndedTwiceInOneUpdateCountsDownOnce) {
    Knower()->CheckoutEnter(self);
    testing::StillActor* mouse = Main("Mouse", {0, 0, 10});
    heardList->Add(MainRef(mouse));
    // This step starts the progress, so there is an entry to end before the values are overwritten
    // by hand.
    Step();
    heardList->Remove(MainRef(mouse));
    (*processes)[MainRef(mouse)] = 2;  // a second process shares the count
    (*knowProgress)[MainRef(mouse)] = 0.0001f;
    known->Add(MainRef(mouse));  // ends it at the next update, in which it also decays to 0
    // A silent frame loses 0.1 x dt, about 0.0017 at 60 frames per second, which is more than the
    // 0.0001 left, so the decay reaches 0 in this very step.
    Step();
    EXPECT_FLOAT_EQ(-1.0f, Know(mouse));
    EXPECT_EQ(1, (*processes)[MainRef(mouse)]);
}

// B is heard but already known, so after the step only A has a process. Leaving the state clears
// the progress and the counts, while the known list, which outlives the state, still holds B.
TEST_F(PerceptionStatesTest, LeavingAKnowProcessEndsEveryProgressButKeepsTheKnownList) {
    auto* process = Knower();
    process->CheckoutEnter(self);
    testing::StillActor* a = Main("A", {0, 0, 1});
    testing::StillActor* b = Main("B", {0, 0, 2});
    heardList->Add(MainRef(a));
    heardList->Add(MainRef(b));
    known->Add(MainRef(b));
    Step();
    // Asserted before leaving: with no process running, the empty dictionaries afterwards would
    // prove nothing.
    ASSERT_EQ(1u, processes->size());
    process->CheckoutExit();
    EXPECT_TRUE(knowProgress->empty());
    EXPECT_TRUE(processes->empty());
    EXPECT_EQ(1, known->Count());
}

// Hearing and seeing each keep a forget progress of their own, and the third state takes the main
// off the known list only when both are used up. Here one sense gains back a little, so the other
// reaches 0 first and the main has to stay known until the slower one follows.
TEST_F(PerceptionStatesTest, AKnownMainOutOfBothSensesIsForgottenWhenBothProgressesReachZero) {
    auto* hearing = Forgetter();
    auto seenList = std::make_shared<MainSignalingList>(true);
    auto seenForget = std::make_shared<MainToFloatDictionary>();
    auto* seeing = Process<ForgetTargetsByListAndDistanceState>();
    // Process has set the heard list as the source, so the seeing state is pointed at a list of
    // its own before it is entered. That list stays empty for the whole test.
    seeing->_usedDetectionList.Key =
        Bind<SignalingListIMainBehaviourCVK>(self->VariableBlackboard(), "seen", seenList);
    seeing->_forgetProcessDictionary.Key =
        Bind<MainToFloatDictionaryCVK>(self->VariableBlackboard(), "seenForget", seenForget);
    auto* forgetter = self->GetSceneObject()->AddComponent<SeeingAndHearingForgetState>();
    forgetter->_hearingForgetProcessDictionary.Key = forgetKey;
    forgetter->_seeingForgetProcessDictionary.Key = seeing->_forgetProcessDictionary.Key;
    forgetter->_knownList.Key = knownKey;
    testing::StillActor* mouse = Main("Mouse", {0, 0, 0});
    known->Add(MainRef(mouse));
    for (MonoStateComponent* s : std::vector<MonoStateComponent*>{hearing, seeing, forgetter})
        s->CheckoutEnter(self);
    Step();
    EXPECT_FLOAT_EQ(1.0f, ForgetOf(mouse));  // started, no loss in that frame
    Step(30);
    // Heard again for one frame: that sense regains instead of losing.
    const float before = ForgetOf(mouse);
    // A main heard again regains 0.1 x dt per frame; the forgetting is slowed, not started over at
    // 1.
    heardList->Add(MainRef(mouse));
    Step();
    EXPECT_NEAR(before + 0.1f * platform::Time::DeltaTime(), ForgetOf(mouse), 1e-6f);
    heardList->Remove(MainRef(mouse));
    int steps = 0;
    // The bound keeps a main that is never forgotten from looping forever; the check after the
    // loop then fails.
    while (known->Contains(MainRef(mouse)) && steps < 200) {
        Step();
        ++steps;
    }
    EXPECT_FALSE(known->Contains(MainRef(mouse)));
    EXPECT_TRUE(log.Contains("Forgetting about Mouse"));
    // Leaving the known list ends both forget progresses at once.
    EXPECT_TRUE(forgetProgress->empty());
    EXPECT_TRUE(seenForget->empty());
}

// Being in the detection list does not help beyond the maximum distance of 20: at 25 the main
// loses as if it were not heard. The constant curve gives the full rate everywhere, so the loss
// has to come from the distance limit and not from the curve.
TEST_F(PerceptionStatesTest, AKnownMainHeardBeyondTheMaximumDistanceKeepsLosing) {
    auto* hearing = Forgetter();
    hearing->_distanceKnowCurve = platform::AnimationCurve::Constant(0, 1, 1);
    testing::StillActor* far = Main("Far", {0, 0, 25});
    known->Add(MainRef(far));
    heardList->Add(MainRef(far));
    hearing->CheckoutEnter(self);
    // The first step starts the progress at 1 without loss and the second takes off one frame
    // time, so exactly one dt is missing.
    Step(2);
    EXPECT_NEAR(1.0f - platform::Time::DeltaTime(), ForgetOf(far), 1e-5f);
}

// Knowing and forgetting use different limits. 0.7 + 0.3 = 1 makes the mouse known; with seeing at
// 0 the sum is only 0.3, yet it stays known, and it is forgotten once both are at 0. This gap
// keeps a main from flickering in and out of the list.
TEST_F(PerceptionStatesTest, TheMeterKnowerKnowsAtASumOfOneAndForgetsAtZero) {
    auto seen = std::make_shared<MainToFloatDictionary>();
    auto* state = self->GetSceneObject()->AddComponent<SeeingAndHearingForgetAndKnowState>();
    state->_seeingProcessDictionary.Key =
        Bind<MainToFloatDictionaryCVK>(self->VariableBlackboard(), "seen", seen);
    state->_hearingProcessDictionary.Key = knowKey;
    state->_knownList.Key = knownKey;
    state->_processDictionary.Key = processKey;
    testing::StillActor* mouse = Main("Mouse", {0, 0, 0});
    (*processes)[MainRef(mouse)] = 2;
    (*seen)[MainRef(mouse)] = 0.7f;
    (*knowProgress)[MainRef(mouse)] = 0.3f;
    state->CheckoutEnter(self);
    Step();
    EXPECT_TRUE(known->Contains(MainRef(mouse)));
    (*seen)[MainRef(mouse)] = 0.0f;
    Step();
    EXPECT_TRUE(known->Contains(MainRef(mouse)));  // hearing is still above 0
    // Clearing removes the entry instead of setting it to 0, so a missing meter must count as 0
    // too.
    knowProgress->clear();
    Step();
    EXPECT_FALSE(known->Contains(MainRef(mouse)));
}

// A velocity of (0, 0, 4) has length 4, and the expected 0.4 is one tenth of that speed with the
// state's default settings.
TEST_F(PerceptionStatesTest, MovementNoiseFollowsTheSpeed) {
    auto* state = self->GetSceneObject()->AddComponent<GenerateMovementNoiseDataState>();
    state->_physicalVelocity.Key = Bind<Vector3CVK>(self->VariableBlackboard(), "velocity", Vector3(0, 0, 4));
    floatCVK* noise = Bind<floatCVK>(self->VariableBlackboard(), "noise", 0.0f);
    state->_generatedNoise.Key = noise;
    state->CheckoutEnter(self);
    Step();
    // The state adds its share under a name of its own instead of overwriting the variable, so the
    // test reads that contribution and not the total.
    EXPECT_FLOAT_EQ(0.4f, self->VariableBlackboard().Get<float>(*noise)->GetContribution("MovementNoise"));
}

}  // namespace
}  // namespace varnel
