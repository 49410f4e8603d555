/*
 * Answers pointer questions from one of two sources, picked on each call by IsTouchDevice: the
 * front entry of the touch list, or the mouse with button 0. Further touches are not looked at,
 * except that IsTouching counts them.
 */
#include "framework/mains/input/PointerInput.h"

#include "platform/debug/BuildInfo.h"
#include "platform/input/Input.h"

namespace varnel {

bool PointerInput::IsTouching() {
    return platform::BuildInfo::IsTouchDevice() ? platform::Input::TouchCount() > 0
                                                : platform::Input::GetMouseButton(0);
}

platform::Vector3 PointerInput::Position(platform::Vector3 fallback) {
    if (!platform::BuildInfo::IsTouchDevice()) return platform::Input::MousePosition();
    const auto& touches = platform::Input::Touches();
    return touches.empty() ? fallback
                           : platform::Vector3(touches.front().position.x, touches.front().position.y, 0);
}

bool PointerInput::PressedThisFrame() {
    if (!platform::BuildInfo::IsTouchDevice()) return platform::Input::GetMouseButtonDown(0);
    const auto& touches = platform::Input::Touches();
    return !touches.empty() && touches.front().phase == platform::TouchPhase::Began;
}

// On a touch device this is true in every frame without a touch, but for the mouse only in the
// frame the button goes up, so a caller checks first that it was tracking.
bool PointerInput::Released() {
    if (!platform::BuildInfo::IsTouchDevice()) return platform::Input::GetMouseButtonUp(0);
    const auto& touches = platform::Input::Touches();
    return touches.empty() || touches.front().phase == platform::TouchPhase::Ended ||
           touches.front().phase == platform::TouchPhase::Canceled;
}

}  // namespace varnel
