// Cost of a frame of a hundred pooled projectiles in flight: their per-frame and physics-step
// passes, their trigger contacts with a row of targets and their return to the pool and relaunch
// when their flight time runs out, beside a plain loop doing the same bookkeeping on plain records.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/VariableBlackboard.h"
#include "framework/combat/projectiles/SimpleProjectileActor.h"
#include "framework/detection/TagContainer.h"
#include "framework/detection/contacts/GameObjectEvents.h"
#include "framework/detection/contacts/TriggerDetectorList.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/keys/MainKeys.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/AllocationCount.h"

namespace {

// The lane count and the fleet size are the same number, so lane indices double as indices into
// the per-lane vectors.
constexpr int kInFlight = 100;
constexpr float kFrame = 1.0f / 60.0f;
// At 1/60 s a frame, a flight lasts about 30 frames, so about 100 / 30 = 3.3 projectiles end per
// frame on average.
constexpr float kFlightTime = 0.5f;
constexpr float kSpeed = 20.0f;
// A flight covers 20 * 0.5 = 10 units, so a target at 5 is met about halfway and the second half
// runs with the hit already counted.
constexpr float kTargetZ = 5.0f;

// Both pool queries answer null. Copies are drawn from the Range's keeper directly, in Launch.
class Projectile : public platform::Cloneable<Projectile, varnel::SimpleProjectileActor> {
  public:
    varnel::IScriptableObjectPool* SOPool() override { return nullptr; }
    varnel::IGameObjectPoolKeeper* GOPool() override { return nullptr; }
};

class Target : public platform::Cloneable<Target, varnel::Actor> {
  public:
    varnel::IScriptableObjectPool* SOPool() override { return nullptr; }
    varnel::IGameObjectPoolKeeper* GOPool() override { return nullptr; }
};

// Lane 0 lies at x = 0 and lane 99 at x = 198. Flights run along z, so a projectile keeps the x of
// its own target.
float LaneX(int lane) { return static_cast<float>(lane) * 2.0f; }

// A hundred lanes, each with a target across it; a projectile per lane flies through its target and
// goes back to the pool when its flight time is over, and is launched again at once.
struct Range {
    Range() {
        // Statics are cleared before this world is made current, so state left by a benchmark run
        // earlier in the same process does not carry over.
        platform::StaticReset::ResetAll();
        world.MakeCurrent();
        world.SetPlaying(true);
        keeper =
            platform::SceneObject::Create("Keeper")->AddComponent<varnel::PMDefaultHandledGameObjectPool>();
        // The factory is set before the first Retrieve, which happens when the lanes are launched
        // at the end of this constructor.
        keeper->DefaultFactory = std::make_shared<varnel::DefaultGameObjectPoolFactory>();
        launcherKey =
            platform::DataAsset::Create<varnel::ActorCVK>("Launcher", [](auto& k) { k._id = "Launcher"; });
        // The launcher is only the actor written to each projectile's blackboard. It gets no
        // collider here, unlike the targets.
        launcher = platform::SceneObject::Create("Launcher")->AddComponent<Target>();

        // The projectile is assembled once on the template's root, and Launch passes that root to
        // the pool. Anything set here is therefore shared setup, while position and launcher are
        // given per launch.
        made = platform::Template::Create("Bolt");
        platform::SceneObject* root = made->Root();
        auto* board = root->AddComponent<varnel::VariableBlackboard>();
        auto* member = root->AddComponent<varnel::GOPoolMember>();
        auto* body = root->AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        root->AddComponent<platform::SphereCollider>()->SetIsTrigger(true);
        auto* detector = root->AddComponent<varnel::TriggerDetector>();
        auto* list = root->AddComponent<varnel::TriggerDetectorList>();
        // The list and the projectile are both pointed at the same detector, so they work from one
        // source of trigger contacts.
        list->_triggerDetector = detector;
        auto* projectile = root->AddComponent<Projectile>();
        projectile->SetVariableBlackboard(board);
        projectile->SetMovementTransform(&root->GetTransform());
        projectile->_poolMember = member;
        projectile->_rigidbody = body;
        projectile->_anyTriggerDetector = detector;
        projectile->_triggerDetectorList = list;
        projectile->_launcherActorCVK = launcherKey;
        // This must match the tag put in each target's TagContainer below. With a different tag
        // the bolts would fly through targets that do not meet their requirement.
        projectile->_requiredTags = {"Enemy"};
        projectile->_baseMoveSpeed = kSpeed;
        projectile->_maxTimeTraveled = kFlightTime;
        // The distance and hit limits are set far beyond what a flight can reach (10 units, one
        // target in the lane), which leaves the flight time as the limit that ends it.
        projectile->_maxDistanceTraveled = 1e9f;
        projectile->_maxActorHitTraveled = projectile->_maxAnyHitTraveled = 1000000;

        for (int lane = 0; lane < kInFlight; ++lane) {
            platform::SceneObject* target = platform::SceneObject::Create("Target" + std::to_string(lane));
            target->GetTransform().SetPosition({LaneX(lane), 0, kTargetZ});
            target->AddComponent<platform::BoxCollider>();
            target->AddComponent<varnel::TagContainer>()->_tagList = {"Enemy"};
            target->AddComponent<varnel::GameObjectEvents>();
            target->AddComponent<Target>();
        }
        // Lanes start as null because Frame already runs while later lanes are still waiting for
        // their first launch. It skips those entries.
        flying.resize(kInFlight, nullptr);
        // Launched a few per frame, so returns and launches spread over the frames of a flight.
        for (int lane = 0; lane < kInFlight; ++lane) {
            Launch(lane);
            // A frame runs after lanes 3, 7, 11 and so on up to 99, which makes 25 frames or about
            // 0.42 s. That is shorter than a flight, so the first bolts are still in the air when
            // the last is launched.
            if (lane % 4 == 3) Frame();
        }
    }
    // Takes a copy from the pool, places it at the lane's start, gives it its launcher and starts
    // it. The lane's old pointer is overwritten without a check, so call this only for a lane that
    // is empty or whose projectile has stopped running.
    void Launch(int lane) {
        platform::SceneObject* copy = keeper->Retrieve(made->Root());
        copy->GetTransform().SetPosition({LaneX(lane), 0, 0});
        auto* projectile = copy->GetComponent<Projectile>();
        varnel::IVariableBlackboard& board = projectile->VariableBlackboard();
        // The variable is created only when the board lacks the key, so a reused copy that still
        // holds it skips this work. The entry is in place before the projectile is initialized and
        // begun, since _launcherActorCVK refers to it.
        if (!board.HasKey(*launcherKey, true))
            board.ReplaceOrCreateAdd(*launcherKey,
                                     launcherKey->CreateVariable(platform::Ref<varnel::Actor>(launcher)));
        projectile->InitializeIfNot();
        projectile->BeginIfNot();
        flying[static_cast<size_t>(lane)] = projectile;
    }
    // Steps the world, then polls every lane and relaunches the finished ones, so a projectile
    // that stops during the step is replaced within the same frame.
    void Frame() {
        world.Step(kFrame);
        // Counting starts after the step, so launchAllocations holds the cost of relaunching
        // alone. Allocations made by the step show up only in the benchmark's overall count.
        const size_t before = platform::testing::AllocationCount();
        for (int lane = 0; lane < kInFlight; ++lane)
            if (flying[static_cast<size_t>(lane)] && !flying[static_cast<size_t>(lane)]->IsRunning()) {
                ++returns;
                Launch(lane);
            }
        launchAllocations += platform::testing::AllocationCount() - before;
    }

