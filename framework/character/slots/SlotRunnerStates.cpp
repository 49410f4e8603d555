/*
 * Ties a runner's start, cancel and finish events to the slots its children hold. The validator
 * state adds its veto before a start; the occupy state acts once a start is confirmed: it cancels
 * the holders in the way, claims for the new child and then releases what the stopped ones still
 * hold. Those cancels come back through OnCancelledOrFinished in the middle of the claim, so the
 * two handlers share _stoppedBeforeClaim to put the releases off until the claim is made.
 */
#include "framework/character/slots/SlotRunnerStates.h"

#include <algorithm>
#include <utility>

#include "framework/foundation/collections/VCollectionPool.h"
#include "platform/core/JoinedLogLine.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace {

// A pooled list of IDs for the length of one claim.
struct ClaimList {
    ClaimList() : ids(VListPool<std::string>::Get()) {}
    ~ClaimList() { VListPool<std::string>::Return(ids); }
    // A copy would return the same list to the pool twice.
    ClaimList(const ClaimList&) = delete;
    ClaimList& operator=(const ClaimList&) = delete;
    std::vector<std::string>& ids;
};

// Points the state at the list of the claim that is cancelling its holders, and back at the
// enclosing claim's (or none) when it is done.
class ClaimScope {
  public:
    // The exchange saves the enclosing claim's pointer and installs the new list in one step. With
    // claim B started inside claim A, the state's pointer goes none, A, B, A, none.
    ClaimScope(std::vector<std::string>*& current, std::vector<std::string>& list)
        : _current(current), _enclosing(std::exchange(current, &list)) {}
    ~ClaimScope() { _current = _enclosing; }
    ClaimScope(const ClaimScope&) = delete;
    ClaimScope& operator=(const ClaimScope&) = delete;

  private:
    std::vector<std::string>*& _current;
    std::vector<std::string>* _enclosing;
};

RodiSlotOccupierDataSet* OccupierOfTemplate(platform::SceneObject* prefab) {
    return prefab ? RodiSlotOccupierDataSet::Of(prefab->GetComponent<IMainBehaviour>()) : nullptr;
}

}  // namespace

void RodiDMRSlotValidatorState::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    if (IMainBehaviour* main = Main()) {
        _runnerData.GetDataSet(*main);
        _slotData.GetDataSet(*main);
    }
}

void RodiDMRSlotValidatorState::OnAnyMainEnter() {
    MonoStateComponent::OnAnyMainEnter();
    // Kept so that the exit removes the listener from the very data set it was added to, whatever
    // the getter gives by then.
    _subscribed = _runnerData.Data();
    if (_subscribed) _subscribed->onValidateMainStart().Add<&RodiDMRSlotValidatorState::OnValidate>(*this);
}

void RodiDMRSlotValidatorState::OnAnyMainExit() {
    MonoStateComponent::OnAnyMainExit();
    if (_subscribed) _subscribed->onValidateMainStart().Remove<&RodiDMRSlotValidatorState::OnValidate>(*this);
    _subscribed = nullptr;
}

void RodiDMRSlotValidatorState::OnValidate(const std::string&, const std::string&,
                                           platform::SceneObject* prefab, RodiDelegateObject<bool>& cell) {
    RodiSlotOccupierDataSet* occupier = OccupierOfTemplate(prefab);
    RodiOccupiableSlotDataSet* slots = _slotData.Data();
    // With no occupier data or no slots there is nothing to judge, and the cell keeps the answer
    // it came with.
    if (!occupier || !slots) return;
    const bool ok = slots->IsAllRequiredSlotsAvailableOrLowerOrSamePriority(*occupier);
    if (!ok) platform::Log::Message("Main Start Denied", this);
    // Combined with the answer already in the cell, so a veto by an earlier listener stands: false
    // stays false even when ok is true here.
    cell.DelegateObject = cell.DelegateObject && ok;
}

void RodiDMRSlotOccupyAndReleaseState::OnAnyMainEnter() {
    MonoStateComponent::OnAnyMainEnter();
    _runner = _runnerData.GetDataSet(*Main());
    _slots = _slotData.GetDataSet(*Main());
    if (!_runner) return;
    using S = RodiDMRSlotOccupyAndReleaseState;
    _runner->onStartMainConfirmed().Add<&S::OnStartConfirmed>(*this);
    _runner->onMainCancelledOrFinished().Add<&S::OnCancelledOrFinished>(*this);
}

void RodiDMRSlotOccupyAndReleaseState::OnAnyMainExit() {
    MonoStateComponent::OnAnyMainExit();
    if (_runner) {
        using S = RodiDMRSlotOccupyAndReleaseState;
        _runner->onStartMainConfirmed().Remove<&S::OnStartConfirmed>(*this);
        _runner->onMainCancelledOrFinished().Remove<&S::OnCancelledOrFinished>(*this);
    }
    _runner = nullptr;
}

