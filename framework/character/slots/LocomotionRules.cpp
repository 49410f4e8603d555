/*
 * Turns changes of ground, templates and slots into start and cancel requests on the delegated
 * runner. Both states fetch their data sets through getters, make a first request on entry, then
 * subscribe to changes, and on exit unsubscribe from exactly what they subscribed to. The helpers
 * at the top are shared by both and name a child by its template's pool identifier, so starting,
 * cancelling and the slot lookup agree on which child is meant. Requests may call back into these
 * handlers while they run, so the order of assignments around them matters.
 */
#include "framework/character/slots/LocomotionRules.h"

#include "platform/core/Log.h"

namespace varnel {

namespace {

// Gives null for a missing template as well as for one whose main has no occupier data. Ensure
// uses the pointer as the identity of a template, so two templates without occupier data look the
// same to it.
RodiSlotOccupierDataSet* OccupierOf(platform::SceneObject* prefab) {
    return prefab ? RodiSlotOccupierDataSet::Of(prefab->GetComponent<IMainBehaviour>()) : nullptr;
}

void StartChild(RodiDelegatedMainRunnerDataSet* runner, platform::SceneObject* prefab,
                const RelationKeyList& userToUsed, const RelationKeyList& usedToUser) {
    // Without a runner or a template the request is dropped silently, which lets callers pass on a
    // null template without testing it.
    if (!runner || !prefab) return;
    runner->RequestStartMain(DMRRequestStartSendArgs{RodiLocomotionBaseBodyRuleState::kRequestID,
                                                     PoolIdentifierOf(prefab), prefab, userToUsed,
                                                     usedToUser});
}

void CancelChild(RodiDelegatedMainRunnerDataSet* runner, platform::SceneObject* prefab) {
    if (runner && prefab) runner->RequestCancelMain("PrefabChange", PoolIdentifierOf(prefab));
}

// By the template's pool identifier: a template's own data set is never initialised with a pool member.
bool Holds(RodiOccupiableSlotDataSet* slots, platform::SceneObject* prefab) {
    RodiSlotOccupierDataSet* holder = nullptr;
    return slots && prefab && slots->TryGetOccupier(PoolIdentifierOf(prefab), holder);
}

}  // namespace

// The entry reads these getters through Data(), so they have to be fetched before it. Without a
// main they stay as they were.
void RodiLocomotionBaseBodyRuleState::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    IMainBehaviour* main = Main();
    if (!main) return;
    _airborneLocomotion.GetDataSet(*main);
    _groundedLocomotion.GetDataSet(*main);
    _movement.GetDataSet(*main);
    _occupiableSlot.GetDataSet(*main);
    _runnerData.GetDataSet(*main);
}

void RodiLocomotionBaseBodyRuleState::OnAnyMainEnter() {
    MonoStateComponent::OnAnyMainEnter();
    // The first request goes out before any subscription, so slots released while it is handled do
    // not come back through OnReleaseSlot.
    InitialRule();
    using S = RodiLocomotionBaseBodyRuleState;
    // The assignment inside the condition is intended: it remembers the data set for the exit and
    // skips the subscription when there is none. Each of the four sources is optional in this way.
    if ((_airborneSubscribed = _airborneLocomotion.Data()))
        _airborneSubscribed->onValueChanged().Add<&S::OnAirborneChanged>(*this);
    if ((_groundedSubscribed = _groundedLocomotion.Data()))
        _groundedSubscribed->onValueChanged().Add<&S::OnGroundedChanged>(*this);
    if ((_movementSubscribed = _movement.Data()))
        _movementSubscribed->onIsOnWalkableGroundChanged().Add<&S::OnWalkableChanged>(*this);
    if ((_slotsSubscribed = _occupiableSlot.Data()))
        _slotsSubscribed->onReleaseSlot().Add<&S::OnReleaseSlot>(*this);
}

