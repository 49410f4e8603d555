#pragma once

#include <array>
#include <string>
#include <utility>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/rendering/Renderer.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

// The rectangle layout of a UI object, beside its transform.
class RectTransform final : public Cloneable<RectTransform> {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // The rectangle in its own space: the anchored share of the parent rectangle plus sizeDelta,
    // placed around the pivot.
    Rect GetRect() const;
    // Gives the rectangle this size along the axis, keeping its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // The lower-left and upper-right corners from their anchors; setting one moves that corner
    // only (the size and anchored position follow).
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);
    // The rectangle's corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Lays the rectangle out now. The headless layout is worked out on every read, so no pass is
    // ever pending; callers that measure right after moving a rectangle call it all the same.
    void ForceUpdateRectTransforms() {}

    // Where the pivot stands from the point its anchors give in the parent.
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
};

// How a canvas is drawn: over the screen, in front of a camera, or as an object of the scene.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas final : public Cloneable<Canvas> {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera that draws a camera-space or world-space canvas; unused over the screen.
    Ref<Camera> worldCamera;
    // How many screen pixels one canvas unit covers.
    float scaleFactor = 1.0f;
    // A disabled canvas draws nothing of its object and below.
    bool enabled = true;
    // Canvases with a higher order draw over those with a lower one.
    int sortingOrder = 0;
};

// Lets the pointer hit the graphics of its canvas while enabled.
class GraphicRaycaster final : public Cloneable<GraphicRaycaster> {
  public:
    bool enabled = true;
};

// An on/off switch; a change of its value is announced with the new value.
class Toggle final : public Cloneable<Toggle> {
  public:
    bool IsOn() const { return _isOn; }
    // Raises the value-changed event when the value changes.
    void SetIsOn(bool value) {
        if (_isOn == value) return;
        _isOn = value;
        _onValueChanged.Raise(value);
    }
    void SetIsOnWithoutNotify(bool value) { _isOn = value; }
    Event<bool>& onValueChanged() { return _onValueChanged; }

    bool interactable = true;

  private:
    bool _isOn = false;

  private:
    Event<bool> _onValueChanged;
};

class CanvasGroup final : public Cloneable<CanvasGroup> {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// Shows a sprite.
class Image : public Cloneable<Image> {
  public:
    // The material the toolkit draws the image with, asked each time it draws: `material` when set,
    // else the default UI material. Image kinds that draw differently (stencil masks) override it.
    virtual Material* MaterialForRendering() { return material ? material.Get() : DefaultMaterial(); }
    // The shared default UI material: drawn with no stencil test (comparison 8 "always", reference 0,
    // operation 0 "keep", read and write masks 255), all colour channels (mask 15), no alpha clip.
    static Material* DefaultMaterial();

    // Fades the alpha the image is drawn with (beside its colour's) to `alpha` over `duration`
    // seconds, of unscaled time when `ignoreTimeScale`; a new fade starts from the alpha drawn now.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // The alpha the image is drawn with now, 1 until a fade starts.
    float RenderedAlpha() const;

  private:
    struct Fade {
        float from = 1.0f;
        float to = 1.0f;
        float start = 0.0f;
        float duration = 0.0f;
        bool unscaled = true;
    };
    Fade _fade;

  public:
    Color color = Color::white;
    Ref<Sprite> sprite;
    // How much of a filled image shows, 0 to 1.
    float fillAmount = 1.0f;
    // Whether the pointer can hit the image (a hit image takes the pointer notifications).
    bool raycastTarget = true;
    // Draws it instead of the default UI material when set.
    Ref<Material> material;
};

// A value between a minimum and a maximum; a value set outside the range is kept at its nearer end.
class Slider final : public Cloneable<Slider> {
  public:
    float Value() const { return _value; }
    void SetValue(float value) {
        _value = value < minValue ? minValue : (value > maxValue ? maxValue : value);
    }

    float minValue = 0.0f;
    float maxValue = 1.0f;

  private:
    float _value = 0.0f;
};

// A typeface. The engine ships "Arial.ttf" built in.
class Font final : public DataAsset {
  public:
    static constexpr const char* kBuiltinFontName = "Arial.ttf";

    // The built-in font of that name, made on first request; any other name is none, with an error.
    static Font* GetBuiltin(const std::string& name);
};

// Shows a line of text (a text-mesh text); hidden while the component is disabled. Its mesh is
// laid out from the text before drawing; ForceMeshUpdate lays it out at once.
class Text final : public Cloneable<Text> {
  public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    void ForceMeshUpdate();
    // The characters (code points) of the text as the mesh was last laid out.
    int CharacterCount() const { return _characterCount; }

    Color color = Color::white;
    Ref<Font> font;
    // Sizes the characters to fill the rectangle.
    bool resizeTextForBestFit = false;

  private:
    std::string _text;
    int _characterCount = 0;
};

// Shows a texture.
class RawImage final : public Cloneable<RawImage> {
  public:
    Color color = Color::white;
    Ref<Texture2D> texture;
};

class Button final : public Cloneable<Button>, public IPointerClickHandler {
  public:
    Event<>& onClick() { return _onClick; }
    // A click of the pointer presses the button while it takes presses.
    void OnPointerClick(const PointerEventData& eventData) override {
        (void)eventData;
        if (interactable) _onClick.Raise();
    }

    // Whether the button takes presses.
    bool interactable = true;

  private:
    Event<> _onClick;
};

// A scroll handle whose value runs from 0 to 1; a value set outside is kept at its nearer end.
class Scrollbar final : public Cloneable<Scrollbar> {
  public:
    float Value() const { return _value; }
    void SetValue(float value) { _value = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

  private:
    float _value = 0.0f;
};

// Draws a graphic's outline, offset from it by the effect distance.
class Outline final : public Cloneable<Outline> {
  public:
    Vector2 effectDistance{1.0f, -1.0f};
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
};

// Lays its children out in a row, `spacing` apart (negative spacing overlaps them).
class HorizontalLayoutGroup final : public Cloneable<HorizontalLayoutGroup> {
  public:
    float spacing = 0.0f;
};

// Forwards pointer events of its object.
class EventTrigger final : public Cloneable<EventTrigger> {};

}  // namespace platform
