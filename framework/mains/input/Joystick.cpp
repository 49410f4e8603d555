/*
 * Turns pointer events on one shared on-screen stick into two axis values, which read 0 while
 * there is no instance. A press moves the stick's base, then runs the drag step and raises the
 * touch-start event; a release puts the base back where Start recorded it and lets the stick go.
 */
#include "framework/mains/input/Joystick.h"

#include "platform/core/StaticReset.h"
#include "platform/math/Finite.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

float Joystick::Horizontal() {
    Joystick* joystick = Instance();
    return joystick ? joystick->stick.Horizontal() : 0.0f;
}

float Joystick::Vertical() {
    Joystick* joystick = Instance();
    return joystick ? joystick->stick.Vertical() : 0.0f;
}

platform::Event<>& Joystick::onJoystickTouchStart() {
    static platform::Event<> event;
    static platform::StaticReset::Registration reset([] { event.Clear(); });
    return event;
}

float Joystick::ScaleFactor() const {
    const platform::Canvas* held = canvas.Get();
    return held ? held->scaleFactor : 1.0f;
}

void Joystick::OnPointerDown(const platform::PointerEventData& eventData) {
    // A touch that is nowhere still counts as a touch, but moves nothing.
    if (platform::IsFinite(eventData.position)) stick.SetBasePosition(eventData.position);
    // Runs after the base has moved, so the drag starts from the new base and the listeners below
    // find the stick already updated.
    OnDrag(eventData);
    platform::Event<>& touchStart = onJoystickTouchStart();
    if (touchStart.HasSubscribers()) touchStart.Raise();
}

void Joystick::OnDrag(const platform::PointerEventData& eventData) {
    stick.Drag(eventData.position, ScaleFactor());
}

void Joystick::OnPointerUp(const platform::PointerEventData&) {
    stick.SetBasePosition(_startPosition);
    stick.Release();
}

}  // namespace varnel
