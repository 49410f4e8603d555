#include "platform/ui/PointerEvents.h"

#include "platform/core/Lifetime.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/UIComponents.h"

namespace platform {

namespace {

bool Listens(Component* component) {
    Behaviour* behaviour = Behaviour::Of(component);
    return !behaviour || behaviour->IsActiveAndEnabled();
}

template <class THandler>
THandler* ListeningHandler(Component* component) {
    auto* handler = dynamic_cast<THandler*>(component);
    return handler && !component->IsDestroyed() && Listens(component) ? handler : nullptr;
}

// Walks from the target up through its parents to the first active object with a component that
// `take` answers for, and calls `call` on each such component of that object. Walks the components
// by index, so a notification allocates nothing.
template <class Take, class Call>
SceneObject* Walk(SceneObject& target, Take&& take, Call&& call) {
    detail::EngineScope scope;
    for (SceneObject* object = &target; object;) {
        if (object->ActiveInHierarchy()) {
            bool any = false;
            for (size_t i = 0; i < object->ComponentCount() && !any; ++i) any = take(object->ComponentAt(i));
            if (any) {
                Ref<SceneObject> handled(object);
                // Components added by a handler wait for the next notification; one destroyed or
                // switched off by an earlier handler is skipped.
                const size_t count = object->ComponentCount();
                for (size_t i = 0; i < count && i < object->ComponentCount(); ++i) {
                    Component* component = object->ComponentAt(i);
                    if (take(component)) detail::InvokeInScope(component, [&] { call(component); });
                }
                return handled.Get();
            }
        }
        Transform* parent = object->GetTransform().Parent();
        object = parent ? parent->GetSceneObject() : nullptr;
    }
    return nullptr;
}

template <class THandler, class F>
SceneObject* Send(SceneObject& target, F&& call) {
    return Walk(
        target, [](Component* component) { return ListeningHandler<THandler>(component) != nullptr; },
        [&](Component* component) { call(*ListeningHandler<THandler>(component)); });
}

// A button takes clicks as the toolkit's click handlers do: a click that reaches its object clicks
// it while it is interactable.
Button* ListeningButton(Component* component) {
    auto* button = dynamic_cast<Button*>(component);
    return button && !component->IsDestroyed() && Listens(component) ? button : nullptr;
}

}  // namespace

SceneObject* UIPointer::SendPointerDown(SceneObject& target, const PointerEventData& eventData) {
    return Send<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(eventData); });
}
SceneObject* UIPointer::SendPointerUp(SceneObject& target, const PointerEventData& eventData) {
    return Send<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(eventData); });
}
SceneObject* UIPointer::SendPointerClick(SceneObject& target, const PointerEventData& eventData) {
    return Walk(
        target,
        [](Component* component) {
            return ListeningHandler<IPointerClickHandler>(component) || ListeningButton(component);
        },
        [&](Component* component) {
            if (IPointerClickHandler* handler = ListeningHandler<IPointerClickHandler>(component))
                handler->OnPointerClick(eventData);
            else if (Button* button = ListeningButton(component); button && button->interactable)
                button->onClick().Raise();
        });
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
    eventData.pointerPress = SendPointerDown(target, eventData);
    if (!hit) return;
    SendPointerUp(target, eventData);
    if (!hit) return;
    eventData.clickCount = 1;
    SendPointerClick(target, eventData);
}

}  // namespace platform
