/*
 * Calls OnResponse directly with hand-built colliders and collisions, so a response can be judged
 * without a real contact. Zone builds a switched-off object, lets the test fill in the response's
 * fields and then switches it on, while Body builds the visitor that is handed over. Positions,
 * slowed velocities and health are read right after the call, whereas 3D forces show up after one
 * physics step of 0.02 s and destruction after a frame. That step is why a force of 5 on a unit
 * mass is expected as a speed of 0.1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/core/GameEvent.h"
#include "companion/core/combat/DamageHandler.h"
#include "companion/core/combat/HealthHandler.h"
#include "companion/core/responses/ForceResponses.h"
#include "companion/core/responses/SimpleResponses.h"
#include "platform/core/LifetimeToken.h"
#include "platform/haptics/Haptics.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

class ResponsesTest : public platform::testing::WorldFixture {
  protected:
    // A zone object with a trigger controller and the response R, which attaches itself.
    template <class R, class Controller = TriggerController>
    R* Zone(const std::function<void(R&)>& setup = {}) {
        platform::SceneObject* zone = platform::SceneObject::Create("Zone");
        // The object stays inactive until setup has run, so its components become active with
        // their fields already filled in. The controller goes on before the response, which looks
        // for one on its own object.
        zone->SetActive(false);
        zone->AddComponent<Controller>();
        R* response = zone->AddComponent<R>();
        // An empty std::function tests as false, so a zone without setup keeps the response's
        // defaults. Calling it unchecked would throw std::bad_function_call.
        if (setup) setup(*response);
        zone->SetActive(true);
        return response;
    }
    // A body without gravity at `position`, with a sphere collider.
    platform::Collider* Body(platform::Vector3 position = {}, bool withBody = true) {
        platform::SceneObject* object = platform::SceneObject::Create("Body");
        object->GetTransform().SetPosition(position);
        auto* collider = object->AddComponent<platform::SphereCollider>();
        // With gravity off, a velocity read later comes from the response or from the test itself
        // and can be compared with an exact product of force and time.
        if (withBody) object->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
        return collider;
    }
};

TEST_F(ResponsesTest, SetPositionMovesAlongTheChosenAxesOrByTheOffset) {
    struct Case {
        V3AxisCombination axes;
        bool offset;
        platform::Vector3 expected;
    };
    // The visitor starts at (1, 2, 3), and an axis that is not chosen keeps its value: XZ takes 10
    // and 30 from the target and leaves y at 2. In the last row the offset is added instead, 1 +
    // 0.5 = 1.5 on x, and the target plays no part.
    const Case cases[] = {
        {V3AxisCombination::XZ, false, {10, 2, 30}}, {V3AxisCombination::XY, false, {10, 20, 3}},
        {V3AxisCombination::YZ, false, {1, 20, 30}}, {V3AxisCombination::XYZ, false, {10, 20, 30}},
        {V3AxisCombination::XZ, true, {1.5f, 2, 3}},
    };
    for (const Case& c : cases) {
        auto* response = Zone<T_SetPosition>([&](T_SetPosition& r) {
            r.TeleportPosition = {10, 20, 30};
            r.AxisCombination = c.axes;
            r.OffetPosition = c.offset;
            r.OffsetVector = {0.5f, 0, 0};
        });
        platform::Collider* visitor = Body({1, 2, 3});
        response->OnResponse(visitor);
        EXPECT_EQ(visitor->GetTransform()->Position(), c.expected) << static_cast<int>(c.axes) << c.offset;
    }
}

TEST_F(ResponsesTest, AForceStrongerInTheCentreGrowsFromNothingToItsFullSizeAtSize) {
    struct Case {
        float distance;
        bool fast;
        float speed;  // after one step of 0.02 s on a unit mass
    };
    // A force of 10 for 0.02 s gives a unit mass a speed of 0.2, expected at distance 2, which
    // equals Size. At half that distance the expected 0.05 is a quarter, so the force follows the
    // square of distance over size: (1 / 2) squared x 10 x 0.02. The last row asks for the full
    // size again with the other way of measuring.
    const Case cases[] = {{0.0f, true, 0.0f}, {2.0f, true, 0.2f}, {1.0f, true, 0.05f}, {2.0f, false, 0.2f}};
    for (const Case& c : cases) {
        auto* response = Zone<T_Force>([&](T_Force& r) {
            r.Force = 10.0f;
            r.Size = 2.0f;
            r.StrongerInTheCenter = true;
            r.FastCalculation = c.fast;
        });
        // The closest point of a sphere of radius 0.5 lies half a unit nearer than its centre.
        const float away = c.fast ? c.distance : c.distance + 0.5f;
        // The visitor is set off along x while the unturned zone faces z. A push away from the
        // centre would therefore show up in x, which has to stay 0.
        platform::Collider* visitor = Body({away, 50, 0});
        response->GetTransform()->SetPosition({0, 50, 0});
        response->OnResponse(visitor);
        world->Physics().Step(0.02f);
        const platform::Vector3 velocity = visitor->AttachedRigidbody()->Velocity();
        EXPECT_NEAR(velocity.z, c.speed, 1e-4f) << c.distance << " fast " << c.fast;
        EXPECT_NEAR(velocity.x, 0.0f, 1e-5f);
        // Destroy takes effect with the frame, so the Step below clears this pair before the next
        // row builds its own at the same place.
        platform::Destroy(visitor->GetSceneObject());
        platform::Destroy(response->GetSceneObject());
        Step();
    }
}

TEST_F(ResponsesTest, AForcePushesAlongItsForwardAndIgnoresBodilessColliders) {
    auto* response = Zone<T_Force>([](T_Force& r) { r.Force = 5.0f; });
    // A yaw of 90 degrees turns the forward from +z to +x, so the expected 5 x 0.02 = 0.1 appears
    // on x.
    response->GetTransform()->SetEulerAngles({0, 90, 0});
    platform::Collider* visitor = Body({0, 50, 0});
    response->OnResponse(visitor);
    response->OnResponse(Body({0, 80, 0}, false));
    world->Physics().Step(0.02f);
    EXPECT_NEAR(visitor->AttachedRigidbody()->Velocity().x, 0.1f, 1e-4f);

    auto* flat = Zone<T2D_Force, Trigger2DController>([](T2D_Force& r) { r.Force = 5.0f; });
    platform::SceneObject* disc = platform::SceneObject::Create("Disc");
    auto* circle = disc->AddComponent<platform::CircleCollider2D>();
    auto* body2D = disc->AddComponent<platform::Rigidbody2D>();
    // No physics step follows, because the 2D response changes the velocity within the call. That
    // also keeps gravity out of the result, although the disc's gravity was left at its default.
    flat->OnResponse(circle);
    EXPECT_NEAR(body2D->Velocity().y, 0.1f, 1e-5f) << "up, for one fixed step";
}

TEST_F(ResponsesTest, SlowDownDampsOnlyBodiesAboveTheTargetSpeed) {
    auto* response = Zone<T_SlowDown>([](T_SlowDown& r) {
        r.SlowingEffect = 0.5f;
        r.TargetSpeed = 1.0f;
    });
    platform::Collider* fast = Body({0, 50, 0});
    fast->AttachedRigidbody()->SetVelocity({10, 0, 0});
    platform::Collider* slow = Body({0, 80, 0});
    slow->AttachedRigidbody()->SetVelocity({1, 0, 0});
    response->OnResponse(fast);
    response->OnResponse(slow);
    response->OnResponse(Body({0, 90, 0}, false));
    // One contact takes away the share 0.5 x 0.02 = 0.01, so 10 becomes 9.9. The other body moves
    // at exactly the target speed, which shows that being equal does not count as being above.
    EXPECT_FLOAT_EQ(fast->AttachedRigidbody()->Velocity().x, 10.0f * (1.0f - 0.5f * 0.02f));
    EXPECT_FLOAT_EQ(slow->AttachedRigidbody()->Velocity().x, 1.0f) << "at the target speed already";
}

TEST_F(ResponsesTest, DamageSparesItsOwnTeam) {
    auto* response = Zone<T_Damage>([](T_Damage& r) {
        r.Team = Team::Enemy;
        r.Damage = 30.0f;
    });
    std::vector<HealthHandler*> handlers;
    // Unstated counts as a different team from Enemy and is hurt just like Ally, 100 - 30 = 70.
    // The handlers are stored in this order, so the indexes 0 to 2 below match the list.
    for (Team team : {Team::Enemy, Team::Ally, Team::Unstated}) {
        platform::Collider* visitor = Body();
        visitor->GetSceneObject()->AddComponent<TeamComponent>()->Team = team;
        visitor->GetSceneObject()->AddComponent<DamageHandler>();
        auto* health = visitor->GetSceneObject()->AddComponent<HealthHandler>();
        health->maxHealth = 100.0f;
        handlers.push_back(health);
    }
    // A frame passes between setting maxHealth and the first damage, and the expectations count
    // down from that 100.
    Step();
    for (HealthHandler* handler : handlers) response->OnResponse(handler->GetComponent<platform::Collider>());
    response->OnResponse(Body());  // no damage handler: nothing
    EXPECT_FLOAT_EQ(handlers[0]->CurrentHealth(), 100.0f);
    EXPECT_FLOAT_EQ(handlers[1]->CurrentHealth(), 70.0f);
    EXPECT_FLOAT_EQ(handlers[2]->CurrentHealth(), 70.0f);
}

TEST_F(ResponsesTest, EventsDestroysAndHaptics) {
    struct Heard : platform::LifetimeToken {
        std::vector<platform::Object*> raised;
        std::vector<platform::Collider*> colliders;
        int plain = 0;
        void Raised(platform::Object* argument) { raised.push_back(argument); }
        void Collided(platform::Collider* collider) { colliders.push_back(collider); }
        void Plain() { ++plain; }
    } heard;
    auto* gameEvent = platform::DataAsset::Create<GameEvent>();
    gameEvent->AddInstantListener(ObjectEvent::DelegateType::Bind<&Heard::Raised>(heard));

    platform::Collider* visitor = Body();
    Zone<T_GameEvent>([&](T_GameEvent& r) { r.Event = gameEvent; })->OnResponse(visitor);
    auto* engineEvent = Zone<T_EngineEvent>();
    engineEvent->Event.AddListener(
        platform::Delegate<void(platform::Collider*)>::Bind<&Heard::Collided>(heard));
    engineEvent->OnResponse(visitor);
    // The game event is raised without an argument and heard as a null pointer, while the engine
    // event hands on the collider. Both arrive inside OnResponse, since no frame has passed yet.
    EXPECT_EQ(heard.raised, std::vector<platform::Object*>{nullptr});
    EXPECT_EQ(heard.colliders, std::vector<platform::Collider*>{visitor});

    platform::Collision collision;
    collision.collider = visitor;
    Zone<C_GameEvent, CollisionController>([&](C_GameEvent& r) {
        r.GameEvent = gameEvent;
    })->OnResponse(collision);
    auto* collisionEvent = Zone<C_EngineEvent, CollisionController>();
    collisionEvent->Event.AddListener(platform::Delegate<void()>::Bind<&Heard::Plain>(heard));
    collisionEvent->OnResponse(collision);
    // The collision response raises the same game event again, so the record now holds two
    // entries.
    EXPECT_EQ(heard.raised.size(), 2u);
    EXPECT_EQ(heard.plain, 1);

    platform::Haptics::SetHasHapticEngine(false);
    Zone<T_Vibrate>([](T_Vibrate& r) { r.Haptic = platform::HapticKind::HeavyImpact; })->OnResponse(visitor);
    EXPECT_TRUE(platform::Haptics::Played().empty()) << "no fallback vibration";
    platform::Haptics::SetHasHapticEngine(true);
    // An empty Haptic plays nothing even with an engine present, so the single entry expected
    // below belongs to the HeavyImpact zone.
    Zone<T_Vibrate>([](T_Vibrate& r) { r.Haptic = std::nullopt; })->OnResponse(visitor);
    Zone<T_Vibrate>([](T_Vibrate& r) { r.Haptic = platform::HapticKind::HeavyImpact; })->OnResponse(visitor);
    // ASSERT ends the test here on a wrong count, because the next line reads the first entry.
    ASSERT_EQ(platform::Haptics::Played().size(), 1u);
    EXPECT_EQ(platform::Haptics::Played()[0].kind, platform::HapticKind::HeavyImpact);

    // A Ref turns false once its object is destroyed, so it can still be asked afterwards. This
    // part comes last because the contacts above need the visitor alive.
    platform::Ref<platform::Collider> first = visitor;
    platform::Ref<platform::Collider> other = Body();
    Zone<C_Destroy, CollisionController>()->OnResponse(collision);
    Zone<T_Destroy>()->OnResponse(other.Get());
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(other);
}

TEST_F(ResponsesTest, EventResponsesWithoutTheirEventFailAtTheFirstContact) {
    // Creating and enabling the zone with its event unset raises no error; OnResponse does, when
    // it needs the event.
    auto* response = Zone<T_GameEvent>();
    EXPECT_THROW(response->OnResponse(Body()), platform::NullReferenceError);
}

}  // namespace
}  // namespace tavik
