/*
 * Implements the states that link a panel actor to the signals and groups around it. Commands come
 * in through signal containers, are matched by panel key and become show or hide calls, while
 * events and requests go out through containers of their own. Other states switch the canvas or
 * its pointer input, and the two begin states start a whole canvas, panels before controls.
 * Handlers registered on entry have to be removed on exit with the same method and object.
 */
#include "framework/ui/panels/PanelStates.h"

#include <vector>

#include "framework/mains/MainGroups.h"
#include "framework/ui/panels/PanelActor.h"
#include "platform/objects/Transform.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

namespace {

template <class TKey>
auto* ResolveKey(const platform::Ref<TKey>& key, IVariableBlackboard* board) {
    return key && board ? key->Get(*board) : nullptr;
}

template <class TKey>
auto* GroupIn(const platform::Ref<TKey>& key, IVariableBlackboard* board) {
    // The group is read from the variable at the time of the call and is null if the key, the
    // board, the variable or the group is missing.
    auto* variable = ResolveKey(key, board);
    return variable ? variable->Value().Get() : nullptr;
}

// False when the group was destroyed on the way.
bool InitializeAll(ActorGroup& group) {
    return group.ForEachActor([](IActor& actor) {
        // Skips actors that are already initialised, so a canvas can be started again without
        // repeating that work.
        if (!actor.IsInitialized()) actor.InitializeIfNot();
    });
}

// Initialises the panels and controls not yet initialised, then begins every control.
void BeginCanvas(ActorGroup* controls) {
    // Two full passes: no control begins until the whole group has been initialised, so a control
    // may rely on its neighbours when it begins. If the group was destroyed during the first pass,
    // it is not touched again.
    if (!controls || !InitializeAll(*controls)) return;
    controls->ForEachActor([](IActor& control) { control.Begin(); });
}

}  // namespace

UIPanelKey* PanelCommandHandlerState::PanelKey() const {
    PanelActor* actor = _panelActor.Get();
    return actor ? actor->PanelKey() : nullptr;
}

PanelActor* PanelCommandHandlerState::Addressed(const PanelCommandArg& arg) const {
    PanelActor* actor = _panelActor.Get();
    // Compares the key objects themselves, not their contents. Many panels can listen to one
    // signal, and each ignores the commands meant for another key.
    return actor && arg.PanelKey.Get() == actor->_panelKey.Get() ? actor : nullptr;
}

void PanelCommandHandlerState::OnOpen(PanelCommandArg arg) {
    if (PanelActor* actor = Addressed(arg)) actor->Show();
}
void PanelCommandHandlerState::OnOpenImmediate(PanelCommandArg arg) {
    if (PanelActor* actor = Addressed(arg)) actor->ImmediateShow();
}
void PanelCommandHandlerState::OnClose(PanelCommandArg arg) {
    if (PanelActor* actor = Addressed(arg)) actor->Hide();
}
void PanelCommandHandlerState::OnCloseImmediate(PanelCommandArg arg) {
    if (PanelActor* actor = Addressed(arg)) actor->ImmediateHide();
}

void PanelCommandHandlerState::OnActorEnter() {
    // Null when the main is not a panel actor. The handlers below are still registered then, but
    // Addressed turns each command away.
    _panelActor = dynamic_cast<PanelActor*>(Main());
    if (auto* signal = _openCommand.Get())
        signal->Register(Handler::Bind<&PanelCommandHandlerState::OnOpen>(*this));
    if (auto* signal = _openImmediateCommand.Get())
        signal->Register(Handler::Bind<&PanelCommandHandlerState::OnOpenImmediate>(*this));
    if (auto* signal = _closeCommand.Get())
        signal->Register(Handler::Bind<&PanelCommandHandlerState::OnClose>(*this));
    if (auto* signal = _closeImmediateCommand.Get())
        signal->Register(Handler::Bind<&PanelCommandHandlerState::OnCloseImmediate>(*this));
}