    // Declared first, so the world is built before the other members and destroyed after them. The
    // raw pointers below are not deleted by Range.
    platform::World world;
    varnel::PMDefaultHandledGameObjectPool* keeper = nullptr;
    varnel::ActorCVK* launcherKey = nullptr;
    Target* launcher = nullptr;
    platform::Template* made = nullptr;
    std::vector<Projectile*> flying;
    // Both totals run from construction on and include the warm-up, so a reader must take a
    // difference between two moments.
    int64_t returns = 0;
    size_t launchAllocations = 0;
};

void HundredProjectilesInFlight(benchmark::State& state) {
    Range range;
    // Two seconds of frames, about four flights per lane, let the pool and other reused storage
    // grow before anything is measured.
    for (int i = 0; i < 120; ++i) range.Frame();
    // Every lane was launched in the constructor, so no pointer is null here. The sum is a
    // snapshot of hits by the projectiles now in the air, showing that contacts register; it is
    // not a rate.
    int hits = 0;
    for (Projectile* projectile : range.flying) hits += projectile->CurrentActorHitCount();
    const int64_t returnsBefore = range.returns;
    const size_t launchesBefore = range.launchAllocations;
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) range.Frame();
    // This covers the step and the relaunches together. Subtracting launch_allocations_per_frame
    // leaves the share of the step.
    state.counters["allocations_per_frame"] =
        static_cast<double>(platform::testing::AllocationCount() - before) /
        static_cast<double>(state.iterations());
    state.counters["returns_per_frame"] =
        static_cast<double>(range.returns - returnsBefore) / static_cast<double>(state.iterations());
    state.counters["launch_allocations_per_frame"] =
        static_cast<double>(range.launchAllocations - launchesBefore) /
        static_cast<double>(state.iterations());
    state.counters["actors_hit_in_flight"] = hits;
    state.SetItemsProcessed(state.iterations() * kInFlight);
}
BENCHMARK(HundredProjectilesInFlight);

