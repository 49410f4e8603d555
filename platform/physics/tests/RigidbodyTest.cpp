/*
 * Moves rigid bodies and casts rays in a small world and compares the results with values worked
 * out by hand. The body tests build objects with MakeBody, queue forces, torques or moves, advance
 * time with FixedStep and read back both the body and its transform. Order matters in them: a
 * queued change shows only after the next step, so several tests check the state before and after
 * one. The raycast tests place colliders and query them directly, without a step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/math/Finite.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

// Compares component by component, so a failure names the axis that is off; the tolerance applies
// to each axis, not to the distance between the points.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-5f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

class RigidbodyTest : public testing::WorldFixture {
  protected:
    // Gravity is off by default, so only what a test applies changes the velocity. The position is
    // set before the Rigidbody is added, because a transform moved afterwards reaches the body
    // only at the next step.
    Rigidbody* MakeBody(Vector3 position = Vector3::zero, bool gravity = false) {
        SceneObject* object = SceneObject::Create("Body");
        object->GetTransform().SetPosition(position);
        Rigidbody* body = object->AddComponent<Rigidbody>();
        body->SetUseGravity(gravity);
        return body;
    }
    // One physics step of the default 0.02 s.
    void FixedStep() { world->Step(0.02f); }
};

struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedSpeed;  // after one 0.02 s step, force 10 on a body of mass 2
};

// With force 10, mass 2 and a step of 0.02 s the speeds are 0.1, 0.2, 5 and 10: Force and Impulse
// divide by the mass, Force and Acceleration multiply by the step. A mass other than 1 is needed
// to tell the modes apart.
TEST_F(RigidbodyTest, ForceModesScaleByMassAndStep) {
    const ForceCase cases[] = {
        {"force", ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {"acceleration", ForceMode::Acceleration, 10.0f * 0.02f},
        {"impulse", ForceMode::Impulse, 10.0f / 2.0f},
        {"velocity change", ForceMode::VelocityChange, 10.0f},
    };
    for (const ForceCase& c : cases) {
        Rigidbody* body = MakeBody();
        body->SetMass(2.0f);
        body->AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(0.0f, body->Velocity().x) << c.name << ": forces wait for the step";
        FixedStep();
        EXPECT_NEAR(c.expectedSpeed, body->Velocity().x, 1e-6f) << c.name;
        // Semi-implicit: the new velocity moves the body in the same step.
        EXPECT_NEAR(c.expectedSpeed * 0.02f, body->Position().x, 1e-6f) << c.name;
        // The step must also write the result back to the transform, not just to the body.
        ExpectNear(body->Position(), body->GetTransform()->Position());
        FixedStep();
        EXPECT_NEAR(c.expectedSpeed, body->Velocity().x, 1e-6f) << c.name << ": a force lasts one step";
    }
}

// Fifty steps make one second, so the falling body ends at -10 in y. Its path is -5.1 and not the
// -5 of the exact formula, because each step moves it with the velocity already updated: 0.004 ×
// (1 + 2 + ... + 50) = 0.004 × 1275.
TEST_F(RigidbodyTest, GlobalGravityPullsBodiesThatUseIt) {
    Rigidbody* falling = MakeBody(Vector3::zero, true);
    Rigidbody* floating = MakeBody(Vector3::zero, false);
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE((Physics::Gravity() == Vector3{0, -9.81f, 0}));
    world->Physics().SetGravity({0, -10, 0});
    EXPECT_TRUE((Physics::Gravity() == Vector3{0, -10, 0}));
    for (int i = 0; i < 50; ++i) FixedStep();
    EXPECT_NEAR(-10.0f, falling->Velocity().y, 1e-4f);
    EXPECT_NEAR(-5.1f, falling->Position().y, 1e-3f);  // Σ 0.2 × 0.02 × i, i = 1..50
    EXPECT_EQ(0.0f, floating->Velocity().y);
}

// Gravity is switched on and a force is queued, so standing still proves that both are ignored.
// The second half shows that MovePosition and MoveRotation wait for a step, reach the transform
// too and are used up by that step.
TEST_F(RigidbodyTest, KinematicBodiesIgnoreForcesAndMoveOnlyWhenTold) {
    Rigidbody* body = MakeBody(Vector3::zero, true);
    body->SetIsKinematic(true);
    body->AddForce({100, 0, 0}, ForceMode::VelocityChange);
    FixedStep();
    ExpectNear(Vector3::zero, body->Position());
    EXPECT_EQ(0.0f, body->Velocity().x);

    body->MovePosition({1, 2, 3});
    body->MoveRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(Vector3::zero, body->Position());  // applied on the next step
    FixedStep();
    ExpectNear({1, 2, 3}, body->Position());
    ExpectNear({1, 2, 3}, body->GetTransform()->Position());
    EXPECT_TRUE(body->Rotation() == Quaternion::Euler(0, 90, 0));
    FixedStep();
    ExpectNear({1, 2, 3}, body->Position());  // a move is made once
}

// A turn of π/2 radians per second about +y for one second takes forward (+z) to right (+x). The
// looser tolerance leaves room for rounding that adds up over 50 steps.
TEST_F(RigidbodyTest, AngularVelocityTurnsAboutWorldAxes) {
    Rigidbody* body = MakeBody();
    body->AddTorque({0, Mathf::PI / 2, 0}, ForceMode::VelocityChange);
    for (int i = 0; i < 50; ++i) FixedStep();  // a quarter turn per second for one second
    ExpectNear(Vector3::right, body->Rotation() * Vector3::forward, 1e-4f);
    ExpectNear(Vector3::right, body->GetTransform()->Forward(), 1e-4f);

    Rigidbody* heavy = MakeBody();
    // Unequal inertia shows which modes divide by it: the impulse adds 2 / 4 = 0.5 about y, while
    // the acceleration adds 1 × 0.02 whatever the inertia, 0.52 together.
    heavy->SetInertiaTensor({1, 4, 1});
    heavy->AddTorque({0, 2, 0}, ForceMode::Impulse);
    heavy->AddTorque({0, 1, 0}, ForceMode::Acceleration);
    FixedStep();
    EXPECT_NEAR(0.5f + 0.02f, heavy->AngularVelocity().y, 1e-6f);
}

// Until the step the body still reports its old position. The step first adopts the transform's x
// = 5 and then adds 1 × 0.02 of motion, giving 5.02; the other order would lose either the
// hand-made move or the motion.
TEST_F(RigidbodyTest, TransformMovedByHandIsTakenOverAtTheNextStep) {
    Rigidbody* body = MakeBody();
    body->SetVelocity({1, 0, 0});
    body->GetTransform()->SetPosition({5, 0, 0});
    ExpectNear(Vector3::zero, body->Position());
    FixedStep();
    ExpectNear({5.02f, 0, 0}, body->Position());
}

// Disabling pauses a body without clearing its velocity: once enabled again it moves 0.02 in a
// single step, with nothing made up for the step it missed. For a destroyed body the Ref must turn
// false, where a raw pointer would dangle.
TEST_F(RigidbodyTest, DisabledOrDestroyedBodiesLeaveTheSimulation) {
    Rigidbody* body = MakeBody();
    body->SetVelocity({1, 0, 0});
    body->SetEnabled(false);
    FixedStep();
    ExpectNear(Vector3::zero, body->Position());
    body->SetEnabled(true);
    FixedStep();
    ExpectNear({0.02f, 0, 0}, body->Position());

    Ref<Rigidbody> gone = MakeBody();
    Destroy(gone->GetSceneObject());
    FixedStep();
    FixedStep();
    EXPECT_FALSE(gone);
}

// Mass and velocity are both carried over, so the copy also moves 0.02 along z, but from its own
// start at x = 10. The original must move by the same amount, neither twice nor not at all.
TEST_F(RigidbodyTest, ACopiedBodyKeepsItsSettingsAndIsSimulatedOnItsOwn) {
    Rigidbody* original = MakeBody();
    original->SetMass(4.0f);
    original->SetVelocity({0, 0, 1});
    SceneObject* copyObject =
        Instantiate(original->GetSceneObject(), Vector3{10, 0, 0}, Quaternion::identity);
    Rigidbody* copy = copyObject->GetComponent<Rigidbody>();
    // An ASSERT ends the test here, before a null copy would be dereferenced below.
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(4.0f, copy->Mass());
    FixedStep();
    ExpectNear({10, 0, 0.02f}, copy->Position());
    ExpectNear({0, 0, 0.02f}, original->Position());
}

// A mass of 0 is raised to kMinimumMass, since a force is divided by the mass; a value above the
// minimum is stored unchanged.
TEST_F(RigidbodyTest, MassStaysPositive) {
    Rigidbody* body = MakeBody();
    body->SetMass(0.0f);
    EXPECT_EQ(Rigidbody::kMinimumMass, body->Mass());
    body->SetMass(3.0f);
    EXPECT_EQ(3.0f, body->Mass());
}

// One way to push a body past the float range: act sets it up, and error is the single message
// expected from it.
struct OverflowCase {
    const char* name;
    std::function<void(Rigidbody&)> act;
    const char* error;
};

// Most inputs here are finite on their own; what overflows is a sum or product, such as max + max
// for two torques or max × 9.81 for the weight. The bodies use gravity because the weight case
// depends on it.
TEST_F(RigidbodyTest, WhatWouldOverflowInTheNextStepIsRefusedAndTheBodyStaysFinite) {
    const float big = std::numeric_limits<float>::max();
    const OverflowCase cases[] = {
        {"torque twice",
         [=](Rigidbody& b) {
             b.AddTorque({big, 0, 0}, ForceMode::VelocityChange);
             b.AddTorque({big, 0, 0}, ForceMode::VelocityChange);
         },
         "Rigidbody torque must be finite"},
        {"force twice",
         [=](Rigidbody& b) {
             b.AddForce({0, 0, big}, ForceMode::VelocityChange);
             b.AddForce({0, 0, big}, ForceMode::VelocityChange);
         },
         "Rigidbody force must be finite"},
        {"torque on no inertia",
         [](Rigidbody& b) {
             b.SetInertiaTensor(Vector3::zero);
             // 1e32 fits in a float, so the overflow can come only from applying the torque to a
             // body without inertia.
             b.AddTorque({0, 1e32f, 0}, ForceMode::Impulse);
         },
         "Rigidbody torque must be finite"},
        {"force on a body at full speed",
         [=](Rigidbody& b) {
             b.SetVelocity({big, 0, 0});
             b.AddForce({big, 0, 0}, ForceMode::VelocityChange);
         },
         "Rigidbody force must be finite"},
        {"heaviest mass", [=](Rigidbody& b) { b.SetMass(big); }, "Rigidbody weight must be finite"},
    };
    for (const OverflowCase& c : cases) {
        Rigidbody* body = MakeBody({1, 2, 3}, true);
        body->GetSceneObject()->AddComponent<BoxCollider>();
        FixedStep();
        // Created after the first step and anew for each case, so it holds just the errors that
        // act and the following steps cause.
        testing::LogCapture log;
        c.act(*body);
        for (int i = 0; i < 10; ++i) FixedStep();
        // Comparing the whole list also fails on repeated messages: ten steps after the refusal
        // must still leave exactly one error.
        EXPECT_EQ(std::vector<std::string>{c.error}, log.Errors()) << c.name;
        EXPECT_TRUE(IsFinite(body->Position()) && IsFinite(body->GetTransform()->Position())) << c.name;
        EXPECT_TRUE(IsFinite(body->Rotation()) && IsFinite(body->GetTransform()->Rotation())) << c.name;
        EXPECT_TRUE(IsFinite(body->Velocity()) && IsFinite(body->AngularVelocity())) << c.name;
        // Removes the body at once, as the next case places its own box at the same spot.
        DestroyImmediate(body->GetSceneObject());
    }
}

// The box spans z = 4 to 6 and the ball z = 9 to 11, so the expected distances are 4 and 9. Moving
// the box to layer 2 hides it from the default mask, while the mask 1 << 2 selects that layer
// alone.
TEST_F(RigidbodyTest, RaycastFindsTheNearestEnabledColliderOnTheMask) {
    SceneObject* nearWall = SceneObject::Create("Near");
    nearWall->GetTransform().SetPosition({0, 0, 5});
    nearWall->AddComponent<BoxCollider>()->SetSize({4, 4, 2});
    SceneObject* ball = SceneObject::Create("Ball");
    ball->GetTransform().SetPosition({0, 0, 10});
    SphereCollider* sphere = ball->AddComponent<SphereCollider>();
    sphere->SetRadius(1.0f);

    RaycastHit hit;
    // The direction has length 3 on purpose: a distance of 4 shows that it is measured in world
    // units, not in multiples of the direction.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, {0, 0, 3}, hit));
    EXPECT_EQ("Near", hit.collider->Name());
    EXPECT_NEAR(4.0f, hit.distance, 1e-5f);
    ExpectNear({0, 0, 4}, hit.point);
    ExpectNear({0, 0, -1}, hit.normal);
    // The nearest face is 4 away, so a limit of 3.5 ends the ray before it.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 3.5f));

    nearWall->SetLayer(2);  // "Ignore Raycast"
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ("Ball", hit.collider->Name());
    EXPECT_NEAR(9.0f, hit.distance, 1e-5f);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, Mathf::Infinity, 1 << 2));
    EXPECT_EQ("Near", hit.collider->Name());

    sphere->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    // Starting inside a shape does not hit it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 5}, Vector3::forward, hit, Mathf::Infinity, 1 << 2));
}

// The expected distance is 10 - √2, about 8.586. Ignoring the rotation would give 9, and ignoring
// the scale about 9.293, so either mistake shows.
TEST_F(RigidbodyTest, TurnedAndScaledBoxesAreHitOnTheirFaces) {
    SceneObject* box = SceneObject::Create("Box");
    box->GetTransform().SetPosition({10, 0, 0});
    box->GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
    box->GetTransform().SetLocalScale({2, 2, 2});
    box->AddComponent<BoxCollider>();  // 1 × 1 × 1, scaled to 2
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::right, hit));
    // The corner of the turned box points at the ray: half a diagonal of 2 before the centre.
    EXPECT_NEAR(10.0f - std::sqrt(2.0f), hit.distance, 1e-4f);
}

}  // namespace
}  // namespace platform
