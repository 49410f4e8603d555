// One frame of a level with 200 resting coin pickups in range of the player and hidden behind a
// wall, so each one checks its range and casts its ray every frame, and the coin holder following
// the player in its late callback; beside the floor: the same world with the same 200 ray casts
// made in a plain loop. The "allocations" counter reports heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include "framework/character/data/CharacterManifests.h"
#include "game/common/QVMainGroups.h"
#include "game/meta/CoinHolderUI.h"
#include "game/meta/CoinPickUp.h"
#include "game/shell/startup/QVMain.h"
#include "platform/core/StaticReset.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/testing/AllocationCount.h"

namespace {

constexpr int kPickups = 200;
constexpr float kFrame = 1.0f / 60.0f;

// Lays the pickups out in ten rows of twenty. The integer division picks the row: for i = 45, i %
// 20 is 5 and i / 20 is 2, giving (5.05, 0, 0.2). The farthest, i = 199, is at (5.19, 0, 0.9),
// about 5.27 from the origin.
platform::Vector3 PickupPosition(int i) {
    return {5.0f + 0.01f * static_cast<float>(i % 20), 0.0f, 0.1f * (i / 20)};
}

// Builds the player, the wall and, on request, the coins. Both benchmarks use it, so their worlds
// differ only in the holder and the pickups.
struct Level {
    explicit Level(bool withCoins) {
        platform::StaticReset::ResetAll();
        world.MakeCurrent();
        world.SetPlaying(true);
        // These numbers must agree with the SetLayer calls below, because the floor builds its ray
        // mask from the names.
        platform::LayerMask::SetLayerName(8, "Obstacle");
        platform::LayerMask::SetLayerName(9, "Player");
        auto* groups = platform::SceneObject::Create("Groups")->AddComponent<qv::QVMainGroups>();
        groups->_playerGroup =
            platform::DataAsset::Create<varnel::GenericKey>("Players", [](auto& k) { k._id = "Players"; });
        auto* object = platform::SceneObject::Create("Player");
        // The object stays inactive while its components are added and filled in, so activation
        // finds the tags, group and movement data already set.
        object->SetActive(false);
        object->SetTag("Player");
        object->SetLayer(9);
        object->AddComponent<platform::SphereCollider>();
        auto* player = object->AddComponent<qv::QVMain>();
        player->_useDataSets = true;
        player->_groupTags = {groups->_playerGroup};
        auto* manifest = object->AddComponent<varnel::RodiMovingObjectManifest>();
        manifest->_movementData.DataSet._moveTransform = &object->GetTransform();
        object->SetActive(true);
        player->InitializeIfNot();
        // The manifest is installed once the main is initialised, and its data already points at
        // the player's transform.
        manifest->InstallManifestData(*player);
        auto* wall = platform::SceneObject::Create("Wall");
        wall->SetLayer(8);
        // Stands at x = 2.5, between the player's side at the origin and the pickups, which start
        // at x = 5.
        wall->GetTransform().SetPosition({2.5f, 0.0f, 0.0f});
        wall->GetTransform().SetLocalScale({0.5f, 10.0f, 10.0f});
        wall->AddComponent<platform::BoxCollider>();
        if (withCoins) {
            auto* holderObject = platform::SceneObject::Create("Holder");
            holderObject->AddComponent<platform::RectTransform>();
            holderObject->AddComponent<platform::CanvasGroup>();
            holderObject->AddComponent<qv::CoinHolderUI>()->OnGameModeStart(false);
            for (int i = 0; i < kPickups; ++i) {
                auto* coin = platform::SceneObject::Create("Coin");
                coin->GetTransform().SetPosition(PickupPosition(i));
                auto* pickup = coin->AddComponent<qv::CoinPickUp>();
                pickup->collectOnEnable = false;
                // Larger than the farthest pickup distance of about 5.27, so the range test passes
                // for all of them and each goes on to its ray.
                pickup->PickupRange = 10.0f;
                pickups.push_back(pickup);
            }
        }
        world.Step(kFrame);
        // The pickups start after a first step of the world, and three more steps follow, so
        // first-frame work falls outside the measured loop.
        for (qv::CoinPickUp* pickup : pickups) pickup->OnGameModeStart(false);
        for (int i = 0; i < 3; ++i) world.Step(kFrame);
    }
    platform::World world;
    std::vector<qv::CoinPickUp*> pickups;
};

// Times the given callable and reports heap allocations per iteration. The count is read right
// before and right after the loop, so building the level isn't included.
template <class F>
void Frames(benchmark::State& state, F&& frame) {
    size_t allocations = 0;
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) frame();
    allocations += platform::testing::AllocationCount() - before;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void CoinPickupsFrame(benchmark::State& state) {
    Level level(true);
    Frames(state, [&] { level.world.Step(kFrame); });
    // Checks after timing that all coins stayed at rest. A collected one would mean the ray had
    // stopped being blocked and the frames had measured different work.
    for (qv::CoinPickUp* pickup : level.pickups)
        if (pickup->IsCollected()) state.SkipWithError("a pickup behind the wall flew");
}
BENCHMARK(CoinPickupsFrame);

// The floor: the same world without the coins, and the same range test and ray cast per pickup.
void CoinPickupsFrameFloor(benchmark::State& state) {
    Level level(false);
    // Must come after the Level is built, since its constructor gives the two layers their names.
    const int mask = platform::LayerMask::GetMask({"Obstacle", "Player"});
    int hits = 0;
    Frames(state, [&] {
        for (int i = 0; i < kPickups; ++i) {
            const platform::Vector3 from = PickupPosition(i);
            const platform::Vector3 towards = platform::Vector3::zero - from;
            platform::RaycastHit hit;
            // The distance test comes first and short-circuits, so a ray is cast only for a pickup
            // in range; with these positions all 200 qualify.
            if (towards.Magnitude() < 10.0f &&
                platform::Physics::Raycast(from, towards.Normalized(), hit, 500.0f, mask))
                ++hits;
        }
        // The world is stepped inside the timed frame here too, so its basic cost appears on both
        // sides of the comparison.
        level.world.Step(kFrame);
    });
    // Using the hit count keeps the compiler from discarding the tally.
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(CoinPickupsFrameFloor);

}  // namespace