// Unsubscribes through the remembered pointers and not through the getters, then clears them so
// that a repeated exit finds nothing to remove. This method itself requests no cancel and leaves
// the desired template set.
void RodiLocomotionBaseBodyRuleState::OnAnyMainExit() {
    MonoStateComponent::OnAnyMainExit();
    using S = RodiLocomotionBaseBodyRuleState;
    if (_airborneSubscribed) _airborneSubscribed->onValueChanged().Remove<&S::OnAirborneChanged>(*this);
    if (_groundedSubscribed) _groundedSubscribed->onValueChanged().Remove<&S::OnGroundedChanged>(*this);
    if (_movementSubscribed)
        _movementSubscribed->onIsOnWalkableGroundChanged().Remove<&S::OnWalkableChanged>(*this);
    if (_slotsSubscribed) _slotsSubscribed->onReleaseSlot().Remove<&S::OnReleaseSlot>(*this);
    _airborneSubscribed = _groundedSubscribed = nullptr;
    _movementSubscribed = nullptr;
    _slotsSubscribed = nullptr;
}

// A missing movement data set counts as not walkable, so the airborne template is chosen in that
// case.
bool RodiLocomotionBaseBodyRuleState::IsWalkable() const {
    RodiMovementDataSet* movement = _movement.Data();
    return movement && movement->IsOnWalkableGround();
}

platform::SceneObject* RodiLocomotionBaseBodyRuleState::Grounded() const {
    SceneObjectDataSet* variable = _groundedLocomotion.Data();
    return variable ? variable->Value().Get() : nullptr;
}

platform::SceneObject* RodiLocomotionBaseBodyRuleState::Airborne() const {
    SceneObjectDataSet* variable = _airborneLocomotion.Data();
    return variable ? variable->Value().Get() : nullptr;
}

bool RodiLocomotionBaseBodyRuleState::HoldsSlot(platform::SceneObject* prefab) const {
    return Holds(_occupiableSlot.Data(), prefab);
}

void RodiLocomotionBaseBodyRuleState::RequestStart(platform::SceneObject* prefab) {
    StartChild(_runnerData.Data(), prefab, _userToUsedRelations, _usedToUserRelations);
}

void RodiLocomotionBaseBodyRuleState::RequestCancel(platform::SceneObject* prefab) {
    CancelChild(_runnerData.Data(), prefab);
}

void RodiLocomotionBaseBodyRuleState::InitialRule() {
    const bool walkable = IsWalkable();
    platform::SceneObject* prefab = walkable ? Grounded() : Airborne();
    RodiSlotOccupierDataSet* occupier = OccupierOf(prefab);
    // A template whose identifier already holds a slot is not requested again, and the desired
    // fields keep their former values. A null template passes this test, is stored as desired, and
    // RequestStart then does nothing with it.
    if (HoldsSlot(prefab)) return;
    platform::Log::Message(
        walkable ? "Initial,Requesting start for grounded" : "Initial,Requesting start for airborne", this);
    _desiredPrefabOccupier = occupier;
    _desiredPrefab = prefab;
    RequestStart(prefab);
}

// Makes the given template the desired one, cancelling the former one first if that holds a slot.
// Example: the grounded template is desired and holds its slot when the ground is lost. The
// airborne occupier differs, so the grounded child is cancelled, then airborne is stored as
// desired and its start requested. With a null template the former child is still cancelled, but
// nothing is started.
void RodiLocomotionBaseBodyRuleState::Ensure(platform::SceneObject* prefab) {
    RodiSlotOccupierDataSet* occupier = OccupierOf(prefab);
    if (_desiredPrefabOccupier) {
        if (_desiredPrefabOccupier == occupier) return;
        if (HoldsSlot(_desiredPrefab.Get())) {
            // What is cancelled is no longer wanted: a locomotion asked for while the cancel runs
            // (the ground turning back) is the request that stands.
            _desiredPrefabOccupier = nullptr;
            // _desiredPrefab still names the child to cancel, as only the occupier was cleared.
            // That null also makes OnReleaseSlot return at its first test for slots given back
            // during this cancel.
            RequestCancel(_desiredPrefab.Get());
            // Non-null here means a nested call has stored and requested another template
            // meanwhile; going on would replace that newer request with the older one.
            if (_desiredPrefabOccupier) return;
        }
    }
    _desiredPrefabOccupier = occupier;
    _desiredPrefab = prefab;
    platform::Log::Message("Ensure,Requesting start for " + (prefab ? prefab->Name() : std::string()), this);
    RequestStart(prefab);
}

