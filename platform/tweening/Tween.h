#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/core/Delegate.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tweening/Ease.h"

namespace platform {

class Object;

enum class LoopType : uint8_t {
    // Every loop runs from the start value to the end value.
    Restart,
    // Loops alternate forwards and backwards.
    Yoyo,
    // Every loop continues from where the last one ended by the same change.
    Incremental,
};

// A weak handle to a tween or a sequence of tweens. The tweening service owns what it names; the
// handle reads inactive once that has completed or been killed, and an empty handle is inactive.
//
// A tween takes its start value when it starts (after its delay), advances in the service's
// update by the scaled frame time (or the unscaled one once SetUpdate(true)), and on reaching its
// end sets the end value, calls its completion callback and is gone. A tween with a target is
// killed, without callback, once the target is destroyed. Setters return the handle for chaining;
// on an inactive handle they do nothing.
class Tween {
  public:
    Tween() = default;

    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;

    Tween& SetEase(Ease ease);
    // Eases by the curve: the progress t in [0, 1] shows the curve's value at t.
    Tween& SetEase(const AnimationCurve& curve);
    // True: advances by unscaled time, so it runs on while the game is paused.
    Tween& SetUpdate(bool independentUpdate);
    // -1 loops for ever; 0 or 1 plays once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // The end value is taken as a change added to the start value.
    Tween& SetRelative(bool relative = true);
    // The object the tween belongs to: Tweens::Kill(target) finds it, and its destruction kills it.
    Tween& SetTarget(const Object& target);
    Tween& OnComplete(Delegate<void()> callback);
    template <class Owner, class F>
    Tween& OnComplete(Owner* owner, F&& callback) {
        return OnComplete(Delegate<void()>::FromLambda(owner, 0, std::forward<F>(callback)));
    }

    // Called after every update that moved the tween, the last one included (not inside a
    // sequence).
    Tween& OnUpdate(Delegate<void()> callback);
    template <class Owner, class F>
    Tween& OnUpdate(Owner* owner, F&& callback) {
        return OnUpdate(Delegate<void()>::FromLambda(owner, 0, std::forward<F>(callback)));
    }

    // Sequences: a tween placed in a sequence is played by it (from its own start time) and no
    // longer by the service; its delay shifts it inside the sequence.
    // Places the tween after everything placed so far.
    Tween& Append(Tween tween);
    // Places the tween at the start time of the one placed last.
    Tween& Join(Tween tween);
    Tween& Insert(float atTime, Tween tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(Delegate<void()> callback);
    Tween& InsertCallback(float atTime, Delegate<void()> callback);
    template <class Owner, class F>
    Tween& AppendCallback(Owner* owner, F&& callback) {
        return AppendCallback(Delegate<void()>::FromLambda(owner, 0, std::forward<F>(callback)));
    }

    // Stops it where it stands; with `complete` it first jumps to its end as Complete does.
    void Kill(bool complete = false);
    // Jumps to the end (the end of the current loop when it loops for ever), calls the completion
    // callback and ends.
    void Complete();
    void Pause();
    void Play();

    // One loop, without the delay.
    float Duration() const;
    // Time played since it started, loops included (0 during the delay).
    float Elapsed() const;

    friend bool operator==(const Tween&, const Tween&) = default;

  private:
    friend struct TweenAccess;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

// The tweening service: creates tweens and advances them once per frame, driven by a hidden
// object of the current world.
namespace Tweens {

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
// An empty sequence; fill it with Append, Join, Insert and the interval and callback entries.
Tween Sequence();

// Kills the tweens whose target is `target`; returns how many.
int Kill(const Object& target, bool complete = false);
int Complete(const Object& target);
void KillAll();
// Tweens and sequences the service plays (not counting those inside sequences).
int PlayingCount();

// Advances every tween once; the service's object calls it in its per-frame update.
void Update(float deltaTime, float unscaledDeltaTime);

}  // namespace Tweens

}  // namespace platform
