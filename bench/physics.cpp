/*
 * Times ray casts, falling crates and moving trigger spheres in the physics layer, mostly beside a
 * baseline: a plain loop over the colliders for casts, or the same scene built straight on Bullet.
 * A benchmark builds its scene before its timed loop, and fixed random seeds give compared runs
 * the same layout. Scenes make their world current before creating any object, since objects are
 * created without naming a world. Where Bullet's allocations are counted, the counting functions
 * are installed before the scene exists and removed after it is gone.
 */
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactHandler.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/AllocationCount.h"

namespace {

using namespace platform;

struct Ray3 {
    Vector3 origin;
    Vector3 direction;
};

// A level of 200 × 20 × 200 units with `count` boxes and balls of about a unit scattered in it, and
// a fixed set of rays through it; every `moving`-th collider carries a drifting body (0: none).
struct Level {
    // Positions, velocities and rays come from one random sequence, so a body's two velocity draws
    // shift everything after them. A level with moving bodies therefore has a different layout and
    // different rays from a still one of the same count.
    explicit Level(int count, int moving = 0) : world(std::make_unique<World>()) {
        world->MakeCurrent();
        world->SetPlaying(true);
        // The fixed seed gives two benchmarks with the same arguments the same colliders and rays,
        // which is what makes their times comparable.
        std::mt19937 random(42);
        auto uniform = [&](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(random);
        };
        for (int i = 0; i < count; ++i) {
            SceneObject* object = SceneObject::Create("Prop");
            object->GetTransform().SetPosition({uniform(-100, 100), uniform(0, 20), uniform(-100, 100)});
            Collider* collider;
            // Odd indices get boxes and even ones balls. With `moving` at 10 the bodies fall on 0,
            // 10, 20 and so on, all even, so everything that drifts is a ball.
            if (i % 2) {
                collider = object->AddComponent<BoxCollider>();
            } else {
                collider = object->AddComponent<SphereCollider>();
            }
            colliders.emplace_back(collider);
            // The first test also keeps the remainder from dividing by zero when `moving` is 0.
            if (moving && i % moving == 0) {
                Rigidbody* body = object->AddComponent<Rigidbody>();
                body->SetUseGravity(false);
                body->SetVelocity({uniform(-2, 2), 0, uniform(-2, 2)});
            }
        }
        for (int i = 0; i < 256; ++i) {
            // The vertical part is drawn from a fifth of the horizontal range, so rays tend to run
            // along the flat level instead of leaving through its top or bottom. Normalizing makes
            // the 20 units of the short casts a true length.
            rays.push_back({{uniform(-100, 100), uniform(0, 20), uniform(-100, 100)},
                            Vector3{uniform(-1, 1), uniform(-0.2f, 0.2f), uniform(-1, 1)}.Normalized()});
        }
    }

    // Declared first and so destroyed last: the collider references below are released while the
    // world still exists.
    std::unique_ptr<World> world;
    std::vector<Ref<Collider>> colliders;
    std::vector<Ray3> rays;
};

// Casts one ray per iteration, going round the level's 256 rays, so the time is an average over
// many directions and not the cost of one lucky ray. Building the level stays outside the timed
// loop.
void RaycastIndexed(benchmark::State& state, float maxDistance) {
    Level level(static_cast<int>(state.range(0)));
    PhysicsWorld& physics = level.world->Physics();
    size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        const Ray3& ray = level.rays[next++ % level.rays.size()];
        RaycastHit hit;
        hits += physics.Raycast(ray.origin, ray.direction, hit, maxDistance);
    }
    // Making the sum observable keeps the compiler from dropping casts whose results nobody reads.
    benchmark::DoNotOptimize(hits);
}

// The nearest hit along endless rays and along rays of 20 units.
void RaycastEndless(benchmark::State& state) { RaycastIndexed(state, Mathf::Infinity); }
BENCHMARK(RaycastEndless)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);
void RaycastShort(benchmark::State& state) { RaycastIndexed(state, 20.0f); }
BENCHMARK(RaycastShort)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

