/*
 * Keeps the state of a simulated keyboard, mouse and touch screen. The device calls store held
 * flags and the frame in which a change is to show; the queries compare that frame with the
 * current one, so nothing has to be cleared as frames pass.
 */
#include "platform/input/Input.h"

#include <string>
#include <unordered_map>

#include "platform/core/Errors.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Time.h"

namespace platform {

namespace {

struct Button {
    // Changes at once, while the two frame numbers lie one frame ahead. Their -1 means no press or
    // release so far.
    bool held = false;
    int downFrame = -1;
    int upFrame = -1;
};

struct State {
    // Keys and mouse buttons have separate maps, since their numbers overlap.
    std::unordered_map<int, Button> keys;
    std::unordered_map<int, Button> mouse;
    Vector3 mousePosition;
    std::vector<Touch> touches;
};

State& TheState() {
    static State state;
    static StaticReset::Registration reset([] { state = State(); });
    return state;
}

// Looks up without inserting; an id that was never pressed or released gives null, which the
// queries read as false.
const Button* Find(const std::unordered_map<int, Button>& buttons, int id) {
    auto it = buttons.find(id);
    return it == buttons.end() ? nullptr : &it->second;
}

void Press(std::unordered_map<int, Button>& buttons, int id) {
    Button& button = buttons[id];
    // Repeated presses while held must not move downFrame, or the key would read as newly pressed
    // again. Pressed during frame 10, it is down in frame 11 only.
    if (button.held) return;
    button.held = true;
    button.downFrame = Time::FrameCount() + 1;
}

void Release(std::unordered_map<int, Button>& buttons, int id) {
    Button& button = buttons[id];
    // Without a press before it, a release has no effect on the queries. A press and release both
    // made in frame 10 show as down and up together in frame 11, with the key not held.
    if (!button.held) return;
    button.held = false;
    button.upFrame = Time::FrameCount() + 1;
}

bool Down(const std::unordered_map<int, Button>& buttons, int id) {
    const Button* b = Find(buttons, id);
    return b && b->downFrame == Time::FrameCount();
}
bool Held(const std::unordered_map<int, Button>& buttons, int id) {
    const Button* b = Find(buttons, id);
    return b && b->held;
}
bool Up(const std::unordered_map<int, Button>& buttons, int id) {
    const Button* b = Find(buttons, id);
    return b && b->upFrame == Time::FrameCount();
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return Down(TheState().keys, static_cast<int>(key)); }
bool Input::GetKey(KeyCode key) { return Held(TheState().keys, static_cast<int>(key)); }
bool Input::GetKeyUp(KeyCode key) { return Up(TheState().keys, static_cast<int>(key)); }
bool Input::GetMouseButtonDown(int button) { return Down(TheState().mouse, button); }
bool Input::GetMouseButton(int button) { return Held(TheState().mouse, button); }
bool Input::GetMouseButtonUp(int button) { return Up(TheState().mouse, button); }
Vector3 Input::MousePosition() { return TheState().mousePosition; }

float Input::GetAxis(std::string_view axisName) {
    // Either key of a pair counts as 1, and both together still do. Opposite directions cancel: D
    // with LeftArrow gives 1 - 1 = 0.
    auto held = [](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b) ? 1.0f : 0.0f; };
    if (axisName == "Horizontal")
        return held(KeyCode::RightArrow, KeyCode::D) - held(KeyCode::LeftArrow, KeyCode::A);
    if (axisName == "Vertical")
        return held(KeyCode::UpArrow, KeyCode::W) - held(KeyCode::DownArrow, KeyCode::S);
    throw ArgumentError("Input Axis " + std::string(axisName) + " is not setup.");
}
const std::vector<Touch>& Input::Touches() { return TheState().touches; }

void Input::PressKey(KeyCode key) { Press(TheState().keys, static_cast<int>(key)); }
void Input::ReleaseKey(KeyCode key) { Release(TheState().keys, static_cast<int>(key)); }
void Input::PressMouseButton(int button) { Press(TheState().mouse, button); }
void Input::ReleaseMouseButton(int button) { Release(TheState().mouse, button); }
void Input::SetMousePosition(Vector3 position) { TheState().mousePosition = position; }
void Input::SetTouches(std::vector<Touch> touches) { TheState().touches = std::move(touches); }

}  // namespace platform
