/*
 * Tests the two states that run flow graphs, and the list that presets graph owners in a
 * blackboard. The fixture gives an actor a blackboard and makes two graph owners; a test builds a
 * state on its own object, enters and leaves it through the Checkout calls, and then looks at
 * which owner is running and what was logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/graph/owners/FlowControllerStates.h"
#include "framework/graph/owners/FlowsheetControllerVBOList.h"
#include "framework/mains/tests/StillActor.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using OwnerRef = platform::Ref<platform::GraphOwner>;

class FlowControllerStatesTest : public platform::testing::WorldFixture {
  protected:
    // The body runs after the member initialisers below, so actor and board already exist here.
    FlowControllerStatesTest() { actor->SetVariableBlackboard(board); }

    static platform::GraphOwner* Owner(const std::string& name) {
        return platform::SceneObject::Create(name)->AddComponent<platform::GraphOwner>();
    }
    template <class State>
    static State* MakeState() {
        return platform::SceneObject::Create("Door")->AddComponent<State>();
    }

    // Members are initialised in the order they are declared: hero has to stay ahead of actor and
    // board, which are added to it.
    platform::SceneObject* hero = platform::SceneObject::Create("Hero");
    testing::StillActor* actor = hero->AddComponent<testing::StillActor>();
    ConfigurableBlackboard* board = hero->AddComponent<ConfigurableBlackboard>();
    FlowsheetControllerCVK* key = platform::DataAsset::Create<FlowsheetControllerCVK>(
        "graph", [](FlowsheetControllerCVK& k) { k._id = "graph"; });
    platform::GraphOwner* first = Owner("First");
    platform::GraphOwner* second = Owner("Second");
};

TEST_F(FlowControllerStatesTest, TheFlowControllerRunsItsGraphWhileEnteredWithAnActor) {
    auto* state = MakeState<FlowControllerState>();
    state->_flowsheetController = first;
    // Enters without an actor, so a graph started from the wrong hook would show up as
    // initialised.
    state->CheckoutInstant(nullptr);
    EXPECT_FALSE(first->IsInitialized()) << "only the actor hooks act";
    state->CheckoutEnter(actor);
    EXPECT_TRUE(first->IsRunning());
    state->CheckoutExit();
    EXPECT_FALSE(first->IsRunning());
    EXPECT_TRUE(first->LastSuccess());
    state->CheckoutEnter(actor);
    EXPECT_TRUE(first->IsRunning()) << "re-entering starts it again";
    state->CheckoutExit();
}

TEST_F(FlowControllerStatesTest, ExactModeRunsItsGraphOverEveryEnterAndExit) {
    auto* state = MakeState<ActivationFlowsheetControllerState>();
    state->_useExact = true;
    state->_exactFlow = first;
    // The exact mode is tried without a main and with the actor, as it must not depend on who
    // enters.
    for (IMainBehaviour* main :
         {static_cast<IMainBehaviour*>(nullptr), static_cast<IMainBehaviour*>(actor)}) {
        // The second round shows that a graph stopped at exit starts again at the next enter.
        for (int entry = 0; entry < 2; ++entry) {
            state->CheckoutEnter(main);
            EXPECT_TRUE(first->IsRunning());
            state->CheckoutExit();
            EXPECT_FALSE(first->IsRunning());
        }
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FlowControllerStatesTest, KeyModeRunsTheBlackboardsOwnerAndStopsTheOneHeldAtExit) {
    // The variable is stored before the state is entered, because the lookup happens at enter.
    board->SetValueOrCreateNewAndSet(*key, platform::Boxed(OwnerRef(first)));
    auto* state = MakeState<ActivationFlowsheetControllerState>();
    state->_flowsheetControllerCVK = key;
    state->CheckoutInstant(nullptr);
    EXPECT_FALSE(first->IsInitialized()) << "only an actor enter acts in this mode";

    state->CheckoutEnter(actor);
    EXPECT_TRUE(first->IsRunning());
    // Started by hand, since the state started first alone. Without this the check that second is
    // stopped at exit would pass even if exit did nothing.
    second->StartGraph();
    // Swaps the owner inside the variable the state already found. Exit reads the variable again,
    // so it stops second and leaves first running.
    board->Get<OwnerRef>(*key)->SetValue(second);
    state->CheckoutExit();
    EXPECT_TRUE(first->IsRunning()) << "the variable holds another owner at exit";
    EXPECT_FALSE(second->IsRunning());

    // The variable still holds second, so this time enter and exit act on the same owner.
    state->CheckoutEnter(actor);
    EXPECT_TRUE(second->IsRunning());
    state->CheckoutExit();
    EXPECT_FALSE(second->IsRunning());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FlowControllerStatesTest, KeyModeWithoutTheKeyLogsOnceAndRunsAndStopsNothing) {
    auto* state = MakeState<ActivationFlowsheetControllerState>();
    state->_flowsheetControllerCVK = key;
    // The actor has a blackboard, but nothing was stored under the key, so this takes the logged
    // path and not the one that throws.
    state->CheckoutEnter(actor);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Couldn't find graph (FlowsheetControllerCVK) in the "
                                       "blackboard of Door (ActivationFlowsheetControllerState)"});
    // The state itself counts as entered even though it has no graph to run.
    EXPECT_TRUE(state->IsRunning());
    state->CheckoutExit();
    // The count is still the one error from enter: leaving without a graph adds no line.
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_FALSE(state->IsRunning());
}

TEST_F(FlowControllerStatesTest, TheListPresetsOwnersInAFrameworkBlackboard) {
    auto* list = hero->AddComponent<FlowsheetControllerVBOList>();
    // The list is still empty, so applying it must not create the variable.
    list->ApplyOverrides(*board);
    EXPECT_FALSE(board->HasKey(*key));

    // Gives key a different owner beforehand, while other gets no variable. One call of
    // ApplyOverrides then has to replace an existing value, second by first, and to create a
    // missing variable.
    board->SetValueOrCreateNewAndSet(*key, platform::Boxed(OwnerRef(second)));
    FlowsheetControllerCVK* other = platform::DataAsset::Create<FlowsheetControllerCVK>(
        "other", [](FlowsheetControllerCVK& k) { k._id = "other"; });
    list->_variables = {{key, first}, {other, second}};
    list->ApplyOverrides(*board);
    EXPECT_EQ(board->Get<OwnerRef>(*key)->Value().Get(), first);
    EXPECT_EQ(board->Get<OwnerRef>(*other)->Value().Get(), second);
}

TEST_F(FlowControllerStatesTest, ClonesCarryTheAuthoredFields) {
    auto* state = MakeState<ActivationFlowsheetControllerState>();
    state->_useExact = true;
    state->_exactFlow = first;
    state->_flowsheetControllerCVK = key;
    auto clone = state->Clone();
    // A cast to a reference throws when the type is wrong, so a clone of another class fails the
    // test here.
    auto& copy = dynamic_cast<ActivationFlowsheetControllerState&>(*clone);
    EXPECT_TRUE(copy._useExact);
    // The clone refers to the same owner and key as the original; the graph isn't copied with the
    // state.
    EXPECT_EQ(copy._exactFlow.Get(), first);
    EXPECT_EQ(copy._flowsheetControllerCVK.Get(), key);
    auto* flow = MakeState<FlowControllerState>();
    flow->_flowsheetController = second;
    auto flowClone = flow->Clone();
    EXPECT_EQ(dynamic_cast<FlowControllerState&>(*flowClone)._flowsheetController.Get(), second);
}

}  // namespace
}  // namespace varnel
