/*
 * Carries a button click to analytics in two halves joined by a variable and a signal.
 * UIEventButton stores the button name in the variable and raises the signal;
 * HandleUIButtonEvents, on that signal, reads the variable and sends the event.
 */
#include "game/services/analytics/UIEventButton.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/objects/FrameClock.h"
#include "platform/ui/UIComponents.h"

namespace qv {

void UIEventButton::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    // The cool-down also runs from here, so a click within that time after preparing is not
    // reported.
    lastEventFiredTime = platform::FrameClock::Current().time;
    const UIButtonClickEventCVK* key = eventVariable.Key.Get();
    const varnel::BlackboardKey* global = eventVariable.BlackboardKey.Get();
    // Returning here skips the button lookup, so a first prepare that ends this way leaves nothing
    // for OnEnable to listen to.
    if (eventVariable.IsGlobal() && key && (!global || !key->GlobalContains(*global))) {
        platform::Log::Message(kNotGlobalLine, this);
        return;
    }
    eventVariable.Get(nullptr, nullptr, false, true);
    // A repeated prepare must not add the handler twice.
    if (assigned) return;
    assignedButton = GetComponent<platform::Button>();
    if (assignedButton) Listen(true);
}

void UIEventButton::OnEnable() {
    VizizozApplicationBehaviour::OnEnable();
    if (!assigned && assignedButton) Listen(true);
}

void UIEventButton::OnDisable() {
    VizizozApplicationBehaviour::OnDisable();
    if (assigned && assignedButton) Listen(false);
}

void UIEventButton::Listen(bool add) {
    // Built from the same method and object for both calls, so that Remove can match what Add
    // registered.
    const auto action = platform::Delegate<void()>::Bind<&UIEventButton::OnClick>(*this);
    if (add) {
        assignedButton->onClick().Add(action);
    } else {
        assignedButton->onClick().Remove(action);
    }
    assigned = add;
}

void UIEventButton::OnClick() {
    // Most clicks fall inside the cool-down: the test reads the clock inline and stays small enough
    // to be inlined into the click call.
    const float now = platform::FrameClock::Current().time;
    // The comparison is strict: even with a cool-down of 0, a second click in the same frame gives
    // 0 > 0 and is dropped.
    if (now - lastEventFiredTime > eventCooldown) Report(now);
}

void UIEventButton::Report(float now) {
    lastEventFiredTime = now;
    // The value goes in before the signal is raised, because the handler reads it from the
    // variable.
    eventVariable.SetValue(UIButtonClickEvent(buttonName));
    if (varnel::EventSignalContainer* signal = uiButtonEventSignal.Get()) signal->Raise();
}

void HandleUIButtonEvents::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    uiButtonClickEventData.Get(nullptr);
    LevelIndexVariable.Get(nullptr);
    _clicked.Join<&HandleUIButtonEvents::OnUIButtonClicked>(EventSignal.Get(), *this);
}

void HandleUIButtonEvents::OnUIButtonClicked() {
    if (!platform::Analytics::IsInternetReachable()) return;
    platform::Analytics::Service().DesignEvent(
        uiButtonClickEventData.Value().GetEventName(LevelIndexVariable.Value() + 1));
}

}  // namespace qv
