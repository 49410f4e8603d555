/*
 * Borrows an ability main from the user's pool for one use and gives the body part back when that
 * use ends. Entry marks the body part busy, finds the record for its current mode, retrieves the
 * main, subscribes through Watch and begins it. From there events drive the state: finish, cancel
 * and loss of the main all lead to Release, which unsubscribes, drops the references and sets the
 * cooldown. Exit merely requests a cancel, so the release may come after the state has been left.
 */
#include "game/abilities/AbilityHandlerState.h"

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/mains/MainBehaviour.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace qv {

varnel::IMainBehaviour* AbilityHandlerState::CurrentAbilityMain() const { return _currentAbilityMain.Get(); }

void AbilityHandlerState::OnBBMainEnter() {
    Cloneable::OnBBMainEnter();
    _isAbilityFinished = false;
    varnel::IMainBehaviour& user = *Main();
    // The key's ID is read once per key: an entry per cast allocates nothing.
    if (_cooldownAttIDKey != _cooldownAttKey.Get()) {
        _cooldownAttIDKey = _cooldownAttKey.Get();
        _cooldownAttID = _cooldownAttIDKey ? _cooldownAttIDKey->ID() : std::string();
    }
    _cooldownAttribute = &user.GetDataSet<varnel::RodiNumericAttributeDataSet>(_cooldownAttID);
    _abilityUsageData = &user.GetDataSet<AbilityUsageDataSet>(_bodyType);
    // Added before the early returns because OnBBMainExit removes it whichever way entry went.
    _abilityUsageData->onRequestCancelCurrentAbility().Add<&AbilityHandlerState::OnRequestCancel>(*this);
    if (!_abilityUsageData->CanUseAbilities()) return LeaveFree();
    _abilityUsageData->SetIsBusyUsingAbility(true);
    _currentAbilityTypeData = &user.GetDataSet<AbilityTypeDataSet>(_abilityUsageData->AbilityMode());
    const Ability* record = _currentAbilityTypeData->GetCurrentAbilityData();
    if (!record) return LeaveFree();
    platform::Template* prefab = record->AbilityPrefab.Get();
    varnel::IGameObjectPoolKeeper* pool = GOPool();
    platform::SceneObject* object = prefab && pool ? pool->Retrieve(prefab->Root()) : nullptr;
    varnel::MainBehaviour* ability = object ? object->GetComponent<varnel::MainBehaviour>() : nullptr;
    // Covers a record without a prefab, a user without a pool, an empty retrieval and an object
    // that has no MainBehaviour.
    if (!ability) {
        platform::Log::Error(user.Name() + " got no ability main for " +
                             (prefab ? prefab->Name() : "no template"));
        return LeaveFree();
    }
    _currentAbilityMain = ability;
    _currentPoolMember = object->GetComponent<varnel::GOPoolMember>();
    // The main is initialised before its data set is fetched, and the user is set before the
    // ability begins, since its states read the user on entry.
    ability->InitializeIfNot();
    _abilityDataCurrent = &ability->GetDataSet<varnel::RodiGeneralAbilityDataSet>();
    _abilityDataCurrent->SetAbilityUser(&user);
    // Subscribing before the two calls below means that an ability ending inside either of them
    // still reaches Release.
    Watch(true);
    _abilityDataCurrent->CheckoutAbilityBeginning();
    ability->BeginIfNot();
}

// No cooldown is set, as no ability ran. The finished flag keeps OnBBMainExit from requesting a
// cancel.
void AbilityHandlerState::LeaveFree() {
    _abilityUsageData->SetIsBusyUsingAbility(false);
    _abilityUsageData->SetIsDesireUseAbility(false);
    _isAbilityFinished = true;
}

// Adds or removes the subscriptions of one use. Turning on needs a live main and its data set;
// turning off copes with either being gone. A subscription added in one half needs its removal in
// the other.
void AbilityHandlerState::Watch(bool on) {
    varnel::MainBehaviour* ability = _currentAbilityMain.Get();
    varnel::GOPoolMember* member = _currentPoolMember.Get();
    // The data set belongs to the ability main, so its raw pointer is used only while the Ref
    // still yields that main.
    varnel::RodiGeneralAbilityDataSet* data = ability ? _abilityDataCurrent : nullptr;
    if (on) {
        data->onAbilityFinished().Add<&AbilityHandlerState::OnAbilityFinished>(*this);
        data->onAbilityCancelled().Add<&AbilityHandlerState::OnAbilityCancelled>(*this);
        _abilityUsageData->onCanUseAbilitiesChanged().Add<&AbilityHandlerState::OnCanUseAbilitiesChanged>(
            *this);
        ability->onMainStop().Add<&AbilityHandlerState::OnAbilityMainEnded>(*this);
        ability->onDestroyMain().Add<&AbilityHandlerState::OnAbilityMainEnded>(*this);
        if (member) member->onReturnPool().Add<&AbilityHandlerState::OnAbilityMainGone>(*this);
        return;
    }
    if (data) {
        data->onAbilityFinished().Remove<&AbilityHandlerState::OnAbilityFinished>(*this);
        data->onAbilityCancelled().Remove<&AbilityHandlerState::OnAbilityCancelled>(*this);
    }
    _abilityUsageData->onCanUseAbilitiesChanged().Remove<&AbilityHandlerState::OnCanUseAbilitiesChanged>(
        *this);
    if (ability) {
        ability->onMainStop().Remove<&AbilityHandlerState::OnAbilityMainEnded>(*this);
        ability->onDestroyMain().Remove<&AbilityHandlerState::OnAbilityMainEnded>(*this);
    }
    if (member) member->onReturnPool().Remove<&AbilityHandlerState::OnAbilityMainGone>(*this);
}

// The notice follows Release, so whoever acts on it finds the body part no longer busy and
// CurrentAbilityMain empty. A cancel sends no such notice.
void AbilityHandlerState::OnAbilityFinished(varnel::IMainBehaviour*) {
    AbilityUsageDataSet* usage = _abilityUsageData;
    Release();
    usage->NotifyAbilityFinish();
}

void AbilityHandlerState::OnAbilityCancelled(varnel::IMainBehaviour*) { Release(); }

// One ending can raise several of the watched events, such as a stop and then a return to the
// pool; the flag lets only the first one release.
void AbilityHandlerState::OnAbilityMainGone() {
    if (!_isAbilityFinished && _currentAbilityMain) Release();
}

// Only asks: the references stay until the ability answers through one of the watched events.
void AbilityHandlerState::OnRequestCancel() {
    if (_currentAbilityMain && _abilityDataCurrent && !_isAbilityFinished)
        _abilityDataCurrent->RequestCancelAbility();
}

// Ends the use on every path where an ability was started. The cooldown is the record's value
// times the attribute's current one: 4 with an attribute of 0.5 gives 2. Without a current record
// the global cooldown is left as it was.
void AbilityHandlerState::Release() {
    // Must come first, because Watch reaches the subscriptions through the references cleared
    // below.
    Watch(false);
    _currentAbilityMain = nullptr;
    _currentPoolMember = nullptr;
    _abilityDataCurrent = nullptr;
    _isAbilityFinished = true;
    _abilityUsageData->SetIsBusyUsingAbility(false);
    _abilityUsageData->SetIsDesireUseAbility(false);
    // The record current now: a mind may have changed the index while the ability ran.
    if (const Ability* record =
            _currentAbilityTypeData ? _currentAbilityTypeData->GetCurrentAbilityData() : nullptr)
        _abilityUsageData->SetGlobalCooldown(record->AbilityCooldown * _cooldownAttribute->Current());
}

void AbilityHandlerState::OnBBMainExit() {
    Cloneable::OnBBMainExit();
    if (_abilityUsageData)
        _abilityUsageData->onRequestCancelCurrentAbility().Remove<&AbilityHandlerState::OnRequestCancel>(
            *this);
    // The subscriptions made by Watch stay in place here, so the ability's answer still arrives
    // and releases the body part.
    if (!_isAbilityFinished) OnRequestCancel();
}

}  // namespace qv
