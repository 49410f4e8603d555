#pragma once

#include <memory>
#include <vector>

#include "platform/input/Input.h"

namespace varnel {

// Builds one touch record of the platform input field by field.
class TouchCreator {
  public:
    TouchCreator() = default;

    platform::TouchPhase phase() const { return touch.phase; }
    void SetPhase(platform::TouchPhase value) { touch.phase = value; }
    platform::Vector2 deltaPosition() const { return touch.deltaPosition; }
    void SetDeltaPosition(platform::Vector2 value) { touch.deltaPosition = value; }
    int fingerId() const { return touch.fingerId; }
    void SetFingerId(int value) { touch.fingerId = value; }
    platform::Vector2 position() const { return touch.position; }
    void SetPosition(platform::Vector2 value) { touch.position = value; }
    float deltaTime() const { return touch.deltaTime; }
    void SetDeltaTime(float value) { touch.deltaTime = value; }
    int tapCount() const { return touch.tapCount; }
    void SetTapCount(int value) { touch.tapCount = value; }
    platform::Vector2 rawPosition() const { return touch.rawPosition; }
    void SetRawPosition(platform::Vector2 value) { touch.rawPosition = value; }

    // A copy of the record.
    platform::Touch Create() const { return touch; }

    platform::Touch touch{};
};

// Makes the left mouse button act as a touch where there is no touch screen.
class TouchSimulator {
  public:
    // The device's touches followed by the simulated one, if any.
    static std::vector<platform::Touch> GetTouches();
    // The creator of the simulated touch in progress, or nullptr.
    static TouchCreator* lastFakeTouch();
};

}  // namespace varnel
