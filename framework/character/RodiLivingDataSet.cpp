/*
 * Stores the living state and reports its changes, writing each value before its event so that
 * listeners read the new one.
 */
#include "framework/character/RodiLivingDataSet.h"

#include "framework/states/StateReferences.h"
#include "platform/core/Lifetime.h"

namespace varnel {

void RodiLivingDataSet::SetDyingCheck(MonoStateComponent* check) {
    MonoStateComponent* old = _dyingCheck.Get();
    _dyingCheck = check;
    if (old == check) return;
    IMainBehaviour* main = Main();
    // Comes before the event, so listeners receive a check that has already been offered the pool.
    VStateExtensions::TryInitializeIfInitializedSubState(check, main ? main->SOPool() : nullptr);
    _onDyingCheckChanged.Raise(main, old, check);
}

void RodiLivingDataSet::SetDyingStylePrefab(platform::SceneObject* prefab) {
    platform::SceneObject* old = _dyingStylePrefab.Get();
    _dyingStylePrefab = prefab;
    if (old != prefab) _onDyingStylePrefabChanged.Raise(Main(), old, prefab);
}

void RodiLivingDataSet::SetIsDead(bool value) {
    // A listener of the change may destroy the character and this data set with it.
    platform::detail::EngineScope scope;
    const bool old = _isDead;
    _isDead = value;
    if (old != value) _onIsDeadChanged.Raise(Main(), old, value);
    // Tests the member, not the argument: a change listener that sets the flag back to false holds
    // back this onIsDied.
    if (_isDead) _onIsDied.Raise();
}

void RodiLivingDataSet::OnInitializeData(IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    // Sets the tag at initialisation; SetIsDead doesn't touch it.
    if (_livingTag && main) ModifyMainTag(_livingTag->ID(), true);
}

}  // namespace varnel
