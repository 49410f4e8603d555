/*
 * Checks that the world's ray queries, which look colliders up by cell, give the answers of a
 * plain loop over the colliders. The fixture's makers record each collider they create; the random
 * test then casts every ray through both the physics world and that loop, after each round of
 * changes to the scene. The other tests pin down single rules with fixed scenes: moved and removed
 * colliders, huge distances and shapes, odd ray input, ties, allocation in steady state, and the
 * buffers of the allocating queries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/AllocationCount.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

class RaycastIndexTest : public testing::WorldFixture {
  protected:
    PhysicsWorld& physics() { return world->Physics(); }

    // Recording the box in the list is what makes the reference loop see it. A collider added to
    // the world by other means would be hit by the real query and missed by the loop.
    BoxCollider* MakeBox(Vector3 position, Vector3 size = Vector3::one, const char* name = "Box") {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        BoxCollider* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        all.emplace_back(box);
        return box;
    }
    SphereCollider* MakeSphere(Vector3 position, float radius = 0.5f, const char* name = "Ball") {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        SphereCollider* sphere = object->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        all.emplace_back(sphere);
        return sphere;
    }

    // The answer of testing every collider made here, in the order they were made.
    bool Scan(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
        const Vector3 unit = direction.Normalized();
        // Written as a negated comparison so that a NaN length is refused along with negative
        // ones: NaN >= 0 is false. A length of zero passes and can still hit a face at the origin.
        if (unit.SqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return false;
        bool found = false;
        RaycastHit candidate;
        for (const Ref<Collider>& collider : all) {
            // Destroyed colliders stay in the list with an empty reference, so this test has to
            // come before the call through it.
            if (!collider || !collider->IsActiveAndEnabled()) continue;
            if (!LayerMask(layerMask).Contains(collider->GetSceneObject()->Layer())) continue;
            if (!collider->Raycast(origin, unit, maxDistance, candidate)) continue;
            // The strict comparison keeps the earlier collider when two distances are equal. With
            // <= the last one made would win, and the loop would disagree with the rule that the
            // tie test sets.
            if (!found || candidate.distance < hit.distance) {
                hit = candidate;
                found = true;
            }
        }
        return found;
    }

    // Casts the ray both ways and expects the same answer.
    void ExpectSameAsScan(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                          const std::string& context) {
        RaycastHit indexed;
        RaycastHit scanned;
        const bool found = physics().Raycast(origin, direction, indexed, maxDistance, layerMask);
        const bool expected = Scan(origin, direction, scanned, maxDistance, layerMask);
        ASSERT_EQ(expected, found) << context;
        // After an agreed miss neither hit was filled in, so there is nothing to compare.
        if (!expected) return;
        EXPECT_EQ(scanned.collider.Get(), indexed.collider.Get()) << context;
        // Compared exactly, not within a tolerance: the lookup may narrow down which colliders are
        // tested but must not alter the distance by even the last bit.
        EXPECT_EQ(scanned.distance, indexed.distance) << context;
    }

    // Destroys what earlier cases made.
    void Clear() {
        // Destroyed at once rather than deferred, so that the next case starts without these
        // colliders. The reference is tested again at each entry, since destroying one object may
        // already have taken a later entry with it.
        for (const Ref<Collider>& collider : all)
            if (collider) DestroyImmediate(collider->GetSceneObject());
        all.clear();
    }

    // In order of creation, which decides ties. References are held instead of raw pointers
    // because the tests destroy colliders that remain listed here.
    std::vector<Ref<Collider>> all;
};

struct SceneCase {
    unsigned seed;
    int colliders;
    float spread;  // objects lie in a cube of this half width
};

TEST_F(RaycastIndexTest, RandomScenesAnswerAsTestingEveryCollider) {
    const SceneCase cases[] = {
        {1, 40, 20.0f}, {2, 200, 60.0f}, {3, 200, 60.0f}, {4, 100, 10.0f}, {5, 300, 200.0f}, {6, 50, 5.0f},
    };
    for (const SceneCase& c : cases) {
        Clear();
        // Everything random in a case is drawn from this one generator, so adding or removing a
        // draw changes every later ray and object of that case.
        std::mt19937 random(c.seed);
        auto uniform = [&](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(random);
        };
        auto point = [&](float half) {
            return Vector3{uniform(-half, half), uniform(-half, half), uniform(-half, half)};
        };
        std::vector<SceneObject*> parents;
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < c.colliders; ++i) {
            Collider* collider;
            if (random() % 2) {
                collider =
                    MakeBox(point(c.spread), Vector3{uniform(0.1f, 6), uniform(0.1f, 6), uniform(0.1f, 6)});
            } else {
                collider = MakeSphere(point(c.spread), uniform(0.1f, 3));
            }
            SceneObject* object = collider->GetSceneObject();
            object->GetTransform().SetRotation(
                Quaternion::Euler(uniform(0, 360), uniform(0, 360), uniform(0, 360)));
            // About a quarter of the objects get a separate factor from -2 to 2 on each axis,
            // which brings in mirrored, flattened and unevenly stretched shapes.
            if (random() % 4 == 0) object->GetTransform().SetLocalScale(point(2.0f));
            object->SetLayer(static_cast<int>(random() % 4));
            // Values 0 to 5 each put the object in a special state, and 6 to 9 leave it plain, so
            // roughly four in ten stay ordinary.
            switch (random() % 10) {
                case 0:
                    collider->SetEnabled(false);
                    break;
                case 1:
                    object->SetActive(false);
                    break;
                case 2:
                    // Removes just the collider component, and not until the step after this loop;
                    // the casts must come after that step.
                    Destroy(collider);
                    break;
                case 3:
                    parents.push_back(object);
                    break;
                case 4: {
                    Rigidbody* body = object->AddComponent<Rigidbody>();
                    body->SetVelocity(point(5.0f));
                    body->SetAngularVelocity(point(3.0f));
                    bodies.push_back(body);
                    break;
                }
                case 5:
                    // Attaches to the latest parent chosen so far. Until case 3 has come up once
                    // there is none, and the object stays plain.
                    if (!parents.empty()) object->GetTransform().SetParent(&parents.back()->GetTransform());
                    break;
                default:
                    break;
            }
        }
        Step();  // deferred destruction

        const float distances[] = {Mathf::Infinity, 5.0f, 0.0f, 1000.0f};
        // Layers were drawn from 0 to 3, so the third mask admits a single layer in use and the
        // fourth admits two, while ~0 admits them all.
        const int masks[] = {PhysicsWorld::kDefaultRaycastLayers, ~0, 1 << 1, (1 << 0) | (1 << 3)};
        auto castAll = [&](const char* phase) {
            for (int r = 0; r < 300; ++r) {
                // Every third origin comes from a cube three times as wide, so many of those rays
                // start outside the scene and have to enter it.
                const Vector3 origin = point(c.spread * (r % 3 == 0 ? 3.0f : 1.0f));
                // Some rays run along an axis, where the walk meets cell boundaries head on.
                Vector3 direction = point(1.0f);
                if (r % 7 == 0) direction = Vector3{direction.x, 0, 0};
                // When both conditions hold, as for r = 0 or 77, the first leaves (x, 0, 0) and
                // this one then clears x. The direction becomes zero, and both ways must report a
                // miss.
                if (r % 11 == 0) direction = Vector3{0, direction.y, direction.z};
                // The mask index changes every fourth ray while the length index changes every
                // ray, so the two lists get paired in full over 16 rays. Ray 6, for example, takes
                // length 0 and mask ~0. Every fifth ray uses a random length instead.
                const float maxDistance = r % 5 == 4 ? uniform(0, c.spread) : distances[r % 4];
                ExpectSameAsScan(
                    origin, direction, maxDistance, masks[(r / 4) % 4],
                    std::string(phase) + " seed " + std::to_string(c.seed) + " ray " + std::to_string(r));
                // A fatal assertion leaves just the helper it stands in. Without this check the
                // loop would go on, and the callers below repeat the check because this return in
                // turn leaves just the lambda.
                if (HasFatalFailure()) return;
            }
        };
        castAll("placed");
        ASSERT_FALSE(HasFatalFailure());

        // Moves by hand, through parents, by the bodies, and changes of shape.
        for (SceneObject* parent : parents) parent->GetTransform().SetPosition(point(c.spread));
        for (const Ref<Collider>& collider : all) {
            // Skips the destroyed ones and about three quarters of the rest, so changed and
            // unchanged colliders are mixed in the same scene.
            if (!collider || random() % 4) continue;
            if (auto* box = dynamic_cast<BoxCollider*>(collider.Get())) box->SetCenter(point(2.0f));
            if (auto* sphere = dynamic_cast<SphereCollider*>(collider.Get()))
                sphere->SetRadius(uniform(0.1f, 4));
            if (random() % 2) collider->GetTransform()->SetPosition(point(c.spread));
        }
        // Steps physics alone for 0.6 seconds, enough for the bodies to drift from where they were
        // first cast at.
        for (int i = 0; i < 30; ++i) physics().Step(0.02f);
        castAll("moved");
        ASSERT_FALSE(HasFatalFailure());
        // No step runs between the scaling and the casts, so the queries themselves have to take
        // account of the new scale.
        for (Rigidbody* body : bodies) body->GetTransform()->SetLocalScale(point(3.0f));
        castAll("scaled");
        ASSERT_FALSE(HasFatalFailure());
        // This is the last use of the raw parent pointers, and the body pointers were last used
        // above. The next round destroys objects at random, after which either list may dangle.
        for (SceneObject* parent : parents) parent->SetActive(false);
        castAll("deactivated");
        ASSERT_FALSE(HasFatalFailure());
        for (const Ref<Collider>& collider : all)
            if (collider && random() % 3 == 0) Destroy(collider->GetSceneObject());
        // Carries out the deferred destruction, without which the colliders would still be there
        // for the casts.
        Step();
        castAll("destroyed");
        ASSERT_FALSE(HasFatalFailure());
    }
}

struct MoveCase {
    const char* name;
    // Receives the box after it has been hit at its first place, and has to leave it where a
    // forward ray from x 40 meets it.
    std::function<void(Collider&)> move;
};

TEST_F(RaycastIndexTest, MovedCollidersAreFoundAtTheirNewPlace) {
    // Each move takes the unit box from (0, 0, 10) to around (40, 0, 10).
    const MoveCase cases[] = {
        {"position",
         [](Collider& c) {
             c.GetTransform()->SetPosition({40, 0, 10});
         }},
        {"parent",
         [](Collider& c) {
             SceneObject* parent = SceneObject::Create("Parent");
             c.GetTransform()->SetParent(&parent->GetTransform());
             parent->GetTransform().SetPosition({40, 0, 0});
         }},
        {"body",
         [this](Collider& c) {
             Rigidbody* body = c.GetSceneObject()->AddComponent<Rigidbody>();
             // The box reaches 0.5 above and below the ray's height, so a fall during the steps
             // could carry it out of the ray.
             body->SetUseGravity(false);
             body->MovePosition({40, 0, 10});
             world->Physics().Step(0.02f);
         }},
        {"frame",
         [this](Collider& c) {
             Rigidbody* body = c.GetSceneObject()->AddComponent<Rigidbody>();
             body->SetUseGravity(false);
             body->SetVelocity({40, 0, 0});
             Step(60);  // a second of fixed steps
         }},
        {"center",
         [](Collider& c) {
             // Shifts the shape while the transform stays put, so watching transforms alone would
             // not reveal this move.
             static_cast<BoxCollider&>(c).SetCenter({40, 0, 0});
         }},
        {"size",  // a box from x -81 to 81 reaches the ray at 40 as well
         [](Collider& c) {
             static_cast<BoxCollider&>(c).SetSize({162, 1, 1});
         }},
    };
    for (const MoveCase& c : cases) {
        BoxCollider* box = MakeBox({0, 0, 10});
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit)) << c.name;  // filed where it is
        c.move(*box);
        ASSERT_TRUE(Physics::Raycast({40, 0, 0}, Vector3::forward, hit)) << c.name;
        EXPECT_EQ(box, hit.collider.Get()) << c.name;
        // The widened box still covers x 0, so a miss at the old place can be expected just of the
        // cases that keep the unit width.
        if (box->Size().x == 1.0f) {
            EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit))
                << c.name << ": left its old place";
        }
        // Empties the world for the next case, and the ray after it shows that the new place was
        // given up as well.
        DestroyImmediate(box->GetSceneObject());
        EXPECT_FALSE(Physics::Raycast({40, 0, 0}, Vector3::forward, hit)) << c.name;
    }
}

TEST_F(RaycastIndexTest, FarApartObjectsAndLargeShapes) {
    BoxCollider* home = MakeBox({0, 0, 0}, Vector3::one, "Home");
    BoxCollider* far = MakeBox({100000, 0, 0}, {2, 2, 2}, "Far");
    SphereCollider* deep = MakeSphere({-3e7f, 5e6f, 0}, 1e4f, "Deep");
    BoxCollider* floor = MakeBox({0, -1, 0}, {10000, 0.5f, 10000}, "Floor");  // spans too many cells
    RaycastHit hit;
    // Starts beyond the home box, whose face is at 0.5. The far box begins at 99999, and 99999 - 2
    // gives the expected 99997.
    ASSERT_TRUE(Physics::Raycast({2, 0, 0}, Vector3::right, hit));
    EXPECT_EQ(far, hit.collider.Get());
    EXPECT_NEAR(100000.0f - 3.0f, hit.distance, 0.01f);
    ASSERT_TRUE(Physics::Raycast({99990, 0, 0}, Vector3::left, hit));
    EXPECT_EQ(home, hit.collider.Get());
    // The origin lies inside the home box, which does not count as a hit, so the ray goes on to
    // the distant sphere. The direction is the sphere's centre itself, far from unit length.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3{-3e7f, 5e6f, 0}, hit));
    EXPECT_EQ(deep, hit.collider.Get());
    ASSERT_TRUE(Physics::Raycast({3000, 5, 3000}, Vector3::down, hit));
    EXPECT_EQ(floor, hit.collider.Get());
    // The floor is 0.5 thick around y -1, so its top is at -0.75, which is 5.75 below the origin.
    EXPECT_NEAR(5.75f, hit.distance, 1e-4f);
    // The floor is met before anything filed in the cells beyond it.
    MakeBox({3000, -20, 3000});
    ASSERT_TRUE(Physics::Raycast({3000, 5, 3000}, Vector3::down, hit));
    EXPECT_EQ(floor, hit.collider.Get());
    // With the floor out of the queries the same ray must pass on to the box at y -20.
    floor->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({3000, 5, 3000}, Vector3::down, hit));
    EXPECT_NE(floor, hit.collider.Get());
}

struct LimitCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    bool hits;
    // Read just for cases that hit; the misses carry a 0 that is not compared.
    float distance;
};

TEST_F(RaycastIndexTest, RayLimits) {
    MakeBox({0, 0, 10}, {2, 2, 2});  // faces at z 9 and 11
    MakeSphere({0, 0, 20}, 1.0f);    // from z 19 to 21
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = Mathf::Infinity;
    // Starting inside a shape does not hit it: from z 10 within the box the answer is the sphere's
    // face at 19, distance 9. Lengths are in world units whatever the direction's length, so (0,
    // 0, 50) with 15 still reads 9. Squaring 1e30 overflows a float, yet that direction must work,
    // whereas infinite or NaN input must miss.
    const LimitCase cases[] = {
        {"endless", {0, 0, 0}, {0, 0, 1}, inf, true, 9.0f},
        {"endless past everything", {0, 0, 30}, {0, 0, 1}, inf, false, 0},
        {"endless from far outside", {0, 0, -1e4f}, {0, 0, 1}, inf, true, 1e4f + 9.0f},
        {"away from everything", {0, 0, -5}, {0, 0, -1}, inf, false, 0},
        {"misses beside", {5, 0, 0}, {0, 0, 1}, inf, false, 0},
        {"reaches the face exactly", {0, 0, 0}, {0, 0, 1}, 9.0f, true, 9.0f},
        {"stops short", {0, 0, 0}, {0, 0, 1}, 8.99f, false, 0},
        {"zero length at a face", {0, 0, 9}, {0, 0, 1}, 0.0f, true, 0.0f},
        {"starts inside the box", {0, 0, 10}, {0, 0, 1}, inf, true, 9.0f},
        {"starts inside the sphere", {0, 0, 20}, {0, 0, 1}, inf, false, 0},
        {"direction is not unit", {0, 0, 0}, {0, 0, 50}, 15.0f, true, 9.0f},
        {"direction too long to square", {0, 0, 0}, {0, 0, 1e30f}, 15.0f, true, 9.0f},
        {"direction of the largest floats",
         {0, 0, 0},
         {0, -std::numeric_limits<float>::max(), 0},
         inf,
         false,
         0},
        {"negative length", {0, 0, 0}, {0, 0, 1}, -1.0f, false, 0},
        {"length NaN", {0, 0, 0}, {0, 0, 1}, nan, false, 0},
        {"no direction", {0, 0, 0}, {0, 0, 0}, inf, false, 0},
        {"direction NaN", {0, 0, 0}, {nan, 0, 1}, inf, false, 0},
        {"direction endless", {0, 0, 0}, {0, 0, inf}, inf, false, 0},
        {"origin endless", {0, 0, -inf}, {0, 0, 1}, inf, false, 0},
        {"origin NaN", {nan, 0, 0}, {0, 0, 1}, inf, false, 0},
    };
    for (const LimitCase& c : cases) {
        RaycastHit hit;
        // A distance that no hit can produce, so any write made during a miss shows up.
        hit.distance = -7.0f;
        const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance);
        EXPECT_EQ(c.hits, found) << c.name;
        if (found) {
            // The tolerance grows with the distance: about 0.0001 at 9 and about 0.1 at 10009,
            // where floats are coarser.
            EXPECT_NEAR(c.distance, hit.distance, 1e-5f * (1.0f + c.distance)) << c.name;
        } else {
            EXPECT_EQ(-7.0f, hit.distance) << c.name << ": a miss leaves the hit alone";
        }
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 1e-5f, 3e30f}, hit));
    // The sphere touches the face at z 9 when its centre has travelled 9 - 0.5 = 8.5.
    EXPECT_NEAR(8.5f, hit.distance, 0.05f);
}

TEST_F(RaycastIndexTest, CollidersLeaveAndRejoinTheQueries) {
    BoxCollider* box = MakeBox({0, 0, 10});
    EXPECT_EQ(1u, physics().ColliderCount());
    box->SetEnabled(false);
    EXPECT_EQ(0u, physics().ColliderCount());
    box->SetEnabled(true);
    box->GetSceneObject()->SetActive(false);
    EXPECT_EQ(0u, physics().ColliderCount());
    box->GetSceneObject()->SetActive(true);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    Destroy(box->GetSceneObject());
    Step();
    EXPECT_EQ(0u, physics().ColliderCount());
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    // Relies on the missed cast just above leaving the hit as the earlier successful one filled
    // it.
    EXPECT_FALSE(hit.collider) << "a kept hit reads its destroyed collider as absent";
}

TEST_F(RaycastIndexTest, EqualDistancesGoToTheEarliestCollider) {
    // Both shapes have their near side at z 9, so the distances tie and the order of creation has
    // to decide.
    BoxCollider* first = MakeBox({0, 0, 10}, {2, 2, 2});
    MakeSphere({0, 0, 10}, 1.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(first, hit.collider.Get());
}

TEST_F(RaycastIndexTest, SteadyStateAllocatesNothing) {
    std::mt19937 random(7);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 300; ++i) {
        Collider* collider = i % 2 ? static_cast<Collider*>(MakeBox({uniform(-50, 50), 0, uniform(-50, 50)}))
                                   : MakeSphere({uniform(-50, 50), 0, uniform(-50, 50)});
        if (i % 3 == 0) {
            Rigidbody* body = collider->GetSceneObject()->AddComponent<Rigidbody>();
            body->SetUseGravity(false);
            bodies.push_back(body);
        }
    }
    // Bodies swing back and forth about their places, through cells they have used before.
    auto frame = [&](int f) {
        // The direction flips every 50 frames. At 3 units a second and 0.02 seconds a frame, a
        // body moving freely goes 3 units out along x and z and then comes back, ending a swing
        // every 100 frames.
        const float speed = (f / 50) % 2 ? -3.0f : 3.0f;
        for (Rigidbody* body : bodies) body->SetVelocity({speed, 0, speed});
        physics().Step(0.02f);
        RaycastHit hit;
        for (int r = 0; r < 20; ++r)
            physics().Raycast({-60, 0, r * 6.0f - 60}, {1, 0, 0.1f}, hit, r % 2 ? Mathf::Infinity : 40.0f);
        bodies[static_cast<size_t>(f) % bodies.size()]->GetSceneObject()->SetActive(f % 2 == 0);
    };
    // Warms up for two full swings so that buffers and cells can grow to their final size. The
    // count is read afterwards, and the measured run repeats the same frames from 0.
    for (int f = 0; f < 200; ++f) frame(f);
    const size_t before = platform::testing::AllocationCount();
    for (int f = 0; f < 200; ++f) frame(f);
    EXPECT_EQ(before, platform::testing::AllocationCount());
}

// The allocating queries answer as the non-allocating ones, in a buffer the size of what they found
// however many colliders the world holds; one refused right after another finds nothing.
TEST_F(RaycastIndexTest, AllocatingQueriesHoldWhatTheyFound) {
    // These boxes stand at x 100 to 290, out of reach of the queries near the origin. They just
    // make the world large, so a result buffer sized by the world would stand out against the
    // three colliders expected.
    for (int i = 0; i < 200; ++i)
        MakeBox({static_cast<float>(i % 20) * 10.0f + 100.0f, 0, static_cast<float>(i / 20) * 10.0f});
    MakeSphere({0, 0, 3});
    MakeBox({0, 0, 6});
    MakeSphere({0.2f, 0, 9});
    physics().Step(0.02f);
    using Hits = std::vector<RaycastHit>;
    using Found = std::vector<Collider*>;
    struct Case {
        const char* name;
        std::function<Found()> all;    // the allocating form, as colliders
        std::function<Found()> into;   // the non-allocating form into a buffer that fits the world
        std::function<size_t()> held;  // the allocating form's buffer
        // The allocating form again, with input it must refuse: a zero direction, a negative
        // radius or a negative extent.
        std::function<size_t()> refused;
    };
    auto colliders = [](const Hits& hits) {
        Found found;
        for (const RaycastHit& hit : hits) found.push_back(hit.collider.Get());
        return found;
    };
    PhysicsWorld& p = physics();
    const Vector3 forward = Vector3::forward;
    const std::vector<Case> cases = {
        {"ray", [&] { return colliders(p.RaycastAll(Vector3::zero, forward, 20.0f)); },
         [&] {
             // Room for 300 exceeds the 203 colliders in the world, so nothing is cut off.
             // Shrinking to the returned count drops the unused tail before the comparison.
             Hits buffer(300);
             buffer.resize(static_cast<size_t>(p.RaycastNonAlloc(Vector3::zero, forward, buffer, 20.0f)));
             return colliders(buffer);
         },
         [&] { return p.RaycastAll(Vector3::zero, forward, 20.0f).capacity(); },
         [&] { return p.RaycastAll(Vector3::zero, Vector3::zero, 20.0f).size(); }},
        {"sphere cast",
         [&] {
             return colliders(p.SphereCastAll({0, 0, -2}, 0.5f, forward, 20.0f));
         },
         [&] {
             Hits buffer(300);
             buffer.resize(
                 static_cast<size_t>(p.SphereCastNonAlloc({0, 0, -2}, 0.5f, forward, buffer, 20.0f)));
             return colliders(buffer);
         },
         [&] {
             return p.SphereCastAll({0, 0, -2}, 0.5f, forward, 20.0f).capacity();
         },
         [&] {
             return p.SphereCastAll({0, 0, -2}, -1.0f, forward, 20.0f).size();
         }},
        {"sphere overlap",
         [&] {
             return p.OverlapSphere({0, 0, 6}, 4.0f);
         },
         [&] {
             Found buffer(300);
             buffer.resize(static_cast<size_t>(p.OverlapSphereNonAlloc({0, 0, 6}, 4.0f, buffer)));
             return buffer;
         },
         [&] {
             return p.OverlapSphere({0, 0, 6}, 4.0f).capacity();
         },
         [&] {
             return p.OverlapSphere({0, 0, 6}, -1.0f).size();
         }},
        {"box overlap",
         [&] {
             // The extents are halves: 4 along z covers 2 to 10 and takes in all three shapes.
             // Read as a full size it would cover 4 to 8 and find just the middle box.
             return p.OverlapBox({0, 0, 6}, {1, 1, 4});
         },
         [&] {
             Found buffer(300);
             buffer.resize(static_cast<size_t>(p.OverlapBoxNonAlloc({0, 0, 6}, {1, 1, 4}, buffer)));
             return buffer;
         },
         [&] {
             return p.OverlapBox({0, 0, 6}, {1, 1, 4}).capacity();
         },
         [&] {
             return p.OverlapBox({0, 0, 6}, {-1, 1, 4}).size();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Found found = c.all();
        EXPECT_EQ(found.size(), 3u);
        // Compares element by element, so the two forms must agree on order as well as content.
        EXPECT_EQ(found, c.into());
        EXPECT_EQ(c.held(), found.size());
        // Runs straight after a query that found three, so results left over from that one would
        // show here.
        EXPECT_EQ(c.refused(), 0u);
    }
}

}  // namespace
}  // namespace platform
