// One frame of a running level with 100 enemies, beside a plain loop doing the same arithmetic:
// every enemy's course progress along a ten-knot course spline, the player's progress written to
// the level-flow data, one target killed through the agent-killed event (its count and list events
// reach the playing, kill-or-occupy and ending-detection states), and the world's frame step with
// the level-flow machine in play. The list is refilled outside the timing once emptied. The
// "allocations" counter reports heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/states/composites/CompositeStates.h"
#include "game/common/QVMainGroups.h"
#include "game/shell/levelflow/LevelEnding.h"
#include "game/shell/levelflow/LevelEndingDetection.h"
#include "game/shell/levelflow/LevelFlowMachine.h"
#include "game/shell/levelflow/LevelTargets.h"
#include "game/shell/levelflow/QVLevelFlowManifest.h"
#include "game/shell/startup/QVMain.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"
#include "platform/splines/Spline.h"
#include "platform/testing/AllocationCount.h"

namespace {

constexpr int kEnemies = 100;

// The id serves twice: as the asset's name and, through the callback, as its own _id field.
template <class K>
K* Key(const std::string& id) {
    return platform::DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
}

// Ten knots that zigzag between x = 0 and x = 4 while z climbs by 10, from (0, 0, 0) and (4, 0,
// 10) up to (4, 0, 90). The level and its floor both build their course from this list, so a
// change here alters both sides alike.
std::vector<platform::Vector3> Knots() {
    std::vector<platform::Vector3> knots;
    for (int i = 0; i < 10; ++i) knots.push_back({static_cast<float>(i % 2) * 4.0f, 0.0f, 10.0f * i});
    return knots;
}

// Builds one running level. The benchmark library may call the benchmark function several times,
// and each call constructs a new one, hence the static reset before the world is made current.
struct Level {
    Level() {
        platform::StaticReset::ResetAll();
        world.MakeCurrent();
        world.SetPlaying(true);
        // The groups come first because the flow, the player and the enemies below are all tagged
        // with the very key objects stored here.
        auto* groups = platform::SceneObject::Create("Groups")->AddComponent<qv::QVMainGroups>();
        groups->_playerGroup = Key<varnel::GenericKey>("Players");
        groups->_levelTargetEnemyGroup = Key<varnel::GenericKey>("Targets");
        groups->_levelFlowGroup = Key<varnel::GenericKey>("LevelFlow");
        auto* course = platform::SceneObject::Create("Course")->AddComponent<platform::SplineContainer>();
        course->GetSpline().SetKnots(Knots());

        auto* object = platform::SceneObject::Create("LevelFlow");
        // Kept inactive while its components, states and references are put together; it is
        // switched on only after the player and the enemies exist.
        object->SetActive(false);
        flow = object->AddComponent<qv::QVMain>();
        flow->_useDataSets = true;
        flow->_groupTags = {groups->_levelFlowGroup};
        flow->_blackboard = object->AddComponent<varnel::ConfigurableBlackboard>();
        auto* manifest = object->AddComponent<qv::QVLevelFlowManifest>();
        manifest->_levelFlowData._agentKilledEvent =
            platform::DataAsset::Create<varnel::MBEventSignalContainer>("Killed");
        manifest->_levelFlowData._allEnemiesKilledEvent =
            platform::DataAsset::Create<varnel::EventSignalContainer>("All");
        auto* machine = platform::SceneObject::Create("Machine", &object->GetTransform())
                            ->AddComponent<qv::QVLevelFlowPlayingStateMachine>();
        machine->_playingBegin.MonoState = platform::SceneObject::Create("Begin", &object->GetTransform())
                                               ->AddComponent<qv::QVLevelFlowPrepare>();
        // One object carries the multi-state and the three states added to it below, and the
        // machine gets the multi-state alone as its playing state.
        auto* playing = platform::SceneObject::Create("Playing", &object->GetTransform())
                            ->AddComponent<varnel::GameObjectMultiState>();
        auto* play = playing->GetSceneObject()->AddComponent<qv::QVLevelFlowPlaying>();
        play->_spline.Key = Key<varnel::ArclineSplineCVK>("Course");
        play->_spline.Options = varnel::VariableFieldOptions::Direct;
        play->_spline._defaultValue = course;
        playing->GetSceneObject()->AddComponent<qv::QVLevelFlowKillOrOccupyModeState>();
        playing->GetSceneObject()->AddComponent<qv::QVLevelFlowLevelEndingDetectionState>();
        machine->_playing.MonoState = playing;
        machine->_ending.MonoState = platform::SceneObject::Create("Ending", &object->GetTransform())
                                         ->AddComponent<qv::QVLevelFlowEnding>();
        // Ending and ended share a single state object.
        machine->_ended.MonoState = machine->_ending.MonoState;
        flow->_running = machine;
        // Comes after every state slot is filled and before the flow itself is activated and
        // begun.
        machine->Initialize(nullptr);

        auto* player = platform::SceneObject::Create("Player")->AddComponent<qv::QVMain>();
        player->_groupTags = {groups->_playerGroup};
        for (int i = 0; i < kEnemies; ++i) {
            auto* enemy = platform::SceneObject::Create("Enemy")->AddComponent<qv::QVMain>();
            enemy->_groupTags = {groups->_levelTargetEnemyGroup};
            // Enemy i stands at x = i % 7, z = i, so enemy 8 is at (1, 0, 8). The last knot has z
            // = 90, which leaves enemies 91 to 99 beyond the end of the course. The floor repeats
            // this formula and must change with it.
            enemy->GetTransform()->SetPosition({static_cast<float>(i % 7), 0.0f, static_cast<float>(i)});
            enemies.push_back(enemy);
        }
        object->SetActive(true);
        flow->InitializeIfNot();
        flow->BeginIfNot();
        data = &flow->GetDataSet<qv::LevelFlowDataSet>();
        world.Step(1.0f / 60.0f);
    }
    // Puts all the enemies back on the target list and restarts the kill order. Nothing here
    // destroys a killed enemy, so the same hundred objects serve every round.
    void Refill() {
        data->NotPlayerControlledOrKilledLevelTargets().CreateFrom(enemies, false);
        next = 0;
    }

