#pragma once

#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

enum class KeyCode {
    None,
    Space,
    N,
    Escape,
    Return,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A,
    D,
    E,
    Q,
    R,
    S,
    W,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    M,
    B,
    H,
    P
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One touch on the screen as the device reports it.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;
    Vector2 deltaPosition;
    float deltaTime = 0.0f;
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;

    bool operator==(const Touch&) const = default;
};

// Keyboard, mouse and touch input. The device is read at the start of a frame: a press or release
// made now shows as "down" or "up" during the next frame (and until the one after begins). The
// headless device is driven by the Press / Release calls.
class Input {
  public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition();
    // A named axis from -1 to 1: "Horizontal" (left/right arrows or A/D) and "Vertical" (down/up
    // arrows or S/W). The headless device has no smoothing, so both forms read the keys as held.
    // Any other name throws ArgumentError.
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName) { return GetAxis(axisName); }

    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }

    // The device side.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void SetMousePosition(Vector3 position);
    static void SetTouches(std::vector<Touch> touches);
};

}  // namespace platform
