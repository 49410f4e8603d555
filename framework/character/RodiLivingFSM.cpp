/*
 * Builds a life cycle of five states joined by six guarded transitions. The two that leave the
 * initial state split on IsDead, two more wait for a one-shot trigger in the living data, and the
 * last two wait for a state to report that it has finished. After the initial state the path is a
 * loop: alive, dying, dead, revive, alive.
 */
#include "framework/character/RodiLivingFSM.h"

#include "platform/core/RefMap.h"

namespace varnel {

void RodiLivingFSM::RemapRefs(const platform::RefMap& map) {
    MoldedStateMachineComponent::RemapRefs(map);
    // A state added to the authored struct must join this list too, or its MonoState is never
    // passed through the map.
    for (StateField* field : {&_initialState, &_revive, &_alive, &_dying, &_dead})
        map.RemapInPlace(field->MonoState);
}

void RodiLivingFSM::OnGetVariablesFromBBMain() {
    MoldedStateMachineComponent::OnGetVariablesFromBBMain();
    // Null until this has run, which is why the conditions below test the pointer first.
    _agentLivingDataSet = &Main()->GetDataSet<RodiLivingDataSet>();
}

// Tests and clears in one step, so one raised trigger answers true once: the first call returns
// true and leaves false, the second returns false.
bool RodiLivingFSM::Consume(bool& trigger) {
    if (!trigger) return false;
    trigger = false;
    return true;
}

void RodiLivingFSM::OnRequireAddTransitions() {
    // Out of the initial state on "not dead" rather than "alive": a die trigger set before the
    // first evaluation is then taken by alive -> dying at the next one.
    AddCallbackTransition(_initialState, _alive, TransitionCondition::FromLambda(this, 1, [this] {
                              return _agentLivingDataSet && !_agentLivingDataSet->IsDead();
                          }));
    AddCallbackTransition(_initialState, _dead, TransitionCondition::FromLambda(this, 2, [this] {
                              return _agentLivingDataSet && _agentLivingDataSet->IsDead();
                          }));
    // Evaluating this condition already clears the trigger, so Consume stays the last operand.
    AddCallbackTransition(_alive, _dying, TransitionCondition::FromLambda(this, 3, [this] {
                              return _agentLivingDataSet && Consume(_agentLivingDataSet->ShouldDieTrigger);
                          }));
    AddCallbackTransition(_dying, _dead, TransitionCondition::FromLambda(this, 4, [this] {
                              // Looked up at each evaluation, not captured when the transition is
                              // added; with no state there, the transition is not taken.
                              IActorState* dying = _dying.State();
                              return dying && dying->IsFinished();
                          }));
    AddCallbackTransition(_dead, _revive, TransitionCondition::FromLambda(this, 5, [this] {
                              return _agentLivingDataSet && Consume(_agentLivingDataSet->ShouldReviveTrigger);
                          }));
    AddCallbackTransition(_revive, _alive, TransitionCondition::FromLambda(this, 6, [this] {
                              IActorState* revive = _revive.State();
                              return revive && revive->IsFinished();
                          }));
}

}  // namespace varnel
