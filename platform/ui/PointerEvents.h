#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {

class SceneObject;

// What the pointer's ray hit on the UI: the element and the screen point of the hit, in pixels.
struct RaycastResult {
    Ref<SceneObject> gameObject;
    Vector2 screenPosition;
};

// What the UI toolkit knows of one pointer when it notifies an element.
struct PointerEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    // The touch's finger id, or -1 for the mouse.
    int pointerId = -1;
    InputButton button = InputButton::Left;
    // Screen position in pixels, its change since the last notification and where the press began.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    int clickCount = 0;
    // The element the pointer is over and the one it pressed.
    Ref<SceneObject> pointerEnter;
    Ref<SceneObject> pointerPress;
    // The hit under the pointer as of this notification.
    RaycastResult pointerCurrentRaycast;
};

// The pointer notifications a component can take: a component that derives from one of these on a
// UI element is told when the pointer acts on that element.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

// Delivers pointer notifications the way the UI toolkit does: from the element that was hit up
// through its parents to the first object with an active and enabled handler of that kind; every
// such handler on that object is called, in component order. An exception from a handler is logged
// and stops nothing else. Each returns the object that handled it, or nullptr.
namespace UIPointer {
SceneObject* SendPointerDown(SceneObject& target, const PointerEventData& eventData);
SceneObject* SendPointerUp(SceneObject& target, const PointerEventData& eventData);
SceneObject* SendPointerClick(SceneObject& target, const PointerEventData& eventData);
SceneObject* SendBeginDrag(SceneObject& target, const PointerEventData& eventData);
SceneObject* SendDrag(SceneObject& target, const PointerEventData& eventData);
SceneObject* SendEndDrag(SceneObject& target, const PointerEventData& eventData);
SceneObject* SendPointerEnter(SceneObject& target, const PointerEventData& eventData);
SceneObject* SendPointerExit(SceneObject& target, const PointerEventData& eventData);
// A whole tap on the element: down, up, then click to the object that took the press (when the
// release is over that same object, as here).
void Tap(SceneObject& target, PointerEventData eventData);
}  // namespace UIPointer

}  // namespace platform
