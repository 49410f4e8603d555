#pragma once

#include "platform/math/Vector2.h"

namespace platform {

// What an author sets on an on-screen joystick.
struct OnScreenJoystickSettings {
    enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

    // How far the handle travels, as a share of the base's radius.
    float handleRange = 1.0f;
    // Input below this length (0 to 1) reads as none.
    float deadZone = 0.0f;
    AxisOptions axisOptions = AxisOptions::Both;
    // Snap the axis to -1, 0 or 1 by the eighth of the circle the input points into.
    bool snapX = false;
    bool snapY = false;
    // Radius of the base in canvas units.
    float radius = 64.0f;
};

// An on-screen joystick: a base that a pointer drags a handle across, read as one value from -1
// to 1 per axis. Positions are screen pixels; the canvas scale factor turns canvas units into
// pixels. A copy carries the settings and starts at rest.
class OnScreenJoystick : public OnScreenJoystickSettings {
  public:
    OnScreenJoystick() = default;
    OnScreenJoystick(const OnScreenJoystick& other) : OnScreenJoystickSettings(other) {}
    OnScreenJoystick& operator=(const OnScreenJoystick& other) {
        static_cast<OnScreenJoystickSettings&>(*this) = other;
        return *this;
    }

    // The pointer at `pointer` drags the handle: the input is its offset from the base over the
    // radius, kept to the axis options, zero inside the dead zone and at most 1 long.
    void Drag(Vector2 pointer, float scaleFactor);
    // Input zero and the handle back at the base's centre.
    void Release();

    Vector2 InputVector() const { return _input; }
    // The axes as read, after snapping where it is set.
    float Horizontal() const { return snapX ? SnapFloat(_input.x, AxisOptions::Horizontal) : _input.x; }
    float Vertical() const { return snapY ? SnapFloat(_input.y, AxisOptions::Vertical) : _input.y; }
    float SnapFloat(float value, AxisOptions snapAxis) const;

    Vector2 BasePosition() const { return _basePosition; }
    void SetBasePosition(Vector2 position) { _basePosition = position; }
    // The handle's offset from the base's centre in canvas units.
    Vector2 HandleOffset() const { return _handleOffset; }

  private:
    Vector2 _input;
    Vector2 _basePosition;
    Vector2 _handleOffset;
};

}  // namespace platform
