/*
 * Carries a panel from hidden to visible and back. OnInitialize puts four handlers on the keeper's
 * command signals, and each handler passes a command with the panel's own key to Show, Hide or an
 * immediate variant. Those check the phase, then BeginShowing or BeginHiding records the new one,
 * raises the begin events and leaves the old resting state. An authored state or the alpha fade
 * then does the visible work, and CheckoutVisible or CheckoutHidden completes a normal transition.
 * An operation asked while a resting state is being entered is held and run after the phase
 * events.
 */
#include "framework/ui/panels/VizizozUIPanel.h"

#include "framework/states/StateReferences.h"
#include "framework/ui/panels/VizizozUIPanelCommandKeeper.h"
#include "platform/core/Lifetime.h"
#include "platform/core/RefMap.h"
#include "platform/core/Scopes.h"
#include "platform/core/StaticReset.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Time.h"

namespace varnel {

namespace {

using CommandHandler = PanelCommandSignalContainer::Action;

// Guards the exits in BeginShowing and BeginHiding: a slot may be empty, and a resting state may
// not have been entered yet.
bool IsSetAndRunning(MonoStateComponent* state) { return state && state->IsRunning(); }

}  // namespace

struct VizizozUIPanel::GlobalEvents {
    PanelEvent beginAppear;
    PanelEvent beginHide;
    PanelEvent hidden;
    PanelEvent visible;
};

// Built on first use and shared by all panels. The registered reset clears the four events but
// keeps the objects, so references already handed out by the accessors still point at live events.
VizizozUIPanel::GlobalEvents& VizizozUIPanel::Globals() {
    static GlobalEvents events;
    static platform::StaticReset::Registration reset([] {
        events.beginAppear.Clear();
        events.beginHide.Clear();
        events.hidden.Clear();
        events.visible.Clear();
    });
    return events;
}

VizizozUIPanel::PanelEvent& VizizozUIPanel::onPanelBeginAppearGlobal() { return Globals().beginAppear; }
VizizozUIPanel::PanelEvent& VizizozUIPanel::onPanelBeginHideGlobal() { return Globals().beginHide; }
VizizozUIPanel::PanelEvent& VizizozUIPanel::onPanelHiddenGlobal() { return Globals().hidden; }
VizizozUIPanel::PanelEvent& VizizozUIPanel::onPanelVisibleGlobal() { return Globals().visible; }

// The states are prepared before anything can enter them: the sub-states are initialised first,
// then the commands are connected, and only then does the initialise state run.
void VizizozUIPanel::OnInitialize() {
    CustomMainBehaviour::OnInitialize();
    for (MonoStateComponent* state :
         {_initialize.Get(), _beginning.Get(), _stopping.Get(), _immediateShow.Get(), _normalShow.Get(),
          _visible.Get(), _immediateHide.Get(), _normalHide.Get(), _hidden.Get()}) {
        // The pool is asked for only when a state needs it.
        auto* sub = dynamic_cast<IInitializedSubState*>(static_cast<IActorState*>(state));
        // The cast gives null for an empty slot as well as for a state without this interface, so
        // both are passed over. A state that is already initialised is left as it is.
        if (sub && !sub->IsInitialized())
            VStateExtensions::TryInitializeIfInitializedSubState(state, SOPool());
    }
    RegisterCommands();
    // The phase starts as Hidden, so the group must not catch input until CheckoutVisible turns
    // blocking on.
    SetBlocksRaycasts(false);
    RunInstant(_initialize.Get());
}

void VizizozUIPanel::OnBegin() {
    CustomMainBehaviour::OnBegin();
    RunInstant(_beginning.Get());
}

void VizizozUIPanel::OnStop() {
    CustomMainBehaviour::OnStop();
    RunInstant(_stopping.Get());
}

// The handlers are bound to this object, so they have to come off the signals before it goes.
void VizizozUIPanel::OnBeingDestroyed() {
    CustomMainBehaviour::OnBeingDestroyed();
    UnregisterCommands();
}

void VizizozUIPanel::RegisterCommands() {
    PanelCommandSignalContainer* signals[4] = {
        VizizozUIPanelCommandKeeper::AppearCommand(), VizizozUIPanelCommandKeeper::ImmediateAppearCommand(),
        VizizozUIPanelCommandKeeper::HideCommand(), VizizozUIPanelCommandKeeper::ImmediateHideCommand()};
    const CommandHandler handlers[4] = {CommandHandler::Bind<&VizizozUIPanel::OnGlobalShow>(*this),
                                        CommandHandler::Bind<&VizizozUIPanel::OnGlobalShowImmediate>(*this),
                                        CommandHandler::Bind<&VizizozUIPanel::OnGlobalHide>(*this),
                                        CommandHandler::Bind<&VizizozUIPanel::OnGlobalHideImmediate>(*this)};
    for (int i = 0; i < 4; ++i) {
        // Stored even when null, so that index i still pairs a signal with handlers[i] in
        // UnregisterCommands. Both handler arrays must keep the same order.
        _commands[i] = signals[i];
        if (signals[i]) signals[i]->Register(handlers[i]);
    }
}

void VizizozUIPanel::UnregisterCommands() {
    // These are new delegates, equal to the registered ones by method and object; that equality is
    // what lets Unregister find them.
    const CommandHandler handlers[4] = {CommandHandler::Bind<&VizizozUIPanel::OnGlobalShow>(*this),
                                        CommandHandler::Bind<&VizizozUIPanel::OnGlobalShowImmediate>(*this),
                                        CommandHandler::Bind<&VizizozUIPanel::OnGlobalHide>(*this),
                                        CommandHandler::Bind<&VizizozUIPanel::OnGlobalHideImmediate>(*this)};
    for (int i = 0; i < 4; ++i) {
        if (PanelCommandSignalContainer* signal = _commands[i].Get()) signal->Unregister(handlers[i]);
        // Emptying the slot makes a second call find nothing to take off.
        _commands[i] = nullptr;
    }
}

// IsMine compares the key pointers, so a command without a key reaches the panels that have none.
void VizizozUIPanel::OnGlobalShow(PanelCommandArg arg) {
    if (IsMine(arg)) Show();
}
void VizizozUIPanel::OnGlobalShowImmediate(PanelCommandArg arg) {
    if (IsMine(arg)) ImmediateShow();
}
void VizizozUIPanel::OnGlobalHide(PanelCommandArg arg) {
    if (IsMine(arg)) Hide();
}
void VizizozUIPanel::OnGlobalHideImmediate(PanelCommandArg arg) {
    if (IsMine(arg)) ImmediateHide();
}

void VizizozUIPanel::Raise(PanelEvent& own, PanelEvent& global) {
    own.Raise(*this);
    global.Raise(*this);
}

void VizizozUIPanel::BeginShowing() {
    // Set before the events are raised: a listener that calls Show or Hide from a begin event
    // finds the phase Showing, and both calls return without effect.
    _currentState = PanelStates::Showing;
    Raise(_onPanelBeginAppear, onPanelBeginAppearGlobal());
    // On the first show the hidden state has not been entered by this panel, as the phase merely
    // starts at Hidden; hence the running check.
    if (IsSetAndRunning(_hidden.Get())) _hidden->CheckoutExit();
}

void VizizozUIPanel::BeginHiding() {
    _currentState = PanelStates::Hiding;
    // Input stops as the hide begins, before any listener runs, and not when the panel has faded
    // out.
    SetBlocksRaycasts(false);
    Raise(_onPanelBeginHide, onPanelBeginHideGlobal());
    if (IsSetAndRunning(_visible.Get())) _visible->CheckoutExit();
}

void VizizozUIPanel::Show() {
    // Asked before the phase test, because the phase is recorded only after the resting state's
    // entry. A Hide called from the visible state's entry still sees Showing and would be dropped;
    // held, it runs once the phase is Visible.
    if (Held(Operation::Show)) return;
    if (_currentState != PanelStates::Hidden) return;
    BeginShowing();
    if (MonoStateComponent* state = _normalShow.Get()) {
        // One handler per show: it takes itself off when called, and is owned by this panel.
        state->onStateFinish().Remove<&VizizozUIPanel::OnNormalShowFinished>(*this);
        state->onStateFinish().Add<&VizizozUIPanel::OnNormalShowFinished>(*this);
        // Entered after the handler is added, so a state that finishes during its own entry is
        // still heard.
        state->CheckoutEnter(this);
        return;
    }
    StartRoutine(DefaultAlphaFade(true));
}

void VizizozUIPanel::ImmediateShow() {
    if (Held(Operation::ImmediateShow)) return;
    if (_currentState != PanelStates::Hidden) return;
    BeginShowing();
    if (MonoStateComponent* state = _immediateShow.Get()) {
        RunInstant(state);
        _currentState = PanelStates::Visible;
        return;
    }
    // Without an authored state the whole transition completes inside this call, visible events
    // included.
    SetAlpha(1.0f);
    CheckoutVisible();
}

void VizizozUIPanel::Hide() {
    if (Held(Operation::Hide)) return;
    if (_currentState != PanelStates::Visible) return;
    BeginHiding();
    if (MonoStateComponent* state = _normalHide.Get()) {
        state->onStateFinish().Remove<&VizizozUIPanel::OnNormalHideFinished>(*this);
        state->onStateFinish().Add<&VizizozUIPanel::OnNormalHideFinished>(*this);
        state->CheckoutEnter(this);
        return;
    }
    StartRoutine(DefaultAlphaFade(false));
}

void VizizozUIPanel::ImmediateHide() {
    if (Held(Operation::ImmediateHide)) return;
    if (_currentState != PanelStates::Visible) return;
    BeginHiding();
    if (MonoStateComponent* state = _immediateHide.Get()) {
        RunInstant(state);
        _currentState = PanelStates::Hidden;
        return;
    }
    SetAlpha(0.0f);
    CheckoutHidden();
}

void VizizozUIPanel::OnNormalShowFinished(IActorState*) {
    MonoStateComponent* state = _normalShow.Get();
    if (!state) return;
    state->onStateFinish().Remove<&VizizozUIPanel::OnNormalShowFinished>(*this);
    // The transition state is left before CheckoutVisible enters the resting one, so the two do
    // not overlap.
    state->CheckoutExit();
    CheckoutVisible();
}

void VizizozUIPanel::OnNormalHideFinished(IActorState*) {
    MonoStateComponent* state = _normalHide.Get();
    if (!state) return;
    state->onStateFinish().Remove<&VizizozUIPanel::OnNormalHideFinished>(*this);
    state->CheckoutExit();
    CheckoutHidden();
}

bool VizizozUIPanel::Held(Operation operation) { return _asked.Hold(_entering, operation); }

void VizizozUIPanel::EnterPhaseState(MonoStateComponent* state) {
    if (!state) return;
    // The flag covers the entry alone and is down again before the phase events are raised, so a
    // listener of those events acts at once instead of being held.
    platform::FlagScope entering(_entering);
    state->CheckoutEnter(this);
}

void VizizozUIPanel::TakeAsked() {
    const auto asked = _asked.Take();
    if (!asked) return;
    // The chosen operation makes its own phase test again. A held Show taken after the panel
    // became Visible therefore does nothing, while a held Hide starts the hide.
    switch (*asked) {
        case Operation::Show:
            Show();
            break;
        case Operation::ImmediateShow:
            ImmediateShow();
            break;
        case Operation::Hide:
            Hide();
            break;
        case Operation::ImmediateHide:
            ImmediateHide();
            break;
    }
}

void VizizozUIPanel::CheckoutVisible() {
    // A state's hook may destroy the panel: its memory stays until the phase is reached.
    platform::detail::EngineScope scope;
    EnterPhaseState(_visible.Get());
    if (IsDestroyed()) return;
    SetBlocksRaycasts(true);
    // Recorded before the events, so that a listener can already call Hide, which requires
    // Visible.
    _currentState = PanelStates::Visible;
    Raise(_onPanelVisible, onPanelVisibleGlobal());
    // A listener may have destroyed the panel, so the check is repeated before the held operation
    // runs.
    if (!IsDestroyed()) TakeAsked();
}

// Mirrors CheckoutVisible, except that raycast blocking needs no change: BeginHiding has already
// turned it off.
void VizizozUIPanel::CheckoutHidden() {
    platform::detail::EngineScope scope;
    EnterPhaseState(_hidden.Get());
    if (IsDestroyed()) return;
    _currentState = PanelStates::Hidden;
    Raise(_onPanelHidden, onPanelHiddenGlobal());
    if (!IsDestroyed()) TakeAsked();
}

platform::Routine VizizozUIPanel::DefaultAlphaFade(bool showing) {
    const float target = showing ? 1.0f : 0.0f;
    // The fade starts from the current opacity. Without a group the routine still waits out the
    // duration and completes the phase.
    const float start = _panelCanvasGroup ? _panelCanvasGroup->alpha : target;
    float elapsed = 0.0f;
    while (elapsed < _defaultAppearDisappearDuration) {
        elapsed += platform::Time::DeltaTime();
        // With a duration of 0.4 and frames of 0.1, a show from 0 gives 0.25, 0.5 and so on. A
        // duration of zero skips the loop, so this division is never reached with it.
        SetAlpha(platform::Mathf::Lerp(start, target, elapsed / _defaultAppearDisappearDuration));
        co_await platform::NextFrame();
    }
    // The last step can pass the duration, so the exact target is set here before the phase
    // completes.
    SetAlpha(target);
    if (showing) {
        CheckoutVisible();
    } else {
        CheckoutHidden();
    }
}

void VizizozUIPanel::SetAlpha(float alpha) {
    if (platform::CanvasGroup* group = _panelCanvasGroup.Get()) group->alpha = alpha;
}

void VizizozUIPanel::SetBlocksRaycasts(bool blocks) {
    if (platform::CanvasGroup* group = _panelCanvasGroup.Get()) group->blocksRaycasts = blocks;
}

void VizizozUIPanel::RunInstant(MonoStateComponent* state) {
    if (state) state->CheckoutInstant(this);
}

// A new state slot has to be added to this list and to the one in OnInitialize. The panel key is
// not remapped here, so a copy keeps answering to the same key.
void VizizozUIPanel::RemapRefs(const platform::RefMap& map) {
    CustomMainBehaviour::RemapRefs(map);
    map.RemapInPlace(_visiblePart);
    map.RemapInPlace(_panelCanvasGroup);
    for (platform::Ref<MonoStateComponent>* state :
         {&_initialize, &_beginning, &_stopping, &_immediateShow, &_normalShow, &_visible, &_immediateHide,
          &_normalHide, &_hidden})
        map.RemapInPlace(*state);
}

}  // namespace varnel
