// Cost of one frame of the occupiable props: 20 cannons idle in their machines and one vacuum
// cleaner pulling 50 enemies standing in its cone, beside a plain loop doing the same distance and
// cone tests on plain data. The "allocations" counter reports heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/states/StateComponents.h"
#include "game/abilities/props/Cannon.h"
#include "game/abilities/props/Vacuum.h"
#include "game/agents/CharacterDataSet.h"
#include "game/agents/QVAnimPlayPivotOffsetKeeper.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "game/shell/startup/QVMain.h"
#include "platform/animation/Animator.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Template.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/AllocationCount.h"

namespace {

constexpr int kIdleProps = 20;
constexpr int kEnemies = 50;

// Gives an enemy the data sets the vacuum works on. Health goes in as a dictionary element named
// "Health", and the mechanic's _health must use the same install type and key to find it.
class VictimManifest : public platform::Cloneable<VictimManifest, varnel::MBDataSetManifest> {
  public:
    void OnInstallManifestData(varnel::IMainBehaviour& main) override {
        InstallData(main, character);
        InstallData(main, disable);
        InstallDictionaryDataElement(main, "Health", health);
    }
    qv::CharacterDataSet character;
    varnel::RodiDisableReceiverDataSet disable;
    varnel::RodiNumericAttributeDataSet health{50.0f, 50.0f, -200.0f};
};

// The scene calls this separately for each use of a name, so what ties an enemy's tag to the
// mechanic's allowed tag is the equal id, not one pointer passed around.
varnel::GenericKey* Key(const std::string& id) {
    return platform::DataAsset::Create<varnel::GenericKey>(id, [&](varnel::GenericKey& k) { k.SetID(id); });
}

// Returns the main on an object that is still inactive. The caller adds its manifest and other
// components first, then activates the object, then calls InitializeIfNot; a manifest added later
// would miss that initialization.
qv::QVMain* NewMain(const std::string& name, platform::Vector3 at) {
    platform::SceneObject* object = platform::SceneObject::Create(name);
    object->GetTransform().SetPosition(at);
    object->SetActive(false);
    auto* main = object->AddComponent<qv::QVMain>();
    main->_useDataSets = true;
    main->_blackboard = object->AddComponent<varnel::ConfigurableBlackboard>();
    main->_running = object->AddComponent<varnel::EmptyState>();
    return main;
}

// Puts each state on an object of its own, so states are wired to their owner only through the
// fields and CheckoutEnter calls below.
template <class T>
T* State() {
    return platform::SceneObject::Create("State")->AddComponent<T>();
}

struct PropsScene {
    PropsScene() {
        platform::StaticReset::ResetAll();
        world->MakeCurrent();
        world->SetPlaying(true);
        for (int i = 0; i < kIdleProps; ++i) {
            qv::QVMain* cannon = NewMain("Cannon", {static_cast<float>(i) * 3.0f, 0, -20});
            cannon->GetSceneObject()->AddComponent<qv::CannonManifest>();
            cannon->GetSceneObject()->SetActive(true);
            cannon->InitializeIfNot();
            auto* machine = State<qv::OccupiableStateMachine>();
            // With manual update set, the machine is driven by the Evaluate call in Frame.
            machine->_isManualUpdate = true;
            // Both states are assigned before Initialize, and the machine enters the cannon only
            // after that. Nothing in the scene occupies a cannon, so the machines stay on the idle
            // path.
            machine->_notOccupied.MonoState = State<qv::CannonNotOccupiedState>();
            machine->_occupied.MonoState = State<qv::CannonOccupiedState>();
            machine->Initialize(nullptr);
            machine->CheckoutEnter(cannon);
            machines.push_back(machine);
        }
        platform::SceneObject* zone = platform::SceneObject::Create("Zone");
        // A radius of 40 around the origin encloses the whole crowd: the farthest enemies stand at
        // (±9, 0, 18), about 20.1 units away.
        zone->AddComponent<platform::SphereCollider>()->SetRadius(40.0f);
        trigger = zone->AddComponent<varnel::TriggerDetector>();
        cleaner = NewMain("Cleaner", {});
        auto* manifest = cleaner->GetSceneObject()->AddComponent<qv::QVVacuumCleanerManifest>();
        manifest->_vacuumData.DataSet._trigger = trigger;
        // The nearest enemies stand at (±1, 0, 10), about 10.05 units away, well outside both
        // distances. No enemy is swallowed, and all fifty stay in the reversible part of the pull.
        manifest->_vacuumData.DataSet._completeVacuumDistance = 1.0f;
        manifest->_vacuumData.DataSet._irreversibleDistance = 2.0f;
        // The cone reaches 60 degrees to each side. The widest enemies, at (±9, 0, 10), are about
        // 42 degrees off the axis, so all fifty lie inside it.
        manifest->_vacuumData.DataSet._vacuumAngle = 120.0f;
        manifest->_vacuumData.DataSet._reversibleForceRange = {0.001f, 0.002f};
        manifest->_vacuumCleanerEffectData.DataSet._vacuumFillingRenderer =
            platform::SceneObject::Create("Bag")->AddComponent<platform::SkinnedMeshRenderer>();
        cleaner->GetSceneObject()->SetActive(true);
        cleaner->InitializeIfNot();
        cleaner->BeginIfNot();
        mechanic = State<qv::QVVacuumMechanicState>();
        mechanic->_disablePrefab = platform::Template::Create("Sucked");
        mechanic->_disappearCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
        mechanic->_health._installType = varnel::DataSetInstallType::Dictionary;
        mechanic->_health._dictionaryKey = Key("Health");
        mechanic->_allowedIfAnyExistTags = {Key("Enemy")};
        // The mechanic is fully configured before it enters the cleaner. The trigger holds no
        // enemies yet at this point; they are reported to it one by one below.
        mechanic->CheckoutEnter(cleaner);
        for (int i = 0; i < kEnemies; ++i) {
            // Ten columns by five rows, two units apart: enemy 0 stands at (-9, 0, 10) and enemy
            // 49 at (9, 0, 18).
            const platform::Vector3 at(static_cast<float>(i % 10) * 2.0f - 9.0f, 0.0f,
                                       10.0f + static_cast<float>(i / 10) * 2.0f);
            qv::QVMain* enemy = NewMain("Enemy", at);
            enemy->_tagList.push_back(Key("Enemy"));
            auto* collider = enemy->GetSceneObject()->AddComponent<platform::SphereCollider>();
            auto* victim = enemy->GetSceneObject()->AddComponent<VictimManifest>();
            enemy->GetSceneObject()->SetActive(true);
            enemy->InitializeIfNot();
            platform::SceneObject* model = platform::SceneObject::Create("Model");
            platform::SceneObject* hips = platform::SceneObject::Create("Hips");
            // The hips are created without a parent, so they do not follow the enemy's object and
            // need its position set by hand.
            hips->GetTransform().SetPosition(at);
            auto* body = hips->AddComponent<platform::Rigidbody>();
            body->SetUseGravity(false);
            auto* animator = model->AddComponent<platform::Animator>();
            animator->SetBoneTransform(platform::HumanBodyBones::Hips, &hips->GetTransform());
            auto* humanoid = model->AddComponent<qv::QVHumanoidCharacter>();
            // The hips' body is the humanoid's only rigidbody, so each victim has one body to be
            // pulled.
            humanoid->_rigidbodies = {body};
            humanoid->_animator = animator;
            model->AddComponent<qv::QVAnimPlayPivotOffsetKeeper>();
            victim->character.SetCharacterInstance(model);
            // Without a physics step no contact would be found, so the enemy's entry into the zone
            // is reported directly.
            trigger->OnTriggerEnter(*collider);
        }
    }
    ~PropsScene() {
        // The world is destroyed here, ahead of the static reset. Left to the member's own
        // destruction it would go after this body, and its objects would be torn down with the
        // statics already cleared.
        world.reset();
        platform::StaticReset::ResetAll();
    }
    // One frame of the props: the idle machines evaluate, the cleaner pulls.
    void Frame() {
        for (qv::OccupiableStateMachine* machine : machines) machine->Evaluate();
        // No physics step runs, so the pulls stay pending in the bodies and the enemies keep their
        // places: every frame measures the same cone and distances.
        cleaner->Update();
    }

