#pragma once

#include <vector>

#include "framework/fields/VariableField.h"
#include "framework/mains/keys/MainListKeys.h"
#include "framework/states/IInitializedSubState.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct SpawnActorStateAuthored {
    VariableField<ListGameObjectCVK, ListGameObjectCVK::TList> _spawnables;
    VariableField<ListTransformCVK, ListTransformCVK::TList> _spawnTransforms;
    VariableField<ListActorCVK, ListActorCVK::TList> _activeActors;
    VariableField<intCVK, int> _maxActive;
    VariableField<Vector2CVK, platform::Vector2> _spawnWaitDurationRange;
    VariableField<floatCVK, float> _spawnWaitDuration;
    VariableField<floatCVK, float> _spawnWaitElapsed;
    bool _trySpawnAtEnter = false;
    std::vector<platform::Ref<MonoStateComponent>> _spawnOperations;
};

// At a wait drawn on entry, places actors picked at random from its templates at its spawn points,
// one per point and up to a maximum of active actors, and runs its spawn operations on each. Every
// spawned actor is counted in the active list, so the maximum holds.
class SpawnActorState : public platform::Cloneable<SpawnActorState, MonoStateComponent>,
                        public SpawnActorStateAuthored,
                        public IInitializedSubState {
  public:
    SpawnActorState() = default;
    SpawnActorState(const SpawnActorState& o) : Cloneable(o), SpawnActorStateAuthored(o) {}

    bool IsInitialized() const override { return _isInitialized; }
    // Once: sets up every spawn operation that needs the pool and has not been set up yet.
    void Initialize(IScriptableObjectPool* pool) override;
    // One actor per spawn point in order, until the active list is full.
    void SpawnWave();

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnUpdate();
    bool IsFull() const;

    bool _isInitialized = false;
    bool _reportedNoSpawnables = false;
};

}  // namespace varnel