// Testing every collider, for comparison.
void RaycastEveryCollider(benchmark::State& state) {
    // Same level and rays as RaycastEndless at the same count, so the two differ only in how the
    // nearest hit is found.
    Level level(static_cast<int>(state.range(0)));
    size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        const Ray3& ray = level.rays[next++ % level.rays.size()];
        RaycastHit hit;
        RaycastHit candidate;
        bool found = false;
        for (const Ref<Collider>& collider : level.colliders) {
            if (!collider->Raycast(ray.origin, ray.direction, Mathf::Infinity, candidate)) continue;
            // `found` covers the first hit, when `hit` holds no distance worth comparing. With
            // distances 7, 5 and 9 in turn, `hit` goes to 7, then 5, and stays there; on a tie the
            // earlier collider is kept.
            if (!found || candidate.distance < hit.distance) {
                hit = candidate;
                found = true;
            }
        }
        // Adds one per ray that hit something, however many colliders it crossed, as the indexed
        // casts do.
        hits += found;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(RaycastEveryCollider)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

// One physics step with a tenth of the colliders drifting on bodies, then ten endless rays.
void StepAndRaycast(benchmark::State& state) {
    // With every tenth collider on a body, 10 colliders give one moving ball and 10,000 give a
    // thousand.
    Level level(static_cast<int>(state.range(0)), 10);
    PhysicsWorld& physics = level.world->Physics();
    size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        // Nothing puts the bodies back between iterations, so they keep drifting and the casts
        // meet a slowly changing scene. The step comes first so that the ten casts follow fresh
        // movement.
        physics.Step(0.02f);
        for (int i = 0; i < 10; ++i) {
            const Ray3& ray = level.rays[next++ % level.rays.size()];
            RaycastHit hit;
            hits += physics.Raycast(ray.origin, ray.direction, hit);
        }
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(StepAndRaycast)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

// A cast with nothing moved, and a cast right after one static collider moved (the engine's
// broadphase moves just that one); at 100k colliders the two should cost about the same.
void RaycastStill(benchmark::State& state) { RaycastIndexed(state, 20.0f); }
BENCHMARK(RaycastStill)->Arg(100000);

// Level, rays and cast length match RaycastStill, so the difference between the two times is the
// cost of the move and of whatever the next cast does about it.
void RaycastAfterOneMove(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    PhysicsWorld& physics = level.world->Physics();
    // At 100,000 colliders this is index 50,000, a ball without a body, since this level is built
    // with none moving.
    Transform* moved = level.colliders[level.colliders.size() / 2]->GetTransform();
    const Vector3 home = moved->Position();
    size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        // The offset is taken from the fixed home, not the last position, so the collider stays
        // within 0.06 units of it and the scene does not wander. It runs 0, 0.01 up to 0.06 and
        // back to 0, so from the second iteration on each one is a real change of place. `next` is
        // read here before the line below advances it.
        moved->SetPosition(home + Vector3{0.01f * static_cast<float>(next % 7), 0, 0});
        const Ray3& ray = level.rays[next++ % level.rays.size()];
        RaycastHit hit;
        hits += physics.Raycast(ray.origin, ray.direction, hit, 20.0f);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(RaycastAfterOneMove)->Arg(100000);

// 1,000 unit boxes dropped in a grid onto a ground box, stepped until they rest or settle.
constexpr int kPileSide = 10;
constexpr int kPileLayers = 10;
// Splits the index into a layer and a cell within it, then the cell into column and row. For i =
// 237 the layer is 2 and the cell 37, so column 7 and row 3, giving (3.5, 3.0, -2.5). Unit boxes
// thus start 0.5 apart sideways and 0.2 apart in height, the lowest 0.1 above the ground, and none
// overlap. Both piles use it, so they start alike.
Vector3 PilePlace(int i) {
    const int layer = i / (kPileSide * kPileSide);
    const int cell = i % (kPileSide * kPileSide);
    return {(cell % kPileSide) * 1.5f - 7.0f, 0.6f + layer * 1.2f, (cell / kPileSide) * 1.5f - 7.0f};
}

struct Pile {
    Pile() : world(std::make_unique<World>()) {
        world->MakeCurrent();
        world->SetPlaying(true);
        SceneObject* ground = SceneObject::Create("Ground");
        // Half the ground's height of 1 below zero, which puts its top face at y = 0, the level
        // PilePlace counts from.
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
        for (int i = 0; i < kPileSide * kPileSide * kPileLayers; ++i) {
            SceneObject* object = SceneObject::Create("Crate");
            object->GetTransform().SetPosition(PilePlace(i));
            object->AddComponent<BoxCollider>();
            object->AddComponent<Rigidbody>();
        }
    }
    std::unique_ptr<World> world;
};

// The same scene straight on the engine, configured as our layer configures it.
struct EnginePile {
    EnginePile() {
        dispatcher.setNearCallback(&btCollisionDispatcher::defaultNearCallback);
        // Bullet then refreshes bounding boxes only for active objects, so a sleeping or static
        // one costs nothing here.
        world.setForceUpdateAllAabbs(false);
        world.setGravity({0, -9.81f, 0});
        ground.setCollisionShape(&groundShape);
        // Shape and transform are set before the ground is added, because Bullet computes its
        // bounding box on adding. The ground is put to sleep below, so a later change of transform
        // would not reach the broadphase.
        ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -0.5f, 0}));
        ground.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        ground.forceActivationState(ISLAND_SLEEPING);
        // The mask leaves out the static group, so static objects never form pairs with one
        // another.
        world.addCollisionObject(&ground, btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        for (int i = 0; i < kPileSide * kPileSide * kPileLayers; ++i) {
            // Each crate gets its own compound holding the one shared box. The false argument
            // leaves out the compound's inner bounding tree, which has no use with a single child.
            auto compound = std::make_unique<btCompoundShape>(false);
            compound->addChildShape(btTransform::getIdentity(), &crate);
            btVector3 inertia;
            compound->calculateLocalInertia(1, inertia);
            auto body = std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(1, nullptr, compound.get(), inertia));
            const Vector3 p = PilePlace(i);
            // Placed before being added, so that the body enters the broadphase at its real
            // position and not at the origin.
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z}));
            body->setDamping(0, 0);
            world.addRigidBody(body.get());
            // Bullet's body holds only a raw pointer to its shape, so the compound has to be kept
            // for as long as the body lives.
            shapes.push_back(std::move(compound));
            bodies.push_back(std::move(body));
        }
    }
    // Members are destroyed in reverse order, so the bodies and the ground go before the world.
    // They are taken out first, since the world's own destructor walks the objects it still holds
    // and would touch freed ones.
    ~EnginePile() {
        for (auto& body : bodies) world.removeRigidBody(body.get());
        world.removeCollisionObject(&ground);
    }
    // The order of these five matters: the world keeps pointers to the four before it, so they
    // must be built earlier and destroyed later.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Bullet takes half extents, so this is the 200 by 1 by 200 ground of Pile, and the crate
    // below is a unit box.
    btBoxShape groundShape{{100, 0.5f, 100}};
    btBoxShape crate{{0.5f, 0.5f, 0.5f}};
    btCollisionObject ground;
    std::vector<std::unique_ptr<btCompoundShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
};