    std::unique_ptr<platform::World> world = std::make_unique<platform::World>();
    std::vector<qv::OccupiableStateMachine*> machines;
    varnel::TriggerDetector* trigger = nullptr;
    qv::QVMain* cleaner = nullptr;
    qv::QVVacuumMechanicState* mechanic = nullptr;
};

void PropsIdleAndOneVacuumPulling(benchmark::State& state) {
    PropsScene scene;
    // These frames let storage that is kept between frames reach its size, so the counter shows
    // the steady state.
    for (int i = 0; i < 60; ++i) scene.Frame();
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) scene.Frame();
    // The difference is taken before state.counters is touched, because adding a counter can
    // allocate too.
    const size_t allocations = platform::testing::AllocationCount() - before;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * (kIdleProps + kEnemies));
}
BENCHMARK(PropsIdleAndOneVacuumPulling)->Unit(benchmark::kMicrosecond);

// The floor: per prop a flag test, per enemy the cone angle, the distance, the pull and the cap.
void PlainLoopFloor(benchmark::State& state) {
    struct Plain {
        float x, z, vx = 0.0f, vz = 0.0f;
    };
    std::vector<Plain> enemies;
    // The same grid as in PropsScene, with the cleaner at the origin facing along z.
    for (int i = 0; i < kEnemies; ++i)
        enemies.push_back(
            {static_cast<float>(i % 10) * 2.0f - 9.0f, 10.0f + static_cast<float>(i / 10) * 2.0f});
    std::vector<bool> occupied(kIdleProps, false);
    const float halfCone = std::cos(60.0f * 3.14159265f / 180.0f);
    int pulled = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < occupied.size(); ++i) benchmark::DoNotOptimize(occupied[i]);
        for (Plain& e : enemies) {
            const float d = std::sqrt(e.x * e.x + e.z * e.z);
            // z / d is the cosine of the angle off the axis, so it can be compared with cos 60 =
            // 0.5 without an arccosine. The widest enemy gives 10 / 13.45 = 0.74, so none is
            // skipped. The origin would divide by zero, but no enemy stands there.
            if (e.z / d < halfCone) continue;
            // The pull grows linearly from 0.001 at distance 2 to 0.002 at the zone's edge, 40. At
            // 10.05 units it is 0.001 + 0.001 * 8.05 / 38, about 0.0012.
            const float force = 0.001f + 0.001f * (d - 2.0f) / 38.0f;
            e.vx -= force * e.x / d;
            e.vz -= force * e.z / d;
            const float speed = std::sqrt(e.vx * e.vx + e.vz * e.vz);
            // A single pull from rest stays far below this cap, so the loop pays for the root and
            // the comparison but not for the scaling.
            if (speed > 10.0f) {
                e.vx *= 10.0f / speed;
                e.vz *= 10.0f / speed;
            }
            ++pulled;
            // Clearing the velocity makes every iteration start from rest. Otherwise the pulls
            // would add up and the cap would in time come into play.
            e.vx = e.vz = 0.0f;
        }
        benchmark::DoNotOptimize(pulled);
    }
    state.SetItemsProcessed(state.iterations() * (kIdleProps + kEnemies));
}
BENCHMARK(PlainLoopFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
