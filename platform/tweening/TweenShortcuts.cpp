/*
 * Turns one component property into a tween by packing a read and a write of it into closures for
 * To. Plain values go through Value; rotations go through Turn, which tweens a progress number and
 * works the rotation out from it. Both hold the component through a weak Ref and make it the
 * tween's target. The start value is read by the getter when the tween starts, so a shortcut may
 * be called before that value is settled.
 */
#include "platform/tweening/TweenShortcuts.h"

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Transform.h"
#include "platform/ui/UIComponents.h"

namespace platform::Tweens {

namespace {

// Reads and writes one value of a component through a weak handle, so a tween that outlives its
// component changes nothing.
template <class V, class C, class Get, class Set>
Tween Value(C& component, V to, float duration, Get get, Set set) {
    Ref<C> ref = &component;
    // V{} only fills the return type once the component is gone; the setter checks the same Ref,
    // so that value is not written back to it.
    Tween tween = To([ref, get]() -> V { return ref ? get(*ref) : V{}; },
                     [ref, set](V value) {
                         if (ref) set(*ref, value);
                     },
                     to, duration);
    return tween.SetTarget(component);
}

// Works on its own copy, so the caller's vector stays as it was: WithAxis({1, 2, 3}, 1, 9) gives
// {1, 9, 3}.
Vector3 WithAxis(Vector3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

// Reads the position again at each write and replaces one axis of it, so tweens of different axes
// can run on one transform together.
template <int Axis>
Tween MoveAxis(Transform& transform, float to, float duration) {
    return Value(
        transform, to, duration, [](Transform& t) { return t.Position()[Axis]; },
        [](Transform& t, float v) { t.SetPosition(WithAxis(t.Position(), Axis, v)); });
}

// The progress runs from 0 to 1 (and on, with incremental loops): `by` turns by the angles times
// the progress, otherwise the rotation goes from where it started to the angles'.
Tween Turn(Transform& transform, Vector3 euler, float duration, bool local, bool by) {
    // The getter takes the start rotation for the setter.
    auto start = std::make_shared<Quaternion>();
    Ref<Transform> ref = &transform;
    const Quaternion end = Quaternion::Euler(euler);
    // Both closures share one Quaternion through the shared_ptr. Captured by value, each would
    // have its own, and the setter would never see the start rotation.
    Tween tween = To(
        [ref, start, local]() {
            if (ref) *start = local ? ref->LocalRotation() : ref->Rotation();
            return 0.0f;
        },
        [ref, start, euler, end, local, by](float progress) {
            if (!ref) return;
            // Scaling the angles keeps turns beyond half a circle: 180 degrees at progress 1.5
            // gives 270. The slerp is unclamped so that an ease or a loop that passes 1 carries on
            // beyond `end`.
            const Quaternion rotation = by ? *start * Quaternion::Euler(euler * progress)
                                           : Quaternion::SlerpUnclamped(*start, end, progress);
            if (local)
                ref->SetLocalRotation(rotation);
            else
                ref->SetRotation(rotation);
        },
        1.0f, duration);
    return tween.SetTarget(transform);
}

}  // namespace

Tween Move(Transform& transform, Vector3 to, float duration) {
    return Value(
        transform, to, duration, [](Transform& t) { return t.Position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

Tween MoveX(Transform& transform, float to, float duration) { return MoveAxis<0>(transform, to, duration); }
Tween MoveY(Transform& transform, float to, float duration) { return MoveAxis<1>(transform, to, duration); }
Tween MoveZ(Transform& transform, float to, float duration) { return MoveAxis<2>(transform, to, duration); }

Tween LocalMove(Transform& transform, Vector3 to, float duration) {
    return Value(
        transform, to, duration, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

Tween Scale(Transform& transform, Vector3 to, float duration) {
    return Value(
        transform, to, duration, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

Tween Scale(Transform& transform, float to, float duration) {
    return Scale(transform, Vector3{to, to, to}, duration);
}

Tween ScaleX(Transform& transform, float to, float duration) {
    return Value(
        transform, to, duration, [](Transform& t) { return t.LocalScale().x; },
        [](Transform& t, float v) { t.SetLocalScale(WithAxis(t.LocalScale(), 0, v)); });
}

Tween Rotate(Transform& transform, Vector3 euler, float duration) {
    return Turn(transform, euler, duration, false, false);
}

Tween LocalRotate(Transform& transform, Vector3 euler, float duration) {
    return Turn(transform, euler, duration, true, false);
}

// A full turn works here: {0, 360, 0} spins once round, while LocalRotate to the same angles ends
// at an unturned rotation.
Tween LocalRotateBy(Transform& transform, Vector3 euler, float duration) {
    return Turn(transform, euler, duration, true, true);
}

Tween AnchorPos(RectTransform& rect, Vector2 to, float duration) {
    return Value(
        rect, to, duration, [](RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, Vector2 v) { r.anchoredPosition = v; });
}

// Writes the whole colour, alpha included, so it contends with a Fade running on the same image.
Tween ColorTo(Image& image, Color to, float duration) {
    return Value(
        image, to, duration, [](Image& i) { return i.color; }, [](Image& i, Color c) { i.color = c; });
}

Tween Fade(Image& image, float alpha, float duration) {
    return Value(
        image, alpha, duration, [](Image& i) { return i.color.a; }, [](Image& i, float a) { i.color.a = a; });
}

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return Value(
        group, alpha, duration, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float a) { g.alpha = a; });
}

Tween Fade(Text& text, float alpha, float duration) {
    return Value(
        text, alpha, duration, [](Text& t) { return t.color.a; }, [](Text& t, float a) { t.color.a = a; });
}

Tween Fade(AudioSource& source, float volume, float duration) {
    return Value(
        source, volume, duration, [](AudioSource& s) { return s.Volume(); },
        [](AudioSource& s, float v) { s.SetVolume(v); });
}

}  // namespace platform::Tweens