// Counts the engine's own allocations too, which go around operator new.
size_t& EngineAllocations() {
    // Counts calls and is never lowered when memory is freed. Readers take the difference between
    // two readings.
    static size_t count = 0;
    return count;
}
void* CountedAlloc(size_t size) {
    ++EngineAllocations();
    return std::malloc(size);
}
void CountedFree(void* p) { std::free(p); }

// Steps of the pile in its first second (falling and landing), measured from a fresh pile each run.
void PileStepOurs(benchmark::State& state) {
    Pile pile;
    PhysicsWorld& physics = pile.world->Physics();
    // These 25 steps cover the first 0.5 seconds of the fall, untimed. The fixed 100 iterations
    // then time the next two simulated seconds, so both piles are measured over the same stretch
    // of motion; a free iteration count would mix in more or less of the resting pile.
    for (int i = 0; i < 25; ++i) physics.Step(0.02f);
    for (auto _ : state) physics.Step(0.02f);
}
BENCHMARK(PileStepOurs)->Iterations(100)->Unit(benchmark::kMicrosecond);

void PileStepEngine(benchmark::State& state) {
    EnginePile pile;
    // With zero substeps Bullet makes one step of exactly the given length and keeps no leftover
    // time, matching one Step call of the layer.
    for (int i = 0; i < 25; ++i) pile.world.stepSimulation(0.02f, 0, 0.02f);
    for (auto _ : state) pile.world.stepSimulation(0.02f, 0, 0.02f);
}
BENCHMARK(PileStepEngine)->Iterations(100)->Unit(benchmark::kMicrosecond);

