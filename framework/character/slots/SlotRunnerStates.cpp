#include "framework/character/slots/SlotRunnerStates.h"

#include <algorithm>

#include "platform/core/JoinedLogLine.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace {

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
    if (!occupier || !slots) return;
    const bool ok = slots->IsAllRequiredSlotsAvailableOrLowerOrSamePriority(*occupier);
    if (!ok) platform::Log::Message("Main Start Denied", this);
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
    RodiOccupiableSlotDataSet* slots = _slots;
    RodiSlotOccupierDataSet* occupier =
        args.Instance ? args.Instance->TryGetDataSet<RodiSlotOccupierDataSet>() : nullptr;
    if (!slots || !occupier || !_runner) return;
    _occupierSet.clear();
    slots->FillSetByOccupiersInRequiredSlots(*occupier, _occupierSet);
    // In slot order, so the cancels are made in an order that does not depend on the set.
    _displaced.clear();
    for (const OccupationIntentInfo& intent : occupier->OccupiedSlots()) {
        for (RodiSlotOccupierDataSet* holder : _occupierSet) {
            if (slots->IsSlotOccupiedByOccupier(*intent.SlotKey, *holder) &&
                std::find(_displaced.begin(), _displaced.end(), holder) == _displaced.end())
                _displaced.push_back(holder);
        }
    }
    _claiming = true;
    _stoppedBeforeClaim.clear();
    for (RodiSlotOccupierDataSet* holder : _displaced) {
        const std::string holderID = holder->PrefabID();
        platform::WriteJoinedLogLine(platform::LogLevel::Message, this, "Cancelling for override-claims ",
                                     holderID);
        _runner->RequestCancelMain(kCancelForOverride, holderID);
    }
    _claiming = false;
    slots->BeginOccupation(*occupier);
    for (const std::string& stopped : _stoppedBeforeClaim) ReleaseLeftovers(stopped);
    _stoppedBeforeClaim.clear();
}

void RodiDMRSlotOccupyAndReleaseState::OnCancelledOrFinished(const DMREventArgs& args) {
    platform::WriteJoinedLogLine(platform::LogLevel::Message, this,
                                 "DMR SlotOccupyAndRelease: Main CancelOrFinish ", args.MainID,
                                 " id = ", args.EventID);
    if (!_slots) return;
    if (args.EventID != kCancelForOverride) {
        _slots->ReleaseOccupation(args.MainID);
        return;
    }
    if (_claiming) {
        _stoppedBeforeClaim.push_back(args.MainID);
    } else {
        ReleaseLeftovers(args.MainID);
    }
}

void RodiDMRSlotOccupyAndReleaseState::ReleaseLeftovers(const std::string& mainID) {
    RodiSlotOccupierDataSet* occupier = nullptr;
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
    std::vector<std::string> ids;
    for (RodiSlotOccupierDataSet* occupier : slots->OccupierList()) ids.push_back(occupier->PrefabID());
    for (const std::string& id : ids) runner->RequestCancelMain("Testing", id);
}
#endif

}  // namespace varnel