void RodiDMRSlotOccupyAndReleaseState::OnStartConfirmed(const DMREventArgs& args) {
    // The cancels below may lead to this state's exit, which clears _runner. The locals let the
    // claim go on with the data sets it was checked against.
    RodiOccupiableSlotDataSet* slots = _slots;
    RodiDelegatedMainRunnerDataSet* runner = _runner;
    RodiSlotOccupierDataSet* occupier =
        args.Instance ? args.Instance->TryGetDataSet<RodiSlotOccupierDataSet>() : nullptr;
    if (!slots || !occupier || !runner) return;
    // A cancel or a release below may start another child, whose claim runs inside this one: each
    // claim keeps its displaced and stopped children in lists of its own, by ID.
    ClaimList displaced;
    ClaimList stopped;
    // The set is shared by nested claims, and an inner one refills it. It is therefore read to the
    // end, and the IDs copied out of it, before the first cancel.
    _occupierSet.clear();
    slots->FillSetByOccupiersInRequiredSlots(*occupier, _occupierSet);
    // In slot order, so the cancels are made in an order that does not depend on the set.
    for (const OccupationIntentInfo& intent : occupier->OccupiedSlots()) {
        for (RodiSlotOccupierDataSet* holder : _occupierSet) {
            if (!slots->IsSlotOccupiedByOccupier(*intent.SlotKey, *holder)) continue;
            // Records of the new child's own template are no child to displace: a cancel of that ID
            // would reach the new child itself.
            if (holder->CompareOccupantIsSame(*occupier)) continue;
            const std::string& holderID = holder->PrefabID();
            // A holder of several wanted slots is met once for each: if the new child wants Legs
            // and Arms and one child holds both, its ID is found again at Arms and not listed
            // twice.
            if (std::find(displaced.ids.begin(), displaced.ids.end(), holderID) == displaced.ids.end())
                displaced.ids.push_back(holderID);
        }
    }
    {
        // Covers the cancels and nothing more. Once it ends, stopped.ids no longer grows, so the
        // loop after the claim can walk it while releases start further children.
        const ClaimScope claiming(_stoppedBeforeClaim, stopped.ids);
        for (const std::string& holderID : displaced.ids) {
            platform::WriteJoinedLogLine(platform::LogLevel::Message, this, "Cancelling for override-claims ",
                                         holderID);
            runner->RequestCancelMain(kCancelForOverride, holderID);
        }
    }
    // Claimed before the leftovers are released, so a wanted slot is not free in between for a
    // listener to take. If a carry held Legs and Arms and a throw wants Arms, the throw takes Arms
    // here and the loop below gives up Legs.
    slots->BeginOccupation(*occupier);
    for (const std::string& stoppedID : stopped.ids) ReleaseLeftovers(stoppedID);
}

void RodiDMRSlotOccupyAndReleaseState::OnCancelledOrFinished(const DMREventArgs& args) {
    platform::WriteJoinedLogLine(platform::LogLevel::Message, this,
                                 "DMR SlotOccupyAndRelease: Main CancelOrFinish ", args.MainID,
                                 " id = ", args.EventID);
    if (!_slots) return;
    // The reason given to RequestCancelMain arrives here as EventID, which tells a displacement
    // from an ordinary end.
    if (args.EventID != kCancelForOverride) {
        // A child of the same ID started meanwhile holds the slots now.
        RodiRunningMainDictionaryDataSet* running = _runner ? _runner->RunningDictionary() : nullptr;
        // Without a runner or a dictionary no successor can be found, and the slots are released.
        if (!running || !running->ContainsKey(args.MainID)) _slots->ReleaseOccupation(args.MainID);
        return;
    }
    // Inside a claim the ID is noted for later; with no claim cancelling its holders, the release
    // is made at once.
    if (_stoppedBeforeClaim) {
        _stoppedBeforeClaim->push_back(args.MainID);
    } else {
        ReleaseLeftovers(args.MainID);
    }
}

void RodiDMRSlotOccupyAndReleaseState::ReleaseLeftovers(const std::string& mainID) {
    RodiSlotOccupierDataSet* occupier = nullptr;
    // Looked up first, since the claim may have taken the child's last slot and left no occupier
    // under this ID.
    if (_slots && _slots->TryGetOccupier(mainID, occupier)) _slots->ReleaseOccupation(mainID);
}

#ifndef NDEBUG
void RodiTestMindState::OnAnyMainEnter() {
    MonoStateComponent::OnAnyMainEnter();
    _runnerData.GetDataSet(*Main());
    _slotData.GetDataSet(*Main());
}

void RodiTestMindState::CancelAllOccupiers() {
    RodiDelegatedMainRunnerDataSet* runner = _runnerData.Data();
    RodiOccupiableSlotDataSet* slots = _slotData.Data();
    if (!runner || !slots) return;
    // Copied before the first cancel, since a cancel can release slots and so change the list
    // being walked.
    std::vector<std::string> ids;
    for (RodiSlotOccupierDataSet* occupier : slots->OccupierList()) ids.push_back(occupier->PrefabID());
    for (const std::string& id : ids) runner->RequestCancelMain("Testing", id);
}
#endif

}  // namespace varnel
