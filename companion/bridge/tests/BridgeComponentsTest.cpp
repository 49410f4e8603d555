/*
 * Exercises the bridge between controllers, event assets, state responses and blackboards in a
 * small test world. Physics contacts, event raises and direct controller invocations serve as
 * input, and counting or noting helpers record what arrives. Objects whose components react on
 * activation are built inactive, configured, and then switched on. The last test covers overriders
 * that write controllers into a blackboard under keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/bridge/BridgeResponses.h"
#include "companion/bridge/ControllerKeys.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/events/EventSignalContainer.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace tavik::CVK {
namespace {

// Counts the raises of an event asset.
struct Raises : platform::LifetimeToken {
    int count = 0;
    void Heard() { ++count; }
};

// A state that notes the contacts it hears.
class NotingState final : public platform::Cloneable<NotingState, MonoStateTriggerResponse> {
  public:
    // Keeps contacts in arrival order with repeats, so a test sees both how many were heard and
    // which.
    void OnResponse(platform::Collider* other) override { heard.push_back(other); }
    std::vector<platform::Collider*> heard;
};

class BridgeComponentsTest : public platform::testing::WorldFixture {
  protected:
    template <class TKey>
    TKey* MakeKey(const std::string& id) {
        // The id serves as both the asset name and the key's _id, which is set inside the creation
        // callback so the key has it by the time Create returns.
        return platform::DataAsset::Create<TKey>(id, [&](TKey& key) { key._id = id; });
    }
};

// A visitor enters the trigger zone twice, and the event may be raised for the first visit only.
TEST_F(BridgeComponentsTest, AnEventSignalResponseUnderTriggerOnceRaisesOnce) {
    auto* signal = platform::DataAsset::Create<varnel::EventSignalContainer>("Reached");
    Raises raises;
    signal->Register<&Raises::Heard>(raises);

    platform::SceneObject* zone = platform::SceneObject::Create("Goal");
    // The zone stays inactive while its components are added and configured, so they first become
    // active with triggerOnce and the event container already set.
    zone->SetActive(false);
    zone->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
    zone->AddComponent<TriggerEnterCollector>();
    auto* controller = zone->AddComponent<TriggerController>();
    controller->selfInteractionControl = true;
    controller->triggerOnce = true;
    zone->AddComponent<T_EventSignal>()->_eventSignalContainer = signal;
    zone->SetActive(true);

    platform::SceneObject* visitor = platform::SceneObject::Create("Visitor");
    // The visitor starts 50 units above the zone, out of contact, so the first move to the origin
    // counts as an entry.
    visitor->GetTransform().SetPosition({0, 50, 0});
    visitor->AddComponent<platform::BoxCollider>();
    // A kinematic body is moved by the test's position changes alone, without gravity pulling it
    // between the steps.
    visitor->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
    // Each round enters and leaves again, since a visitor that stayed inside would give no second
    // entry to test. The physics steps after each move let the world notice the new position.
    for (int visit = 0; visit < 2; ++visit) {
        visitor->GetTransform().SetPosition({0, 0, 0});
        world->Physics().Step(0.02f);
        world->Physics().Step(0.02f);
        visitor->GetTransform().SetPosition({0, 50, 0});
        world->Physics().Step(0.02f);
        world->Physics().Step(0.02f);
    }
    EXPECT_EQ(raises.count, 1);
}

// Each event asset in _signals has its own engine event. Raising one must run that entry's
// listeners and leave the other's alone, and a disabled response must stay silent.
TEST_F(BridgeComponentsTest, AnEngineEventResponseRunsOncePerRaiseOnlyWhileEnabled) {
    auto* opened = platform::DataAsset::Create<varnel::EventSignalContainer>("Opened");
    auto* closed = platform::DataAsset::Create<varnel::EventSignalContainer>("Closed");
    Raises onOpen, onClose;
    platform::SceneObject* object = platform::SceneObject::Create("Door");
    object->SetActive(false);
    auto* response = object->AddComponent<EventSignalEngineEventResponse>();
    // The entries have to exist before Get is used below to attach listeners to the stored engine
    // events.
    response->_signals.Set(opened, {});
    response->_signals.Set(closed, {});
    response->_signals.Get(opened).AddListener(platform::Delegate<void()>::Bind<&Raises::Heard>(onOpen));
    response->_signals.Get(closed).AddListener(platform::Delegate<void()>::Bind<&Raises::Heard>(onClose));
    object->SetActive(true);

    opened->Raise();
    EXPECT_EQ(onOpen.count, 1);
    EXPECT_EQ(onClose.count, 0);
    // The raise that follows is missed for good: enabling again does not replay it, so the count
    // goes from 1 to 2 and not to 3.
    response->SetEnabled(false);
    opened->Raise();
    EXPECT_EQ(onOpen.count, 1) << "disabled";
    // A second registration left over from the first enabling would show here as two calls for one
    // raise.
    response->SetEnabled(true);
    opened->Raise();
    closed->Raise();
    EXPECT_EQ(onOpen.count, 2) << "enabled again, once per raise";
    EXPECT_EQ(onClose.count, 1);
}

// The controller is invoked three times, before entering, while entered and after leaving, and
// only the middle one may reach the state.
TEST_F(BridgeComponentsTest, AStateResponseHearsItsOwnControllerOnlyWhileEntered) {
    platform::SceneObject* object = platform::SceneObject::Create("Sensor");
    auto* controller = object->AddComponent<TriggerController>();
    auto* state = object->AddComponent<NotingState>();
    platform::SceneObject* other = platform::SceneObject::Create("Other");
    auto* collider = other->AddComponent<platform::SphereCollider>();

    // Nothing has entered the state yet, so this contact must not appear in the heard list.
    controller->onInteractionEvent().Invoke(collider);
    // Entering is what connects the state to its controller. With no field value set, it finds the
    // TriggerController on its own object.
    state->CheckoutEnter(nullptr);
    EXPECT_EQ(state->Controller(), controller) << "no field value: the controller on its own object";
    controller->onInteractionEvent().Invoke(collider);
    state->CheckoutExit();
    controller->onInteractionEvent().Invoke(collider);
    // One entry proves both limits at once: a missed subscription would leave the list empty, and
    // a late or early one would make it longer.
    EXPECT_EQ(state->heard, std::vector<platform::Collider*>{collider});
}

// Applying the same overrides again must update the variables already on the board instead of
// adding more.
TEST_F(BridgeComponentsTest, ApplyingAControllerOverriderTwiceLeavesOneVariablePerKey) {
    auto* key = MakeKey<TriggerControllerCVK>("Sensor");
    auto* key2D = MakeKey<Trigger2DControllerCVK>("Flat");
    auto* controller = platform::SceneObject::Create("Sensor")->AddComponent<TriggerController>();
    auto* flat = platform::SceneObject::Create("Flat")->AddComponent<Trigger2DController>();
    auto* board = platform::SceneObject::Create("Board")->AddComponent<varnel::ConfigurableBlackboard>();
    platform::SceneObject* presets = platform::SceneObject::Create("Presets");
    auto* list = presets->AddComponent<TriggerControllerVBOList>();
    // Each overrider list pairs a key with a controller of the matching kind, 3D here and 2D
    // below.
    list->_variables.push_back({key, controller});
    auto* list2D = presets->AddComponent<Trigger2DControllerVBOList>();
    list2D->_variables.push_back({key2D, flat});
    for (int i = 0; i < 2; ++i) {
        list->ApplyOverrides(*board);
        list2D->ApplyOverrides(*board);
    }
    // Two lists with one key each, applied twice, leave 2 variables and not 4.
    EXPECT_EQ(board->Variables().size(), 2u);
    EXPECT_EQ(board->Get(*key)->Value().Get(), controller);
    EXPECT_EQ(board->Get(*key2D)->Value().Get(), flat);

    // A field that nobody has filled in starts with neither a key nor a direct value.
    CollisionControllerCVK::Field field;
    EXPECT_FALSE(field.Key);
    EXPECT_FALSE(field.Value);
}

}  // namespace
}  // namespace tavik::CVK
