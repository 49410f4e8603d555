/*
 * The tests run main behaviours through four kinds of runner: one fixed main, a list iterated in
 * turn, a list entry chosen by index, and a dictionary entry chosen by key. Each runner is wired
 * to shared variables and entered for the hero; after that, a main stopping or allowing a
 * transition, or a write to a variable, makes it move on or finish. A finished runner is still
 * entered until CheckoutExit, which stops a main that is still running and, for an iteration,
 * resets the index. The journal shows begins and stops, the log shows the runner's own lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/animation/execution/MainBehaviourExecutionStates.h"
#include "framework/animation/tests/ExecutionFixture.h"
#include "framework/foundation/collections/SignalingDictionary.h"

namespace varnel {
namespace {

using testing::Journal;
using testing::PluggedMain;

class MainBehaviourExecutionStatesTest : public testing::ExecutionFixture {
  protected:
    template <class T>
    T* Runner() {
        return platform::SceneObject::Create("Runner")->AddComponent<T>();
    }
    // An iteration runner over the mains, from index 0.
    IterationMainBehaviourExecutionState* Iteration(std::vector<PluggedMain*> mains, bool canContinue) {
        auto* runner = Runner<IterationMainBehaviourExecutionState>();
        auto list = std::make_shared<VectorList<platform::Ref<platform::SceneObject>>>();
        for (PluggedMain* main : mains) list->Add(main->GetSceneObject());
        // The counter gives each list a key name of its own, so runners built in one test do not
        // share their elements.
        runner->_executedPrefabs.Key =
            Bind<IListGameObjectCVK>("elements" + std::to_string(++lists), IListGameObjectCVK::TList(list));
        runner->_currentIndex.Key = index;
        Variable(continues)->SetValue(canContinue);
        runner->_canContinueIteration.Key = continues;
        runner->_runningFlag.Key = running;
        return runner;
    }
    // A selection runner over the mains that adds to transitions each time it reports one. The
    // index is left as it stands, so a test can choose the starting element before the entry.
    IndexSelectionMainBehaviourExecutionState* Selection(std::vector<PluggedMain*> mains) {
        auto* runner = Runner<IndexSelectionMainBehaviourExecutionState>();
        auto list = std::make_shared<VectorList<platform::Ref<platform::SceneObject>>>();
        for (PluggedMain* main : mains) list->Add(main->GetSceneObject());
        runner->_executedPrefabs.Key =
            Bind<IListGameObjectCVK>("elements" + std::to_string(++lists), IListGameObjectCVK::TList(list));
        runner->_currentIndex.Key = index;
        runner->_canContinueIfTransition.Key = canContinue;
        runner->_forceAllowedTrigger.Key = force;
        runner->_allowTransitionToAbilityCVK = PluggedMain::allowKey;
        runner->onTransition().Add(nullptr, 1, [this] { ++transitions; });
        return runner;
    }

    intCVK* index = Bind<intCVK>("index", 0);
    boolCVK* running = Bind<boolCVK>("running", false);
    boolCVK* canContinue = Bind<boolCVK>("canContinue", false);
    // Separate from canContinue: this one lets an iteration go on to its next element, the other
    // lets a selection be cut by a transition.
    boolCVK* continues = Bind<boolCVK>("continues", false);
    boolCVK* force = Bind<boolCVK>("force", false);
    int transitions = 0;
    int lists = 0;
};

// Both relations, hero to main and main to hero, exist only while the main runs. In the first pass
// the main stops itself, which finishes the runner and drops the hero's relation before the exit;
// in the second the exit does the stopping. Either way there is exactly one stop line.
TEST_F(MainBehaviourExecutionStatesTest, AFixedMainIsRelatedWhileItRunsAndItsOwnStopFinishesTheRunner) {
    PluggedMain* move = Main("Move");
    auto* runner = Runner<MainBehaviourExecutionState>();
    runner->_nonPrefab.Key =
        Bind<GameObjectCVK>("move", platform::Ref<platform::SceneObject>(move->GetSceneObject()));
    auto* mine = platform::DataAsset::Create<RelationKey>("mine");
    auto* owner = platform::DataAsset::Create<RelationKey>("owner");
    runner->_relationThisToOther = mine;
    runner->_relationOtherToThis = owner;
    for (bool stopsItself : {true, false}) {
        journal.clear();
        runner->CheckoutEnter(hero);
        EXPECT_EQ(hero->GetRelation(*mine), static_cast<IRelationObject*>(move));
        EXPECT_EQ(move->GetRelation(*owner), static_cast<IRelationObject*>(hero));
        // Holds in the second pass as well, so entering the runner again does not initialise the
        // main again.
        EXPECT_EQ(move->initialized, 1) << "initialised once, on the first run";
        if (stopsItself) {
            move->Stop();
            EXPECT_TRUE(runner->IsFinished());
            EXPECT_FALSE(hero->ContainsKey(*mine));
        }
        runner->CheckoutExit();
        EXPECT_EQ(journal, (Journal{"begin Move", "stop Move"})) << stopsItself;
        EXPECT_FALSE(hero->ContainsKey(*mine));
        EXPECT_FALSE(move->ContainsKey(*owner));
    }
}

// Each element that stops by itself moves the index on by one and starts the next. After the third
// the index stands at 3, one past the end, and the reset event is raised once. Then the runner
// either sets the index to 0 and begins A again, or finishes and keeps the 3 until it is left.
TEST_F(MainBehaviourExecutionStatesTest, IterationRunsTheElementsInTurnAndResetsOrFinishesAfterTheLast) {
    for (bool finishWhenReset : {false, true}) {
        journal.clear();
        log.Clear();
        Variable(index)->SetValue(0);
        PluggedMain* a = Main("A");
        PluggedMain* b = Main("B");
        PluggedMain* c = Main("C");
        auto* runner = Iteration({a, b, c}, true);
        runner->_finishWhenResetIndex = finishWhenReset;
        // Counted per pass: the listener refers to this variable and belongs to the runner made in
        // the same pass.
        int resets = 0;
        runner->onBeforeIndexReset().Add(nullptr, 1,
                                         [&](IterationMainBehaviourExecutionState&) { ++resets; });
        runner->CheckoutEnter(hero);
        EXPECT_TRUE(Variable(running)->Value());
        a->Stop();
        b->Stop();
        c->Stop();
        EXPECT_EQ(resets, 1);
        if (finishWhenReset) {
            EXPECT_EQ(journal, (Journal{"begin A", "stop A", "begin B", "stop B", "begin C", "stop C"}));
            EXPECT_TRUE(runner->IsFinished());
            EXPECT_EQ(Variable(index)->Value(), 3) << "until the runner is left";
        } else {
            EXPECT_EQ(journal,
                      (Journal{"begin A", "stop A", "begin B", "stop B", "begin C", "stop C", "begin A"}));
            EXPECT_FALSE(runner->IsFinished());
            EXPECT_EQ(Variable(index)->Value(), 0);
        }
        runner->CheckoutExit();
        EXPECT_EQ(Variable(index)->Value(), 0);
        EXPECT_FALSE(Variable(running)->Value());
        const std::vector<std::string> lines = log.Messages();
        // The first four lines are the same in both passes. Index 1 is executed before its
        // increase is logged, an order the comparison pins down. Taking four needs at least that
        // many messages.
        const std::vector<std::string> firstLines(lines.begin(), lines.begin() + 4);
        EXPECT_EQ(firstLines,
                  (std::vector<std::string>{"ExecuteCurrentIndex = 0", "AbilityEnded",
                                            "ExecuteCurrentIndex = 1", "Increased Current Index = 1"}));
    }
}

// With continues false, A's stop is the end: B is not begun, the index stays at 0, and the running
// flag falls with the finish and not only on exit.
TEST_F(MainBehaviourExecutionStatesTest, IterationThatMayNotContinueFinishesAfterTheFirstElement) {
    PluggedMain* a = Main("A");
    auto* runner = Iteration({a, Main("B")}, false);
    runner->CheckoutEnter(hero);
    a->Stop();
    EXPECT_TRUE(runner->IsFinished());
    EXPECT_FALSE(Variable(running)->Value());
    EXPECT_EQ(Variable(index)->Value(), 0);
    EXPECT_EQ(journal, (Journal{"begin A", "stop A"}));
    runner->CheckoutExit();
}

// A write from outside moves straight from index 0 to 2. A is stopped to make room, but that stop
// must not count as its end, which would log AbilityEnded and raise the index once more; the
// single log line rules this out.
TEST_F(MainBehaviourExecutionStatesTest, AnIndexChangedFromOutsideStopsTheRunningElementWithoutEndingIt) {
    auto* runner = Iteration({Main("A"), Main("B"), Main("C")}, true);
    runner->CheckoutEnter(hero);
    log.Clear();
    Variable(index)->SetValue(2);
    EXPECT_EQ(journal, (Journal{"begin A", "stop A", "begin C"}));
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"ExecuteCurrentIndex = 2"});
    runner->CheckoutExit();
}

TEST_F(MainBehaviourExecutionStatesTest, AnIndexOutsideTheListStartsNothingWithOneError) {
    // Held as functions so that a new runner is built in each pass, after the index has been set
    // and the log cleared.
    const std::vector<std::function<MonoStateComponent*()>> runners = {
        [this] { return Iteration({Main("A")}, true); },
        [this] { return Selection({Main("A")}); },
    };
    for (const auto& make : runners) {
        // The list holds one main, so 1 is just past its end and -1 just before its start.
        for (int outside : {1, -1}) {
            journal.clear();
            log.Clear();
            Variable(index)->SetValue(outside);
            MonoStateComponent* runner = make();
            runner->CheckoutEnter(hero);
            EXPECT_TRUE(journal.empty());
            EXPECT_EQ(log.Errors().size(), 1u) << runner->Name() << " " << outside;
            runner->CheckoutExit();
        }
    }
}

// The main may allow a transition long before the character may continue; the runner waits for
// both. Here the window opens twice and is open when canContinue turns true, and that gives one
// transition and one stop, not one for each opening.
TEST_F(MainBehaviourExecutionStatesTest, ASelectedMainThatAllowsTransitionWaitsForContinueAndIsCutOnce) {
    PluggedMain* a = Main("A");
    auto* runner = Selection({a, Main("B")});
    runner->CheckoutEnter(hero);
    a->SetAllow(true);
    a->SetAllow(false);
    a->SetAllow(true);
    EXPECT_EQ(transitions, 0) << "the character may not continue yet";
    Variable(canContinue)->SetValue(true);
    EXPECT_EQ(transitions, 1);
    EXPECT_EQ(journal, (Journal{"begin A", "stop A"}));
    EXPECT_TRUE(runner->IsFinished());
    // Finished but still entered: nothing moves any more.
    Variable(canContinue)->SetValue(false);
    Variable(canContinue)->SetValue(true);
    Variable(force)->SetValue(true);
    EXPECT_EQ(transitions, 1);
    EXPECT_EQ(Variable(index)->Value(), 0);
    runner->CheckoutExit();
}

// The forced trigger cuts the main without the main having allowed it. Each of the three entries
// moves the index one on within a list of two, so it reads 0, 1, 0 at the entries and 1 after the
// last exit.
TEST_F(MainBehaviourExecutionStatesTest, AForcedTransitionMovesTheIndexOnWhenSoConfigured) {
    auto* runner = Selection({Main("A"), Main("B")});
    runner->_incrementCurrentIndexOnTransition = true;
    Variable(canContinue)->SetValue(true);
    std::vector<int> indexes;
    for (int entry = 0; entry < 3; ++entry) {
        runner->CheckoutEnter(hero);
        indexes.push_back(Variable(index)->Value());
        Variable(force)->SetValue(true);
        // The runner sets the trigger back to false, so the write of true in the next entry is a
        // change again.
        EXPECT_FALSE(Variable(force)->Value()) << "the trigger is used up";
        EXPECT_TRUE(runner->IsFinished());
        runner->CheckoutExit();
    }
    indexes.push_back(Variable(index)->Value());
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(transitions, 3);
    EXPECT_EQ(journal, (Journal{"begin A", "stop A", "begin B", "stop B", "begin A", "stop A"}));
}

// The mains run in place and not as copies, which is why the journal and the counters of a and b
// can be read directly. A new key stops the running main and begins the one filed under it.
TEST_F(MainBehaviourExecutionStatesTest, ASelectionKeyRunsItsMainAsItIsAndAMissingKeyIsOneError) {
    using Dictionary = GenericKeyGameObjectDictionaryCVK::TDictionary::element_type;
    PluggedMain* a = Main("A");
    PluggedMain* b = Main("B");
    auto* keyA = Key("a");
    auto* keyB = Key("b");
    auto dictionary = std::make_shared<Dictionary>();
    dictionary->Add(keyA, a->GetSceneObject());
    dictionary->Add(keyB, b->GetSceneObject());
    auto* selection = Bind<GenericKeyCVK>("selection", platform::Ref<GenericKey>(keyA));
    auto* runner = Runner<SelectionMainBehaviourExecutionState>();
    runner->_goPool.Key =
        Bind<IGameObjectPoolKeeperCVK>("pool", platform::InterfaceRef<IGameObjectPoolKeeper>(pools));
    runner->_behaviourDictionary.Key = Bind<GenericKeyGameObjectDictionaryCVK>(
        "moves", GenericKeyGameObjectDictionaryCVK::TDictionary(dictionary));
    runner->_currentSelection.Key = selection;
    runner->_runningFlag.Key = running;
    runner->CheckoutEnter(hero);
    EXPECT_TRUE(Variable(running)->Value());
    Variable(selection)->SetValue(keyB);
    EXPECT_EQ(journal, (Journal{"begin A", "stop A", "begin B"}));
    EXPECT_EQ(a->initialized + b->initialized, 0) << "begun without being initialised";
    // A key that is not in the dictionary still stops B; nothing takes its place, and one error is
    // logged.
    Variable(selection)->SetValue(Key("missing"));
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(journal, (Journal{"begin A", "stop A", "begin B", "stop B"}));
    // The missing key has not ended the runner: going back to keyA starts A once more, and A's own
    // stop then finishes it.
    Variable(selection)->SetValue(keyA);
    a->Stop();
    EXPECT_TRUE(runner->IsFinished());
    EXPECT_FALSE(Variable(running)->Value());
    runner->CheckoutExit();
}

// Three updates are sent, before, during and after the entry, and only the middle one reaches the
// main.
TEST_F(MainBehaviourExecutionStatesTest, ADataUpdateReachesTheExecutedMainOnlyWhileEntered) {
    PluggedMain* move = Main("Move");
    auto* runner = Runner<MainBehaviourExecutionState>();
    runner->_nonPrefab.Key =
        Bind<GameObjectCVK>("move", platform::Ref<platform::SceneObject>(move->GetSceneObject()));
    runner->UpdateDataRecursively(hero);
    runner->CheckoutEnter(hero);
    runner->UpdateDataRecursively(hero);
    runner->CheckoutExit();
    runner->UpdateDataRecursively(hero);
    EXPECT_EQ(journal, (Journal{"begin Move", "update Move", "stop Move"}));
}

}  // namespace
}  // namespace varnel
