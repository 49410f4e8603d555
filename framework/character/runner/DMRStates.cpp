/*
 * Starts and cancels child mains as states are entered, left or see a variable change, and picks a
 * sub-state by whether a used main has ended. Requests take two routes: DMRPrefabRequester raises
 * events, while RodiDMRPrefabStarterState calls the runner data set found on its own main. Both
 * name a template by PoolIdentifierOf, in the start as in the cancel. Data sets kept in members
 * must be looked up before the code that uses them, and a missing one turns that work into a
 * no-op.
 */
#include "framework/character/runner/DMRStates.h"

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "platform/core/RefMap.h"

namespace varnel {

void DMRPrefabRequester::RequestStart(IMainBehaviour* selfMain, platform::SceneObject* prefab) const {
    (void)_requestStartMain.Raise(
        selfMain, DMRRequestStartSendArgs{_requestID, PoolIdentifierOf(prefab), prefab, _userToUsedRelations,
                                          _usedToUserRelations});
}

void DMRPrefabRequester::RequestCancel(IMainBehaviour* selfMain, platform::SceneObject* prefab) const {
    (void)_requestStopMain.Raise(selfMain, DMRRequestCancelSendArgs{_requestID, PoolIdentifierOf(prefab)});
}

void DMRSimpleRunPrefabState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _requester.RequestStart(Main(), _prefab.Get());
}

void DMRSimpleRunPrefabState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // Sends the request ID and pool identifier that the start at enter sent, provided the template
    // is still the same.
    _requester.RequestCancel(Main(), _prefab.Get());
}

void RodiDMRPrefabStarterState::OnGetVariablesFromBBMain() {
    // OnBBMainEnter tests what is stored here, so this has to run first.
    MonoStateComponent::OnGetVariablesFromBBMain();
    _runner = _runnerData.GetDataSet(*Main());
    _variable = _prefab.GetDataSet(*Main());
}

void RodiDMRPrefabStarterState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (!_variable) return;
    // Listens for changes first, then starts the template the variable already holds, since no
    // change event would announce that one.
    _variable->onValueChanged().Add<&RodiDMRPrefabStarterState::OnPrefabChanged>(*this);
    if (platform::SceneObject* prefab = _variable->Value().Get()) StartPrefab("PrefabStarterEnter", prefab);
}

void RodiDMRPrefabStarterState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (_variable) _variable->onValueChanged().Remove<&RodiDMRPrefabStarterState::OnPrefabChanged>(*this);
}

void RodiDMRPrefabStarterState::OnPrefabChanged(IMainBehaviour*, const Value& oldValue,
                                                const Value& newValue) {
    // The old child is cancelled before the next is started. Going from A to B cancels A and
    // starts B; from A to empty only cancels, and from empty to B only starts.
    if (platform::SceneObject* old = oldValue.Get(); old && _runner)
        _runner->RequestCancelMain("PrefabChange", PoolIdentifierOf(old));
    if (platform::SceneObject* next = newValue.Get()) StartPrefab("PrefabChange", next);
}

void RodiDMRPrefabStarterState::StartPrefab(const std::string& requestID, platform::SceneObject* prefab) {
    if (!_runner) return;
    _runner->RequestStartMain(DMRRequestStartSendArgs{requestID, PoolIdentifierOf(prefab), prefab,
                                                      _userToUsedRelations, _usedToUserRelations});
}

void RodiOnExitStopRunningMainsState::OnGetVariablesFromBBMain() {
    MonoStateComponent::OnGetVariablesFromBBMain();
    _list = _runningList.GetDataSet(*Main());
}

void RodiOnExitStopRunningMainsState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // The list was looked up earlier in OnGetVariablesFromBBMain; without one there is nothing to
    // cancel.
    if (_list) CancelRunningMains(*_list, "ExitCancel");
}

void RodiMainFinishedBranchState::RemapRefs(const platform::RefMap& map) {
    BranchMonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_notFinished.MonoState);
    map.RemapInPlace(_finished.MonoState);
}

void RodiMainFinishedBranchState::OnInitialize(IScriptableObjectPool* pool) {
    _notFinished.InitializeIfNeedsInitialize(pool);
    _finished.InitializeIfNeedsInitialize(pool);
}

IActorState* RodiMainFinishedBranchState::Wanted() {
    // With no used main data set the not-finished child is wanted.
    return _used && _used->IsFinishedOrCancelled() ? _finished.State() : _notFinished.State();
}

IActorState* RodiMainFinishedBranchState::InitialState() { return Wanted(); }

void RodiMainFinishedBranchState::OnBBMainEnter() {
    BranchMonoStateComponent::OnBBMainEnter();
    _used = _usedMainData.GetDataSet(*Main());
    // The used main's end is polled at each update, not announced by an event. Without an update
    // source the sub-state is not re-evaluated here.
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(UpdateAction::Bind<&RodiMainFinishedBranchState::OnUpdate>(*this));
}

void RodiMainFinishedBranchState::OnBBMainExit() {
    BranchMonoStateComponent::OnBBMainExit();
    // Binds the same method and object as at enter, so that the source can match the action to
    // remove.
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(UpdateAction::Bind<&RodiMainFinishedBranchState::OnUpdate>(*this));
}

void RodiMainFinishedBranchState::OnUpdate() { SwitchStateIfNotEntered(Wanted()); }

}  // namespace varnel
