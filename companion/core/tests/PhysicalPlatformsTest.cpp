/*
 * Drives platforms that move or spin a rigid body through physics steps and checks their legs,
 * rests, end state and direction. A template helper assembles the body and platform while
 * inactive, lets the test fill in the settings, and then activates the object so that the wake-up
 * code sees them. After that the tests advance time in steps of 0.02 seconds and read the result
 * from the body or the platform's current index.
 */
#include <gtest/gtest.h>

#include <vector>

#include "companion/core/PhysicalPlatforms.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

using platform::Vector3;

class PhysicalPlatformsTest : public platform::testing::WorldFixture {
  protected:
    // Makes a marker object in the world and hands out a reference to its transform, which the
    // platforms take as a path point.
    platform::Ref<platform::Transform> Point(Vector3 at) {
        platform::Transform* t = &platform::SceneObject::Create("Point")->GetTransform();
        t->SetPosition(at);
        return t;
    }
    // A floating body with a platform of type T, set up before it wakes.
    template <class T>
    T* Platform(const std::function<void(T&)>& setup) {
        platform::SceneObject* object = platform::SceneObject::Create("Platform");
        object->SetActive(false);
        object->AddComponent<platform::BoxCollider>();
        // Gravity is off so that the velocity read back comes from the platform and not from
        // falling.
        object->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
        auto* platform = object->AddComponent<T>();
        // A curve that is 1 over its whole length keeps the speed factor constant; a setup may
        // still replace it, because it runs afterwards.
        platform->_animationCurve = platform::AnimationCurve::Constant(0, 1, 1);
        setup(*platform);
        object->SetActive(true);
        return platform;
    }
    void FixedSteps(int count) { Step(count, 0.02f); }
};

TEST_F(PhysicalPlatformsTest, FindIndexPicksTheFirstSegmentNotYetPassed) {
    // Pairs of start position and found index for points at 0, 10 and 20. A start at 5 gives 1,
    // and so does 10, exactly on the second point; 15, between the second and third, gives 0 just
    // like -5, before the first.
    const std::pair<float, int> cases[] = {{5, 1}, {-5, 0}, {15, 0}, {10, 1}};
    for (auto [x, expected] : cases) {
        SCOPED_TRACE(x);
        auto* platform = Platform<ToggledPhysicalPlatform>([&](ToggledPhysicalPlatform& p) {
            p._autoEnable = false;
            p._activeMovementPointTransforms = {Point({0, 0, 0}), Point({10, 0, 0}), Point({20, 0, 0})};
            p.GetTransform()->SetPosition({x, 0, 0});
        });
        EXPECT_TRUE(platform->IsActive()) << "enabling switches to the active list whatever _autoEnable says";
        // A start at 5 finds index 1 and so heads for index 2, the point at 20; a start at -5
        // finds 0 and heads for index 1.
        EXPECT_EQ(platform->CurrentIndex(), expected + 1) << "the first leg heads one past the found index";
        // The world is shared by all cases, so the finished platform is switched off before the
        // next one is built.
        platform->GetSceneObject()->SetActive(false);
    }
}

TEST_F(PhysicalPlatformsTest, ALoopingPlatformRestsOneStepBetweenLegs) {
    auto* platform = Platform<LoopingPhysicalPlatform>([&](LoopingPhysicalPlatform& p) {
        p._useMovementPoints = false;
        p._movementOffset = {1, 0, 0};
    });
    auto* body = platform->GetComponent<platform::Rigidbody>();
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(platform->CurrentIndex(), 1) << "the first leg heads to start - offset";
    std::vector<int> legs;
    // One counter takes every still step, the other just the steps where stillness begins. They
    // match when no rest lasts longer than a step; two still steps in a row would give 2 against
    // 1.
    int restSteps = 0, restRuns = 0;
    bool resting = false;
    for (int i = 0; i < 400; ++i) {
        FixedSteps(1);
        const bool still = body->Velocity() == Vector3::zero;
        if (still) ++restSteps;
        if (still && !resting) ++restRuns;
        resting = still;
        // Records an index when it changes, so a leg that lasts many steps appears once.
        if (legs.empty() || legs.back() != platform->CurrentIndex()) legs.push_back(platform->CurrentIndex());
    }
    // Has to be an assertion that stops the test, since the next line reads four elements.
    ASSERT_GE(legs.size(), 4u);
    EXPECT_EQ((std::vector<int>{legs[0], legs[1], legs[2], legs[3]}), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(restSteps, restRuns) << "each rest lasts exactly one physics step";
}

TEST_F(PhysicalPlatformsTest, ANonLoopingPlatformStopsKinematicAtItsLastPoint) {
    auto* platform = Platform<LoopingPhysicalPlatform>([&](LoopingPhysicalPlatform& p) {
        p._looping = false;
        p._movementPointTransforms = {Point({0, 0, 0}), Point({2, 0, 0})};
    });
    // Six seconds of simulated time, after which the platform must have finished its single leg.
    // The wide tolerance below allows for the body stopping near the point rather than exactly on
    // it.
    FixedSteps(300);
    auto* body = platform->GetComponent<platform::Rigidbody>();
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_NEAR(body->Position().x, 2.0f, 0.5f);
}

TEST_F(PhysicalPlatformsTest, ASpinLegSetsTheRateOncePerStepForItsDuration) {
    auto* platform = Platform<LoopingPhysicalRotatingPlatform>([&](LoopingPhysicalRotatingPlatform& p) {
        p._switchDirectionOnActive = true;
        p._autoEnable = false;
    });
    auto* body = platform->GetComponent<platform::Rigidbody>();
    EXPECT_EQ(platform->RotateDir(), -1) << "switching without auto enable starts reversed";
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"on active"});
    FixedSteps(3);
    // The factor 0.017453292 is pi / 180 and turns degrees into radians, so the expected rate is
    // about -0.0873 radians a second, negative because the direction is -1.
    EXPECT_NEAR(body->AngularVelocity().z, -10.0f * 0.017453292f * 0.5f, 1e-4f);
    // Activating flips the direction again, from -1 to 1, which is why the rate turns positive.
    platform->Activate(true);
    FixedSteps(3);
    EXPECT_GT(body->AngularVelocity().z, 0.0f);
    EXPECT_EQ(log.Messages().size(), 2u) << "every activation logs";
}

TEST_F(PhysicalPlatformsTest, TogglingTwiceEndsOnTheStartingList) {
    auto* platform = Platform<ToggledPhysicalPlatform>([&](ToggledPhysicalPlatform& p) {
        p._activeMovementPointTransforms = {Point({0, 0, 0}), Point({5, 0, 0})};
        p._deActiveMovementPointTransforms = {Point({0, 0, 0}), Point({-5, 0, 0})};
    });
    EXPECT_TRUE(platform->IsActive()) << "enabling always switches to the active list";
    platform->Activate(false);
    EXPECT_FALSE(platform->IsActive());
    platform->Activate(true);
    EXPECT_TRUE(platform->IsActive());
    // The holder is looked up by its interface on the same object, and must lead back to this very
    // platform.
    EXPECT_NE(platform->GetComponent<IPlatformHolder>(), nullptr);
    EXPECT_EQ(platform->GetComponent<IPlatformHolder>()->Platform(), platform);
}

}  // namespace
}  // namespace tavik