// Once the pile rests, a step (with its write-back, contacts and a few casts) allocates nothing.
void PileRestingAllocations(benchmark::State& state) {
    // Installed before the pile exists and removed after the inner block has destroyed it, so each
    // block is freed through the same pair of functions that allocated it.
    btAlignedAllocSetCustom(&CountedAlloc, &CountedFree);
    {
        Pile pile;
        PhysicsWorld& physics = pile.world->Physics();
        // Twelve simulated seconds for the pile to come to rest and for buffers to reach their
        // size. The counts are read only after this, which leaves that growth out.
        for (int i = 0; i < 600; ++i) physics.Step(0.02f);
        const size_t ours = platform::testing::AllocationCount();
        const size_t engine = EngineAllocations();
        RaycastHit hit;
        for (auto _ : state) {
            physics.Step(0.02f);
            // The ray starts above the whole pile, whose top layer begins at 0.6 + 9 * 1.2 = 11.4.
            physics.Raycast({0, 20, 0}, Vector3::down, hit);
        }
        state.counters["new_per_step"] = static_cast<double>(platform::testing::AllocationCount() - ours) /
                                         static_cast<double>(state.iterations());
        state.counters["engine_allocs_per_step"] =
            static_cast<double>(EngineAllocations() - engine) / static_cast<double>(state.iterations());
    }
    btAlignedAllocSetCustom(nullptr, nullptr);
}
BENCHMARK(PileRestingAllocations)->Iterations(200)->Unit(benchmark::kMicrosecond);

// ---- a frame of moving trigger spheres

// N bodies, each carrying one trigger sphere of radius 0.5, scattered in a cube whose volume grows
// with N, so each has about the same number of neighbours at every N. Even ones are dynamic with a
// velocity that turns back every kTurn steps; odd ones are kinematic and circle their home, moved
// every step. Enters and exits go to one handler on each object.
constexpr float kTriggerStep = 0.02f;
// Equals 3 seconds. At a horizontal speed of 1.5 a dynamic mover goes about 4.5 units out and then
// back, so the field does not spread as frames pass.
constexpr int kTurn = 150;

// The plan for one body, shared by both fields. Dynamic movers use `home` and `velocity`,
// kinematic ones `home` and `phase`.
struct Mover {
    Vector3 home;
    Vector3 velocity;
    float phase = 0.0f;
    bool kinematic = false;
};

// Draws the same number of values for either kind of mover and starts from a fixed seed, so the
// layer's field and the engine's get identical movers for the same count.
std::vector<Mover> Movers(int count) {
    std::mt19937 random(7);
    // Gives each body 6 cubic units. For 1,000 bodies the cube's side is the cube root of 6,000,
    // about 18.2, so `half` is about 9.1; for 100 it is about 4.2.
    const float half = std::cbrt(static_cast<float>(count) * 6.0f) * 0.5f;
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    std::vector<Mover> movers(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Mover& m = movers[static_cast<size_t>(i)];
        m.home = {uniform(-half, half), uniform(-half, half), uniform(-half, half)};
        m.kinematic = i % 2 == 1;
        const float angle = uniform(0, 2 * Mathf::PI);
        m.velocity = Vector3{std::cos(angle), uniform(-0.3f, 0.3f), std::sin(angle)} * 1.5f;
        m.phase = uniform(0, 2 * Mathf::PI);
    }
    return movers;
}

// Where a kinematic mover stands at step `step`: on a circle of radius 1.5 around its home.
Vector3 CirclePlace(const Mover& m, int step) {
    // Computed from the step number and not added up, so rounding does not build up. The angle
    // grows by 0.024 a step, which moves the body about 0.036 units.
    const float t = m.phase + static_cast<float>(step) * kTriggerStep * 1.2f;
    return m.home + Vector3{std::cos(t) * 1.5f, 0, std::sin(t) * 1.5f};
}

class TriggerCounter : public Cloneable<TriggerCounter>, public IContactHandler {
  public:
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
    int enters = 0;
    int exits = 0;
};

