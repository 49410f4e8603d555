/*
 * Shows a progress value in three ways: as an animator parameter, an image fill or a text. Each
 * target takes the value through SetValue and does nothing when its component reference is empty.
 */
#include "companion/ui/ProgressorTargets.h"

#include "platform/math/Mathf.h"
#include "platform/objects/SceneObject.h"

namespace tavik::UI {

void AnimatorProgressorTarget::Awake() {
    // Hashed once here, so a later change of animatorParameter has no effect on SetValue.
    hash = platform::Animator::StringToHash(animatorParameter);
    if (!animator) animator = GetComponent<platform::Animator>();
}

void AnimatorProgressorTarget::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(animator);
}

void AnimatorProgressorTarget::SetValue(float value) {
    // A value that arrives while the object is inactive is dropped, not kept for later.
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    if (platform::Animator* target = animator.Get()) target->SetFloat(hash, value);
}

void ImageProgressorTarget::Awake() {
    if (!image) image = GetComponent<platform::Image>();
}

void ImageProgressorTarget::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(image);
}

void ImageProgressorTarget::SetValue(float value) {
    if (platform::Image* target = image.Get()) target->fillAmount = value;
}

void GlyphboxProgressorTarget::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(text);
}

void GlyphboxProgressorTarget::SetValue(float value) {
    platform::Text* target = text.Get();
    if (!target) return;
    // With a multiplier of 100 and a suffix of "%", a value of 0.256 becomes 25.6 and is shown as
    // "26%".
    target->SetText(prefix + std::to_string(platform::Mathf::RoundToInt(multiplier * value)) + suffix);
    target->ForceMeshUpdate();
}

}  // namespace tavik::UI
