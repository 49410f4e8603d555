/*
 * Checks thrown objects in a small simulated world: a Grenade that works out its own launch arc
 * and falls under its own gravity, a blast that reports its hit through an event, and an ArrowMove
 * that flies at constant speed. The fixture helpers build the objects and the tests fill in their
 * fields directly, before the first Step lets the components act on them. GrenadeBlastTest adds a
 * ground collider, a pool keeper and a hit event whose listener collects the struck mains for the
 * test to compare.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/events/InteractionArgs.h"
#include "game/abilities/ArrowMove.h"
#include "game/abilities/Grenade.h"
#include "game/abilities/tests/AbilityScene.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;

using testing::kFrame;
constexpr int kGroundLayer = 10;

class ThrownTest : public platform::testing::WorldFixture {
  protected:
    // A grenade at `at` with a weightless body and a ground sensor, aimed at `target` when given.
    Grenade* MakeGrenade(Vector3 at, SceneObject* target) {
        SceneObject* object = SceneObject::Create("Grenade");
        object->GetTransform().SetPosition(at);
        // With world gravity off, any change in the body's vertical speed has to come from the
        // grenade, which the gravity test relies on.
        object->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
        auto* grenade = object->AddComponent<Grenade>();
        grenade->rb = object->GetComponent<platform::Rigidbody>();
        if (target) grenade->Target = &target->GetTransform();
        return grenade;
    }
    static SceneObject* Point(Vector3 at) {
        SceneObject* object = SceneObject::Create("Target");
        object->GetTransform().SetPosition(at);
        return object;
    }
};

TEST_F(ThrownTest, AGrenadeLandsOnItsTargetAtTheFlightTimeOfItsArc) {
    // The peak is 5 for the two targets below that height. The third target sits at 8, so the arc
    // has to rise to 8 and meets the target exactly at its peak.
    struct Case {
        Vector3 target;
        float apex;
    } cases[] = {{{4, 0, 3}, 5.0f}, {{-2, -1, 6}, 5.0f}, {{1, 8, 1}, 8.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.ToString());
        Grenade* grenade = MakeGrenade({0, 0, 0}, Point(c.target));
        const Vector3 velocity = grenade->CalculateLaunchVelocity();
        // Gravity is a negative acceleration, so it is negated here to keep the value under the
        // square root from going negative.
        const float g = -grenade->Gravity;
        ASSERT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y) && std::isfinite(velocity.z));
        EXPECT_NEAR(c.apex, velocity.y * velocity.y / (2.0f * g), 1e-3f) << "the peak of the arc";
        // Up to the apex, then down to the target's height.
        const float flight = velocity.y / g + std::sqrt(2.0f * (c.apex - c.target.y) / g);
        EXPECT_NEAR(c.target.x, velocity.x * flight, 1e-3f);
        EXPECT_NEAR(c.target.z, velocity.z * flight, 1e-3f);
        EXPECT_NEAR(c.target.y, velocity.y * flight - 0.5f * g * flight * flight, 1e-3f);
        platform::Destroy(grenade->GetSceneObject());
    }
}

TEST_F(ThrownTest, AGrenadeFallsUnderItsOwnGravityAndLeavesTheWorldsAlone) {
    const Vector3 world = platform::Physics::Gravity();
    SceneObject* other = SceneObject::Create("Other");
    auto* otherBody = other->AddComponent<platform::Rigidbody>();
    Grenade* grenade = MakeGrenade({0, 0, 0}, Point({6, 0, 0}));
    Step(1, kFrame);
    ASSERT_TRUE(grenade->Launched());
    EXPECT_EQ(platform::Physics::Gravity(), world);
    platform::Rigidbody& body = *grenade->rb;
    EXPECT_FALSE(body.UseGravity());
    // Sampled after the launch frame, so the launch impulse is left out and the next frame's
    // difference is gravity alone.
    const float before = body.Velocity().y;
    Step(1, kFrame);
    EXPECT_NEAR(body.Velocity().y, before + grenade->Gravity * kFrame, 1e-3f);
    // This body has lived through both steps so far, hence two frames of world gravity.
    EXPECT_NEAR(otherBody->Velocity().y, world.y * 2 * kFrame, 1e-3f) << "another body keeps the world's";
    Grenade* unaimed = MakeGrenade({0, 5, 0}, nullptr);
    Step(1, kFrame);
    EXPECT_FALSE(unaimed->Launched());
    // An unaimed grenade gets no launch speed, and its body ignores world gravity, so it stays at
    // rest.
    EXPECT_EQ(unaimed->rb->Velocity(), Vector3());
}

// A grenade resting on the ground; its blast trigger hits the mains standing in it.
class GrenadeBlastTest : public ThrownTest {
  protected:
    GrenadeBlastTest() {
        keeper = testing::MakeKeeper();
        hitEvent = platform::DataAsset::Create<varnel::MainToMainEventSignalContainer>("Hit");
        // The listener stores plain pointers to the targets, so a test must compare them before it
        // destroys the mains.
        hitEvent->Register(varnel::MainToMainEventSignalContainer::Action::FromLambda(
            &token, 1,
            [this](const varnel::MainToMainInteractionArgs& args) { hits.push_back(args.Target.Get()); }));
        SceneObject* ground = SceneObject::Create("Ground");
        ground->SetLayer(kGroundLayer);
        // A box 1 high centred at -0.5 has its top face at height 0.
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<platform::BoxCollider>()->SetSize({20, 1, 20});
    }
    Grenade* Blast() {
        Grenade* grenade = MakeGrenade({0, 0.3f, 0}, nullptr);
        SceneObject* object = grenade->GetSceneObject();
        // From height 0.3 a radius of 0.5 reaches down to -0.2, so the sensor already overlaps the
        // ground when the grenade is created.
        auto* sensor = object->AddComponent<platform::SphereCollider>();
        sensor->SetIsTrigger(true);
        sensor->SetRadius(0.5f);
        grenade->_nonTargeted = true;
        // The mask holds one bit per layer, so this one matches the ground layer and no other.
        grenade->layerMask = platform::LayerMask(1 << kGroundLayer);
        grenade->ExplodeDelay = 0.1f;
        grenade->_physicalHitEvent = hitEvent;
        grenade->GOPool = keeper;
        SceneObject* blast = SceneObject::Create("Blast", &object->GetTransform());
        // Switched off before its trigger is added, so the blast volume starts out dormant while
        // the grenade is still being assembled.
        blast->SetActive(false);
        auto* trigger = blast->AddComponent<platform::SphereCollider>();
        trigger->SetIsTrigger(true);
        // Wide enough for the mains in the test: the farther one, at (0.5, 0.5, 1), is about 1.14
        // from the grenade.
        trigger->SetRadius(2.0f);
        blast->AddComponent<GrenadeDamage>()->_grenade = grenade;
        grenade->ColliderObject = blast;
        return grenade;
    }
    testing::AbilityUser* Standing(const char* name, Vector3 at) {
        SceneObject* object = SceneObject::Create(name);
        object->SetTag("Enemy");
        object->GetTransform().SetPosition(at);
        object->AddComponent<platform::BoxCollider>();
        auto* main = object->AddComponent<testing::AbilityUser>();
        main->InitializeIfNot();
        return main;
    }

    varnel::PMDefaultHandledGameObjectPool* keeper = nullptr;
    varnel::MainToMainEventSignalContainer* hitEvent = nullptr;
    std::vector<varnel::IMainBehaviour*> hits;
    platform::LifetimeToken token;
};

TEST_F(GrenadeBlastTest, ABlastHitsAtMostOneMainButItsThrowerAndTakesTheGrenadeAway) {
    // Two mains in reach still give one hit, a thrower standing alone gives none, and an empty
    // scene must still see the grenade removed.
    struct Case {
        int mains;
        bool ownerOnly;
        size_t hits;
    } cases[] = {{0, false, 0}, {2, false, 1}, {1, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mains);
        hits.clear();
        std::vector<testing::AbilityUser*> mains;
        for (int i = 0; i < c.mains; ++i) mains.push_back(Standing("Main", {i * 0.5f, 0.5f, 1}));
        Grenade* grenade = Blast();
        if (c.ownerOnly) grenade->SetOwner(mains[0]);
        Step(20, kFrame);
        EXPECT_EQ(hits.size(), c.hits);
        if (c.hits) {
            // Both mains are within the blast, and the test does not fix which of them is struck.
            EXPECT_TRUE(hits[0] == mains[0] || hits[0] == mains[1]);
        }
        EXPECT_EQ(SceneObject::Find("Grenade"), nullptr) << "destroyed after its blast";
        for (testing::AbilityUser* main : mains) platform::Destroy(main->GetSceneObject());
        Step(1, kFrame);
    }
}

TEST_F(ThrownTest, AnArrowFliesToItsTargetOrStraightAheadWithoutOne) {
    SceneObject* target = Point({0, 0, 10});
    for (bool aimed : {true, false}) {
        SceneObject* object = SceneObject::Create("Arrow");
        // The arrow faces along x while the target lies along z, so homing and flying straight
        // ahead end in clearly different places.
        object->GetTransform().SetRotation(platform::Quaternion::LookRotation(Vector3::right));
        auto* arrow = object->AddComponent<ArrowMove>();
        arrow->MoveSpeed = 5.0f;
        // Far longer than the half second simulated, so the arrow is not returned before its
        // position is checked.
        arrow->_returnPoolAfter = 10.0f;
        if (aimed) arrow->target = &target->GetTransform();
        Step(5, 0.1f);
        // Five steps of 0.1 seconds at speed 5 cover 2.5 units.
        const Vector3 expected = aimed ? Vector3(0, 0, 2.5f) : Vector3(2.5f, 0, 0);
        EXPECT_NEAR(0.0f, Vector3::Distance(expected, object->GetTransform().Position()), 1e-3f) << aimed;
    }
}

}  // namespace
}  // namespace qv
