/*
 * Wires up three body state machines: which states connect, which test guards each connection, and
 * which data changes cause an evaluation. The tests are members declared in the header, and When
 * binds them to their machine as transition conditions. The two agent machines fetch their data on
 * entry, add one change handler and remove it on exit. The third reads an enemy component through
 * its blackboard and adds no handler here.
 */
#include "game/possession/body/BodyStateMachines.h"

#include "platform/core/RefMap.h"

namespace qv {

namespace {

// A condition that asks one of the machine's tests.
template <class Self, class Test>
varnel::TransitionCondition When(Self* self, int key, Test test) {
    // The lambda keeps a plain pointer to the machine, so a condition must not outlive it, and
    // goes on testing that machine even if the machine is copied.
    return varnel::TransitionCondition::FromLambda(self, key, [self, test] { return (self->*test)(); });
}

// Points each listed state reference at the copy's own state. A field missing from a caller's list
// would leave the copied machine switching to a state of its source.
void RemapFields(const platform::RefMap& map, std::initializer_list<varnel::StateField*> fields) {
    for (varnel::StateField* field : fields) map.RemapInPlace(field->MonoState);
}

}  // namespace

namespace detail {

// The first two sets are found by type alone, the usage set also by body part name, so base and
// upper body can be busy independently.
void AgentBodyMachine::FetchData() {
    _agentConditionData = &Main()->GetDataSet<AgentConditionData>();
    _disableReceiver = &Main()->GetDataSet<varnel::RodiDisableReceiverDataSet>();
    _abilityUsageData = &Main()->GetDataSet<AbilityUsageDataSet>(_handledBodyPart);
}

}  // namespace detail

void AgentStateMachineCharacterBody::RemapRefs(const platform::RefMap& map) {
    AgentBodyMachine::RemapRefs(map);
    // _initialState is a reference of its own, so it is listed even though it may name the same
    // state as another field.
    RemapFields(map, {&_initialState, &_airborne, &_grounded, &_ability, &_disabled});
}

void AgentStateMachineCharacterBody::OnBBMainEnter() {
    AgentBodyMachine::OnBBMainEnter();
    // Has to come before the Add below, which uses _disableReceiver without a null check.
    FetchData();
    _disableReceiver->onIsDisabledChanged().Add<&AgentStateMachineCharacterBody::OnCanUseAbilitiesChanged>(
        *this);
}

void AgentStateMachineCharacterBody::OnBBMainExit() {
    AgentBodyMachine::OnBBMainExit();
    // Uses the receiver fetched on entry, so the handler leaves the object it was added to; an
    // exit therefore needs an entry before it.
    _disableReceiver->onIsDisabledChanged().Remove<&AgentStateMachineCharacterBody::OnCanUseAbilitiesChanged>(
        *this);
}

void AgentStateMachineCharacterBody::OnRequireAddTransitions() {
    using Self = AgentStateMachineCharacterBody;
    auto when = [this](int key, auto test) { return When(this, key, test); };
    // There is no transition from _airborne to _ability: an agent in the air has to land before
    // its base body can start one.
    AddCallbackTransition(_airborne, _grounded, when(1, &Self::ConditionAirborneToGrounded));
    AddCallbackTransition(_grounded, _airborne, when(2, &Self::ConditionGroundedToAirborne));
    AddCallbackTransition(_grounded, _ability, when(3, &Self::ConditionGroundedToAbility));
    // Both ways out of _ability need the ability to be released; the ground test only picks
    // between them.
    AddCallbackTransition(_ability, _grounded, when(4, &Self::ConditionAbilityToGrounded));
    AddCallbackTransition(_ability, _airborne, when(5, &Self::ConditionAbilityToAirborne));
    AddCallbackTransition(_disabled, _airborne, when(6, &Self::ConditionFromDisabledToAirborne));
    AddCallbackTransition(_disabled, _grounded, when(7, &Self::ConditionFromDisabledToGrounded));
    // Leaves whichever state is current, so a disable also cuts off a running ability.
    AddAnyCallbackTransition(_disabled, when(8, &Self::ConditionToDisabled));
}

void AgentStateMachineCharacterUpperBody::RemapRefs(const platform::RefMap& map) {
    AgentBodyMachine::RemapRefs(map);
    RemapFields(map, {&_initialState, &_groundedState, &_airborneState, &_disabledState, &_ability});
}

void AgentStateMachineCharacterUpperBody::OnBBMainEnter() {
    AgentBodyMachine::OnBBMainEnter();
    FetchData();
    // Only the usage set is listened to. A change in the disable receiver alone does not call
    // Evaluate through this class.
    _abilityUsageData->onCanUseAbilitiesChanged()
        .Add<&AgentStateMachineCharacterUpperBody::OnCanUseAbilitiesChanged>(*this);
}

void AgentStateMachineCharacterUpperBody::OnBBMainExit() {
    AgentBodyMachine::OnBBMainExit();
    _abilityUsageData->onCanUseAbilitiesChanged()
        .Remove<&AgentStateMachineCharacterUpperBody::OnCanUseAbilitiesChanged>(*this);
}

void AgentStateMachineCharacterUpperBody::OnRequireAddTransitions() {
    using Self = AgentStateMachineCharacterUpperBody;
    auto when = [this](int key, auto test) { return When(this, key, test); };
    // The ability transitions stand ahead of the ground ones. If the ground is lost while an
    // ability is wanted and allowed, tests 1 and 5 both hold, and the preference for the ability
    // rests on this order.
    AddCallbackTransition(_groundedState, _ability, when(1, &Self::ConditionFromGroundedToAbility));
    AddCallbackTransition(_airborneState, _ability, when(2, &Self::ConditionFromAirborneToAbility));
    AddCallbackTransition(_ability, _groundedState, when(3, &Self::ConditionFromAbilityToGrounded));
    AddCallbackTransition(_ability, _airborneState, when(4, &Self::ConditionFromAbilityToAirborne));
    AddCallbackTransition(_groundedState, _airborneState, when(5, &Self::ConditionFromGroundedToAirborne));
    AddCallbackTransition(_airborneState, _groundedState, when(6, &Self::ConditionFromAirborneToGrounded));
    // Here too the ability comes first: once enabled, idle, grounded and wanting an ability, tests
    // 7 and 9 both hold.
    AddCallbackTransition(_disabledState, _ability, when(7, &Self::ConditionFromDisabledToAbility));
    AddCallbackTransition(_disabledState, _airborneState, when(8, &Self::ConditionFromDisabledToAirborne));
    AddCallbackTransition(_disabledState, _groundedState, when(9, &Self::ConditionFromDisabledToGrounded));
    AddAnyCallbackTransition(_disabledState, when(10, &Self::ConditionToDisabled));
}

void TamsuStateMachineCharacterBody::RemapRefs(const platform::RefMap& map) {
    MoldedStateMachineComponent::RemapRefs(map);
    RemapFields(map, {&_initialState, &_airborne, &_grounded, &_disabled});
}

void TamsuStateMachineCharacterBody::OnBBMainEnter() {
    // Runs before the base entry, so a test evaluated during that entry already has the field
    // taken from this blackboard.
    _enemyData.Get(VariableBlackboard());
    MoldedStateMachineComponent::OnBBMainEnter();
}

void TamsuStateMachineCharacterBody::OnRequireAddTransitions() {
    using Self = TamsuStateMachineCharacterBody;
    auto when = [this](int key, auto test) { return When(this, key, test); };
    AddCallbackTransition(_airborne, _grounded, when(1, &Self::ConditionAirborneToGrounded));
    AddCallbackTransition(_grounded, _airborne, when(2, &Self::ConditionGroundedToAirborne));
    // The two ways out of _disabled need opposite values of IsGrounded, so at most one holds.
    AddCallbackTransition(_disabled, _airborne, when(3, &Self::ConditionFromDisabledToAirborne));
    AddCallbackTransition(_disabled, _grounded, when(4, &Self::ConditionFromDisabledToGrounded));
    AddAnyCallbackTransition(_disabled, when(5, &Self::ConditionToDisabled));
}

}  // namespace qv
