#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "framework/detection/DetectionRunner.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/detection/hits/DetectionRecords.h"
#include "framework/detection/hits/FrameHitDetection.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace platform;

// 10,000 static colliders over 200 × 200 units, every fifth a trigger zone, and 200 agents of three
// colliders each on kinematic bodies walking through them. With `detectors`, each zone carries a
// trigger detector raising both forms of its events; without, the pass finds no handlers.
struct Crowd {
    Crowd(bool detectors) : world(std::make_unique<World>()) {
        world->MakeCurrent();
        world->SetPlaying(true);
        std::mt19937 random(7);
        auto uniform = [&](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(random);
        };
        for (int i = 0; i < 10000; ++i) {
            SceneObject* object = SceneObject::Create("Prop");
            object->GetTransform().SetPosition({uniform(-100, 100), 0, uniform(-100, 100)});
            auto* box = object->AddComponent<BoxCollider>();
            if (i % 5 == 0) {
                box->SetIsTrigger(true);
                box->SetSize({3, 3, 3});
                if (detectors) {
                    auto* detector = object->AddComponent<varnel::TriggerDetector>();
                    detector->_useArgEvent = true;
                    detector->onTriggerEnter().Add(nullptr, 1, [this](Collider&) { ++heard; });
                    detector->onArgTriggerEnter().Add(nullptr, 2,
                                                      [this](const varnel::TriggerEventArgs&) { ++heard; });
                }
            }
        }
        for (int i = 0; i < 200; ++i) {
            SceneObject* agent = SceneObject::Create("Agent");
            agent->GetTransform().SetPosition({uniform(-100, 100), 0, uniform(-100, 100)});
            agent->AddComponent<Rigidbody>()->SetIsKinematic(true);
            for (int part = 0; part < 3; ++part) {
                SceneObject* limb = SceneObject::Create("Limb", &agent->GetTransform());
                limb->GetTransform().SetLocalPosition({0, part * 0.6f, 0});
                limb->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
            }
            agents.push_back(&agent->GetTransform());
            headings.push_back(Vector3{uniform(-1, 1), 0, uniform(-1, 1)}.Normalized() * 0.1f);
        }
        for (int i = 0; i < 50; ++i) Step();
    }
    void Step() {
        for (size_t i = 0; i < agents.size(); ++i) {
            Transform& agent = *agents[i];
            Vector3 next = agent.Position() + headings[i];
            if (next.x < -100 || next.x > 100 || next.z < -100 || next.z > 100) headings[i] = -headings[i];
            agent.SetPosition(agent.Position() + headings[i]);
        }
        world->Physics().Step(0.02f);
    }

    std::unique_ptr<World> world;
    std::vector<Transform*> agents;
    std::vector<Vector3> headings;
    long heard = 0;
};

// The physics step with the contact pass handing every enter and exit to the zones' detectors.
void BM_ContactPassWithDetectors(benchmark::State& state) {
    Crowd crowd(true);
    for (auto _ : state) crowd.Step();
    state.counters["heard/step"] =
        benchmark::Counter(static_cast<double>(crowd.heard), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ContactPassWithDetectors)->Unit(benchmark::kMicrosecond);

// Floor: the same step and the same pairs, with no handler to reach.
void BM_ContactPassFloorNoHandlers(benchmark::State& state) {
    Crowd crowd(false);
    for (auto _ : state) crowd.Step();
}
BENCHMARK(BM_ContactPassFloorNoHandlers)->Unit(benchmark::kMicrosecond);

// An attack's box sweep in the same crowd, its trail of ten samples laid through the props:
// every update re-tests all ten samples, and every collider found was hit before.
struct Sweep {
    static constexpr int kSamples = 10;
    static constexpr float kSpacing = 0.6f;
    static constexpr Vector3 kHalfExtents{1.0f, 1.0f, 1.0f};

    Sweep() : crowd(false) {
        box.LayerMask._defaultValue = LayerMask(~0);
        box.PerDetectionDistance._defaultValue = 0.5f;
        box.HalfExtents._defaultValue = kHalfExtents;
        box.Initialize();
        box.onMainHit().Add(nullptr, 1, [this](const varnel::DetectionEventArg&) { ++hits; });
        runner.TryStart(box, Sample(0));
        for (int i = 0; i < kSamples; ++i) runner.TryUpdate(Sample(i), Quaternion::identity);
    }
    static Vector3 Sample(int i) { return {static_cast<float>(i) * kSpacing - 3.0f, 0, 0}; }

    Crowd crowd;
    varnel::BoxFrameHitDetection box;
    varnel::DetectionRunner runner;
    long hits = 0;
};

void BM_BoxSweepTenSampleTrail(benchmark::State& state) {
    Sweep sweep;
    if (sweep.box.DetectionTransforms().size() != Sweep::kSamples)
        state.SkipWithError("the trail is not ten samples");
    const Vector3 last = Sweep::Sample(Sweep::kSamples - 1);
    for (auto _ : state) sweep.runner.TryUpdate(last, Quaternion::identity);
    state.counters["found/update"] = static_cast<double>(sweep.box.UniqueHits().size());
}
BENCHMARK(BM_BoxSweepTenSampleTrail)->Unit(benchmark::kMicrosecond);

// Floor: the ten overlap queries of the trail into one buffer, nothing handled.
void BM_BoxSweepFloorTenOverlaps(benchmark::State& state) {
    Sweep sweep;
    std::vector<Collider*> results(varnel::BaseFrameHitDetection::kResultsSize);
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < Sweep::kSamples; ++i)
            found += Physics::OverlapBoxNonAlloc(Sweep::Sample(i), Sweep::kHalfExtents, results);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_BoxSweepFloorTenOverlaps)->Unit(benchmark::kMicrosecond);

}  // namespace
