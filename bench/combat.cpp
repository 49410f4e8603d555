// The hit chain of one attack window beside its floor in the same binary: the window's hit state
// reports 50 enemies, and for each hit the applier's handler enters 3 instant float effects and
// hands 1 lingering copy from the scriptable-object pool to the enemy's tracking state, which runs
// it until it finishes and gives it back. The floor does the same arithmetic in a plain loop. The
// "allocations" counter reports heap allocations per iteration once warm.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/animation/execution/AbilityEffectStates.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/combat/EffectAppliers.h"
#include "framework/detection/hits/HitDetectionState.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/mains/actors/Actor.h"
#include "framework/states/StateKeys.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/testing/AllocationCount.h"

namespace {

using namespace varnel;
using EffectList = SignalingList<platform::InterfaceRef<IEffectState>, platform::Ref<EffectState>>;

// Serves as attacker and as enemy. Only the attacker is given a pool, so SOPool returns null for
// an enemy, and GOPool returns null for both.
class Fighter : public platform::Cloneable<Fighter, Actor> {
  public:
    IScriptableObjectPool* SOPool() override { return soPool; }
    IGameObjectPoolKeeper* GOPool() override { return nullptr; }
    GeneralScriptableObjectPool* soPool = nullptr;
};

// The window's hits, reported at once.
class WindowHits : public platform::Cloneable<WindowHits, HitDetectionState> {
  public:
    // Hands out the event owned by this object. The applier gets at it through the state list on
    // the attacker's blackboard, and Open then raises it once per stored hit.
    HitEvent& onHit() override { return _onHit; }
    void Open() {
        for (const DetectionEventArg& hit : hits) _onHit.Raise(hit);
    }
    // Filled once by the AttackWindow constructor and only read by Open, so each call reports the
    // same enemies in the same order.
    std::vector<DetectionEventArg> hits;

  private:
    HitEvent _onHit;
};

// A lingering burn: takes one point and is over.
class Burn : public platform::Cloneable<Burn, EffectState> {
  public:
    // Set when the Burn asset is created. It is a key and not a variable, so the same effect works
    // on whichever actor it is entered on.
    floatCVK* health = nullptr;

  protected:
    // Looks the health up on the blackboard of the actor it entered, writes it, and finishes
    // within the same call. Finish comes last because it ends the effect, after which the tracking
    // state gives the copy back to the pool.
    void OnActorEnter() override {
        IVariable<float>* variable = health->Get(*VariableBlackboard());
        variable->SetValue(variable->Value() - 1.0f);
        Finish();
    }
};

// Makes a key asset of the wanted type whose name and ID are the same text. Users below share the
// returned pointer and do not create the key again.
template <class K>
K* Key(const std::string& id) {
    return platform::DataAsset::Create<K>(id, [&](K& key) { key._id = id; });
}

// The whole hit chain wired together: Open on hits raises the hit event, the applier handles it
// for the attacker, and the effects change the health of the enemy named in the hit.
struct AttackWindow {
    static constexpr int kEnemies = 50;

