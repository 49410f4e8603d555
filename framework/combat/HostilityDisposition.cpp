/*
 * Turns quest, hostility and fear intensities into one of four dispositions. The overriders
 * install the variables; on entry the state machine passes its blackboard to the conditions, whose
 * fields fetch them. After that its transitions call the Decide methods, which compare current
 * values afresh at each call and store no result.
 */
#include "framework/combat/HostilityDisposition.h"

#include "platform/core/Log.h"

namespace varnel {

namespace {
// The intensity and thresholds of one drive, read at the decision.
struct Drive {
    float value, low, medium, high;
};
// Filled by position: value, low, medium and high share one type, so a swapped argument would
// still compile.
Drive Read(VarField<floatCVK, float>& value, VarField<floatCVK, float>& low,
           VarField<floatCVK, float>& medium, VarField<floatCVK, float>& high) {
    return {value.Value(), low.Value(), medium.Value(), high.Value()};
}
// Both ends are excluded: Between(1, 1, 2) and Between(1, 2, 2) are false. Reversed bounds give
// false for any value.
bool Between(float low, float value, float high) { return low < value && value < high; }
}  // namespace

// Value() takes no blackboard, so each field gets it here; a field added to the decisions belongs
// in this list.
void DefaultAIQuestHostilityFearedConditions::OnEnter(IVariableBlackboard& blackboard) {
    for (auto* field :
         {&_questIntensity, &_questLowThreshold, &_questMediumThreshold, &_questHighThreshold,
          &_hostilityIntensity, &_hostilityLowThreshold, &_hostilityMediumThreshold, &_hostilityHighThreshold,
          &_fearIntensity, &_fearLowThreshold, &_fearMediumThreshold, &_fearHighThreshold})
        field->Get(&blackboard);
}

// With thresholds 1, 2 and 3 for each drive, quest 0.5 and the others at 0, this and the other
// three all return false, so no transition is taken.
bool DefaultAIQuestHostilityFearedConditions::DecideIdle() {
    return _questIntensity.Value() <= 0 && _hostilityIntensity.Value() <= 0 && _fearIntensity.Value() <= 0;
}

bool DefaultAIQuestHostilityFearedConditions::DecideHostile() {
    const Drive q = Read(_questIntensity, _questLowThreshold, _questMediumThreshold, _questHighThreshold);
    const Drive h =
        Read(_hostilityIntensity, _hostilityLowThreshold, _hostilityMediumThreshold, _hostilityHighThreshold);
    const Drive f = Read(_fearIntensity, _fearLowThreshold, _fearMediumThreshold, _fearHighThreshold);
    // With thresholds 1, 2 and 3 for each drive, hostility 2.5 holds while fear and quest stay
    // under 3, but hostility 1.5 also needs fear under 2. Without a quest and with fear under 1,
    // hostility 0.1 is enough.
    return (f.value < f.low && h.value > 0 && q.value <= 0) ||
           (f.value < f.high && h.value > h.medium && q.value < q.high) ||
           (f.value < f.medium && Between(h.low, h.value, h.medium) && q.value < q.high);
}

bool DefaultAIQuestHostilityFearedConditions::DecideFeared() {
    const Drive q = Read(_questIntensity, _questLowThreshold, _questMediumThreshold, _questHighThreshold);
    const Drive h =
        Read(_hostilityIntensity, _hostilityLowThreshold, _hostilityMediumThreshold, _hostilityHighThreshold);
    const Drive f = Read(_fearIntensity, _fearLowThreshold, _fearMediumThreshold, _fearHighThreshold);
    // Fear over its high threshold is enough by itself. Below that, the quest limit loosens as
    // fear grows: with thresholds 1, 2 and 3, hostility 0.5 and quest 2.5, fear 1.5 fails and fear
    // 2.5 holds.
    return (f.value > f.low && h.value <= 0 && q.value < q.medium) ||
           (Between(f.low, f.value, f.medium) && h.value < h.low && q.value < q.medium) ||
           (Between(f.medium, f.value, f.high) && h.value < h.low && q.value < q.high) || f.value > f.high;
}

bool DefaultAIQuestHostilityFearedConditions::DecideQuest() {
    const Drive q = Read(_questIntensity, _questLowThreshold, _questMediumThreshold, _questHighThreshold);
    const Drive h =
        Read(_hostilityIntensity, _hostilityLowThreshold, _hostilityMediumThreshold, _hostilityHighThreshold);
    const Drive f = Read(_fearIntensity, _fearLowThreshold, _fearMediumThreshold, _fearHighThreshold);
    // A quest over its high threshold needs only fear below high. With thresholds 1, 2 and 3,
    // quest 3.5, hostility 9 and fear 0 give quest, since each hostile clause refuses a quest that
    // strong.
    return (f.value < f.high && q.value > q.high) ||
           (f.value < f.high && h.value < h.low && Between(q.low, q.value, q.medium)) ||
           (Between(f.medium, f.value, f.high) && h.value < h.low && Between(q.medium, q.value, q.high)) ||
           (f.value < f.low && h.value < h.low && Between(q.low, q.value, q.medium));
}

void SimplisticAIQuestHostilityFearedConditions::OnEnter(IVariableBlackboard& blackboard) {
    AIQuestHostilityFearedConditions::OnEnter(blackboard);
    _hostilityIntensity.Get(&blackboard);
    _hostilityHighThreshold.Get(&blackboard);
}

bool SimplisticAIQuestHostilityFearedConditions::DecideIdle() {
    return _hostilityIntensity.Value() < _hostilityHighThreshold.Value();
}

// Complements DecideIdle: an intensity equal to the threshold is hostile, even when both are 0.
bool SimplisticAIQuestHostilityFearedConditions::DecideHostile() {
    return _hostilityIntensity.Value() >= _hostilityHighThreshold.Value();
}

void AIQuestHostilityFearedFSM::OnRequireAddTransitions() {
    AddAnyCallbackTransition(_idle,
                             TransitionCondition::Bind<&AIQuestHostilityFearedFSM::IdleDecided>(*this));
    AddAnyCallbackTransition(_hostile,
                             TransitionCondition::Bind<&AIQuestHostilityFearedFSM::HostileDecided>(*this));
    AddAnyCallbackTransition(_feared,
                             TransitionCondition::Bind<&AIQuestHostilityFearedFSM::FearedDecided>(*this));
    AddAnyCallbackTransition(_quest,
                             TransitionCondition::Bind<&AIQuestHostilityFearedFSM::QuestDecided>(*this));
}

// Without a conditions component nothing is decided and the machine stays where it is.
bool AIQuestHostilityFearedFSM::IdleDecided() { return _conditions && _conditions->DecideIdle(); }
bool AIQuestHostilityFearedFSM::HostileDecided() { return _conditions && _conditions->DecideHostile(); }
bool AIQuestHostilityFearedFSM::FearedDecided() { return _conditions && _conditions->DecideFeared(); }
bool AIQuestHostilityFearedFSM::QuestDecided() { return _conditions && _conditions->DecideQuest(); }

void AIQuestHostilityFearedFSM::OnAnyMainEnter() {
    if (!_conditions) {
        platform::Log::Error(Name() + " has no disposition conditions: it stays in its initial state", this);
    } else if (IVariableBlackboard* blackboard = VariableBlackboard()) {
        // Runs ahead of the base call, so a decision made while the machine begins finds the
        // fields prepared.
        _conditions->OnEnter(*blackboard);
    }
    MoldedStateMachineComponent::OnAnyMainEnter();
}

void AIQuestHostilityFearedFSM::OnAnyMainExit() {
    MoldedStateMachineComponent::OnAnyMainExit();
    if (_conditions) _conditions->OnExit();
}

void AIQuestHostilityFearedFSM::ValidateOrGetStates() {
    MoldedStateMachineComponent::ValidateOrGetStates();
    for (StateField* field : {&_idle, &_quest, &_hostile, &_feared}) field->State();
}

// A copy starts with the references of its source, and the map exchanges them. A reference added
// to the authored struct needs a line here, or it stays as copied.
void AIQuestHostilityFearedFSM::RemapRefs(const platform::RefMap& map) {
    MoldedStateMachineComponent::RemapRefs(map);
    map.RemapInPlace(_conditions);
    for (StateField* field : {&_idle, &_quest, &_hostile, &_feared}) map.RemapInPlace(field->MonoState);
}

void AIQuestHostilityFearedDefaultVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    for (auto* field :
         {&_hostilityIntensity, &_hostilityLowThreshold, &_hostilityMediumThreshold, &_hostilityHighThreshold,
          &_questIntensity, &_questLowThreshold, &_questMediumThreshold, &_questHighThreshold,
          &_fearIntensity, &_fearLowThreshold, &_fearMediumThreshold, &_fearHighThreshold})
        field->InstallVariableTo(blackboard, false, 0.0f);
    // A second loop, because these fields have another type and one braced list cannot hold
    // pointers to both.
    for (auto* field : {&_questContribution, &_hostilityContribution, &_fearContribution})
        field->InstallTo(blackboard);
}

void HostileOnlyBehaviourVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    _isMindHostile.InstallVariableTo(blackboard, false, false);
    _isMindIdle.InstallVariableTo(blackboard, false, false);
    _hostilityIntensity.InstallVariableTo(blackboard, false, 0.0f);
    _hostilityHighThreshold.InstallVariableTo(blackboard, false, 0.0f);
    _hostilityContribution.InstallTo(blackboard);
}

void PlayerOrientedAIVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    _isStrongestEnemyPlayer.InstallVariableTo(blackboard, false, false);
}

}  // namespace varnel
