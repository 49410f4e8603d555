/*
 * Turns a list of steps into pointer events, one step after another, in a routine that suspends
 * between frames. Taps build a fresh touch each time, while a hold keeps its target and its touch
 * in members, because they must outlive a frame. That lets the release be sent either at the end
 * of the hold or from the thumb's destruction, whichever comes first.
 */
#include "app/Thumb.h"

#include "app/ContentAssets.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace qvplay {

namespace {

// Where the thumb rests on the screen and how far it pushes the joystick's handle, in pixels.
constexpr platform::Vector2 kRest{200.0f, 300.0f};
constexpr float kPush = 64.0f;

// Null both for a missing object and for an inactive one, so callers wait for or skip either
// alike.
platform::SceneObject* Shown(const std::string& name) {
    platform::SceneObject* object = platform::SceneObject::Find(name);
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

// A touch where the thumb rests.
platform::PointerEventData Touch() {
    platform::PointerEventData touch;
    touch.pointerId = 0;
    touch.position = kRest;
    return touch;
}

}  // namespace

// The script is taken by value: the routine's frame then owns the steps, and `step` stays valid
// across each wait.
platform::Routine Thumb::Play(std::vector<ThumbStep> script) {
    for (const ThumbStep& step : script) {
        switch (step.kind) {
            case ThumbStep::Kind::Wait:
                co_await platform::Seconds(step.seconds);
                break;
            case ThumbStep::Kind::RealWait:
                co_await platform::RealSeconds(step.seconds);
                break;
            case ThumbStep::Kind::TapIfShown: {
                platform::SceneObject* target = Shown(step.target);
                if (!target) break;
                Say("thumb taps " + step.target);
                platform::UIPointer::Tap(*target, Touch());
                break;
            }
            case ThumbStep::Kind::Tap: {
                platform::SceneObject* target = nullptr;
                while (!(target = Shown(step.target))) co_await platform::NextFrame();
                platform::UIPointer::Tap(*target, Touch());
                co_await platform::NextFrame();
                break;
            }
            case ThumbStep::Kind::Hold: {
                platform::SceneObject* stick = nullptr;
                while (!(stick = Shown(joystick))) co_await platform::NextFrame();
                _held = stick;
                _touch = {};
                _touch.pointerId = 0;
                _touch.position = _touch.pressPosition = kRest;
                platform::UIPointer::SendPointerDown(*stick, _touch);
                const platform::Vector2 pushed = kRest + step.direction * kPush;
                // Pushed straight up, (0, 1), the touch goes from (200, 300) to (200, 364): the
                // first drag carries the delta (0, 64), later ones zero, as the thumb then rests
                // there.
                _touch.delta = pushed - kRest;
                _touch.position = pushed;
                float heldFor = 0.0f;
                // `_held` is tested again after each frame because LetGo may have cleared it
                // during the wait.
                while (heldFor < step.seconds && _held) {
                    platform::UIPointer::SendDrag(*_held, _touch);
                    _touch.delta = {};
                    co_await platform::NextFrame();
                    heldFor += platform::Time::DeltaTime();
                }
                LetGo();
                break;
            }
        }
    }
}

void Thumb::LetGo() {
    // Clearing `_held` afterwards makes a second call do nothing, so one press gets at most one
    // release.
    if (platform::SceneObject* held = _held.Get()) platform::UIPointer::SendPointerUp(*held, _touch);
    _held = nullptr;
}

}  // namespace qvplay
