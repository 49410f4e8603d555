#include "framework/character/RodiLivingDataSet.h"

namespace varnel {

void RodiLivingDataSet::SetIsDead(bool value) {
    const bool old = _isDead;
    _isDead = value;
    if (old != value) _onIsDeadChanged.Raise(Main(), old, value);
    if (_isDead) _onIsDied.Raise();
}

void RodiLivingDataSet::OnInitializeData(IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    if (_livingTag && main) ModifyMainTag(_livingTag->ID(), true);
}

}  // namespace varnel
