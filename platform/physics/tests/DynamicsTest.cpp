/*
 * Runs the physics world step by step on small scenes and checks what bodies, contact pairs,
 * queries and the error log show afterwards. The tests share one fixture, which builds objects,
 * adds a box and then a body to them, and advances the fixture's world by a fixed 0.02 per step.
 * Contact pairs describe the last step alone, so tests read them between steps, while several
 * query tests change a transform and ask at once without stepping. Tests that loop over cases
 * reuse one world, so each pass destroys what it made and undoes world-wide settings. Expected
 * positions follow from the sizes: a unit box resting on a top face at 0.5 has its centre at 1.0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/IgnoredCollisions.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

// Compares axis by axis within 1e-4 and prints the collider's name, so a failure among several
// calls in one test shows which shape gave the wrong point.
void ExpectClosest(const Collider& collider, Vector3 point, Vector3 expected) {
    const Vector3 closest = collider.ClosestPoint(point);
    EXPECT_NEAR(expected.x, closest.x, 1e-4f) << collider.Name();
    EXPECT_NEAR(expected.y, closest.y, 1e-4f) << collider.Name();
    EXPECT_NEAR(expected.z, closest.z, 1e-4f) << collider.Name();
}

// The two ways to keep two colliders apart: the pair itself, or the layer matrix (layers 8 and 9).
struct IgnoreCase {
    const char* name;
    // A plain function pointer is enough here because the lambdas in the table capture nothing;
    // the world and both colliders come in as arguments.
    void (*ignore)(PhysicsWorld&, Collider&, Collider&);
};
const IgnoreCase kIgnoreCases[] = {
    {"pair", [](PhysicsWorld&, Collider& a, Collider& b) { IgnoredCollisions::Set(a, b); }},
    {"layers",
     [](PhysicsWorld& physics, Collider& a, Collider& b) {
         // The matrix works on layers, not on colliders, so both objects must first be moved to
         // layers 8 and 9. The setting stays in the world after the objects are gone, which is why
         // the tests using this table switch it off again at the end of each pass.
         a.GetSceneObject()->SetLayer(8);
         b.GetSceneObject()->SetLayer(9);
         physics.IgnoreLayerCollision(8, 9);
     }},
};

// Gives the tests short ways to build and step a scene. The helpers hand back raw pointers to
// components, which must not be used once their object has been destroyed.
class DynamicsTest : public testing::WorldFixture {
  protected:
    // Goes through the fixture's own world, not the current one. A test that makes another world
    // current has to step that world directly.
    PhysicsWorld& physics() { return world->Physics(); }

    // The object is placed before the collider is added, so the collider starts at its final
    // position. The size is the full edge length: size 1 at y = 0 spans -0.5 to 0.5.
    BoxCollider* MakeBox(Vector3 position, Vector3 size, const char* name = "Box") {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        BoxCollider* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // The box is added before the body, so the body finds a collider on its object from the start.
    // The default is a unit cube.
    Rigidbody* MakeBody(Vector3 position, Vector3 size = Vector3::one, const char* name = "Body") {
        Rigidbody* body = MakeBox(position, size, name)->GetSceneObject()->AddComponent<Rigidbody>();
        return body;
    }
    // Fifty steps make one second of simulated time, so Steps(300) runs six seconds.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) physics().Step(0.02f);
    }
    // The phases reported for the pair of the two colliders in the last step.
    std::vector<ContactPhase> PhasesOf(const Collider* a, const Collider* b) {
        // The pair is matched in either order, since callers need not know which collider was
        // filed as `a`. An empty result means the pair was not reported at all, and a result of
        // one phase also proves it was not listed twice.
        std::vector<ContactPhase> phases;
        for (const ContactPair& pair : physics().ContactPairs())
            if ((pair.a.Get() == a && pair.b.Get() == b) || (pair.a.Get() == b && pair.b.Get() == a))
                phases.push_back(pair.phase);
        return phases;
    }
};

TEST_F(DynamicsTest, ABodyFallingOntoABoxRestsOnItAndSleeps) {
    MakeBox({0, 0, 0}, {10, 1, 10}, "Ground");
    Rigidbody* body = MakeBody({0, 3, 0});
    // Six simulated seconds leave time for the fall of 2 units, for settling and then for falling
    // asleep.
    Steps(300);
    EXPECT_NEAR(1.0f, body->Position().y, 0.05f) << "its bottom on the ground's top at 0.5";
    // The transform is checked as well as the body, because the step must write the new pose back
    // to the object.
    EXPECT_NEAR(1.0f, body->GetTransform()->Position().y, 0.05f);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_LT(body->Velocity().Magnitude(), 0.01f);
    // No step runs between these two lines, so waking has to show at once.
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
}

TEST_F(DynamicsTest, AStackOfThreeBoxesStaysStacked) {
    MakeBox({0, -0.5f, 0}, {20, 1, 20}, "Ground");
    // The boxes start exactly in contact: the ground's top is at 0 and the centres are 1 apart.
    // What is tested is therefore whether the stack sinks, drifts or topples over ten seconds, not
    // how it lands.
    Rigidbody* boxes[] = {MakeBody({0, 0.5f, 0}), MakeBody({0, 1.5f, 0}), MakeBody({0, 2.5f, 0})};
    Steps(500);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(0.5f + i, boxes[i]->Position().y, 0.05f) << i;
        EXPECT_NEAR(0.0f, boxes[i]->Position().x, 0.05f) << i;
        EXPECT_NEAR(0.0f, boxes[i]->Position().z, 0.05f) << i;
    }
}

TEST_F(DynamicsTest, ATriggerReportsOneBeginAndOneEndForABodyPassingThrough) {
    BoxCollider* trigger = MakeBox({0, 0, 5}, {2, 2, 2}, "Trigger");
    trigger->SetIsTrigger(true);
    Rigidbody* body = MakeBody({0, 0, 0});
    body->SetUseGravity(false);
    // At speed 5 the body moves 0.1 per step. The trigger spans z 4 to 6 and the body reaches 0.5
    // to each side, so they overlap while its centre lies between 3.5 and 6.5, roughly steps 35 to
    // 65.
    body->SetVelocity({0, 0, 5});
    const Collider* bodyCollider = body->GetSceneObject()->GetComponent<BoxCollider>();
    int began = 0, stayed = 0, ended = 0;
    for (int i = 0; i < 150; ++i) {
        physics().Step(0.02f);
        for (const ContactPair& pair : physics().ContactPairs()) {
            ASSERT_TRUE(pair.isTrigger);
            // A trigger pair only tells that two colliders overlap; it carries no contact points.
            EXPECT_EQ(0u, pair.pointCount);
            // Each comparison adds 0 or 1, so the three counters sum the phases over the whole
            // run.
            began += pair.phase == ContactPhase::Began;
            stayed += pair.phase == ContactPhase::Stayed;
            ended += pair.phase == ContactPhase::Ended;
        }
        // After 51 steps the centre is at about z = 5.1, well inside the trigger, so exactly one
        // Stayed must be listed.
        if (i == 50) {
            EXPECT_EQ(std::vector<ContactPhase>{ContactPhase::Stayed}, PhasesOf(trigger, bodyCollider));
        }
    }
    EXPECT_EQ(1, began);
    EXPECT_EQ(1, ended);
    EXPECT_GT(stayed, 10);
    EXPECT_GT(body->Position().z, 10.0f) << "a trigger stops nothing";
}

TEST_F(DynamicsTest, IgnoredPairsPassThroughAndReportNothing) {
    for (const IgnoreCase& c : kIgnoreCases) {
        BoxCollider* wall = MakeBox({0, 0, 3}, {4, 4, 1}, "Wall");
        Rigidbody* body = MakeBody({0, 0, 0});
        body->SetUseGravity(false);
        // The wall spans z 2.5 to 3.5. Sixty free steps of 0.1 carry the body to z = 6, beyond the
        // far side, while a body that is stopped has its centre near z = 2.
        body->SetVelocity({0, 0, 5});
        Collider* bodyCollider = body->GetSceneObject()->GetComponent<BoxCollider>();
        // The filter is set before the first step, so the pair never gets the chance to begin.
        c.ignore(physics(), *wall, *bodyCollider);
        for (int i = 0; i < 60; ++i) {
            physics().Step(0.02f);
            EXPECT_TRUE(physics().ContactPairs().empty()) << c.name << " step " << i;
        }
        EXPECT_GT(body->Position().z, 5.0f) << c.name;
        // Beyond getting through, the body must keep its speed: an ignored pair may not brake it
        // even slightly.
        EXPECT_NEAR(5.0f, body->Velocity().z, 1e-4f) << c.name;
        // Lifts the layer rule before the next pass, since the world outlives the objects. The
        // pair case never set it, so there this changes nothing.
        physics().IgnoreLayerCollision(8, 9, false);
        DestroyImmediate(wall->GetSceneObject());
        DestroyImmediate(body->GetSceneObject());
    }
    // Without the filter the wall stops the body and the pair reports.
    MakeBox({0, 0, 3}, {4, 4, 1}, "Wall");
    Rigidbody* body = MakeBody({0, 0, 0});
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 5});
    bool reported = false;
    for (int i = 0; i < 60; ++i) {
        physics().Step(0.02f);
        // The flag keeps any earlier report, so the result does not depend on the pair still being
        // listed in the last step.
        reported = reported || !physics().ContactPairs().empty();
    }
    EXPECT_TRUE(reported);
    EXPECT_LT(body->Position().z, 2.6f);
}

TEST_F(DynamicsTest, AnIgnoredColliderOfABodyPassesWhileItsOthersStillPush) {
    for (const IgnoreCase& c : kIgnoreCases) {
        // A body of two boxes side by side: the right one meets a near wall, the left one a far wall.
        Rigidbody* body = MakeBody({-2, 0, 0}, Vector3::one, "Body");
        body->SetUseGravity(false);
        // The far wall pushes on the left box alone, away from the body's centre. With rotation
        // free that push would swing the body round and the z limits below would no longer
        // describe it.
        body->SetConstraints(RigidbodyConstraints::FreezeRotation);
        SceneObject* right = SceneObject::Create("Right");
        right->GetTransform().SetParent(body->GetTransform());
        // The body sits at x = -2, so the local offset of 4 puts the right box at x = 2, in line
        // with the near wall, while the body's own box faces the far wall.
        right->GetTransform().SetLocalPosition({4, 0, 0});
        BoxCollider* rightBox = right->AddComponent<BoxCollider>();
        BoxCollider* nearWall = MakeBox({2, 0, 3}, {2, 2, 1}, "NearWall");
        BoxCollider* farWall = MakeBox({-2, 0, 8}, {2, 2, 1}, "FarWall");
        // Only the child's box is filtered, not the body's own. A filter applied to the whole body
        // would let it through the far wall too.
        c.ignore(physics(), *nearWall, *rightBox);
        body->SetVelocity({0, 0, 5});
        bool farReported = false;
        // Without any wall 150 steps would take the body to z = 15. The far wall's face is at 7.5,
        // so the centre should stop near 7.0.
        for (int i = 0; i < 150; ++i) {
            physics().Step(0.02f);
            EXPECT_TRUE(PhasesOf(nearWall, rightBox).empty()) << c.name << " step " << i;
            farReported = farReported ||
                          !PhasesOf(farWall, body->GetSceneObject()->GetComponent<BoxCollider>()).empty();
        }
        EXPECT_GT(body->Position().z, 4.0f) << c.name << ": past the near wall";
        EXPECT_LT(body->Position().z, 7.2f) << c.name << ": held by the far wall";
        EXPECT_TRUE(farReported) << c.name;
        physics().IgnoreLayerCollision(8, 9, false);
        DestroyImmediate(body->GetSceneObject());
        DestroyImmediate(nearWall->GetSceneObject());
        DestroyImmediate(farWall->GetSceneObject());
    }
}

// The upper and foot colliders are given different values, so a step that used the material of the
// body's first collider for each contact would give the wrong motion. In "the foot slides", for
// example, the upper friction of 1 would stop the body, while the foot's 0 must let it keep its
// speed of 4.
TEST_F(DynamicsTest, EachContactTakesTheMaterialOfTheCollidersThatTouch) {
    struct Case {
        const char* name;
        float upperFriction, footFriction, upperBounciness, footBounciness;
        // Takes the body after the run, so each case can test the one quantity its material
        // affects.
        std::function<void(Rigidbody&)> check;
    };
    const Case cases[] = {
        {"the foot grips", 0.0f, 1.0f, 0.0f, 0.0f,
         [](Rigidbody& body) { EXPECT_LT(std::fabs(body.Velocity().x), 0.1f); }},
        {"the foot slides", 1.0f, 0.0f, 0.0f, 0.0f,
         [](Rigidbody& body) { EXPECT_NEAR(4.0f, body.Velocity().x, 0.01f); }},
        {"the foot bounces", 0.0f, 0.0f, 0.0f, 1.0f,
         [](Rigidbody& body) { EXPECT_GT(body.Position().y, 2.25f) << "thrown back up above its rest"; }},
    };
    for (const Case& c : cases) {
        BoxCollider* ground = MakeBox({0, -0.5f, 0}, {100, 1, 100}, "Ground");
        // The ground keeps friction and bounciness at 1 in each case, so the difference between
        // the cases comes from the body's colliders alone.
        ground->SetFriction(1.0f);
        ground->SetBounciness(1.0f);
        // The body's first collider rides high; only the foot below it touches the ground.
        Rigidbody* body = MakeBody({0, 2, 0}, Vector3::one, "Body");
        body->SetConstraints(RigidbodyConstraints::FreezeRotation);
        BoxCollider* upper = body->GetSceneObject()->GetComponent<BoxCollider>();
        upper->SetFriction(c.upperFriction);
        upper->SetBounciness(c.upperBounciness);
        SceneObject* footObject = SceneObject::Create("Foot");
        footObject->GetTransform().SetParent(body->GetTransform());
        // The foot is 0.5 high and centred 1.5 below the body, so its underside is 1.75 below the
        // body's centre. The upper box ends 0.5 below the centre and stays 1.25 clear of the
        // ground.
        footObject->GetTransform().SetLocalPosition({0, -1.5f, 0});
        BoxCollider* foot = footObject->AddComponent<BoxCollider>();
        foot->SetSize({1, 0.5f, 1});
        foot->SetFriction(c.footFriction);
        foot->SetBounciness(c.footBounciness);
        // A bounce needs a fall first, whereas friction is measured from rest. From y = 4 the body
        // drops 2.25 to its rest height of 1.75, and the check asks for more than 2.25, half a
        // unit above that.
        if (c.footBounciness > 0.0f) {
            body->GetTransform()->SetPosition({0, 4, 0});
            Steps(45);  // falls 2.25, lands and leaves again
        } else {
            body->GetTransform()->SetPosition({0, 1.75f, 0});  // the foot on the ground
            // Lets the contact with the ground form before the sideways speed is given, so
            // friction acts from the start of the slide.
            Steps(2);
            body->SetVelocity({4, 0, 0});
            Steps(50);
        }
        c.check(*body);
        DestroyImmediate(ground->GetSceneObject());
        DestroyImmediate(body->GetSceneObject());
    }
}

TEST_F(DynamicsTest, ContactPairsCarryTheOtherSidePointsAndImpulse) {
    BoxCollider* ground = MakeBox({0, -0.5f, 0}, {10, 1, 10}, "Ground");
    // The body's underside is 0.1 above the ground and falls at least 0.06 per step, so the
    // contact begins within the first few of the 20 steps.
    Rigidbody* body = MakeBody({0, 0.6f, 0});
    body->SetVelocity({0, -3, 0});
    Collider* box = body->GetSceneObject()->GetComponent<BoxCollider>();
    const ContactPair* first = nullptr;
    // The pointer refers to an entry in the list of the last step, so stepping stops as soon as it
    // is set. Another step before the checks could replace the list under it.
    for (int i = 0; i < 20 && !first; ++i) {
        physics().Step(0.02f);
        for (const ContactPair& pair : physics().ContactPairs())
            if (pair.phase == ContactPhase::Began) first = &pair;
    }
    ASSERT_NE(nullptr, first);
    EXPECT_FALSE(first->isTrigger);
    EXPECT_EQ(ground, first->a.Get()) << "filed first";
    EXPECT_EQ(box, first->b.Get());
    // The ground has no rigidbody, so its side of the pair is empty while the collider itself is
    // still given.
    EXPECT_FALSE(first->bodyA);
    EXPECT_EQ(body, first->bodyB.Get());
    ASSERT_GT(first->pointCount, 0u);
    for (const ContactPoint& point : physics().ContactPoints(*first)) {
        // Normals in a pair point from `b` to `a`. Here `a` is the ground below, which gives -1 on
        // y, and the impulse further down has the same sense.
        EXPECT_NEAR(-1.0f, point.normal.y, 1e-3f) << "from the body towards the ground";
        EXPECT_NEAR(0.0f, point.point.y, 0.05f);
        EXPECT_LE(point.separation, 0.0f);
    }
    EXPECT_LT(first->impulse.y, 0.0f) << "the ground is pushed down";
    // Turns the pair into the view of the collider passed in: the other side becomes `collider`,
    // and the normal is reversed to point towards the box, so -1 becomes +1.
    const Collision seen = physics().CollisionFor(*first, *box);
    EXPECT_EQ(ground, seen.collider.Get());
    EXPECT_FALSE(seen.rigidbody);
    EXPECT_NEAR(1.0f, seen.contacts.front().normal.y, 1e-3f);
}

// Taking a collider away between steps drops its pairs silently. Code that counts begins against
// ends cannot rely on an Ended phase in these cases.
TEST_F(DynamicsTest, RemovedCollidersLeaveTheirPairsWithoutAnEnd) {
    struct Case {
        const char* name;
        std::function<void(Collider&)> remove;
    };
    const Case cases[] = {
        {"disabled", [](Collider& c) { c.SetEnabled(false); }},
        {"deactivated", [](Collider& c) { c.GetSceneObject()->SetActive(false); }},
        {"destroyed", [](Collider& c) { DestroyImmediate(c.GetSceneObject()); }},
    };
    for (const Case& c : cases) {
        // A Ref is held because one case destroys the object. It then tests as empty, and the
        // clean-up at the end of the pass skips it.
        Ref<BoxCollider> ground = MakeBox({0, -0.5f, 0}, {10, 1, 10}, "Ground");
        Rigidbody* body = MakeBody({0, 0.5f, 0});
        // The body starts on the ground, so the pair begins at once and has changed to Stayed by
        // the fifth step.
        Steps(5);
        ASSERT_EQ(std::vector<ContactPhase>{ContactPhase::Stayed},
                  PhasesOf(ground.Get(), body->GetSceneObject()->GetComponent<BoxCollider>()))
            << c.name;
        c.remove(*ground);
        physics().Step(0.02f);
        EXPECT_TRUE(physics().ContactPairs().empty()) << c.name;
        // Only this case can be undone by one call on the same collider. The body spent a step
        // without ground below it, so it is put back at 0.5 to touch again.
        if (std::string(c.name) == "disabled") {
            // Back on, it reports a new begin at the next step.
            body->SetPosition({0, 0.5f, 0});
            ground->SetEnabled(true);
            physics().Step(0.02f);
            EXPECT_EQ(std::vector<ContactPhase>{ContactPhase::Began},
                      PhasesOf(ground.Get(), body->GetSceneObject()->GetComponent<BoxCollider>()));
        }
        if (ground) DestroyImmediate(ground->GetSceneObject());
        DestroyImmediate(body->GetSceneObject());
        // Runs a step with both objects gone, so the next case does not start on the heels of
        // their removal.
        physics().Step(0.02f);
    }
}

TEST_F(DynamicsTest, AnExplosionPushesBodiesWithinItsRadiusAndNoneOutside) {
    Rigidbody* nearBody = MakeBody({2.5f, 0, 0});  // its near face 2 from the centre
    Rigidbody* farBody = MakeBody({0, 0, 12});
    // The call acts only on the body it is made on, so each body gets its own call, and the body
    // itself works out whether it is in range. The far body's nearest face is at z = 11.5, beyond
    // the radius of 10.
    for (Rigidbody* body : {nearBody, farBody}) {
        body->SetUseGravity(false);
        body->AddExplosionForce(100.0f, Vector3::zero, 10.0f, 0.0f, ForceMode::Impulse);
    }
    physics().Step(0.02f);
    // The near face lies 2 from the centre, so 1 - 2/10 = 0.8 of the impulse of 100 arrives. With
    // a mass of 1 that is a speed of 80.
    EXPECT_NEAR(100.0f * (1.0f - 2.0f / 10.0f), nearBody->Velocity().x, 1e-3f) << "linear falloff";
    EXPECT_NEAR(0.0f, nearBody->Velocity().y, 1e-5f);
    EXPECT_EQ(Vector3::zero, farBody->Velocity());

    // The upwards modifier lowers the centre, so the push turns upwards.
    Rigidbody* lifted = MakeBody({20, 0, 0});
    lifted->SetUseGravity(false);
    // The blast is at x = 22, to the right of the body at x = 20, so the push goes towards
    // negative x. VelocityChange leaves the mass out.
    lifted->AddExplosionForce(10.0f, {22, 0, 0}, 5.0f, 2.0f, ForceMode::VelocityChange);
    physics().Step(0.02f);
    EXPECT_LT(lifted->Velocity().x, 0.0f);
    EXPECT_GT(lifted->Velocity().y, 0.0f);
}

TEST_F(DynamicsTest, AnExplosionReachesABodyByItsNearestPointAndTurnsItOffCentre) {
    // A long bar whose centre lies outside the radius but whose near end lies within it.
    Rigidbody* bar = MakeBody({0, 0, 8}, {1, 1, 9}, "Bar");
    // A plank across the blast, hit at one end.
    Rigidbody* plank = MakeBody({22, 0, 3}, {4, 1, 1}, "Plank");
    for (Rigidbody* body : {bar, plank}) body->SetUseGravity(false);
    bar->AddExplosionForce(10.0f, Vector3::zero, 5.0f, 0.0f, ForceMode::VelocityChange);
    plank->AddExplosionForce(10.0f, {20, 0, 0}, 5.0f, 0.0f, ForceMode::Impulse);
    physics().Step(0.02f);
    EXPECT_NEAR(10.0f * (1.0f - 3.5f / 5.0f), bar->Velocity().z, 1e-3f) << "falloff from the near end";
    EXPECT_NEAR(0.0f, bar->AngularVelocity().Magnitude(), 1e-5f) << "pushed in line with its centre";
    EXPECT_NEAR(10.0f * (1.0f - 2.5f / 5.0f), plank->Velocity().z, 1e-3f);
    // A push along +z at the end with the smaller x gives a turn about +y. The blast and the
    // plank's centre share one height, so no turn about x or z may appear.
    EXPECT_GT(plank->AngularVelocity().y, 0.1f) << "pushed at its near end, it turns";
    EXPECT_NEAR(0.0f, plank->AngularVelocity().x, 1e-5f);
    EXPECT_NEAR(0.0f, plank->AngularVelocity().z, 1e-5f);
}

TEST_F(DynamicsTest, AKinematicBodyMovedByMovePositionPushesADynamicOne) {
    Rigidbody* pusher = MakeBody({0, 0, 0}, {1, 1, 1}, "Pusher");
    // A kinematic body goes only where it is told, so gravity stays on without pulling it off its
    // path.
    pusher->SetIsKinematic(true);
    Rigidbody* pushed = MakeBody({0, 0, 1.5f}, {1, 1, 1}, "Pushed");
    pushed->SetUseGravity(false);
    for (int i = 1; i <= 50; ++i) {
        // The target is set before each step and is reached by that step. It advances 0.05 each
        // time, so the gap of 0.5 closes after ten steps and the rest of the way is spent pushing.
        pusher->MovePosition({0, 0, i * 0.05f});
        physics().Step(0.02f);
    }
    EXPECT_NEAR(2.5f, pusher->Position().z, 1e-5f);
    // Two unit boxes in contact have centres 1 apart; 0.9 allows for a little overlap.
    EXPECT_GT(pushed->Position().z, 2.5f + 0.9f) << "kept ahead of the pusher";
}

TEST_F(DynamicsTest, ConstraintsFreezeAxes) {
    Rigidbody* body = MakeBody({0, 5, 0});
    // Gravity stays on, so the frozen y axis has to hold against it. The height is later compared
    // without tolerance, because a frozen axis may not move at all.
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    body->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    body->AddTorque({0, 0, 3}, ForceMode::VelocityChange);
    // Ten steps at speed 1 cover about 0.2 on the free x axis, twice what the check asks for.
    Steps(10);
    EXPECT_EQ(5.0f, body->Position().y);
    EXPECT_GT(body->Position().x, 0.1f);
    EXPECT_TRUE(body->Rotation() == Quaternion::identity);
}

TEST_F(DynamicsTest, DragSlowsABody) {
    Rigidbody* body = MakeBody({0, 0, 0});
    body->SetUseGravity(false);
    body->SetDrag(5.0f);
    body->SetVelocity({10, 0, 0});
    physics().Step(0.02f);
    // Drag divides the speed by 1 + drag * step, here 1 + 5 * 0.02 = 1.1, which gives about 9.09.
    // Subtracting drag * step instead would give 9.0 and fail.
    EXPECT_NEAR(10.0f / 1.1f, body->Velocity().x, 1e-4f);
}

TEST_F(DynamicsTest, ATransformWriteTeleportsTheBody) {
    MakeBox({0, -0.5f, 0}, {10, 1, 10}, "Ground");
    Rigidbody* body = MakeBody({0, 0.5f, 0});
    Steps(200);
    // The rest of the test is about waking, so it means nothing unless the body really sleeps
    // first.
    ASSERT_TRUE(body->IsSleeping());
    body->GetTransform()->SetPosition({30, 10, 0});
    RaycastHit hit;
    // No step has run since the write, so the query must take the new transform into account by
    // itself. The ground ends at x = 5, which leaves the body nothing to land on at x = 30.
    ASSERT_TRUE(physics().Raycast({30, 20, 0}, Vector3::down, hit)) << "queries see it there at once";
    EXPECT_EQ(body->GetSceneObject()->GetComponent<BoxCollider>(), hit.collider.Get());
    physics().Step(0.02f);
    EXPECT_NEAR(30.0f, body->Position().x, 1e-5f);
    EXPECT_LT(body->Position().y, 10.0f) << "woken, it falls";
}

TEST_F(DynamicsTest, TheSameSceneRunTwiceGivesTheSamePoses) {
    auto run = [this] {
        // Each run in a world of its own, as a level loaded anew.
        World fresh;
        // Objects are created in the current world, so this must come before the first MakeBox;
        // otherwise they would land in the fixture's world.
        fresh.MakeCurrent();
        fresh.SetPlaying(true);
        std::vector<Vector3> poses;
        std::vector<Ref<SceneObject>> made;
        made.emplace_back(MakeBox({0, -0.5f, 0}, {30, 1, 30}, "Ground")->GetSceneObject());
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 20; ++i) {
            // Neighbours in the pile are 1.1 apart in height, so the unit boxes start without
            // overlap, and the shifts in x and z make them tumble onto each other. Body 7, for
            // example, starts at (1.4, 8.7, 0.6).
            Rigidbody* body = MakeBody({(i % 5) * 0.7f, 1.0f + i * 1.1f, static_cast<float>(i / 5) * 0.6f});
            body->SetAngularVelocity({0.1f * i, 0, 0.2f});
            bodies.push_back(body);
            made.emplace_back(body->GetSceneObject());
        }
        // Steps the new world directly, since the Steps helper would advance the fixture's world
        // instead.
        for (int i = 0; i < 600; ++i) fresh.Physics().Step(0.02f);
        for (Rigidbody* body : bodies) {
            poses.push_back(body->Position());
            const Quaternion q = body->Rotation();
            poses.push_back({q.x, q.y, q.z});
        }
        // The objects go before `fresh` leaves scope, and the fixture's world is made current
        // again before the lambda returns, so the second run starts from the same state as the
        // first.
        for (const Ref<SceneObject>& object : made) DestroyImmediate(object.Get());
        world->MakeCurrent();
        return poses;
    };
    const std::vector<Vector3> first = run();
    const std::vector<Vector3> second = run();
    ASSERT_EQ(first.size(), second.size());
    // The comparison has no tolerance, since any difference would grow over 600 steps of contacts.
    // Each body adds two entries, position and then rotation, so a failure at index 7 is the
    // rotation of body 3.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(first[i].ExactlyEquals(second[i])) << i;
}

TEST_F(DynamicsTest, CollidersOnAnObjectAndItsChildrenFormOneBody) {
    MakeBox({0, -0.5f, 0}, {20, 1, 20}, "Ground");
    Rigidbody* body = MakeBody({0, 2, 0});
    SceneObject* child = SceneObject::Create("Child");
    child->GetTransform().SetParent(body->GetTransform());
    child->GetTransform().SetLocalPosition({0, -1, 0});
    SphereCollider* foot = child->AddComponent<SphereCollider>();
    // The link to the body is checked before any step, so it must follow from the hierarchy as
    // soon as it is asked for.
    EXPECT_EQ(body, foot->AttachedRigidbody());
    Steps(200);
    // The sphere's underside is 1 + 0.5 below the body's centre, hence 1.5. If the child did not
    // count, the body would sink until its own box rested at 0.5.
    EXPECT_NEAR(1.5f, body->Position().y, 0.05f) << "it stands on the child's sphere";
    EXPECT_NEAR(0.5f, child->GetTransform().Position().y, 0.05f);
}

TEST_F(DynamicsTest, AColliderMovedToAnotherPlaceInTheHierarchyChangesBody) {
    struct Case {
        const char* name;
        // Where the sphere starts: under `other`, under `body`, or at the root (nullptr).
        bool startUnderOther;
        bool startUnderBody;
        bool endUnderBody;
    };
    const Case cases[] = {
        {"static joins a body", false, false, true},
        {"moved from one body to another", true, false, true},
        {"moved out of a body", false, true, false},
    };
    for (const Case& c : cases) {
        BoxCollider* ground = MakeBox({0, -0.5f, 0}, {100, 1, 100}, "Ground");
        Rigidbody* body = MakeBody({0, 2, 0}, Vector3::one, "Body");
        Rigidbody* other = MakeBody({20, 2, 0}, Vector3::one, "Other");
        // The second body only lends its hierarchy as a starting place. Being kinematic it stays
        // up at its own spot and does not disturb the scene.
        other->SetIsKinematic(true);
        Ref<SceneObject> foot = SceneObject::Create("Foot");
        foot->AddComponent<SphereCollider>();
        if (c.startUnderOther) foot->GetTransform().SetParent(other->GetTransform());
        if (c.startUnderBody) foot->GetTransform().SetParent(body->GetTransform());
        // Below the body's centre, or beside it when it is left behind.
        foot->GetTransform().SetPosition(c.endUnderBody ? Vector3{0, 1, 0} : Vector3{3, 1, 0});
        // This step files the sphere under its starting owner. Without it the change of parent
        // would happen before the physics world had seen the collider, and the move between bodies
        // would go untested.
        physics().Step(0.02f);
        // The parent changes while the sphere keeps its place in the world, so any change in the
        // result comes from the owner alone.
        foot->GetTransform().SetParent(c.endUnderBody ? body->GetTransform() : nullptr);
        Steps(200);
        if (c.endUnderBody) {
            EXPECT_NEAR(1.5f, body->Position().y, 0.05f) << c.name << ": it stands on the sphere";
            EXPECT_NEAR(0.5f, foot->GetTransform().Position().y, 0.05f) << c.name;
        } else {
            EXPECT_NEAR(0.5f, body->Position().y, 0.05f) << c.name << ": it falls without the sphere";
            RaycastHit hit;
            ASSERT_TRUE(physics().Raycast({3, 10, 0}, Vector3::down, hit)) << c.name;
            EXPECT_EQ(foot->GetComponent<SphereCollider>(), hit.collider.Get()) << c.name;
            // The sphere stays at y = 1 with its top at 1.5, so a ray starting at y = 10 travels
            // 8.5.
            EXPECT_NEAR(8.5f, hit.distance, 0.02f) << c.name << ": left where it was, static";
        }
        for (Component* made : std::initializer_list<Component*>{ground, body, other})
            DestroyImmediate(made->GetSceneObject());
        // Under a body, the foot has already gone with its parent and the Ref is empty. When it
        // was moved out to the root it is still there and must be destroyed here.
        if (foot) DestroyImmediate(foot.Get());
    }
}

TEST_F(DynamicsTest, ABodyTakesInTheCollidersBelowItThatHaveNoNearerBody) {
    struct Case {
        const char* name;
        // Puts a body above the static box on `object` (its root is `root`); returns the body.
        std::function<Rigidbody*(SceneObject& root, SceneObject& object)> add;
    };
    const Case cases[] = {
        {"on the collider's object",
         [](SceneObject&, SceneObject& object) { return object.AddComponent<Rigidbody>(); }},
        {"on its parent", [](SceneObject& root, SceneObject&) { return root.AddComponent<Rigidbody>(); }},
        {"on its parent, past a disabled body between",
         [](SceneObject& root, SceneObject& object) {
             SceneObject* middle = SceneObject::Create("Middle");
             middle->GetTransform().SetParent(&root.GetTransform());
             object.GetTransform().SetParent(&middle->GetTransform());
             // A disabled body does not claim the colliders below it, so the search upwards has to
             // pass it and reach the body on the root.
             middle->AddComponent<Rigidbody>()->SetEnabled(false);
             return root.AddComponent<Rigidbody>();
         }},
    };
    for (const Case& c : cases) {
        BoxCollider* ground = MakeBox({0, -0.5f, 0}, {100, 1, 100}, "Ground");
        SceneObject* root = SceneObject::Create("Root");
        root->GetTransform().SetPosition({0, 3, 0});
        BoxCollider* box = MakeBox({0, 3, 0}, Vector3::one, "Box");
        box->GetTransform()->SetParent(&root->GetTransform());
        // Files the box as static first. The body is added afterwards, so the collider must change
        // from static to owned by a body.
        physics().Step(0.02f);
        Rigidbody* body = c.add(*root, *box->GetSceneObject());
        Steps(150);
        EXPECT_NEAR(0.5f, box->GetTransform()->Position().y, 0.05f) << c.name << ": it fell with the body";
        EXPECT_EQ(body, box->AttachedRigidbody()) << c.name;
        // The box hangs below the root, directly or through the middle object, and goes with it.
        DestroyImmediate(root);
        DestroyImmediate(ground->GetSceneObject());
    }
}

TEST_F(DynamicsTest, QueriesOfEachKind) {
    BoxCollider* box = MakeBox({0, 0, 10}, {2, 2, 2}, "Box");
    SceneObject* ballObject = SceneObject::Create("Ball");
    ballObject->GetTransform().SetPosition({0, 0, 20});
    SphereCollider* ball = ballObject->AddComponent<SphereCollider>();
    ball->SetRadius(1.0f);
    SceneObject* capsuleObject = SceneObject::Create("Capsule");
    capsuleObject->GetTransform().SetPosition({10, 0, 0});
    CapsuleCollider* capsule = capsuleObject->AddComponent<CapsuleCollider>();
    BoxCollider* trigger = MakeBox({0, 0, 5}, {2, 2, 0.5f}, "Trigger");
    trigger->SetIsTrigger(true);

    RaycastHit hits[8];
    // The near faces along the ray are at z = 4.75, 9 and 19, which fixes the order trigger, box,
    // ball. The capsule at x = 10 is off the ray.
    ASSERT_EQ(3, physics().RaycastNonAlloc(Vector3::zero, Vector3::forward, hits));
    EXPECT_EQ(trigger, hits[0].collider.Get());
    EXPECT_EQ(box, hits[1].collider.Get());
    EXPECT_EQ(ball, hits[2].collider.Get());
    EXPECT_EQ(1, physics().RaycastNonAlloc(Vector3::zero, Vector3::forward, std::span<RaycastHit>(hits, 1)))
        << "as many as fit, nearest first";
    EXPECT_EQ(2u, physics()
                      .RaycastAll(Vector3::zero, Vector3::forward, Mathf::Infinity,
                                  PhysicsWorld::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore)
                      .size());
    // This switch holds for the whole world and decides for queries that do not state how to treat
    // triggers. It is turned back on because the queries below rely on it.
    physics().SetQueriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(box, hit.collider.Get());
    physics().SetQueriesHitTriggers(true);

    ASSERT_TRUE(physics().Raycast({0, 0, 0}, Vector3::right, hit));
    EXPECT_EQ(capsule, hit.collider.Get());
    // The capsule stands at x = 10 and has a radius of 0.5, so its side is met at 9.5.
    EXPECT_NEAR(9.5f, hit.distance, 1e-3f);

    ASSERT_TRUE(physics().SphereCast({0, 0, 0}, 0.5f, Vector3::forward, hit, Mathf::Infinity,
                                     PhysicsWorld::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(box, hit.collider.Get());
    // The distance is how far the sphere's centre travels: the box's face at 9 less the radius of
    // 0.5.
    EXPECT_NEAR(8.5f, hit.distance, 0.05f);
    EXPECT_EQ(2u, physics()
                      .SphereCastAll({0, 0, 0}, 0.5f, Vector3::forward, Mathf::Infinity,
                                     PhysicsWorld::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore)
                      .size());

    // The sphere reaches from z = 4.9 to 9.1, just far enough into both shapes. The trigger is
    // nearer, yet the box comes first, so overlaps are listed in the order the colliders were made
    // and not by distance.
    EXPECT_EQ((std::vector<Collider*>{box, trigger}), physics().OverlapSphere({0, 0, 7}, 2.1f));
    EXPECT_EQ(
        (std::vector<Collider*>{box}),
        physics().OverlapSphere({0, 0, 7}, 2.1f, PhysicsWorld::kAllLayers, QueryTriggerInteraction::Ignore));
    // The second argument is half the size: 0.6 around 18.5 reaches 19.1 and meets the ball, whose
    // surface starts at 19. Read as a full size it would end at 18.8 and miss.
    EXPECT_EQ((std::vector<Collider*>{ball}), physics().OverlapBox({0, 0, 18.5f}, {0.6f, 0.6f, 0.6f}));
    EXPECT_TRUE(physics().OverlapBox({0, 0, 15}, {1, 1, 1}).empty());
    box->GetSceneObject()->SetLayer(3);
    // The mask has every bit set except that of layer 3, so the box drops out as soon as its layer
    // changes, without a step.
    EXPECT_EQ((std::vector<Collider*>{trigger}), physics().OverlapSphere({0, 0, 7}, 2.1f, ~(1 << 3)));

    ExpectClosest(*box, {0, 0, 0}, {0, 0, 9});
    // A point inside the shape is its own closest point; it is not moved to the surface.
    ExpectClosest(*box, {0, 0, 10}, {0, 0, 10});
    ExpectClosest(*ball, {0, 5, 20}, {0, 1, 20});
    // The default capsule is 2 high and has a radius of 0.5, so the tip lies 1 above its centre
    // and the side 0.5 beside it.
    ExpectClosest(*capsule, {10, 5, 0}, {10, 1, 0});
    ExpectClosest(*capsule, {12, 0, 0}, {10.5f, 0, 0});
}

TEST_F(DynamicsTest, AnOverlapLargerThanTheWorldFindsAllOfIt) {
    // Filled in the order the colliders are made, because the overlaps return them in that order
    // and are compared as whole lists.
    std::vector<Collider*> everything = {MakeBox({0, 0, 10}, {2, 2, 2}, "Box")};
    SceneObject* ballObject = SceneObject::Create("Ball");
    ballObject->GetTransform().SetPosition({0, 0, 20});
    everything.push_back(ballObject->AddComponent<SphereCollider>());
    SceneObject* capsuleObject = SceneObject::Create("Capsule");
    capsuleObject->GetTransform().SetPosition({-300, 40, 0});
    everything.push_back(capsuleObject->AddComponent<CapsuleCollider>());
    BoxCollider* trigger = MakeBox({0, 0, 5}, {2, 2, 0.5f}, "Trigger");
    trigger->SetIsTrigger(true);
    everything.push_back(trigger);
    everything.push_back(MakeBody({8, 3, -2})->GetComponent<BoxCollider>());
    // The larger sizes strain the arithmetic: squaring 1e30 overflows a float to infinity, and at
    // the largest float even doubling does. The result must still be the complete list.
    const float sizes[] = {1e4f, 1e30f, std::numeric_limits<float>::max()};
    // A turned box needs bounds wider than its own edges, which at the largest size can no longer
    // be written as a finite float.
    const Quaternion turns[] = {Quaternion::identity, Quaternion::Euler(30, 45, 10)};
    for (float size : sizes) {
        for (const Quaternion& turn : turns) {
            SCOPED_TRACE(size);
            EXPECT_EQ(everything, physics().OverlapSphere({3, 0, 0}, size));
            EXPECT_EQ(everything, physics().OverlapBox({3, 0, 0}, {size, size, size}, turn));
        }
    }
    // Long on one side only: what lies beside it stays out.
    EXPECT_EQ((std::vector<Collider*>{everything[0], everything[1], everything[3]}),
              physics().OverlapBox({0, 0, 0}, {1, 1, 1e30f}));
}

TEST_F(DynamicsTest, PhysicsAnswersEachQueryFromTheCurrentWorld) {
    BoxCollider* box = MakeBox({0, 0, 10}, {2, 2, 2}, "Box");
    BoxCollider* trigger = MakeBox({0, 0, 5}, {2, 2, 0.5f}, "Trigger");
    trigger->SetIsTrigger(true);
    using Ignore = QueryTriggerInteraction;
    const Ignore ignore = Ignore::Ignore;
    const int layers = Physics::kDefaultRaycastLayers;
    struct Case {
        const char* name;
        // The colliders found, first to last.
        std::function<std::vector<Collider*>()> query;
        std::vector<Collider*> expected;
    };
    // Reduces hits to their colliders, so ray and sphere queries can be compared with the same
    // kind of list as the overlaps.
    auto colliders = [](std::span<const RaycastHit> hits) {
        std::vector<Collider*> found;
        for (const RaycastHit& hit : hits) found.push_back(hit.collider.Get());
        return found;
    };
    RaycastHit buffer[4];
    Collider* overlaps[4];
    const Case cases[] = {
        {"Raycast",
         [&] {
             RaycastHit hit;
             return Physics::Raycast({}, Vector3::forward, hit, 20, layers, ignore)
                        ? std::vector<Collider*>{hit.collider.Get()}
                        : std::vector<Collider*>{};
         },
         {box}},
        {"RaycastAll", [&] { return colliders(Physics::RaycastAll({}, Vector3::forward)); }, {trigger, box}},
        {"RaycastNonAlloc",
         [&] {
             const int n = Physics::RaycastNonAlloc({}, Vector3::forward, buffer, 20, layers, ignore);
             // The buffers are shared by several cases, so only the first `n` entries are read;
             // those after them may be left over from an earlier query.
             return colliders(std::span<const RaycastHit>(buffer, static_cast<size_t>(n)));
         },
         {box}},
        {"SphereCast",
         [&] {
             RaycastHit hit;
             return Physics::SphereCast({}, 0.5f, Vector3::forward, hit)
                        ? std::vector<Collider*>{hit.collider.Get()}
                        : std::vector<Collider*>{};
         },
         {trigger}},
        {"SphereCastAll",
         [&] { return colliders(Physics::SphereCastAll({}, 0.5f, Vector3::forward, 20, layers, ignore)); },
         {box}},
        {"SphereCastNonAlloc",
         [&] {
             const int n = Physics::SphereCastNonAlloc({}, 0.5f, Vector3::forward, buffer);
             return colliders(std::span<const RaycastHit>(buffer, static_cast<size_t>(n)));
         },
         {trigger, box}},
        {"OverlapSphere",
         [&] {
             return Physics::OverlapSphere({0, 0, 7}, 2.1f);
         },
         {box, trigger}},
        {"OverlapSphereNonAlloc",
         [&] {
             const int n =
                 Physics::OverlapSphereNonAlloc({0, 0, 7}, 2.1f, overlaps, Physics::kAllLayers, ignore);
             return std::vector<Collider*>(overlaps, overlaps + n);
         },
         {box}},
        {"OverlapBox",
         [&] {
             return Physics::OverlapBox({0, 0, 10}, {3, 3, 3});
         },
         {box}},
        {"OverlapBoxNonAlloc",
         [&] {
             // The box query reaches from z = 3 to 9, and the collider's face is exactly at 9, so
             // merely touching counts as an overlap.
             const int n = Physics::OverlapBoxNonAlloc({0, 0, 6}, {1, 1, 3}, overlaps);
             return std::vector<Collider*>(overlaps, overlaps + n);
         },
         {box, trigger}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, c.query()) << c.name;
    // Without a current world nothing is hit: a world made current and gone leaves none.
    {
        World gone;
        // Replaces the fixture's world as the current one. When `gone` is destroyed at the end of
        // the scope the current world becomes null and does not go back to the previous one.
        gone.MakeCurrent();
    }
    ASSERT_EQ(nullptr, World::Current());
    for (const Case& c : cases) EXPECT_TRUE(c.query().empty()) << c.name;
    // Puts the fixture's world back before the test ends.
    world->MakeCurrent();
}

TEST_F(DynamicsTest, MeshCollidersAreHitAsHullsOrTriangles) {
    SceneObject* object = SceneObject::Create("Ramp");
    MeshCollider* mesh = object->AddComponent<MeshCollider>();
    // Four corners and two triangles make a flat sheet of 10 by 10 at y = 0. The index order 0, 2,
    // 1 and 0, 3, 2 makes both triangles face up, towards the ray and the falling body.
    mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast({1, 3, 1}, Vector3::down, hit));
    EXPECT_EQ(mesh, hit.collider.Get());
    EXPECT_NEAR(3.0f, hit.distance, 1e-3f);
    Rigidbody* body = MakeBody({0, 2, 0});
    Steps(150);
    EXPECT_NEAR(0.5f, body->Position().y, 0.05f) << "rests on the triangles";

    // Convex is set before the new mesh because that mesh has no indices: a hull needs only
    // points, while triangles need the index list.
    mesh->SetConvex(true);
    mesh->SetMesh(
        {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},
        {});
    object->GetTransform().SetPosition({20, 0, 0});
    ASSERT_TRUE(physics().Raycast({20, 5, 0}, Vector3::down, hit));
    // The points are the corners of a cube 2 wide, so its top is at y = 1 and a ray from y = 5
    // travels 4.
    EXPECT_NEAR(4.0f, hit.distance, 0.05f);
}

struct BadInputCase {
    const char* name;
    std::function<void(Rigidbody&)> act;
    // Must match the logged text in full, and it must be the only error of the case.
    const char* error;
};

TEST_F(DynamicsTest, BadInputIsLoggedAndChangesNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const BadInputCase cases[] = {
        {"position",
         [=](Rigidbody& b) {
             b.SetPosition({nan, 0, 0});
         },
         "Rigidbody position must be finite"},
        {"move",
         [=](Rigidbody& b) {
             b.MovePosition({0, inf, 0});
         },
         "Rigidbody position must be finite"},
        {"rotation",
         [=](Rigidbody& b) {
             b.SetRotation({nan, 0, 0, 1});
         },
         "Rigidbody rotation must be finite"},
        {"velocity",
         [=](Rigidbody& b) {
             b.SetVelocity({0, 0, inf});
         },
         "Rigidbody velocity must be finite"},
        {"force",
         [=](Rigidbody& b) {
             b.AddForce({nan, 0, 0});
         },
         "Rigidbody force must be finite"},
        {"torque",
         [=](Rigidbody& b) {
             b.AddTorque({0, inf, 0});
         },
         "Rigidbody torque must be finite"},
        {"mass", [](Rigidbody& b) { b.SetMass(-1.0f); }, "Rigidbody mass must not be negative"},
    };
    for (const BadInputCase& c : cases) {
        Rigidbody* body = MakeBody({1, 2, 3});
        body->SetUseGravity(false);
        // The capture starts after the body is made and lasts through the step, so a refused value
        // may be reported once by the call but not again when the world steps.
        testing::LogCapture log;
        c.act(*body);
        physics().Step(0.02f);
        EXPECT_EQ(std::vector<std::string>{c.error}, log.Errors()) << c.name;
        // Gravity is off, so any movement or speed after the step could only come from the refused
        // input.
        EXPECT_TRUE(body->Position().ExactlyEquals({1, 2, 3})) << c.name;
        EXPECT_EQ(Vector3::zero, body->Velocity()) << c.name;
        EXPECT_EQ(1.0f, body->Mass()) << c.name;
        DestroyImmediate(body->GetSceneObject());
    }
    testing::LogCapture log;
    BoxCollider* box = MakeBox({0, 0, 10}, Vector3::one);
    // One negative component rejects the whole vector: the valid 1s are not taken over separately,
    // and the former size remains.
    box->SetSize({-1, 1, 1});
    EXPECT_EQ(std::vector<std::string>{"Collider size must be finite and not negative"}, log.Errors());
    EXPECT_EQ(Vector3::one, box->Size());
}

struct BadPoseCase {
    const char* name;
    // Receives both transforms, since a finite local pose can still give a world pose that is not
    // finite through the parent.
    std::function<void(Transform& parent, Transform& self)> pose;
    const char* error;
};

TEST_F(DynamicsTest, ABodyMadeWhereItsPoseIsNotFiniteStaysOutUntilItIs) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const BadPoseCase cases[] = {
        {"position",
         [=](Transform&, Transform& self) {
             self.SetPosition({nan, 0, 0});
         },
         "Rigidbody position must be finite"},
        {"rotation",
         [=](Transform&, Transform& self) {
             self.SetRotation({0, nan, 0, 1});
         },
         "Rigidbody rotation must be finite"},
        {"parent position",
         [=](Transform& parent, Transform&) {
             parent.SetPosition({0, nan, 0});
         },
         "Rigidbody position must be finite"},
        {"parent rotation",
         [=](Transform& parent, Transform&) {
             // The error names the position although only the parent's rotation is bad. The
             // child's zero offset is turned by it, and 0 times NaN is NaN, so the position fails;
             // the rotation is not reported as well.
             parent.SetRotation({nan, 0, 0, 1});
         },
         "Rigidbody position must be finite"},
        {"parent euler angles",
         [=](Transform& parent, Transform&) {
             parent.SetEulerAngles({0, 0, nan});
         },
         "Rigidbody position must be finite"},
        {"parent scale",
         [=](Transform& parent, Transform&) {
             // Infinity times the child's zero offset is also NaN, so this too ends as a bad
             // position.
             parent.SetLocalScale({1, inf, 1});
         },
         "Rigidbody position must be finite"},
    };
    MakeBox({0, 0, 0}, {40, 1, 40}, "Ground");
    for (const BadPoseCase& c : cases) {
        SceneObject* parent = SceneObject::Create("Parent");
        SceneObject* object = SceneObject::Create("Bad");
        // With false the child keeps its local pose, so the parent's values reach it unchanged.
        object->GetTransform().SetParent(&parent->GetTransform(), false);
        // The pose is spoiled before the components are added, so the body has no earlier finite
        // pose to fall back on.
        c.pose(parent->GetTransform(), object->GetTransform());
        testing::LogCapture log;
        object->AddComponent<BoxCollider>();
        object->AddComponent<Rigidbody>();
        Rigidbody* other = MakeBody({6, 3, 0}, Vector3::one, "Other");
        Steps(120);
        // Exactly one error after 120 steps: the refusal is reported when it happens and not again
        // at each step.
        EXPECT_EQ(std::vector<std::string>{c.error}, log.Errors()) << c.name;
        EXPECT_NEAR(1.0f, other->Position().y, 0.05f) << c.name << ": the others stand as they stood";
        RaycastHit hit;
        ASSERT_TRUE(physics().Raycast({6, 5, 0}, Vector3::down, hit)) << c.name;
        EXPECT_EQ(other->GetSceneObject(), hit.collider->GetSceneObject()) << c.name;
        // Only the ground and the other box are counted; the collider of the refused body stays
        // out along with it.
        EXPECT_EQ(2u, physics().ColliderCount()) << c.name;

        // Once its pose is finite it is filed there and falls like any other.
        parent->GetTransform().SetLocalScale(Vector3::one);
        // Both transforms are reset in full, because each case spoils a different part. The new
        // place at x = -6 keeps the body clear of the other one at x = 6.
        parent->GetTransform().SetPositionAndRotation({-6, 3, 0}, Quaternion::identity);
        object->GetTransform().SetLocalPositionAndRotation(Vector3::zero, Quaternion::identity);
        Steps(150);
        EXPECT_EQ(std::vector<std::string>{c.error}, log.Errors()) << c.name;
        EXPECT_NEAR(1.0f, object->GetTransform().Position().y, 0.05f) << c.name;
        EXPECT_NEAR(-6.0f, object->GetTransform().Position().x, 0.05f) << c.name;
        EXPECT_EQ(3u, physics().ColliderCount()) << c.name;
        EXPECT_NEAR(1.0f, other->Position().y, 0.05f) << c.name;
        DestroyImmediate(parent);
        DestroyImmediate(other->GetSceneObject());
    }
}

TEST_F(DynamicsTest, ABodyThatNeverHadAFinitePoseLeavesNothingBehind) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    MakeBox({0, 0, 0}, {40, 1, 40}, "Ground");
    Rigidbody* other = MakeBody({6, 3, 0}, Vector3::one, "Other");
    testing::LogCapture log;
    for (int level = 0; level < 3; ++level) {
        Rigidbody* bad = MakeBody({nan, 0, 0}, Vector3::one, "Bad");
        SceneObject* child = SceneObject::Create("Child");
        child->GetTransform().SetParent(bad->GetTransform(), false);
        // The child's world position goes through the parent's NaN, so this collider must stay out
        // too. Being a trigger does not exempt it.
        child->AddComponent<SphereCollider>()->SetIsTrigger(true);
        Steps(10);
        bad->SetEnabled(false);
        // A step runs while the body is disabled, so switching it on again is a new filing and not
        // a change cancelled within one step.
        Steps(1);
        bad->SetEnabled(true);  // filed again, and refused again
        Steps(10);
        DestroyImmediate(bad->GetSceneObject());
        Steps(10);
        EXPECT_EQ(2u, physics().ColliderCount()) << level;
        // A body filed in its place starts afresh.
        Rigidbody* good = MakeBody({-6, 3, 0}, Vector3::one, "Good");
        Steps(100);
        EXPECT_NEAR(1.0f, good->Position().y, 0.05f) << level;
        DestroyImmediate(good->GetSceneObject());
    }
    // Three rounds with two refusals each, one when the body is made and one when it is enabled
    // again, give six messages.
    const std::vector<std::string> refusals(6, "Rigidbody position must be finite");
    EXPECT_EQ(refusals, log.Errors());
    Steps(100);
    EXPECT_NEAR(1.0f, other->Position().y, 0.05f);
}

TEST_F(DynamicsTest, AZeroScaleTakesTheColliderOutUntilItIsValid) {
    BoxCollider* box = MakeBox({0, 0, 10}, Vector3::one);
    RaycastHit hit;
    // A zero on one axis leaves the box without volume. The query and the count that follow see
    // the change without a step, and the same holds when the scale becomes valid again.
    box->GetTransform()->SetLocalScale({1, 0, 1});
    EXPECT_FALSE(physics().Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(0u, physics().ColliderCount());
    box->GetTransform()->SetLocalScale({1, 2, 1});
    EXPECT_TRUE(physics().Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(1u, physics().ColliderCount());
}

}  // namespace
}  // namespace platform
