#pragma once

#include "framework/foundation/singletons/PersistentSingleton.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

struct JoystickAuthored {
    platform::OnScreenJoystick stick;
    // Its scale factor turns the stick's canvas units into pixels; none reads as 1.
    platform::Ref<platform::Canvas> canvas;
};

// The game's on-screen joystick, one for the whole game: a touch on it moves its base under the
// finger and drags the handle; the rest of the game reads it through the static axes.
class Joystick final : public platform::Cloneable<Joystick, PersistentSingleton<Joystick>>,
                       public JoystickAuthored,
                       public platform::IPointerDownHandler,
                       public platform::IDragHandler,
                       public platform::IPointerUpHandler {
  public:
    Joystick() { stick.handleRange = 1.0f; }
    Joystick(const Joystick& other)
        : platform::Cloneable<Joystick, PersistentSingleton<Joystick>>(other), JoystickAuthored(other) {}

    static Joystick* Instance() { return instance(); }
    // The instance's axes from -1 to 1, snapped where the stick says.
    static float Horizontal();
    static float Vertical();
    // Raised when a touch goes down on the joystick.
    static platform::Event<>& onJoystickTouchStart();

    void Start() override { _startPosition = stick.BasePosition(); }
    void OnPointerDown(const platform::PointerEventData& eventData) override;
    void OnDrag(const platform::PointerEventData& eventData) override;
    void OnPointerUp(const platform::PointerEventData& eventData) override;

  private:
    float ScaleFactor() const;

    platform::Vector2 _startPosition;
};

}  // namespace varnel
