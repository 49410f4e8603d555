/*
 * Builds the transition graphs of the activation, body, mind and living machines and fetches the
 * variables that drive their concrete versions. Each Initialize registers transitions whose
 * conditions are bound to Decide methods and calls StateMachineTemplate::Initialize last, once the
 * graph is complete. ValidateOrGetStates and RemapRefs run the base version first and then go
 * through the machine's state fields. When a blackboard arrives at enter, the variable-driven
 * classes look up their variables, which the Decide methods read from then on.
 */
#include "framework/character/templates/CharacterStateMachineTemplates.h"

#include "platform/core/Errors.h"

namespace varnel {

namespace {

// Takes the method as a template argument and deduces the owner's type from the reference. A
// pointer to a virtual method still dispatches virtually, so a condition bound here to an abstract
// template's method ends up in the override of the concrete machine.
template <auto Method, class Owner>
TransitionCondition Decide(Owner& owner) {
    return TransitionCondition::Bind<Method>(owner);
}

}  // namespace

void ActivationStateMachineComponent::Initialize(IScriptableObjectPool* pool) {
    using A = ActivationStateMachineComponent;
    InitializeStates(pool,
                     {&_optInitialState, &_optDeactivatingState, &_optDeactivatedState, &_optActivatingState,
                      &_optActivatedState, &_optRevertActivatingState, &_optRevertDeactivatingState});
    // The four ways out of the initial state should exclude each other. In the boolean-based
    // machine the variable picks the activated or deactivated side and the mode picks whether the
    // transitional state is run: true with ShouldBeActiveMeansActivating leads to activating, and
    // from there to activated when that state finishes.
    AddTransition(&_optInitialState, _optActivatingState, Decide<&A::DecideInitiallyActivating>(*this));
    AddTransition(&_optInitialState, _optActivatedState, Decide<&A::DecideInitiallyActivated>(*this));
    AddTransition(&_optInitialState, _optDeactivatingState, Decide<&A::DecideInitiallyDeactivating>(*this));
    AddTransition(&_optInitialState, _optDeactivatedState, Decide<&A::DecideInitiallyDeactivated>(*this));
    AddTransition(&_optActivatedState, _optDeactivatingState, Decide<&A::DecideBeginDeactivate>(*this));
    AddTransition(&_optDeactivatedState, _optActivatingState, Decide<&A::DecideBeginActivate>(*this));
    // Activating and its revert can alternate any number of times before one of them finishes. If
    // the wish changes to inactive and back to active midway, the path is activating, revert
    // activating, activating.
    AddTransition(&_optActivatingState, _optRevertActivatingState, Decide<&A::DecideRevertActivating>(*this));
    AddTransition(&_optRevertActivatingState, _optActivatingState,
                  Decide<&A::DecideContinueActivating>(*this));
    AddTransition(&_optDeactivatingState, _optRevertDeactivatingState,
                  Decide<&A::DecideRevertDeactivating>(*this));
    AddTransition(&_optRevertDeactivatingState, _optDeactivatingState,
                  Decide<&A::DecideContinueDeactivating>(*this));
    // A revert finishes on the side the cycle came from: a reverted activation ends deactivated
    // and a reverted deactivation ends activated.
    AddFinishTransition(_optRevertActivatingState, _optDeactivatedState);
    AddFinishTransition(_optRevertDeactivatingState, _optActivatedState);
    AddFinishTransition(_optActivatingState, _optActivatedState);
    AddFinishTransition(_optDeactivatingState, _optDeactivatedState);
    StateMachineTemplate::Initialize(pool);
}

// The results of State() are dropped, so the calls are there for their effect on the fields. A
// state field added to the machine has to be listed here and in RemapRefs as well.
void ActivationStateMachineComponent::ValidateOrGetStates() {
    StateMachineTemplate::ValidateOrGetStates();
    for (StateField* field :
         {&_optActivatedState, &_optDeactivatedState, &_optInitialState, &_optRevertActivatingState,
          &_optActivatingState, &_optRevertDeactivatingState, &_optDeactivatingState})
        field->State();
}

void ActivationStateMachineComponent::RemapRefs(const platform::RefMap& map) {
    StateMachineTemplate::RemapRefs(map);
    RemapStates(map,
                {&_optActivatedState, &_optDeactivatedState, &_optInitialState, &_optRevertActivatingState,
                 &_optActivatingState, &_optRevertDeactivatingState, &_optDeactivatingState});
}

// Looks the variable up again at each enter, replacing a pointer from an earlier blackboard.
// Without a key or a blackboard the pointer becomes null, which Active reads as false, so the
// machine then heads for the deactivated side.
void BooleanBasedActivationStateMachineComponent::OnVariableBlackboardReceivedAtEnter() {
    ActivationStateMachineComponent::OnVariableBlackboardReceivedAtEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    _shouldBeActive = _shouldBeActiveCVK && blackboard ? _shouldBeActiveCVK->Get(*blackboard) : nullptr;
}

void BasicAbilityCharacterBodySMC::Initialize(IScriptableObjectPool* pool) {
    using B = BasicAbilityCharacterBodySMC;
    InitializeStates(pool, {&_locomotionState, &_airborneState, &_abilityState, &_disabledState});
    AddTransition(&_locomotionState, _airborneState, Decide<&B::DecideIsNotOnGround>(*this));
    AddTransition(&_airborneState, _locomotionState, Decide<&B::DecideIsOnGround>(*this));
    // A null source makes this a transition from any state, so the condition has to exclude the
    // states an ability must not interrupt. The variable-based machine does so by refusing
    // abilities while it is busy disabled.
    AddTransition(nullptr, _abilityState, Decide<&B::DecideCanAndShouldUseAbility>(*this));
    // Both ways out of the ability need its condition to have dropped; the ground check then picks
    // between them.
    AddTransition(&_abilityState, _locomotionState, Decide<&B::DecideAbilityToLocomotion>(*this));
    AddTransition(&_abilityState, _airborneState, Decide<&B::DecideAbilityToAirborne>(*this));
    // This any-state transition differs from the ability one in its final false, which goes with
    // the disabled state being restarted by a new trigger.
    AddTransition(nullptr, _disabledState, Decide<&B::DecideTriggerDisable>(*this), false);
    // Leaves for locomotion whether or not the character is on the ground. If it is in the air,
    // the transition from locomotion to airborne takes it on from there.
    AddTransition(&_disabledState, _locomotionState, Decide<&B::DecideIsNotBusyDisabled>(*this));
    StateMachineTemplate::Initialize(pool);
}

void BasicAbilityCharacterBodySMC::ValidateOrGetStates() {
    StateMachineTemplate::ValidateOrGetStates();
    for (StateField* field : {&_locomotionState, &_airborneState, &_abilityState, &_disabledState})
        field->State();
}

void BasicAbilityCharacterBodySMC::RemapRefs(const platform::RefMap& map) {
    StateMachineTemplate::RemapRefs(map);
    RemapStates(map, {&_locomotionState, &_airborneState, &_abilityState, &_disabledState});
}

// Asking has a side effect: a set trigger is cleared before true is returned, so a second call
// gives false until it is set again. Without the reset the any-state transition would go on
// holding and the disabled state would be triggered over and over. Do not call this just to look
// at the trigger.
bool VariableBasedAbilityCharacterBodySMC::DecideTriggerDisable() {
    if (!_disableTrigger.Value()) return false;
    _disableTrigger.SetValue(false);
    return true;
}

// The fields are looked up on each enter, and the blackboard is passed on without a null check
// here.
void VariableBasedAbilityCharacterBodySMC::OnVariableBlackboardReceivedAtEnter() {
    BasicAbilityCharacterBodySMC::OnVariableBlackboardReceivedAtEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    for (VariableField<boolCVK, bool>* field :
         {&_isOnGround, &_canAndShouldUseAbility, &_disableTrigger, &_isBusyDisabled})
        field->Get(blackboard);
}

// The disabled part of the graph depends on which states are authored, so _disabledState and
// _disabledToNothing have to be assigned before this runs; setting them later adds no transitions.
void BasicAbilityCharacterMindSMC::Initialize(IScriptableObjectPool* pool) {
    using M = BasicAbilityCharacterMindSMC;
    AddTransition(&_nothingState, _moveState, Decide<&M::DecideIsDetectingMoveTargets>(*this));
    AddTransition(&_moveState, _nothingState, Decide<&M::DecideIsNotDetectingMoveTargets>(*this));
    AddTransition(nullptr, _abilityState, Decide<&M::DecideCanAndShouldUseAbility>(*this));
    AddTransition(&_abilityState, _moveState, Decide<&M::DecideAbilityFinishedButHasMoveTargets>(*this));
    AddTransition(&_abilityState, _nothingState, Decide<&M::DecideAbilityFinishedHasNoMoveTargets>(*this));
    if (_disabledState.State()) {
        AddTransition(nullptr, _disabledState, Decide<&M::DecideIsDisabled>(*this));
        // With a state in between, the way back has two steps, each with its own condition. The
        // any-state transition above still applies during the middle step, so being disabled again
        // there leads back to disabled.
        if (_disabledToNothing.State()) {
            AddTransition(&_disabledState, _disabledToNothing, Decide<&M::DecideIsNotDisabled>(*this));
            AddTransition(&_disabledToNothing, _nothingState, Decide<&M::DecideDisableToNothing>(*this));
        } else {
            AddTransition(&_disabledState, _nothingState, Decide<&M::DecideIsNotDisabled>(*this));
        }
    }
    StateMachineTemplate::Initialize(pool);
}

void BasicAbilityCharacterMindSMC::ValidateOrGetStates() {
    StateMachineTemplate::ValidateOrGetStates();
    for (StateField* field :
         {&_nothingState, &_moveState, &_abilityState, &_disabledState, &_disabledToNothing})
        field->State();
}

void BasicAbilityCharacterMindSMC::RemapRefs(const platform::RefMap& map) {
    StateMachineTemplate::RemapRefs(map);
    RemapStates(map, {&_nothingState, &_moveState, &_abilityState, &_disabledState, &_disabledToNothing});
}

// A missing variable is an error here, unlike in the body and living machines, whose fields fall
// back to a default. The exception comes from the decision that reads the field, not from the
// lookup at enter.
bool VariableBasedAbilityCharacterMindSMC::Read(const VariableField<boolCVK, bool>& field) {
    IVariable<bool>* variable = field.Variable();
    if (!variable) throw platform::NullReferenceError("The mind machine reads a variable it did not find");
    return variable->Value();
}

// The lookup results are not checked here; a variable that was not found shows up when Read is
// first called for it.
void VariableBasedAbilityCharacterMindSMC::OnVariableBlackboardReceivedAtEnter() {
    BasicAbilityCharacterMindSMC::OnVariableBlackboardReceivedAtEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    for (VariableField<boolCVK, bool>* field : {&_canAndShouldUseAbility, &_hasMoveTarget, &_isDisabled})
        field->Get(blackboard);
}

void BasicLivingSMC::Initialize(IScriptableObjectPool* pool) {
    using L = BasicLivingSMC;
    InitializeStates(pool, {&_aliveState, &_dyingState, &_deadState, &_reviveState});
    // Four ways out of the initial state, which should exclude each other. The variable-based
    // machine splits them by afterlife first, then by dead or alive.
    AddTransition(&_initialState, _startFromAfterlifeAliveState,
                  Decide<&L::DecideInitialToStartFromAfterlifeAlive>(*this));
    AddTransition(&_initialState, _startFromAfterlifeDeadState,
                  Decide<&L::DecideInitialToStartFromAfterlifeDead>(*this));
    AddTransition(&_initialState, _deadState, Decide<&L::DecideImmediateDeadAfterInitial>(*this));
    AddTransition(&_initialState, _aliveState, Decide<&L::DecideImmediateAliveAfterInitial>(*this));
    AddTransition(&_startFromAfterlifeDeadState, _deadState,
                  Decide<&L::DecideStartFromAfterlifeDeadToDead>(*this));
    // A start from the afterlife as alive goes through revive, not directly to alive, so
    // DecideRevivalFinished has to hold before the character counts as alive.
    AddTransition(&_startFromAfterlifeAliveState, _reviveState,
                  Decide<&L::DecideStartFromAfterlifeAliveToAlive>(*this));
    // The main loop. A wish to die that is withdrawn during dying does not turn back: dying runs
    // on to dead, and revive follows from there. In the same way a wish to die during revive waits
    // until alive is reached.
    AddTransition(&_aliveState, _dyingState, Decide<&L::DecideShouldDie>(*this));
    AddTransition(&_dyingState, _deadState, Decide<&L::DecideIsDyingFinished>(*this));
    AddTransition(&_deadState, _reviveState, Decide<&L::DecideShouldReviveFromDead>(*this));
    // No transition registered here leaves the start-afterlife state, so the cycle ends there for
    // this machine.
    AddTransition(&_deadState, _startAfterlifeState, Decide<&L::DecideDeadToStartAfterlife>(*this));
    AddTransition(&_reviveState, _aliveState, Decide<&L::DecideRevivalFinished>(*this));
    StateMachineTemplate::Initialize(pool);
}

void BasicLivingSMC::ValidateOrGetStates() {
    StateMachineTemplate::ValidateOrGetStates();
    for (StateField* field : {&_initialState, &_startFromAfterlifeAliveState, &_startFromAfterlifeDeadState,
                              &_aliveState, &_dyingState, &_deadState, &_reviveState, &_startAfterlifeState})
        field->State();
}

// A state field left out of this list would not be remapped, so the list has to follow the fields
// of BasicLivingSMCAuthored.
void BasicLivingSMC::RemapRefs(const platform::RefMap& map) {
    StateMachineTemplate::RemapRefs(map);
    RemapStates(map, {&_initialState, &_startFromAfterlifeAliveState, &_startFromAfterlifeDeadState,
                      &_aliveState, &_dyingState, &_deadState, &_reviveState, &_startAfterlifeState});
}

// Runs the base version first, then looks up the five variables that the decisions read.
void VariableBasedLivingSMC::OnVariableBlackboardReceivedAtEnter() {
    BasicLivingSMC::OnVariableBlackboardReceivedAtEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    for (VariableField<boolCVK, bool>* field :
         {&_isAfterlife, &_shouldDie, &_isBusyReviving, &_isBusyDying, &_isDead})
        field->Get(blackboard);
}

}  // namespace varnel