struct TriggerField {
    explicit TriggerField(int count) : world(std::make_unique<World>()), movers(Movers(count)) {
        world->MakeCurrent();
        world->SetPlaying(true);
        // Kept equal to the length Frame passes to the world, so that the frame and the fixed step
        // do not drift apart.
        world->SetFixedDeltaTime(kTriggerStep);
        for (const Mover& m : movers) {
            SceneObject* object = SceneObject::Create("Mover");
            // A kinematic body starts on its circle, not at its home, or the first frame would
            // throw it 1.5 units across its neighbours.
            object->GetTransform().SetPosition(m.kinematic ? CirclePlace(m, 0) : m.home);
            Rigidbody* body = object->AddComponent<Rigidbody>();
            body->SetUseGravity(false);
            if (m.kinematic) {
                body->SetIsKinematic(true);
            } else {
                body->SetVelocity(m.velocity);
            }
            object->AddComponent<SphereCollider>()->SetIsTrigger(true);
            // Counters and bodies are filled in the order of `movers`; Frame relies on bodies[i]
            // belonging to movers[i].
            counters.push_back(object->AddComponent<TriggerCounter>());
            bodies.push_back(body);
        }
    }

    // Gives out the new targets and reversed velocities before stepping, so they act in the same
    // frame. The step number rises first, because the constructor already placed the bodies for
    // step 0.
    void Frame() {
        ++step;
        const bool turn = step % kTurn == 0;
        for (size_t i = 0; i < movers.size(); ++i) {
            const Mover& m = movers[i];
            if (m.kinematic) {
                bodies[i]->MovePosition(CirclePlace(m, step));
            } else if (turn) {
                bodies[i]->SetVelocity(-bodies[i]->Velocity());
            }
        }
        world->Step(kTriggerStep);
    }

    std::unique_ptr<World> world;
    std::vector<Mover> movers;
    std::vector<Rigidbody*> bodies;
    std::vector<TriggerCounter*> counters;
    int step = 0;
};

// The same bodies straight on the engine: one sphere each, no contact response, the pairs read from
// the dispatcher's manifolds, sorted and compared with the last step's, one call per side.
struct EngineTriggerField {
    struct Handler {
        virtual ~Handler() = default;
        // The argument is a body's index and never negative, so this adds one each time while
        // still using it. The call is virtual to cost what a handler interface costs.
        virtual void Enter(int other) { enters += other >= 0; }
        virtual void Exit(int other) { exits += other >= 0; }
        int enters = 0;
        int exits = 0;
    };

