/*
 * Spawns actors at a list of points in timed waves, up to a maximum of active ones. Entry resolves
 * the variables, draws the wait and may spawn at once; each update then adds frame time and starts
 * a wave when the wait is over. A wave takes objects from the main's pool, places them, runs the
 * spawn operations on them and lists them as active. Wait, elapsed time and active list live in
 * variable fields, so the state reads them afresh at each use.
 */
#include "framework/combat/SpawnActorState.h"

#include <algorithm>

#include "framework/foundation/engine/VTransformExtension.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/mains/actors/Actor.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"

namespace varnel {

namespace {
constexpr const char* kNoSpawnables = "SpawnActorState has no spawnables to spawn";
}

void SpawnActorState::Initialize(IScriptableObjectPool* pool) {
    if (_isInitialized) return;
    // Set before the loop, so a call that comes back here while operations initialise returns at
    // once.
    _isInitialized = true;
    // Only operations that need initialising and have not had it receive the pool; empty slots
    // fail the cast and are passed over.
    for (const platform::Ref<MonoStateComponent>& operation : _spawnOperations)
        if (auto* sub = dynamic_cast<IInitializedSubState*>(operation.Get()); sub && !sub->IsInitialized())
            sub->Initialize(pool);
}

void SpawnActorState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    _spawnables.Get(blackboard);
    _spawnTransforms.Get(blackboard);
    _activeActors.Get(blackboard);
    _maxActive.Get(blackboard);
    _spawnWaitDurationRange.Get(blackboard);
    _spawnWaitDuration.Get(blackboard);
    _spawnWaitElapsed.Get(blackboard);
    // The error for missing spawnables is logged at most once per entry, not on every wave.
    _reportedNoSpawnables = false;
    const platform::Vector2 range = _spawnWaitDurationRange.Value();
    // Drawn once per entry and used for all its waves: a range of (2, 5) might give 3.2, and each
    // wave then waits 3.2 seconds.
    _spawnWaitDuration.SetValue(platform::Random::Range(range.x, range.y));
    if (_trySpawnAtEnter) SpawnWave();
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(UpdateAction::Bind<&SpawnActorState::OnUpdate>(*this));
}

void SpawnActorState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(UpdateAction::Bind<&SpawnActorState::OnUpdate>(*this));
}

void SpawnActorState::OnUpdate() {
    const float elapsed = _spawnWaitElapsed.Value() + platform::Time::DeltaTime();
    _spawnWaitElapsed.SetValue(elapsed);
    // Reaching the wait exactly is enough to spawn.
    if (_spawnWaitDuration.Value() > elapsed) return;
    SpawnWave();
    // Restarts from zero, dropping any overshoot: a wait of 2 passed at 2.01 loses the 0.01. The
    // wait also restarts when the wave spawned nothing.
    _spawnWaitElapsed.SetValue(0.0f);
}

// A missing list counts as 0 active. Comparing as signed numbers makes a maximum of zero or less
// read as full instead of turning a negative one into a huge count.
bool SpawnActorState::IsFull() const {
    const ListActorCVK::TList& active = _activeActors.Value();
    const size_t count = active ? active->size() : 0;
    return static_cast<long long>(count) >= static_cast<long long>(_maxActive.Value());
}

void SpawnActorState::SpawnWave() {
    const ListTransformCVK::TList points = _spawnTransforms.Value();
    if (!points) return;
    IMainBehaviour* main = Main();
    IGameObjectPoolKeeper* keeper = main ? main->GOPool() : nullptr;
    for (const platform::Ref<platform::Transform>& point : *points) {
        // Checked again at each point, because every spawn can raise the count. With 5 points, a
        // maximum of 4 and 2 already active, the wave ends after two listed spawns.
        if (IsFull()) return;
        const ListGameObjectCVK::TList spawnables = _spawnables.Value();
        if (!spawnables || spawnables->empty()) {
            if (!_reportedNoSpawnables) platform::Log::Error(kNoSpawnables, this);
            _reportedNoSpawnables = true;
            return;
        }
        // The integer range leaves out its upper end, so three spawnables give 0, 1 or 2.
        const int index = platform::Random::Range(0, static_cast<int32_t>(spawnables->size()));
        platform::SceneObject* prefab = (*spawnables)[static_cast<size_t>(index)].Get();
        platform::SceneObject* spawned = keeper && prefab ? keeper->Retrieve(prefab) : nullptr;
        IActor* actor = spawned ? spawned->GetComponent<IActor>() : nullptr;
        // An empty entry, a missing pool or an object without an actor costs this point only; the
        // next point draws again.
        if (!actor) continue;
        actor->InitializeIfNot();
        platform::Transform* movement = actor->MovementTransform();
        if (!movement) movement = &spawned->GetTransform();
        // With an empty point the actor still spawns but is not moved.
        if (point) VTransformExtension::TeleportWorld(*movement, *point);
        // Operations run on an actor that is initialised and placed but, unless something began it
        // earlier, has not begun, so their changes are there when it begins.
        for (const platform::Ref<MonoStateComponent>& operation : _spawnOperations)
            if (MonoStateComponent* state = operation.Get()) state->CheckoutInstant(actor);
        if (auto* behaviour = dynamic_cast<MainBehaviour*>(actor)) behaviour->BeginIfNot();
        // Counted here unless an operation already did, so the maximum holds.
        if (const ListActorCVK::TList& active = _activeActors.Value()) {
            // The list holds varnel::Actor references, so an actor of another type is not added
            // here.
            auto* listed = dynamic_cast<varnel::Actor*>(actor);
            if (listed && std::find(active->begin(), active->end(), platform::Ref<varnel::Actor>(listed)) ==
                              active->end())
                active->push_back(platform::Ref<varnel::Actor>(listed));
        }
    }
}

}  // namespace varnel
