/*
 * These tests drive ability states for one hero and compare a journal of child entries and exits
 * with the expected order. A master is built inactive, given its children and variable keys, then
 * activated, which files the children by mode; entering it runs the child filed under the key that
 * the mode variable holds. The tests then write variables, finish children, raise the evaluation
 * event or step frames, and leave the state at the end. The continue tests share one set of index,
 * duration, elapsed, desire and use variables, where the order of use ending, frames passing and
 * pressing decides the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/animation/execution/AbilityMasterStates.h"
#include "framework/animation/tests/ExecutionFixture.h"
#include "framework/events/LocalEventKeeper.h"

namespace varnel {
namespace {

using testing::Journal;
using testing::PluggedMain;
using testing::PluggedState;

// A child that needs one set-up before its first use.
class SetUpChild : public platform::Cloneable<SetUpChild, PluggedState>, public IInitializedSubState {
  public:
    bool IsInitialized() const override { return setUps > 0; }
    void Initialize(IScriptableObjectPool*) override { ++setUps; }
    // A count rather than a flag, so that a repeated set-up shows as 2 instead of going unnoticed.
    int setUps = 0;
};

class AbilityMasterStatesTest : public testing::ExecutionFixture {
  protected:
    PluggedState* Child(const std::string& name) {
        return platform::SceneObject::Create(name)->AddComponent<PluggedState>();
    }
    // A master over the children, keyed by their names; the first enable files them.
    AbilityMasterState* Master(std::vector<std::pair<GenericKey*, PluggedState*>> children) {
        auto* object = platform::SceneObject::Create("Master");
        // Held inactive until the setups and keys are in place, because the first enable files the
        // children and would otherwise find _stateSetup still empty.
        object->SetActive(false);
        auto* master = object->AddComponent<AbilityMasterState>();
        for (auto [key, child] : children) master->_stateSetup.push_back({key, child});
        master->_currentMode.Key = mode;
        master->_canContinue.Key = canContinue;
        master->_evaluationLocalEvent = evaluate;
        object->SetActive(true);
        return master;
    }

    GenericKey* swing = Key("swing");
    GenericKey* throwing = Key("throw");
    // Its initialiser reads swing, so swing has to stay declared above it: members are built in
    // declaration order.
    GenericKeyCVK* mode = Bind<GenericKeyCVK>("mode", platform::Ref<GenericKey>(swing));
    boolCVK* canContinue = Bind<boolCVK>("canContinue", false);
    EventSignalContainer* evaluate = platform::DataAsset::Create<EventSignalContainer>("evaluate");
};

// With canContinue false, the child's finish ends the master after one run. With it true, the
// finish enters the child of the current mode: Swing again when the mode is unchanged, Throw when
// it was moved to throwing while Swing still ran.
TEST_F(AbilityMasterStatesTest, AFinishingChildIsRunAgainForTheModeOrEndsTheMaster) {
    struct Case {
        bool canContinue;
        bool modeChanges;
        Journal journal;
        bool finished;
    };
    for (const Case& c : {Case{false, false, {"enter Swing", "exit Swing"}, true},
                          Case{true, false, {"enter Swing", "exit Swing", "enter Swing"}, false},
                          Case{true, true, {"enter Swing", "exit Swing", "enter Throw"}, false}}) {
        journal.clear();
        // The variables are shared by the three passes, so each pass writes its own starting
        // values before the master is entered.
        Variable(mode)->SetValue(swing);
        Variable(canContinue)->SetValue(c.canContinue);
        PluggedState* first = Child("Swing");
        auto* master = Master({{swing, first}, {throwing, Child("Throw")}});
        master->_evaluateOnCurrentFinish = true;
        master->CheckoutEnter(hero);
        if (c.modeChanges) Variable(mode)->SetValue(throwing);
        first->FinishIfNot();
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(master->IsFinished(), c.finished);
        master->CheckoutExit();
    }
}

// The event needs neither _evaluateOnCurrentFinish nor a true canContinue. The finish alone leaves
// Swing entered, so its exit line comes only when the first raise makes the master leave it and
// enter the mode's child again.
TEST_F(AbilityMasterStatesTest, TheEvaluationEventEntersTheModesChildAgainEvenWhenUnchanged) {
    // The hero gets its keeper before the master is entered, so that it is in place when the
    // master starts to listen.
    hero->SetLocalEventKeeper(heroObject->AddComponent<LocalEventKeeper>());
    PluggedState* first = Child("Swing");
    auto* master = Master({{swing, first}});
    master->CheckoutEnter(hero);
    first->FinishIfNot();
    EXPECT_EQ(journal, Journal{"enter Swing"}) << "the entry child's finish is not watched";
    hero->RaiseLocalEvent(evaluate);
    // The outer parentheses keep the commas of the braced list from splitting the macro's
    // arguments; a list of one entry needs none.
    EXPECT_EQ(journal, (Journal{"enter Swing", "exit Swing", "enter Swing"}));
    master->CheckoutExit();
    EXPECT_EQ(journal, (Journal{"enter Swing", "exit Swing", "enter Swing", "exit Swing"}));
    hero->RaiseLocalEvent(evaluate);
    EXPECT_EQ(journal.size(), 4u) << "no longer listening";
}

// The child finishes before its own entry has returned. Its next entry waits for the following
// frame instead of nesting in the current one, so a child that finishes at once gives one enter
// and exit pair per frame and not an endless recursion.
TEST_F(AbilityMasterStatesTest, AChildFinishingInsideItsEntryIsEnteredAgainAtTheNextFrame) {
    Variable(canContinue)->SetValue(true);
    PluggedState* child = Child("Swing");
    child->finishOnEnter = true;
    auto* master = Master({{swing, child}});
    master->_evaluateOnCurrentFinish = true;
    master->CheckoutEnter(hero);
    EXPECT_EQ(journal, (Journal{"enter Swing", "exit Swing"}));
    Frames(1);
    EXPECT_EQ(journal, (Journal{"enter Swing", "exit Swing", "enter Swing", "exit Swing"}));
    master->CheckoutExit();
    // The second run finished inside its entry too, so another entry was pending when the master
    // was left. Had it survived, this frame would bring the journal to six lines.
    Frames(1);
    EXPECT_EQ(journal.size(), 4u) << "leaving drops the pending entry";
}

// The two errors come at different moments: the repeated mode is reported while the children are
// filed, the missing child when the master is entered. An entry that finds no child leaves
// CurrentState null, and the exit after it has to cope with that.
TEST_F(AbilityMasterStatesTest, AModeWithoutAChildAndARepeatedModeAreOneErrorEach) {
    PluggedState* first = Child("Swing");
    auto* master = Master({{swing, first}, {swing, Child("Other")}});
    EXPECT_EQ(log.Errors().size(), 1u) << "the repeated mode";
    master->CheckoutEnter(hero);
    EXPECT_EQ(journal, Journal{"enter Swing"}) << "the first setup keeps the mode";
    master->CheckoutExit();
    // Cleared so that the next count holds the missing child alone, without the error from filing.
    log.Clear();
    Variable(mode)->SetValue(throwing);
    master->CheckoutEnter(hero);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(master->CurrentState(), nullptr);
    master->CheckoutExit();
}

// A child that reports itself initialised is passed over. The first goes from 0 to 1 and stays
// there through the second Initialize; the second starts at 1 and is not touched.
TEST_F(AbilityMasterStatesTest, InitialisingTheMasterSetsUpEachChildOnce) {
    auto* first = platform::SceneObject::Create("Swing")->AddComponent<SetUpChild>();
    auto* second = platform::SceneObject::Create("Throw")->AddComponent<SetUpChild>();
    second->setUps = 1;
    auto* master = Master({{swing, first}, {throwing, second}});
    EXPECT_FALSE(master->IsInitialized());
    master->Initialize(nullptr);
    master->Initialize(nullptr);
    EXPECT_TRUE(master->IsInitialized());
    EXPECT_EQ(first->setUps, 1);
    EXPECT_EQ(second->setUps, 1) << "already set up";
}

// The busy variable is true from entry to exit and falls back to false on leaving. The flag is
// true, so the branch takes _trueState, the one side that has a child here.
TEST_F(AbilityMasterStatesTest, TheAbilityBranchMarksTheCharacterBusyWhileEntered) {
    auto* busy = Bind<boolCVK>("busy", false);
    auto* flag = Bind<boolCVK>("flag", true);
    auto* branch = platform::SceneObject::Create("Branch")->AddComponent<AbilityBranchStates>();
    branch->_isBusyExecutingAbility.Key = busy;
    branch->booleanCVK = flag;
    branch->_trueState.MonoState = Child("Yes");
    branch->CheckoutEnter(hero);
    EXPECT_TRUE(Variable(busy)->Value());
    EXPECT_EQ(journal, Journal{"enter Yes"});
    branch->CheckoutExit();
    EXPECT_FALSE(Variable(busy)->Value());
    EXPECT_EQ(journal, (Journal{"enter Yes", "exit Yes"}));
}

// A transition needs the main's window and the character's continue to be true at the same time.
// In the first pass the window is still open when continue turns true, so First is stopped, Second
// begins and the index becomes 1. In the second pass the window has closed before that, and First
// runs on.
TEST_F(AbilityMasterStatesTest, ACycleCutsTheAbilityWhenItsWindowMeetsContinue) {
    for (bool windowClosesFirst : {false, true}) {
        journal.clear();
        // The suffix, 0 or 1, gives each pass its own keys, so the index and the continue value
        // left by the first pass do not reach the second.
        auto* index = Bind<intCVK>("index" + std::to_string(windowClosesFirst), 0);
        auto* continues = Bind<boolCVK>("continues" + std::to_string(windowClosesFirst), false);
        PluggedMain* first = Main("First");
        auto list = ListOf(first, Main("Second"));
        auto* cycle = platform::SceneObject::Create("Cycle")->AddComponent<AbilityCycleExecutionState>();
        cycle->_executedPrefabs.Key = Bind<IListGameObjectCVK>("cycle" + std::to_string(windowClosesFirst),
                                                               IListGameObjectCVK::TList(list));
        cycle->_currentIndex.Key = index;
        cycle->_canContinueIteration.Key = continues;
        cycle->_allowTransitionToAbilityCVK = PluggedMain::allowKey;
        cycle->CheckoutEnter(hero);
        first->SetAllow(true);
        EXPECT_EQ(journal, Journal{"begin First"}) << "the character may not continue yet";
        if (windowClosesFirst) first->SetAllow(false);
        Variable(continues)->SetValue(true);
        if (windowClosesFirst) {
            EXPECT_EQ(journal, Journal{"begin First"});
        } else {
            EXPECT_EQ(journal, (Journal{"begin First", "stop First", "begin Second"}));
            EXPECT_EQ(Variable(index)->Value(), 1);
        }
        cycle->CheckoutExit();
    }
}

class CycleContinueTest : public AbilityMasterStatesTest {
  protected:
    // The templates count only by their number, which is the length the index wraps at; with none
    // the index is not wrapped.
    AbilityCycleContinueState* Continue(int templates) {
        auto list = std::make_shared<VectorList<platform::Ref<platform::SceneObject>>>();
        for (int i = 0; i < templates; ++i) list->Add(Main("Move")->GetSceneObject());
        auto* state = platform::SceneObject::Create("Continue")->AddComponent<AbilityCycleContinueState>();
        state->_cycleIndex.Key = cycleIndex;
        state->_duration.Key = duration;
        state->_elapsed.Key = elapsed;
        state->_desireUseAbility.Key = desire;
        state->_isUsingAbility.Key = inUse;
        Variable(moves)->SetValue(IListGameObjectCVK::TList(list));
        state->_executedPrefabs.Key = moves;
        return state;
    }
    // Passes through true, so the variable falls from true to false whatever it held before.
    void UseEnds() {
        Variable(inUse)->SetValue(true);
        Variable(inUse)->SetValue(false);
    }
    // Falls back to false so that the next press is a rise again; left at true, a second press
    // would change nothing.
    void Press() {
        Variable(desire)->SetValue(true);
        Variable(desire)->SetValue(false);
    }
    // Frames of 50 fps.
    void Frames(int count) { Step(count, 0.02f); }

    // 24 frames fall short of it, 25 reach it.
    floatCVK* duration = Bind<floatCVK>("duration", 0.49f);
    IListGameObjectCVK* moves = Bind<IListGameObjectCVK>("moves", IListGameObjectCVK::TList());
    intCVK* cycleIndex = Bind<intCVK>("cycleIndex", 0);
    floatCVK* elapsed = Bind<floatCVK>("elapsed", 0.0f);
    boolCVK* desire = Bind<boolCVK>("desire", false);
    boolCVK* inUse = Bind<boolCVK>("inUse", true);
};

// Five frames make 0.1 of the 0.49 duration, so the first press still counts: index 2 of 3 wraps
// to 0, index 0 goes to 1, and with no templates 2 goes on to 3. The second press in the same
// period moves nothing, and leaving the state sets the index to 0.
TEST_F(CycleContinueTest, APressSoonAfterUseMovesTheIndexOnceAndWraps) {
    struct Case {
        int templates;
        int index;
        int after;
    };
    for (Case c : {Case{3, 2, 0}, Case{3, 0, 1}, Case{0, 2, 3}}) {
        auto* state = Continue(c.templates);
        Variable(cycleIndex)->SetValue(c.index);
        state->CheckoutEnter(hero);
        UseEnds();
        Frames(5);
        Press();
        Press();
        EXPECT_EQ(Variable(cycleIndex)->Value(), c.after) << c.templates << " " << c.index;
        state->CheckoutExit();
        EXPECT_EQ(Variable(cycleIndex)->Value(), 0);
        // Elapsed is shared by the passes and is put back here, so the next one starts with a
        // whole period.
        Variable(elapsed)->SetValue(0.0f);
    }
}

TEST_F(CycleContinueTest, TheCountdownResetsTheIndexEveryFullDurationUntilTheNextUse) {
    auto* state = Continue(3);
    Variable(cycleIndex)->SetValue(2);
    state->CheckoutEnter(hero);
    UseEnds();
    Frames(24);
    EXPECT_EQ(Variable(cycleIndex)->Value(), 2);
    Frames(1);
    EXPECT_EQ(Variable(cycleIndex)->Value(), 0);
    // The excess of about 0.01 is not carried over, so the next round takes 25 frames again.
    EXPECT_FLOAT_EQ(Variable(elapsed)->Value(), 0.0f);
    Press();
    EXPECT_EQ(Variable(cycleIndex)->Value(), 0) << "the continue period is over";
    Variable(cycleIndex)->SetValue(1);
    Frames(25);
    EXPECT_EQ(Variable(cycleIndex)->Value(), 0) << "the countdown runs on";
    Variable(inUse)->SetValue(true);
    Variable(cycleIndex)->SetValue(1);
    // Twice the frames of a full round, so a countdown still running would have reset the index.
    Frames(50);
    EXPECT_EQ(Variable(cycleIndex)->Value(), 1) << "stopped by the next use";
    state->CheckoutExit();
}

// Entering finishes this state at once and leaves elapsed at 0.3; the zero is written on exit, so
// the countdown restarts when the state is left and not when it is reached.
TEST_F(CycleContinueTest, LeavingTheResetStateRestartsTheCountdown) {
    auto* reset =
        platform::SceneObject::Create("Reset")->AddComponent<OnExitResetContinueCycleCounterState>();
    reset->_cycleContinueElapsed.Key = elapsed;
    Variable(elapsed)->SetValue(0.3f);
    reset->CheckoutEnter(hero);
    EXPECT_TRUE(reset->IsFinished());
    EXPECT_FLOAT_EQ(Variable(elapsed)->Value(), 0.3f);
    reset->CheckoutExit();
    EXPECT_FLOAT_EQ(Variable(elapsed)->Value(), 0.0f);
}

}  // namespace
}  // namespace varnel
