#include "platform/input/OnScreenJoystick.h"

#include "platform/math/Finite.h"
#include "platform/math/Mathf.h"

namespace platform {

void OnScreenJoystick::Drag(Vector2 pointer, float scaleFactor) {
    if (!IsFinite(pointer)) return;  // a pointer that is nowhere leaves the stick as it reads
    const float reach = radius * scaleFactor;
    Vector2 input = reach > 0.0f ? (pointer - _basePosition) / reach : Vector2{};
    if (axisOptions == AxisOptions::Horizontal) input.y = 0.0f;
    if (axisOptions == AxisOptions::Vertical) input.x = 0.0f;
    const float magnitude = input.Magnitude();
    if (magnitude <= deadZone) {
        input = Vector2{};
    } else if (magnitude > 1.0f) {
        input = input.Normalized();
    }
    _input = input;
    _handleOffset = _input * (radius * handleRange);
}

void OnScreenJoystick::Release() {
    _input = Vector2{};
    _handleOffset = Vector2{};
}

float OnScreenJoystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0.0f) return 0.0f;
    const float sign = value > 0.0f ? 1.0f : -1.0f;
    if (axisOptions != AxisOptions::Both) return sign;
    // Off the axis by less than an eighth of the circle: the other axis reads 0.
    const float angle = Vector2::Angle(_input, Vector2::up);
    if (snapAxis == AxisOptions::Horizontal) return angle < 22.5f || angle > 157.5f ? 0.0f : sign;
    return angle > 67.5f && angle < 112.5f ? 0.0f : sign;
}

}  // namespace platform
