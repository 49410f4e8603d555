/*
 * Works out most UI state when it is read: a rectangle's size comes from its anchors, sizeDelta
 * and the parent's rectangle, and an image's alpha from its fade and the clock. The built-in font
 * and default material are instead created on first request, kept in function statics and dropped
 * by a reset callback. A text's character count is also stored, and changes only when
 * ForceMeshUpdate runs.
 */
#include "platform/ui/UIComponents.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/math/Mathf.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"

namespace platform {

namespace {
// The size of the parent's rectangle, zero when the parent has none.
Vector2 ParentSize(const RectTransform& rect) {
    const Transform* parent = rect.GetTransform() ? rect.GetTransform()->Parent() : nullptr;
    const RectTransform* parentRect =
        parent ? parent->GetSceneObject()->GetComponent<RectTransform>() : nullptr;
    // GetRect calls back into this function for the parent, so the size resolves recursively up to
    // the first parent without a RectTransform.
    return parentRect ? parentRect->GetRect().Size() : Vector2{};
}
}  // namespace

Rect RectTransform::GetRect() const {
    const Vector2 parent = ParentSize(*this);
    // With anchors 0 to 1, a parent 200 wide and sizeDelta.x of -20, the width is 180; a pivot of
    // 0.5 then places it from -90 to 90.
    const Vector2 size{sizeDelta.x + (anchorMax.x - anchorMin.x) * parent.x,
                       sizeDelta.y + (anchorMax.y - anchorMin.y) * parent.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parent = ParentSize(*this);
    if (axis == Axis::Horizontal) {
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parent.x;
    } else {
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parent.y;
    }
}

Vector2 RectTransform::OffsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Measured before either field is written, because OffsetMin reads both.
    const Vector2 change{value.x - OffsetMin().x, value.y - OffsetMin().y};
    sizeDelta = {sizeDelta.x - change.x, sizeDelta.y - change.y};
    // Keeps the opposite corner still: at width 100, pivot 0.5 and position 0, moving the left
    // offset from -50 to -30 gives width 80 and position 10, so the right stays at 50.
    anchoredPosition = {anchoredPosition.x + change.x * (1.0f - pivot.x),
                        anchoredPosition.y + change.y * (1.0f - pivot.y)};
}

Vector2 RectTransform::OffsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1.0f - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1.0f - pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change{value.x - OffsetMax().x, value.y - OffsetMax().y};
    sizeDelta = {sizeDelta.x + change.x, sizeDelta.y + change.y};
    anchoredPosition = {anchoredPosition.x + change.x * pivot.x, anchoredPosition.y + change.y * pivot.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    std::array<Vector3, 4> corners{Vector3{r.XMin(), r.YMin(), 0.0f}, Vector3{r.XMin(), r.YMax(), 0.0f},
                                   Vector3{r.XMax(), r.YMax(), 0.0f}, Vector3{r.XMax(), r.YMin(), 0.0f}};
    if (const Transform* t = GetTransform())
        for (Vector3& corner : corners) corner = t->TransformPoint(corner);
    return corners;
}

Font* Font::GetBuiltin(const std::string& name) {
    static Ref<Font> builtin;
    static StaticReset::Registration reset([] { builtin = nullptr; });
    if (name != kBuiltinFontName) {
        Log::Error("The font " + name + " is not a built-in font");
        return nullptr;
    }
    if (!builtin) builtin = DataAsset::Create<Font>(kBuiltinFontName);
    return builtin.Get();
}

namespace {
// A fade stores its clock choice, so its start and later readings are comparable.
float FadeClock(bool unscaled) { return unscaled ? Time::UnscaledTime() : Time::Time(); }
}  // namespace

void Image::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // RenderedAlpha is read before the old fade is overwritten, which lets an interrupted fade
    // continue without a jump.
    _fade = {RenderedAlpha(), alpha, FadeClock(ignoreTimeScale), duration, ignoreTimeScale};
}

Material* Image::DefaultMaterial() {
    static Ref<Material> shared;
    static StaticReset::Registration reset([] { shared = nullptr; });
    if (!shared) {
        shared = DataAsset::Create<Material>("Default UI Material", [](Material& m) {
            m.SetInt("_StencilComp", 8);
            m.SetInt("_Stencil", 0);
            m.SetInt("_StencilOp", 0);
            m.SetInt("_StencilWriteMask", 255);
            m.SetInt("_StencilReadMask", 255);
            m.SetInt("_ColorMask", 15);
            m.SetInt("_UseUIAlphaClip", 0);
        });
    }
    return shared.Get();
}

float Image::RenderedAlpha() const {
    // Avoids dividing by zero, and gives 1 for an image that never faded.
    if (_fade.duration <= 0.0f) return _fade.to;
    const float t = (FadeClock(_fade.unscaled) - _fade.start) / _fade.duration;
    return Mathf::Lerp(_fade.from, _fade.to, t);
}

void Text::ForceMeshUpdate() {
    int count = 0;
    for (const char c : _text) {
        // In UTF-8, a two-byte character such as C3 A9 counts once: C3 passes and A9 is skipped.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;  // not a continuation byte
    }
    _characterCount = count;
}

}  // namespace platform
