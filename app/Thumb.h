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
    enum class Kind { Wait, RealWait, Hold, Tap, TapIfShown };
    Kind kind = Kind::Wait;
    float seconds = 0.0f;
    // Where the joystick is pushed, up the screen being forward.
    platform::Vector2 direction;
    // The UI object tapped, by name.
    std::string target;

    // Game time: it stands still while the game's clock does.
    static ThumbStep Wait(float seconds) { return {Kind::Wait, seconds, {}, {}}; }
    // Real time: for screens that hold the game's clock, as the win view and full-screen videos do.
    static ThumbStep RealWait(float seconds) { return {Kind::RealWait, seconds, {}, {}}; }
    static ThumbStep Hold(platform::Vector2 direction, float seconds) {
        return {Kind::Hold, seconds, direction, {}};
    }
    // Waits until the object shows, then taps it.
    static ThumbStep Tap(std::string target) { return {Kind::Tap, 0.0f, {}, std::move(target)}; }
    // Taps the object if it is shown now, saying so, and goes on without it if not.
    static ThumbStep TapIfShown(std::string target) {
        return {Kind::TapIfShown, 0.0f, {}, std::move(target)};
    }
};

// Plays steps through the screen's pointer only: it holds the on-screen joystick in a direction for
// a while, or taps a UI object, as a person would. It plays its own steps from its start, and a
// script given later when asked.
class Thumb : public platform::Cloneable<Thumb> {
  public:
    std::vector<ThumbStep> steps;
    // The on-screen joystick, one for the whole game, by the name it goes by.
    std::string joystick = "[Joystick]";

    void Start() override {
        if (!steps.empty()) StartRoutine(Play(steps));
    }
    void PlayScript(std::vector<ThumbStep> script) { StartRoutine(Play(std::move(script))); }
    // Leaving the screen, the thumb lets go of what it holds.
    void OnDestroy() override { LetGo(); }

  private:
    platform::Routine Play(std::vector<ThumbStep> script);
    void LetGo();

    platform::Ref<platform::SceneObject> _held;
    platform::PointerEventData _touch;
};

}  // namespace qvplay
