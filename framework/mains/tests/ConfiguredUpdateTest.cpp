/*
 * Checks how callbacks are registered in the named slots of an update handler and taken out again.
 * A state registers through its field when a main enters it and unregisters on exit, while the
 * handler calls the slot's callbacks as the world steps. Changes made between two steps count as
 * one frame, and that is where the order of additions and removals matters. One test also copies
 * the slot lists to a config asset and back into another handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/mains/ConfiguredUpdateField.h"
#include "framework/mains/ConfiguredUpdateHandler.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// Counts its slot's calls while entered.
class SlotState : public platform::Cloneable<SlotState, MonoStateComponent> {
  public:
    // Carries the slot's key and knows whether it is registered. Its key has to be set before the
    // state is entered.
    ConfiguredUpdateField field;
    int ticks = 0;

  protected:
    void OnAnyMainEnter() override { field.RegisterUpdate(*this, Tick()); }
    void OnAnyMainExit() override { field.UnregisterUpdate(*this, Tick()); }

  private:
    // Builds a new delegate at each call. Enter and exit still mean the same registration, because
    // both bind the same method of the same object and so compare equal.
    platform::Delegate<void()> Tick() { return platform::Delegate<void()>::Bind<&SlotState::OnTick>(*this); }
    void OnTick() { ++ticks; }
};

class ConfiguredUpdateTest : public platform::testing::WorldFixture {
  protected:
    // The order matters: the slot list is in place before the handler is initialised, and the main
    // has its handler and blackboard before a test enters the state with it.
    ConfiguredUpdateTest() {
        slot = platform::DataAsset::Create<GenericKey>("Move", [](GenericKey& k) { k.SetID("Move"); });
        handler = platform::SceneObject::Create("Handler")->AddComponent<ConfiguredUpdateHandler>();
        handler->_updateConfiguration = {slot};
        handler->InitializeIfNot();
        main = platform::SceneObject::Create("Main")->AddComponent<testing::StillActor>();
        main->SetConfiguredUpdateHandler(handler);
        main->SetVariableBlackboard(main->GetSceneObject()->AddComponent<ConfigurableBlackboard>());
        state = platform::SceneObject::Create("State")->AddComponent<SlotState>();
        state->field._updateKey = slot;
    }
    GenericKey* slot;
    ConfiguredUpdateHandler* handler;
    testing::StillActor* main;
    SlotState* state;
};

TEST_F(ConfiguredUpdateTest, AStateLeftAndEnteredInOneFrameStaysRegisteredOnce) {
    state->CheckoutEnter(main);
    Step();
    EXPECT_EQ(state->ticks, 1);
    state->CheckoutExit();
    // No step lies between exit and entry, so the removal and the new registration fall into one
    // frame; the removal must not take the new one with it.
    state->CheckoutEnter(main);
    EXPECT_TRUE(state->field.IsRegistered());
    Step(2);
    // One tick from before plus two steps make 3. A lost registration would leave 1, a doubled one
    // would give 5.
    EXPECT_EQ(state->ticks, 3);
    state->CheckoutExit();
    Step();
    EXPECT_EQ(state->ticks, 3);
    EXPECT_FALSE(state->field.IsRegistered());
}

TEST_F(ConfiguredUpdateTest, AConfigCarriesTheSlotListsBothWays) {
    auto* config = platform::DataAsset::Create<UpdateHandlerConfig>("Config");
    // The same slot twice, to show that duplicates are carried over and not merged. The update
    // list still has the one slot set by the fixture.
    handler->_lateUpdateConfiguration = {slot, slot};
    handler->SaveToConfig(*config);
    EXPECT_EQ(config->UpdateConfiguration().size(), 1u);
    EXPECT_EQ(config->LateUpdateConfiguration().size(), 2u);
    EXPECT_TRUE(config->FixedUpdateConfiguration().empty());
    auto* other = platform::SceneObject::Create("Other")->AddComponent<ConfiguredUpdateHandler>();
    other->ApplyFromConfig(*config);
    EXPECT_EQ(other->_updateConfiguration, handler->_updateConfiguration);
    EXPECT_EQ(other->_lateUpdateConfiguration.size(), 2u);
}

// The removals asked for in a frame take out, per slot, the first registration equal to each that
// is left, and leave the others in the order they registered.
TEST_F(ConfiguredUpdateTest, RemovalsOfAFrameTakeOutTheFirstEqualRegistrationsInOrder) {
    using Named = std::pair<std::string, std::string>;  // slot, callback
    // Registrations are made in the listed order, then the removals, then one step runs. The
    // expected calls cover both slots, Move before Turn as configured.
    struct Case {
        const char* name;
        std::vector<Named> registered;
        std::vector<Named> removed;
        std::vector<std::string> called;
    };
    // In the first case the earlier "a" goes, which leaves b, a; taking the later one would leave
    // a, b. In the last case the second removal of "a" finds nothing left in Move and is ignored.
    const std::vector<Case> cases = {
        {"one of two equal registrations",
         {{"Move", "a"}, {"Move", "b"}, {"Move", "a"}},
         {{"Move", "a"}},
         {"b", "a"}},
        {"both of two equal registrations",
         {{"Move", "a"}, {"Move", "b"}, {"Move", "a"}},
         {{"Move", "a"}, {"Move", "a"}},
         {"b"}},
        {"names absent from the slot or no slot's",
         {{"Move", "a"}, {"Turn", "b"}},
         {{"Turn", "a"}, {"Move", "b"}, {"Nowhere", "a"}},
         {"a", "b"}},
        {"many, one of them twice",
         {{"Move", "a"},
          {"Move", "b"},
          {"Move", "c"},
          {"Turn", "c"},
          {"Move", "d"},
          {"Move", "e"},
          {"Move", "f"}},
         {{"Move", "c"}, {"Move", "a"}, {"Move", "f"}, {"Move", "a"}, {"Turn", "c"}},
         {"b", "d", "e"}},
    };
    auto* turn = platform::DataAsset::Create<GenericKey>("Turn", [](GenericKey& k) { k.SetID("Turn"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* slots = platform::SceneObject::Create("Slots")->AddComponent<ConfiguredUpdateHandler>();
        slots->_updateConfiguration = {slot, turn};
        slots->InitializeIfNot();
        std::vector<std::string> called;
        // Callbacks of one owner, told apart by their names.
        auto callback = [&called, &slots](const std::string& name) {
            // The removal passes a delegate made by a separate call, which matches the registered
            // one by owner and name. The name is captured by value because the callback runs after
            // this call has returned.
            return platform::Delegate<void()>::FromLambda(slots, name,
                                                          [&called, name] { called.push_back(name); });
        };
        for (const auto& [tag, name] : c.registered)
            slots->RegisterConfiguredUpdate(tag, name, callback(name));
        for (const auto& [tag, name] : c.removed) slots->UnregisterConfiguredUpdate(tag, callback(name));
        Step();
        EXPECT_EQ(called, c.called);
        // Each case uses its own handler and destroys it, so its callbacks cannot run in the next
        // case's step.
        platform::DestroyImmediate(slots->GetSceneObject());
    }
}

}  // namespace
}  // namespace varnel