    // The pools sized as our layer sizes them.
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        // When a pool runs out Bullet falls back to the heap, which would show up in the
        // allocation counter.
        info.m_defaultMaxPersistentManifoldPoolSize = 8192;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 8192;
        return info;
    }

    explicit EngineTriggerField(int count) : movers(Movers(count)) {
        world.setForceUpdateAllAabbs(false);
        world.setGravity({0, 0, 0});
        handlers.resize(movers.size());
        for (size_t i = 0; i < movers.size(); ++i) {
            const Mover& m = movers[i];
            const bool kinematic = m.kinematic;
            btVector3 inertia(0, 0, 0);
            // Kinematic bodies have mass 0 and keep zero inertia. For the dynamic ones it is 0.4 *
            // 1 * 0.25 = 0.1 on each axis.
            if (!kinematic) sphere.calculateLocalInertia(1, inertia);
            auto body = std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(kinematic ? 0 : 1, nullptr, &sphere, inertia));
            const Vector3 p = kinematic ? CirclePlace(m, 0) : m.home;
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z}));
            body->setDamping(0, 0);
            // Dynamic movers keep a horizontal speed of 1.5, above the linear threshold of 0.8, so
            // they do not fall asleep.
            body->setSleepingThresholds(0.8f, 1.0f);
            int flags = btCollisionObject::CF_NO_CONTACT_RESPONSE;
            if (kinematic) {
                flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
                // Setting a transform does not wake a body, and a sleeping one would no longer
                // have its bounding box refreshed, so a kinematic mover must never be put to
                // sleep.
                body->setActivationState(DISABLE_DEACTIVATION);
            } else {
                body->setLinearVelocity({m.velocity.x, m.velocity.y, m.velocity.z});
            }
            // Replaces all flags, including the static one Bullet gives a body of mass 0, and so
            // has to come before the body is added.
            body->setCollisionFlags(flags);
            // The way back from a manifold to the handler: Frame reads this index from both
            // bodies.
            body->setUserIndex(static_cast<int>(i));
            // Filed as our layer files every body, so kinematic ones meet each other's triggers.
            world.addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
            bodies.push_back(std::move(body));
        }
    }
    ~EngineTriggerField() {
        for (auto& body : bodies) world.removeRigidBody(body.get());
    }

    void Frame() {
        ++step;
        const bool turn = step % kTurn == 0;
        for (size_t i = 0; i < movers.size(); ++i) {
            const Mover& m = movers[i];
            btRigidBody& body = *bodies[i];
            if (m.kinematic) {
                const Vector3 p = CirclePlace(m, step);
                body.setWorldTransform(btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z}));
            } else if (turn) {
                body.setLinearVelocity(-body.getLinearVelocity());
            }
        }
        world.stepSimulation(kTriggerStep, 0, kTriggerStep);
        // Clearing keeps the capacity, and the swap at the end keeps both buffers in use, so the
        // pair lists stop allocating once they have grown.
        current.clear();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            // Bullet makes a manifold as soon as bounding boxes overlap and may hold points that
            // are still apart, so only a contact at distance zero or less counts as touching.
            bool touching = false;
            for (int k = 0; k < manifold.getNumContacts(); ++k)
                touching = touching || manifold.getContactPoint(k).getDistance() <= 0.0f;
            if (!touching) continue;
            const int a = manifold.getBody0()->getUserIndex();
            const int b = manifold.getBody1()->getUserIndex();
            // The smaller index goes first, so bodies reported as 7 and 3 one frame and 3 and 7
            // the next remain the same pair.
            current.push_back({std::min(a, b), std::max(a, b)});
        }
        std::sort(current.begin(), current.end());
        // Walks both sorted lists together. With previous (1,4), (2,5) and current (1,4), (3,6),
        // the first pair is in both and stays silent, (2,5) is passed over and exits, and (3,6)
        // enters. Whatever is left of `previous` after the loop exits too.
        size_t old = 0;
        for (const auto& pair : current) {
            while (old < previous.size() && previous[old] < pair) Part(previous[old++]);
            if (old < previous.size() && previous[old] == pair) {
                ++old;
                continue;
            }
            handlers[static_cast<size_t>(pair.first)].Enter(pair.second);
            handlers[static_cast<size_t>(pair.second)].Enter(pair.first);
        }
        while (old < previous.size()) Part(previous[old++]);
        previous.swap(current);
    }

    void Part(std::pair<int, int> pair) {
        handlers[static_cast<size_t>(pair.first)].Exit(pair.second);
        handlers[static_cast<size_t>(pair.second)].Exit(pair.first);
    }

    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btSphereShape sphere{0.5f};
    std::vector<Mover> movers;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<Handler> handlers;
    std::vector<std::pair<int, int>> previous, current;
    int step = 0;
};

// Sums over all bodies, so a pair that meets counts twice, once for each side. TriggerFrames picks
// the overload by the type of its field.
int Enters(const TriggerField& field) {
    int enters = 0;
    for (const TriggerCounter* counter : field.counters) enters += counter->enters;
    return enters;
}
int Enters(const EngineTriggerField& field) {
    int enters = 0;
    for (const auto& handler : field.handlers) enters += handler.enters;
    return enters;
}

// Runs a field's frames, warm first, and reports the allocations a frame makes, ours and the
// engine's, and the enters heard per frame (the same on both sides).
template <class Field>
void TriggerFrames(benchmark::State& state) {
    // As with the resting pile, the inner block must destroy the field before the default
    // allocator returns.
    btAlignedAllocSetCustom(&CountedAlloc, &CountedFree);
    {
        Field field(static_cast<int>(state.range(0)));
        // Six seconds with two turns, enough for dynamic movers to go out and back, so that
        // buffers have seen the usual crowding before counting starts.
        for (int i = 0; i < 2 * kTurn; ++i) field.Frame();
        const size_t ours = platform::testing::AllocationCount();
        const size_t engine = EngineAllocations();
        const int enters = Enters(field);
        for (auto _ : state) field.Frame();
        const double frames = static_cast<double>(state.iterations());
        state.counters["enters_per_frame"] = static_cast<double>(Enters(field) - enters) / frames;
        state.counters["allocs_per_frame"] =
            static_cast<double>(platform::testing::AllocationCount() - ours + EngineAllocations() - engine) /
            frames;
    }
    btAlignedAllocSetCustom(nullptr, nullptr);
}

void TriggerFrame(benchmark::State& state) { TriggerFrames<TriggerField>(state); }
BENCHMARK(TriggerFrame)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
void TriggerFrameEngine(benchmark::State& state) { TriggerFrames<EngineTriggerField>(state); }
BENCHMARK(TriggerFrameEngine)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
