#include <gtest/gtest.h>

#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/states/composites/BranchStates.h"
#include "framework/states/library/EmptyState.h"
#include "framework/states/library/tests/LibraryFixture.h"
#include "framework/states/tests/StateTestSupport.h"

namespace varnel {
namespace {

using testing::ProbeAsset;

class BranchStatesTest : public testing::LibraryFixture {
  protected:
    BranchStatesTest() {
        pool = platform::SceneObject::Create("Pools")->AddComponent<GeneralScriptableObjectPool>();
        actor = MakeActor("Hero");
        flag = Bind<boolCVK>(actor->VariableBlackboard(), "flag", false);
        branch = actor->GetSceneObject()->AddComponent<BranchStates>();
        branch->booleanCVK = flag;
        asset = platform::DataAsset::Create<ProbeAsset>("Asset");
        component = actor->GetSceneObject()->AddComponent<EmptyState>();
    }
    static void SetAsset(StateField& field, ActorState* state) {
        field._stateType = StateType::AssetState;
        field.SOState = state;
    }
    void SetFlag(bool value) { flag->Get(actor->VariableBlackboard())->SetValue(value); }

    GeneralScriptableObjectPool* pool;
    testing::TickingActor* actor;
    boolCVK* flag;
    BranchStates* branch;
    ProbeAsset* asset;
    EmptyState* component;
};

TEST_F(BranchStatesTest, APoolableBranchRunsAsACopyThatGoesBackWhenTheOtherBranchIsTaken) {
    for (bool assetOnTrue : {true, false}) {
        SCOPED_TRACE(assetOnTrue ? "asset on true" : "asset on false");
        if (assetOnTrue) {
            SetAsset(branch->_trueState, asset);
            branch->_falseState = StateField{};
            branch->_falseState.MonoState = component;
        } else {
            SetAsset(branch->_falseState, asset);
            branch->_trueState = StateField{};
            branch->_trueState.MonoState = component;
        }
        SetFlag(assetOnTrue);
        branch->Initialize(pool);
        EXPECT_TRUE(branch->IsInitialized());
        branch->CheckoutEnter(actor);
        auto* copy = dynamic_cast<ProbeAsset*>(branch->CurrentState());
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->IsClone()) << "the asset itself is never entered";
        EXPECT_TRUE(copy->IsRunning());
        EXPECT_FALSE(asset->IsRunning());

        SetFlag(!assetOnTrue);
        EXPECT_FALSE(copy->IsActive()) << "the copy went back to its pool";
        EXPECT_TRUE(component->IsRunning());
        EXPECT_EQ(branch->CurrentState(), component);
        branch->CheckoutExit();
        EXPECT_FALSE(component->IsRunning());
        EXPECT_EQ(branch->CurrentState(), nullptr);
    }
}

TEST_F(BranchStatesTest, CommittedOnEntryTheBranchIgnoresLaterChanges) {
    auto* other = actor->GetSceneObject()->AddComponent<EmptyState>();
    branch->_trueState.MonoState = component;
    branch->_falseState.MonoState = other;
    branch->_commitOnEnter = true;
    branch->CheckoutEnter(actor);
    EXPECT_TRUE(other->IsRunning());
    SetFlag(true);
    EXPECT_TRUE(other->IsRunning());
    EXPECT_FALSE(component->IsRunning());
}

TEST_F(BranchStatesTest, ABranchFinishingOnEntryFinishesTheBranchStatesAtOnceAndALaterChangeStillSwitches) {
    auto* finishing = actor->GetSceneObject()->AddComponent<EmptyState>();
    finishing->_finishOnEnter = true;
    branch->_falseState.MonoState = finishing;
    branch->_trueState.MonoState = component;
    branch->CheckoutEnter(actor);
    EXPECT_TRUE(branch->IsFinished());
    EXPECT_EQ(finishing->onStateFinish().Count(), 0) << "a finished branch is not listened to";
    SetFlag(true);
    EXPECT_FALSE(finishing->IsRunning());
    EXPECT_TRUE(component->IsRunning());
    component->FinishIfNot();
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(BranchStatesTest, AFinishingBranchFinishesTheBranchStatesButStaysEntered) {
    branch->_falseState.MonoState = component;
    branch->CheckoutEnter(actor);
    EXPECT_FALSE(branch->IsFinished());
    component->FinishIfNot();
    EXPECT_TRUE(branch->IsFinished());
    EXPECT_TRUE(component->IsRunning());
}

TEST_F(BranchStatesTest, TheActivatorRunsItsListOnlyWhileTheVariableIsTrue) {
    auto* activator = actor->GetSceneObject()->AddComponent<BooleanStateActivatorState>();
    auto* other = actor->GetSceneObject()->AddComponent<EmptyState>();
    activator->_boolean.Key = flag;
    activator->_monoStateComponents.Add(component);
    activator->_monoStateComponents.Add(other);
    activator->Initialize(pool);
    EXPECT_TRUE(activator->IsInitialized());

    activator->CheckoutEnter(actor);
    EXPECT_FALSE(component->IsRunning());
    SetFlag(true);
    EXPECT_TRUE(component->IsRunning());
    EXPECT_TRUE(other->IsRunning());
    SetFlag(false);
    EXPECT_FALSE(component->IsRunning());
    EXPECT_FALSE(other->IsRunning());
    activator->CheckoutExit();
    EXPECT_TRUE(log.Errors().empty()) << "exiting with the variable false exits nothing";
    SetFlag(true);
    EXPECT_FALSE(component->IsRunning()) << "no longer listening";
}

}  // namespace
}  // namespace varnel
