#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tweening/Tween.h"

namespace platform {

class AudioSource;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;

// Tweens of the usual component values; each takes its component as its target.
namespace Tweens {

Tween Move(Transform& transform, Vector3 to, float duration);
Tween MoveX(Transform& transform, float to, float duration);
Tween MoveY(Transform& transform, float to, float duration);
Tween MoveZ(Transform& transform, float to, float duration);
Tween LocalMove(Transform& transform, Vector3 to, float duration);
Tween Scale(Transform& transform, Vector3 to, float duration);
Tween Scale(Transform& transform, float to, float duration);
Tween ScaleX(Transform& transform, float to, float duration);
// To the rotation of the Euler angles, the shortest way round.
Tween Rotate(Transform& transform, Vector3 euler, float duration);
Tween LocalRotate(Transform& transform, Vector3 euler, float duration);
// Turns by the Euler angles about its own axes; with incremental loops it keeps turning.
Tween LocalRotateBy(Transform& transform, Vector3 euler, float duration);

// A UI rectangle's anchored position.
Tween AnchorPos(RectTransform& rect, Vector2 to, float duration);

Tween ColorTo(Image& image, Color to, float duration);
Tween Fade(Image& image, float alpha, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);
// The text colour's alpha.
Tween Fade(Text& text, float alpha, float duration);
// The source's volume.
Tween Fade(AudioSource& source, float volume, float duration);

}  // namespace Tweens

}  // namespace platform