// The engine's share: the same bodies and targets stepped by the physics world alone, each body
// put back at its lane's start when its flight time is over.
void HundredBodiesInFlightPhysicsOnly(benchmark::State& state) {
    platform::StaticReset::ResetAll();
    platform::World world;
    world.MakeCurrent();
    world.SetPlaying(true);
    std::vector<platform::Rigidbody*> bodies;
    // All clocks start at zero, so all hundred bodies go back in the same frame, about every 30th,
    // where the pooled version spreads its returns out.
    std::vector<float> times(kInFlight, 0.0f);
    for (int lane = 0; lane < kInFlight; ++lane) {
        platform::SceneObject* target = platform::SceneObject::Create("Target" + std::to_string(lane));
        target->GetTransform().SetPosition({LaneX(lane), 0, kTargetZ});
        target->AddComponent<platform::BoxCollider>();
        platform::SceneObject* bolt = platform::SceneObject::Create("Bolt" + std::to_string(lane));
        bolt->GetTransform().SetPosition({LaneX(lane), 0, 0});
        auto* body = bolt->AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        bolt->AddComponent<platform::SphereCollider>()->SetIsTrigger(true);
        bodies.push_back(body);
    }
    auto frame = [&] {
        world.Step(kFrame);
        for (int lane = 0; lane < kInFlight; ++lane) {
            float& time = times[static_cast<size_t>(lane)];
            platform::Rigidbody* body = bodies[static_cast<size_t>(lane)];
            time += kFrame;
            // The clock restarts at zero and drops any excess, so each flight lasts a whole number
            // of frames.
            if (time >= kFlightTime) {
                time = 0.0f;
                body->GetSceneObject()->GetTransform().SetPosition({LaneX(lane), 0, 0});
            }
            // The velocity is set again every frame, after the step, so a body just put back moves
            // at full speed from the next step on.
            body->SetVelocity({0, 0, kSpeed});
        }
    };
    for (int i = 0; i < 120; ++i) frame();
    for (auto _ : state) frame();
    state.SetItemsProcessed(state.iterations() * kInFlight);
}
BENCHMARK(HundredBodiesInFlightPhysicsOnly);

// The floor: the same flights on plain records: straight moves at the physics step, the time and
// distance sums, the crossing of the target and the relaunch.
struct PlainProjectile {
    float x = 0.0f, z = 0.0f;
    float time = 0.0f, distance = 0.0f, previousZ = 0.0f;
    int hits = 0;
};

void HundredProjectilesInFlightFloor(benchmark::State& state) {
    std::vector<PlainProjectile> flights(kInFlight);
    for (int lane = 0; lane < kInFlight; ++lane) flights[static_cast<size_t>(lane)].x = LaneX(lane);
    float accumulator = 0.0f;
    int64_t returns = 0;
    for (auto _ : state) {
        accumulator += kFrame;
        // Frames of 1/60 s feed steps of 0.02 s, so six frames (0.1 s) give about five steps and
        // roughly one frame in six moves nothing.
        while (accumulator >= 0.02f) {
            accumulator -= 0.02f;
            for (PlainProjectile& p : flights) {
                const float z = p.z + kSpeed * 0.02f;
                // Testing both sides of the move counts a crossing once. With 0.4 units a step,
                // the move from 4.8 to 5.2 counts, and the next one starts beyond the target and
                // does not.
                if (p.z < kTargetZ && z >= kTargetZ) ++p.hits;
                p.z = z;
            }
        }
        for (PlainProjectile& p : flights) {
            p.time += kFrame;
            // The distance is taken from the change in z since the last frame, so a frame without
            // a physics step adds zero.
            p.distance += p.z - p.previousZ;
            p.previousZ = p.z;
            if (p.time >= kFlightTime) {
                // The values follow the order x, z, time, distance, previousZ, hits, so the lane
                // and the hit total survive. previousZ must be cleared along with z, or the next
                // frame would add about -10 to the distance.
                p = PlainProjectile{p.x, 0.0f, 0.0f, 0.0f, 0.0f, p.hits};
                ++returns;
            }
        }
        // The pair makes the compiler treat the records as read, so the writes of each iteration
        // cannot be dropped as unused.
        benchmark::DoNotOptimize(flights.data());
        benchmark::ClobberMemory();
    }
    state.counters["returns_per_frame"] =
        static_cast<double>(returns) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kInFlight);
}
BENCHMARK(HundredProjectilesInFlightFloor);

}  // namespace