void RodiLocomotionBaseBodyRuleState::OnReleaseSlot(IMainBehaviour*, const OccupationInfo& released) {
    if (!_desiredPrefab || !_desiredPrefabOccupier) return;
    // The desired child giving up its own slot is no reason to start it again. Example: with
    // "Walk" desired, a release by "Walk" ends here, while a release by "Vault" leads to a new
    // start request for "Walk", whichever slot was released.
    if (released.Occupier && released.Occupier->PrefabID() == PoolIdentifierOf(_desiredPrefab.Get())) return;
    platform::Log::Message("Requesting start for reoccupy by = " + _desiredPrefab->Name(), this);
    RequestStart(_desiredPrefab.Get());
}

void RodiLocomotionBaseBodyRuleState::OnTemplateChanged(platform::SceneObject* oldPrefab,
                                                        platform::SceneObject* newPrefab, bool condition) {
    // The condition tells whether the changed template is the one for the present ground. A change
    // of the other template needs no request now, because Ensure is handed the variable's current
    // value when the ground changes.
    if (!condition) return;
    if (oldPrefab) {
        if (HoldsSlot(oldPrefab)) return;
        RequestCancel(oldPrefab);
    }
    if (newPrefab) {
        // Stored before the request, so that a handler called during the start already compares
        // with the new template.
        _desiredPrefab = newPrefab;
        _desiredPrefabOccupier = OccupierOf(newPrefab);
        RequestStart(newPrefab);
    }
}

void RodiDMRRunGameObjectMainState::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    IMainBehaviour* main = Main();
    if (!main) return;
    _gameObject.GetDataSet(*main);
    _occupiableSlot.GetDataSet(*main);
    _runnerData.GetDataSet(*main);
}

void RodiDMRRunGameObjectMainState::OnAnyMainEnter() {
    MonoStateComponent::OnAnyMainEnter();
    SceneObjectDataSet* variable = _gameObject.Data();
    // Entry is treated as a change from no template, so there is nothing to cancel and only a
    // start can follow.
    Change(nullptr, variable ? variable->Value().Get() : nullptr);
    if ((_subscribed = variable))
        _subscribed->onValueChanged().Add<&RodiDMRRunGameObjectMainState::OnChanged>(*this);
}

void RodiDMRRunGameObjectMainState::OnAnyMainExit() {
    MonoStateComponent::OnAnyMainExit();
    if (_subscribed) {
        // Unsubscribed before the cancel, so a change of the variable while the cancel runs does
        // not start a new child for a state that is being left.
        _subscribed->onValueChanged().Remove<&RodiDMRRunGameObjectMainState::OnChanged>(*this);
        // Cancels by the variable's present value, not by the one seen on entry, since OnChanged
        // has followed the changes in between.
        if (platform::SceneObject* prefab = _subscribed->Value().Get())
            CancelChild(_runnerData.Data(), prefab);
    }
    _subscribed = nullptr;
}

void RodiDMRRunGameObjectMainState::Change(platform::SceneObject* oldPrefab,
                                           platform::SceneObject* newPrefab) {
    if (oldPrefab) {
        if (Holds(_occupiableSlot.Data(), oldPrefab)) return;
        CancelChild(_runnerData.Data(), oldPrefab);
    }
    if (newPrefab) StartChild(_runnerData.Data(), newPrefab, _userToUsedRelations, _usedToUserRelations);
}

}  // namespace varnel
