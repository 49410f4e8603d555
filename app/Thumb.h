#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"
#include "platform/ui/PointerEvents.h"

namespace qvplay {

// One timed step of what a person's thumb does on the phone's screen.
struct ThumbStep {
    enum class Kind { Wait, Hold, Tap };
    Kind kind = Kind::Wait;
    float seconds = 0.0f;
    // Where the joystick is pushed, up the screen being forward.
    platform::Vector2 direction;
    // The UI object tapped, by name.
    std::string target;

    static ThumbStep Wait(float seconds) { return {Kind::Wait, seconds, {}, {}}; }
    static ThumbStep Hold(platform::Vector2 direction, float seconds) {
        return {Kind::Hold, seconds, direction, {}};
    }
    static ThumbStep Tap(std::string target) { return {Kind::Tap, 0.0f, {}, std::move(target)}; }
};

// Plays its steps from its start, through the screen's pointer only: it holds the on-screen joystick
// in a direction for a while, or taps a UI object once it is shown, as a person would.
class Thumb : public platform::Cloneable<Thumb> {
  public:
    std::vector<ThumbStep> steps;
    // The on-screen joystick, one for the whole game, by the name it goes by.
    std::string joystick = "[Joystick]";

    void Start() override { StartRoutine(Play()); }
    // Leaving the screen, the thumb lets go of what it holds.
    void OnDestroy() override { LetGo(); }

  private:
    platform::Routine Play();
    void LetGo();

    platform::Ref<platform::SceneObject> _held;
    platform::PointerEventData _touch;
};

}  // namespace qvplay
