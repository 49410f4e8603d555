#pragma once

#include <vector>

#include "framework/foundation/engine/SmallComponents.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class IVariableBlackboard;

// Keeps an actor group filled through spawn handlers and publishes a spawn probability that falls
// along a curve as the group fills. The handlers decide what to spawn; every wave asks them all.
// Entered with an actor, it reads the state blackboard and ticks from the main's update.
class ContinuousSpawnState : public platform::Cloneable<ContinuousSpawnState, MonoStateComponent> {
  public:
    // Resolves the group, the limit, the probability and the two waits (read once here) in the
    // state blackboard and restarts both timers.
    void EnterWith(IVariableBlackboard& stateBlackboard);
    void Exit() { _stateBlackboard = nullptr; }
    // One frame: ticks both timers, publishes the probability when the evaluation wait is over and
    // runs a wave when the spawn wait is over.
    void OnUpdate();
    // Asks each handler in order for actors with the state blackboard, and adds each to the group,
    // switches its object on and begins it.
    void SpawnWave();

    // Authored.
    platform::Ref<ActorGroupCVK> _actorGroupCVK;
    platform::Ref<intCVK> _hardActorLimitCVK;
    platform::Ref<floatCVK> _spawnProbabilityCVK;
    platform::AnimationCurve _probabilityCurve;
    platform::Ref<floatCVK> _spawnEvaluateWaitDurationCVK;
    platform::Ref<floatCVK> _spawnWaitDurationCVK;
    std::vector<platform::Ref<ActorSpawnHandler>> _spawnHandlers;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void PublishProbability();

    Timer _spawnWaitTimer;
    Timer _spawnEvaluateWaitTimer;
    IVariableBlackboard* _stateBlackboard = nullptr;
    IVariable<platform::Ref<ActorGroup>>* _actorGroup = nullptr;
    IVariable<int>* _hardActorLimit = nullptr;
    IVariable<float>* _spawnProbability = nullptr;
};

}  // namespace varnel