    AttackWindow() {
        world.MakeCurrent();
        world.SetPlaying(true);
        // This key is used in three places that must agree: the list on each enemy's board, the
        // enemy's tracking state, and the lingering setup that says where the copy is put.
        auto* lingeringKey = Key<SignalingListIEffectStateCVK>("lingering");
        platform::SceneObject* attackerObject = platform::SceneObject::Create("Attacker");
        attacker = attackerObject->AddComponent<Fighter>();
        attacker->SetVariableBlackboard(attackerObject->AddComponent<ConfigurableBlackboard>());
        attacker->soPool = attackerObject->AddComponent<GeneralScriptableObjectPool>();
        attacker->InitializeIfNot();
        hits = platform::SceneObject::Create("Hits")->AddComponent<WindowHits>();
        for (int i = 0; i < kEnemies; ++i) {
            platform::SceneObject* object = platform::SceneObject::Create("Enemy");
            auto* collider = object->AddComponent<platform::BoxCollider>();
            auto* enemy = object->AddComponent<Fighter>();
            auto* board = object->AddComponent<ConfigurableBlackboard>();
            enemy->SetVariableBlackboard(board);
            // The key is shared but the variable is created anew for each enemy, so damage to one
            // leaves the others at their own value.
            board->InsertVariable(*health, health->CreateVariable(1000.0f));
            // A fresh list for each enemy. Sharing one would let every tracking state see the
            // copies meant for the other enemies.
            board->InsertVariable(*lingeringKey,
                                  lingeringKey->CreateVariable(std::make_shared<EffectList>(false)));
            enemy->InitializeIfNot();
            auto* tracker = object->AddComponent<EffectFinishTrackingState>();
            tracker->_signalingIEffectStateList.Key = lingeringKey;
            tracker->CheckoutEnter(enemy);
            DetectionEventArg hit;
            // The owner makes this enemy the target of the hit, and so decides whose health the
            // instant effects change.
            hit.ColliderOwner = enemy;
            hit.Collider = collider;
            // Spreads the hit points along z from 0 to 49, so no two hits are alike.
            hit.HitFrameInfo.HitPoint = {0, 1, static_cast<float>(i)};
            hits->hits.push_back(hit);
            enemies.push_back(enemy);
        }
        auto* stateList = Key<ListHitDetectionStateCVK>("hitStates");
        // The list holds a reference to the one hit state and goes on the attacker's board,
        // because the applier is entered with the attacker and looks the list up by key. It has to
        // be in place before that entry.
        attacker->VariableBlackboard().InsertVariable(
            *stateList,
            stateList->CreateVariable(std::make_shared<std::vector<platform::Ref<HitDetectionState>>>(
                std::vector<platform::Ref<HitDetectionState>>{hits})));
        applier =
            platform::SceneObject::Create("Applier")->AddComponent<ApplyEffectsOnDetectorListHitState>();
        applier->_stateList.Key = stateList;
        EffectApplyHandler& handler = applier->_effectApplyHandler;
        // Three effect assets shared by all fifty hits. Each subtracts 15, which gives 45 per hit.
        for (const char* name : {"Cut", "Bruise", "Shock"}) {
            auto* effect = platform::DataAsset::Create<InstantFloatEffectState>(name, [&](auto& e) {
                e._modifiedFloat.Key = health;
                // Target directs the change at the enemy that was hit; the attacker's board has no
                // health variable at all.
                e._modifiedFloat._byType = EffectRelationVariableField<floatCVK, float>::MainType::Target;
                // Takes the amount from the constant below, so no variable has to be bound for it.
                e._modifierFloat._useDefault = true;
                e._modifierFloat._defaultValue = 15.0f;
                e.Type = FloatOperationType::Subtract;
            });
            EffectStateField field;
            field.AssetEffectState = effect;
            handler._instantEffects.push_back(field);
        }
        LingeringEffectSetup lingering;
        lingering.EffectState.AssetEffectState =
            platform::DataAsset::Create<Burn>("Burn", [&](Burn& burn) { burn.health = health; });
        lingering.LingerMode = LingerMode::Target;
        lingering._lingeringListIEffects = lingeringKey;
        handler._lingeringEffects.push_back(lingering);
        // Entered last, once the state list is on the board and the handler has its three instant
        // effects and one lingering effect.
        applier->CheckoutEnter(attacker);
    }

    float Health(int enemy) { return health->Get(enemies[enemy]->VariableBlackboard())->Value(); }

    // Declared first and so destroyed last, after the plain pointers below have stopped being
    // used.
    platform::World world;
    // Created by its member initialiser, which runs before the constructor body; the body relies
    // on it for the enemies' boards, the instant effects and the burn.
    floatCVK* health = Key<floatCVK>("health");
    Fighter* attacker = nullptr;
    WindowHits* hits = nullptr;
    ApplyEffectsOnDetectorListHitState* applier = nullptr;
    std::vector<Fighter*> enemies;
};

// The caller must read before after its warm-up and call this straight after the timed loop, as
// everything allocated in between is charged to the iterations.
void ReportAllocations(benchmark::State& state, size_t before) {
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(platform::testing::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
}

// One window: 50 hits, each with 3 instant effects and 1 lingering copy run to its end.
void AttackWindowHits50(benchmark::State& state) {
    AttackWindow attack;
    attack.hits->Open();
    // One window takes 3 x 15 + 1 = 46 from 1000 and leaves 954. These are whole numbers a float
    // holds exactly, so comparing for equality is sound. The first and last enemy stand for the
    // rest, and the check directly after Open relies on the chain finishing within that call.
    if (attack.Health(0) != 954.0f || attack.Health(AttackWindow::kEnemies - 1) != 954.0f)
        state.SkipWithError("the window did not apply 3 x 15 + 1 to each enemy");
    // With the checked window above, four windows have run before counting starts, so the pool and
    // the lists have already been through their first use.
    for (int warm = 0; warm < 3; ++warm) attack.hits->Open();
    const size_t before = platform::testing::AllocationCount();
    for (auto _ : state) attack.hits->Open();
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * AttackWindow::kEnemies);
}
BENCHMARK(AttackWindowHits50);

// The floor: the same subtractions for 50 values in a plain loop.
void AttackWindowFloor(benchmark::State& state) {
    std::vector<float> healths(AttackWindow::kEnemies, 1e9f);
    for (auto _ : state) {
        for (float& health : healths) {
            // Makes the compiler treat the value as unknown, so it cannot work out the results
            // ahead of the loop.
            benchmark::DoNotOptimize(health);
            for (int effect = 0; effect < 3; ++effect) health -= 15.0f;
            health -= 1.0f;
        }
        // Forces the new healths to be written to memory in each iteration, where they could
        // otherwise stay in registers or be merged.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * AttackWindow::kEnemies);
}
BENCHMARK(AttackWindowFloor);

}  // namespace