    platform::World world;
    qv::QVMain* flow = nullptr;
    qv::LevelFlowDataSet* data = nullptr;
    std::vector<varnel::IMainBehaviour*> enemies;
    // Index of the enemy to kill in the coming frame; it must be below enemies.size() when a frame
    // starts.
    size_t next = 0;
};

void LevelFrame(benchmark::State& state) {
    Level level;
    size_t allocations = 0;
    float progress = 0.0f;
    // Allocations are summed over stretches between refills. With 250 iterations the stretches are
    // 100, 100 and 50 frames: the first two are added inside the loop, the last one after it.
    size_t before = platform::testing::AllocationCount();
    for (auto _ : state) {
        for (varnel::IMainBehaviour* enemy : level.enemies)
            progress += level.data->CalculateCoursePercentage(enemy->GetTransform()->Position()).first;
        // The sum runs on across frames and is never reset; the factor keeps the written value
        // small.
        level.data->SetPlayerTravelledCoursePercentage(progress * 1e-6f);
        level.data->AgentKilledEvent()->Raise(level.enemies[level.next++]);
        level.world.Step(1.0f / 60.0f);
        // Checked straight after the kill, so the next frame never indexes past the last enemy.
        if (level.next == level.enemies.size()) {
            allocations += platform::testing::AllocationCount() - before;
            state.PauseTiming();
            level.Refill();
            state.ResumeTiming();
            // Sampled again after the refill, so that what the refill allocates stays out of the
            // count.
            before = platform::testing::AllocationCount();
        }
    }
    allocations += platform::testing::AllocationCount() - before;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(progress);
}
BENCHMARK(LevelFrame);

// The floor: the same nearest-point search per enemy over plain vectors, a float write and the
// removal of one entry from a plain list.
void LevelFrameFloor(benchmark::State& state) {
    const platform::Spline course(Knots());
    std::vector<platform::Vector3> positions;
    for (int i = 0; i < kEnemies; ++i)
        positions.push_back({static_cast<float>(i % 7), 0.0f, static_cast<float>(i)});
    // Starts empty, so the first iteration goes through the refill branch, with the clock paused.
    std::vector<int> targets;
    float progress = 0.0f, written = 0.0f;
    for (auto _ : state) {
        for (const platform::Vector3& position : positions) progress += course.NearestParameter(position);
        written = progress * 1e-6f;
        // Must precede the erase, since erasing the first element of an empty vector is undefined.
        if (targets.empty()) {
            state.PauseTiming();
            for (int i = 0; i < kEnemies; ++i) targets.push_back(i);
            state.ResumeTiming();
        }
        // Removing the front shifts all later entries down: 99 moves on a full list, none on the
        // last. The capacity remains, so later refills need no new memory.
        targets.erase(targets.begin());
        benchmark::DoNotOptimize(written);
    }
    benchmark::DoNotOptimize(progress);
}
BENCHMARK(LevelFrameFloor);

}  // namespace
