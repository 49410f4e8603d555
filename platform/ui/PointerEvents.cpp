/*
 * Delivers a pointer notification by climbing from the target through its parents to the nearest
 * active object with a listening handler of the requested interface, then calling the listening
 * handlers there. The senders differ only in the handler type and method they pass to the shared
 * template walk. Tap chains three sends over its own copy of the event data, and stops early once
 * its reference to the target reads as empty.
 */
#include "platform/ui/PointerEvents.h"

#include "platform/core/Lifetime.h"
#include "platform/objects/ComponentSnapshot.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace platform {

namespace {

// A component that is not a Behaviour has no enabled state to consult here, so it counts as
// listening.
bool Listens(Component* component) {
    Behaviour* behaviour = Behaviour::Of(component);
    return !behaviour || behaviour->IsActiveAndEnabled();
}

template <class THandler>
THandler* ListeningHandler(Component* component) {
    // Handler interfaces do not derive from Component, so this casts across the object's run-time
    // type; a null or unrelated component gives null, which ends the test below before the
    // component is dereferenced.
    auto* handler = dynamic_cast<THandler*>(component);
    return handler && !component->IsDestroyed() && Listens(component) ? handler : nullptr;
}

// Walks the components by index, so a notification allocates nothing.
template <class THandler, class F>
SceneObject* Send(SceneObject& target, F&& call) {
    detail::EngineScope scope;
    for (SceneObject* object = &target; object;) {
        if (object->ActiveInHierarchy()) {
            bool any = false;
            // This first pass only looks for a listener, so an object without one is passed over
            // before any Ref or snapshot is made.
            for (size_t i = 0; i < object->ComponentCount() && !any; ++i)
                any = ListeningHandler<THandler>(object->ComponentAt(i)) != nullptr;
            if (any) {
                Ref<SceneObject> handled(object);
                // Components added by a handler wait for the next notification; one destroyed or
                // switched off by an earlier handler is skipped.
                const ComponentSnapshot components(*object);
                for (Component* component : components) {
                    if (THandler* handler = ListeningHandler<THandler>(component))
                        detail::InvokeInScope(component, [&] { call(*handler); });
                }
                // Read back through the Ref because a handler may have destroyed the object. The
                // climb ends here even if an earlier handler switched off the rest.
                return handled.Get();
            }
        }
        // Inactive objects are climbed past too: a click on a label without a click handler goes
        // on to the listening Button above it.
        Transform* parent = object->GetTransform().Parent();
        object = parent ? parent->GetSceneObject() : nullptr;
    }
    return nullptr;
}

}  // namespace

SceneObject* UIPointer::SendPointerDown(SceneObject& target, const PointerEventData& eventData) {
    return Send<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(eventData); });
}
SceneObject* UIPointer::SendPointerUp(SceneObject& target, const PointerEventData& eventData) {
    return Send<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(eventData); });
}
SceneObject* UIPointer::SendPointerClick(SceneObject& target, const PointerEventData& eventData) {
    return Send<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(eventData); });
}
SceneObject* UIPointer::SendBeginDrag(SceneObject& target, const PointerEventData& eventData) {
    return Send<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
}
SceneObject* UIPointer::SendEndDrag(SceneObject& target, const PointerEventData& eventData) {
    return Send<IEndDragHandler>(target, [&](IEndDragHandler& h) { h.OnEndDrag(eventData); });
}
SceneObject* UIPointer::SendDrag(SceneObject& target, const PointerEventData& eventData) {
    return Send<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(eventData); });
}
SceneObject* UIPointer::SendPointerEnter(SceneObject& target, const PointerEventData& eventData) {
    return Send<IPointerEnterHandler>(target, [&](IPointerEnterHandler& h) { h.OnPointerEnter(eventData); });
}
SceneObject* UIPointer::SendPointerExit(SceneObject& target, const PointerEventData& eventData) {
    return Send<IPointerExitHandler>(target, [&](IPointerExitHandler& h) { h.OnPointerExit(eventData); });
}

void UIPointer::Tap(SceneObject& target, PointerEventData eventData) {
    Ref<SceneObject> hit(&target);
    eventData.pointerEnter = hit;
    eventData.pressPosition = eventData.position;
    // Assigned after the send, so the press handlers still see the caller's pointerPress; it may
    // become a parent of the target, or null when nothing handled the press.
    eventData.pointerPress = SendPointerDown(target, eventData);
    if (!hit) return;
    SendPointerUp(target, eventData);
    if (!hit) return;
    // Set only now, so the press and release handlers see the caller's count.
    eventData.clickCount = 1;
    SendPointerClick(target, eventData);
}

}  // namespace platform