void PanelCommandHandlerState::OnActorExit() {
    // Binds the same method and object as on entry, which is how the container can tell which
    // handler to remove.
    if (auto* signal = _openCommand.Get())
        signal->Unregister(Handler::Bind<&PanelCommandHandlerState::OnOpen>(*this));
    if (auto* signal = _openImmediateCommand.Get())
        signal->Unregister(Handler::Bind<&PanelCommandHandlerState::OnOpenImmediate>(*this));
    if (auto* signal = _closeCommand.Get())
        signal->Unregister(Handler::Bind<&PanelCommandHandlerState::OnClose>(*this));
    if (auto* signal = _closeImmediateCommand.Get())
        signal->Unregister(Handler::Bind<&PanelCommandHandlerState::OnCloseImmediate>(*this));
}

UIPanelKey* PanelEventSenderState::PanelKey() const {
    // Looked up at each call, so unlike the command handler's key it does not depend on the state
    // having been entered.
    auto* actor = dynamic_cast<PanelActor*>(Main());
    return actor ? actor->PanelKey() : nullptr;
}

void PanelEventSenderState::Send(PanelEventSignalContainer* event) const {
    if (!event) return;
    PanelEventArg arg;
    arg.Actor = Main();
    // The key may be null when the main is no panel actor; the event is raised all the same, with
    // the main as its actor.
    arg.PanelKey = PanelKey();
    event->Raise(arg);
}

void PanelEventSenderState::OnActorEnter() {
    IMainBehaviour* main = Main();
    if (main && main->IsBeingDestroyed()) return;
    Send(_enterEvent.Get());
}

void PanelEventSenderState::OnActorExit() { Send(_exitEvent.Get()); }

void OnEnterSendPanelRequestState::OnAnyEnter() {
    if (PanelRequestSignalContainer* request = _sentRequest.Get()) request->Raise(_sentArg);
    FinishIfNot();
}

void OnEnterPanelCanvasToggleState::OnActorEnter() {
    IMainBehaviour* main = Main();
    platform::Transform* transform = main ? main->MovementTransform() : nullptr;
    if (!transform) return;
    // The canvas and the raycaster are handled separately, so an object with only one of them
    // still has that one switched.
    if (auto* canvas = transform->GetComponent<platform::Canvas>()) canvas->enabled = _isEnabled;
    if (auto* raycaster = transform->GetComponent<platform::GraphicRaycaster>())
        raycaster->enabled = _isEnabled;
}

void ActivationCanvasGroupState::SetBlocks(bool blocks) {
    // The variable is stored, not the group, so each call acts on the group the variable holds at
    // that moment.
    if (!_canvasGroup) return;
    if (platform::CanvasGroup* group = _canvasGroup->Value().Get()) group->blocksRaycasts = blocks;
}

void ActivationCanvasGroupState::OnActorEnter() {
    // Looked up again on each entry; a failed lookup stores null, and then entry and exit both do
    // nothing.
    _canvasGroup = ResolveKey(_canvasGroupCVK, VariableBlackboard());
    SetBlocks(true);
}

void ActivationCanvasGroupState::OnActorExit() { SetBlocks(false); }

void BeginUIState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    if (MainBehaviourGroup* panels = GroupIn(_allPanelsGroupCVK, board)) {
        panels->ForEachMain([](IMainBehaviour& panel) {
            if (!panel.IsInitialized()) panel.InitializeIfNot();
        });
    }
    // Comes after the panels, so the controls find them initialised when they begin. The control
    // group is also looked up only now, after the panels' own initialisation has run.
    BeginCanvas(GroupIn(_panelControlsCVK, board));
    // Reached even when a group is missing, so the flow goes on past a canvas without panels or
    // controls.
    FinishIfNot();
}

void BeginUILinkState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    // The result is not needed here: the controls are a separate lookup and are started even if
    // the panel group was destroyed on the way.
    if (ActorGroup* panels = GroupIn(_allPanelsGroupCVK, board)) InitializeAll(*panels);
    BeginCanvas(GroupIn(_panelControlsCVK, board));
    FinishIfNot();
}

}  // namespace varnel
