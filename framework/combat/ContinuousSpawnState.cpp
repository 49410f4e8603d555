/*
 * Spawns waves of actors on one timer and publishes a spawn probability on another. EnterWith has
 * to come first: it resolves the variables and keeps raw pointers to them, so the blackboard must
 * stay alive until Exit. The two paths meet in the actor group, which waves add to and whose count
 * sets the probability.
 */
#include "framework/combat/ContinuousSpawnState.h"

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/MainGroups.h"
#include "framework/mains/actors/Actor.h"

namespace varnel {

namespace {
// An unset key gives null, which the users of the result check for and treat as an absent input.
template <class T, class TKey>
IVariable<T>* Resolve(const platform::Ref<TKey>& key, IVariableBlackboard& blackboard) {
    const TKey* live = key.Get();
    return live ? live->Get(blackboard) : nullptr;
}
}  // namespace

void ContinuousSpawnState::EnterWith(IVariableBlackboard& stateBlackboard) {
    _stateBlackboard = &stateBlackboard;
    _hardActorLimit = Resolve<int>(_hardActorLimitCVK, stateBlackboard);
    _actorGroup = Resolve<platform::Ref<ActorGroup>>(_actorGroupCVK, stateBlackboard);
    _spawnProbability = Resolve<float>(_spawnProbabilityCVK, stateBlackboard);
    const IVariable<float>* spawnWait = Resolve<float>(_spawnWaitDurationCVK, stateBlackboard);
    const IVariable<float>* evaluateWait = Resolve<float>(_spawnEvaluateWaitDurationCVK, stateBlackboard);
    // A missing wait variable counts as a duration of 0.
    _spawnWaitTimer.SetDuration(spawnWait ? spawnWait->Value() : 0.0f);
    _spawnEvaluateWaitTimer.SetDuration(evaluateWait ? evaluateWait->Value() : 0.0f);
    _spawnWaitTimer.Reset();
    _spawnEvaluateWaitTimer.Reset();
}

void ContinuousSpawnState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (IVariableBlackboard* stateBlackboard = VariableBlackboard()) EnterWith(*stateBlackboard);
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(UpdateAction::Bind<&ContinuousSpawnState::OnUpdate>(*this));
}

void ContinuousSpawnState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(UpdateAction::Bind<&ContinuousSpawnState::OnUpdate>(*this));
    // Clearing the blackboard pointer is enough to halt the work: OnUpdate and SpawnWave return
    // without it, so the other pointers stay unread until EnterWith renews them.
    Exit();
}

void ContinuousSpawnState::OnUpdate() {
    if (!_stateBlackboard) return;
    _spawnWaitTimer.Tick(1.0f);
    _spawnEvaluateWaitTimer.Tick(1.0f);
    // The probability goes first, so when both waits end on one frame the wave runs with a value
    // that reflects the group before it grew.
    if (_spawnEvaluateWaitTimer.IsFinished()) {
        PublishProbability();
        _spawnEvaluateWaitTimer.Reset();
    }
    if (_spawnWaitTimer.IsFinished()) {
        SpawnWave();
        _spawnWaitTimer.Reset();
    }
}

void ContinuousSpawnState::PublishProbability() {
    ActorGroup* group = _actorGroup ? _actorGroup->Value().Get() : nullptr;
    const int limit = _hardActorLimit ? _hardActorLimit->Value() : 0;
    const int count = group ? group->Count() : 0;
    // With 5 actors and a limit of 20 the curve is read at 0.25. A full group gives 0, and so does
    // a missing limit, which counts as 0 and never reaches the division.
    const float probability =
        count < limit ? _probabilityCurve.Evaluate(static_cast<float>(count) / static_cast<float>(limit))
                      : 0.0f;
    if (_spawnProbability) _spawnProbability->SetValue(probability);
}

// The actor limit is not checked here; it acts only through the published probability.
void ContinuousSpawnState::SpawnWave() {
    if (!_stateBlackboard) return;
    ActorGroup* group = _actorGroup ? _actorGroup->Value().Get() : nullptr;
    for (const platform::Ref<ActorSpawnHandler>& handler : _spawnHandlers) {
        ActorSpawnHandler* live = handler.Get();
        if (!live) continue;
        for (varnel::Actor* actor : live->ProbabilitySpawn(*_stateBlackboard)) {
            if (!actor) continue;
            // Joining the group comes before activation, so the actor is already a member when its
            // own start code runs. Without a group it is still begun.
            if (group) group->AddActor(*actor);
            actor->GetSceneObject()->SetActive(true);
            actor->Begin();
        }
    }
}

}  // namespace varnel
