/*
 * The tests edit a signalling list of scene objects while a layer runner is entered, and read from
 * the journal what it starts and stops. The list is shared with the variable under layersKey, so
 * an edit reaches the runner directly. Each element carries options that give its kind and how it
 * leaves: stopped or merely detached, returned to its pool, or taken off the list when it
 * finishes. Entering starts the elements already listed; leaving stops the running ones and ends
 * the following of the list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/animation/execution/LayerExecutionStates.h"
#include "framework/animation/tests/ExecutionFixture.h"

namespace varnel {
namespace {

using testing::Journal;
using testing::PluggedMain;
using testing::PluggedState;
using Layers = SignalingListGameObjectCVK::TList::element_type;

class LayerExecutionStatesTest : public testing::ExecutionFixture {
  protected:
    template <class T>
    T* Runner() {
        auto* runner = platform::SceneObject::Create("Runner")->AddComponent<T>();
        runner->_layerList.Key = layersKey;
        return runner;
    }
    // A scene object running a journalled state.
    PluggedState* State(const std::string& name) {
        return platform::SceneObject::Create(name)->AddComponent<PluggedState>();
    }

    // Declared before layersKey, whose initialiser copies this pointer; both then refer to one
    // list.
    std::shared_ptr<Layers> layers = std::make_shared<Layers>();
    SignalingListGameObjectCVK* layersKey =
        Bind<SignalingListGameObjectCVK>("layers", SignalingListGameObjectCVK::TList(layers));
};

// The operation before a begin runs once for each main, so Prep is entered and left twice. A stops
// when removed, while B, whose options say false, is only let go: it runs on and gets no stop
// line, not even when the runner is left.
TEST_F(LayerExecutionStatesTest, MainsFollowTheListAndStopOnRemovalOnlyWhenTheyAskToBe) {
    PluggedMain* a = Main("A");
    PluggedMain* b = Main("B");
    PluggedMain* c = Main("C");
    Options(a->GetSceneObject(), PluggableType::Main);
    Options(b->GetSceneObject(), PluggableType::Main, false);
    Options(c->GetSceneObject(), PluggableType::Main);
    layers->Add(a->GetSceneObject());
    layers->Add(b->GetSceneObject());
    auto* runner = Runner<LayerMainBehaviourExecutionState>();
    runner->_beforeBeginOperation = State("Prep");
    runner->CheckoutEnter(hero);
    EXPECT_EQ(journal, (Journal{"enter Prep", "exit Prep", "begin A", "enter Prep", "exit Prep", "begin B"}));
    journal.clear();
    runner->_beforeBeginOperation = nullptr;
    layers->Add(c->GetSceneObject());
    layers->Remove(a->GetSceneObject());
    layers->Remove(b->GetSceneObject());
    EXPECT_TRUE(b->IsRunning()) << "detached, still running";
    // A removed main can come back: A begins anew and now stands after C, the order in which both
    // are stopped on exit.
    layers->Add(a->GetSceneObject());
    EXPECT_EQ(journal, (Journal{"begin C", "stop A", "begin A"}));
    journal.clear();
    runner->CheckoutExit();
    EXPECT_EQ(journal, (Journal{"stop C", "stop A"}));
    layers->Remove(c->GetSceneObject());
    EXPECT_EQ(journal, (Journal{"stop C", "stop A"})) << "no longer followed";
}

// Move is replaced at index 0 before it is set at index 1, so it stops first and then begins again
// in its new place. At each index the old element is ended before the new one starts: stop Move,
// enter Guard, then exit Stance, begin Move.
TEST_F(LayerExecutionStatesTest, AReplacedElementStopsAndItsSuccessorBeginsEachByItsOwnKind) {
    PluggedMain* move = Main("Move");
    Options(move->GetSceneObject(), PluggableType::Main);
    platform::SceneObject* stance = Template("Stance", false);
    Options(stance, PluggableType::State)->_handlePoolReturnOnStop = true;
    PluggedState* guard = State("Guard");
    Options(guard->GetSceneObject(), PluggableType::State);
    layers->Add(move->GetSceneObject());
    layers->Add(stance);
    auto* runner = Runner<LayerMainOrStateExecutionState>();
    runner->CheckoutEnter(hero);
    // Fetched while Stance still runs, so that the pool check after the replacement has the copy
    // itself and need not look it up.
    platform::SceneObject* copy = runner->InstanceOf(stance);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, stance) << "a template runs as a pooled copy";
    layers->SetAt(0, guard->GetSceneObject());
    layers->SetAt(1, move->GetSceneObject());
    EXPECT_EQ(journal, (Journal{"begin Move", "enter Stance", "stop Move", "enter Guard", "exit Stance",
                                "begin Move"}));
    EXPECT_FALSE(copy->GetComponent<GOPoolMember>()->PoolMembership().IsActive()) << "back in its pool";
    runner->CheckoutExit();
}

// The finish takes the element off the list, a removal that the runner also follows; the single
// exit line shows that the state is not ended twice. In the second pass the copy finishes, but the
// template is what the list holds and loses.
TEST_F(LayerExecutionStatesTest, AStateThatFinishesLeavesTheListWhenItAsksTo) {
    for (bool fromTemplate : {false, true}) {
        journal.clear();
        layers->Clear();
        platform::SceneObject* element =
            fromTemplate ? Template("Dash", false) : State("Dash")->GetSceneObject();
        Options(element, PluggableType::State)->_removeFromListOnFinishOrStop = true;
        layers->Add(element);
        auto* runner = Runner<LayerPluggableStateExecutionState>();
        // Clears what the set-up logged, since the messages are compared as a whole.
        log.Clear();
        runner->CheckoutEnter(hero);
        EXPECT_EQ(log.Messages(), std::vector<std::string>{"Beginning Dash"});
        runner->InstanceOf(element)->GetComponent<PluggedState>()->FinishIfNot();
        EXPECT_FALSE(layers->Contains(element)) << fromTemplate;
        EXPECT_EQ(journal, (Journal{"enter Dash", "exit Dash"}));
        EXPECT_EQ(runner->InstanceOf(element), nullptr);
        runner->CheckoutExit();
    }
}

TEST_F(LayerExecutionStatesTest, AnElementWithoutOptionsIsOneErrorAndTheOthersRun) {
    PluggedMain* bare = Main("Bare");
    PluggedMain* fitted = Main("Fitted");
    Options(fitted->GetSceneObject(), PluggableType::Main);
    layers->Add(bare->GetSceneObject());
    layers->Add(fitted->GetSceneObject());
    auto* runner = Runner<LayerMainOrStateExecutionState>();
    runner->CheckoutEnter(hero);
    EXPECT_EQ(journal, Journal{"begin Fitted"});
    EXPECT_EQ(log.Errors().size(), 1u);
    // Bare never began, so its removal must add no stop line.
    layers->Remove(bare->GetSceneObject());
    runner->CheckoutExit();
    EXPECT_EQ(journal, (Journal{"begin Fitted", "stop Fitted"}));
}

// States receive the update as data and mains as update. Prep gets it although it was left before
// the elements began, and after the exit nobody does.
TEST_F(LayerExecutionStatesTest, ADataUpdateReachesTheOperationAndEveryRunningElement) {
    PluggedMain* move = Main("Move");
    Options(move->GetSceneObject(), PluggableType::Main);
    PluggedState* guard = State("Guard");
    Options(guard->GetSceneObject(), PluggableType::State);
    layers->Add(move->GetSceneObject());
    layers->Add(guard->GetSceneObject());
    auto* runner = Runner<LayerMainOrStateExecutionState>();
    runner->_beforeBeginOperation = State("Prep");
    runner->CheckoutEnter(hero);
    journal.clear();
    runner->UpdateDataRecursively(hero);
    // Sorted because the order in which the elements are reached is not part of what is tested.
    std::sort(journal.begin(), journal.end());
    EXPECT_EQ(journal, (Journal{"data Guard", "data Prep", "update Move"}));
    runner->CheckoutExit();
    journal.clear();
    runner->UpdateDataRecursively(hero);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace varnel
