/*
 * Fills the index lookup at initialization; the setters store a value before raising its event, so
 * handlers that read it back see the new one.
 */
#include "game/agents/AgentLocomotionStyleUsageData.h"

namespace qv {

void AgentLocomotionStyleUsageData::SetCurrentLocomotionIndex(int index) {
    const int old = _currentLocomotionIndex;
    _currentLocomotionIndex = index;
    if (old != index) _onCurrentLocomotionIndexChanged.Raise(Main(), old, index);
}

void AgentLocomotionStyleUsageData::OnInitializeData(varnel::IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    // Cleared first because emplace keeps an entry already there, so a second initialization would
    // otherwise hold on to old setups.
    _locomotions.clear();
    // The first setup of an index stays.
    for (const LocomotionSetup& setup : _locomotionSetups) _locomotions.emplace(setup.IDIndex, setup);
}

void AgentLocomotionStyleUsageData::Publish(platform::Ref<varnel::MonoStateComponent>& slot,
                                            varnel::MonoStateComponent* state, StateEvent& changed) {
    varnel::MonoStateComponent* old = slot.Get();
    slot = state;
    if (old != slot.Get()) changed.Raise(Main(), old, slot.Get());
}

}  // namespace qv
