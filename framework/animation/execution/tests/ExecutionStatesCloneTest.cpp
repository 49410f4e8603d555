/*
 * The tests configure execution states on the root of one prefab, instantiate it and look at the
 * copies. Settings such as keys, flags and references must arrive unchanged, while the results of
 * running or initialising must not. For that reason some states are initialised on the prefab
 * before it is copied.
 */
#include <gtest/gtest.h>

#include "framework/animation/execution/AbilityMasterStates.h"
#include "framework/animation/execution/LayerExecutionStates.h"
#include "framework/animation/tests/ExecutionFixture.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using testing::PluggedMain;

class ExecutionStatesCloneTest : public testing::ExecutionFixture {
  protected:
    // Each call instantiates the whole prefab, so two calls give components on two different
    // copies, and whatever is set on the prefab must be set before the call.
    template <class T>
    T* CloneOf() {
        return platform::Instantiate(prefab)->GetComponent<T>();
    }
    platform::Template* prefab = platform::Template::Create("Fighter");
};

// All four runners sit on the same root, so each copy holds all of them and CloneOf picks one by
// type.
TEST_F(ExecutionStatesCloneTest, RunnerCopiesCarryTheirSettingsAndNoneOfTheirRun) {
    auto* thisToOther = platform::DataAsset::Create<RelationKey>("runs");
    auto* index = Key<intCVK>("index");
    auto* iteration = prefab->Root()->AddComponent<IterationMainBehaviourExecutionState>();
    iteration->_relationThisToOther = thisToOther;
    iteration->_currentIndex.Key = index;
    iteration->_finishWhenResetIndex = true;
    auto* selection = prefab->Root()->AddComponent<IndexSelectionMainBehaviourExecutionState>();
    selection->_enableAutoTransitions = false;
    selection->_incrementCurrentIndexOnTransition = true;
    selection->_allowTransitionToAbilityCVK = PluggedMain::allowKey;
    auto* layers = prefab->Root()->AddComponent<LayerMainOrStateExecutionState>();
    auto* prep = platform::SceneObject::Create("Prep")->AddComponent<testing::PluggedState>();
    layers->_beforeBeginOperation = prep;
    // Initialises the prefab's component, so that a copied initialised state would show in
    // layersCopy below.
    layers->Initialize(nullptr);
    auto* cycle = prefab->Root()->AddComponent<AbilityCycleExecutionState>();
    cycle->_allowTransitionToAbilityCVK = PluggedMain::allowKey;
    cycle->_finishWhenResetIndex = true;

    auto* iterationCopy = CloneOf<IterationMainBehaviourExecutionState>();
    EXPECT_EQ(iterationCopy->_relationThisToOther.Get(), thisToOther);
    EXPECT_EQ(iterationCopy->_currentIndex.Key.Get(), index);
    EXPECT_TRUE(iterationCopy->_finishWhenResetIndex);
    EXPECT_EQ(iterationCopy->ExecutedMain(), nullptr);
    auto* selectionCopy = CloneOf<IndexSelectionMainBehaviourExecutionState>();
    EXPECT_FALSE(selectionCopy->_enableAutoTransitions);
    EXPECT_TRUE(selectionCopy->_incrementCurrentIndexOnTransition);
    EXPECT_EQ(selectionCopy->_allowTransitionToAbilityCVK.Get(), PluggedMain::allowKey);
    auto* layersCopy = CloneOf<LayerMainOrStateExecutionState>();
    // Prep stands outside the prefab, so the copy refers to the same object and not to a
    // duplicate.
    EXPECT_EQ(layersCopy->_beforeBeginOperation.Get(), prep);
    EXPECT_FALSE(layersCopy->IsInitialized());
    auto* cycleCopy = CloneOf<AbilityCycleExecutionState>();
    EXPECT_EQ(cycleCopy->_allowTransitionToAbilityCVK.Get(), PluggedMain::allowKey);
    EXPECT_TRUE(cycleCopy->_finishWhenResetIndex);
}

// The master is initialised before the copy is made; the copy must keep its child list and flag
// but report itself uninitialised and without a current state.
TEST_F(ExecutionStatesCloneTest, MasterAndContinueCopiesCarryTheirSettingsAndNoneOfTheirRun) {
    auto* swing = Key("swing");
    auto* child = platform::SceneObject::Create("Swing")->AddComponent<testing::PluggedState>();
    auto* master = prefab->Root()->AddComponent<AbilityMasterState>();
    master->_stateSetup.push_back({swing, child});
    master->_evaluateOnCurrentFinish = true;
    master->Initialize(nullptr);
    auto* busy = Key<boolCVK>("busy");
    prefab->Root()->AddComponent<AbilityBranchStates>()->_isBusyExecutingAbility.Key = busy;
    auto* elapsed = Key<floatCVK>("elapsed");
    prefab->Root()->AddComponent<AbilityCycleContinueState>()->_elapsed.Key = elapsed;

    auto* masterCopy = CloneOf<AbilityMasterState>();
    // An assertion that ends the test on failure, because the next lines read element 0.
    ASSERT_EQ(masterCopy->_stateSetup.size(), 1u);
    EXPECT_EQ(masterCopy->_stateSetup[0].Key.Get(), swing);
    // Key and child both live outside the prefab, so equal pointers are expected here.
    EXPECT_EQ(masterCopy->_stateSetup[0].State.Get(), child);
    EXPECT_TRUE(masterCopy->_evaluateOnCurrentFinish);
    EXPECT_FALSE(masterCopy->IsInitialized());
    EXPECT_EQ(masterCopy->CurrentState(), nullptr);
    EXPECT_EQ(CloneOf<AbilityBranchStates>()->_isBusyExecutingAbility.Key.Get(), busy);
    EXPECT_EQ(CloneOf<AbilityCycleContinueState>()->_elapsed.Key.Get(), elapsed);
}

}  // namespace
}  // namespace varnel
