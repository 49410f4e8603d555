#include "platform/ui/PointerEvents.h"

#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace platform {

namespace {

bool Listens(Component* component) {
    Behaviour* behaviour = Behaviour::Of(component);
    return !behaviour || behaviour->IsActiveAndEnabled();
}

template <class THandler, class F>
SceneObject* Send(SceneObject& target, F&& call) {
    detail::EngineScope scope;
    std::vector<THandler*> handlers;
    for (SceneObject* object = &target; object;) {
        if (object->ActiveInHierarchy()) {
            handlers.clear();
            object->GetComponents(handlers);
            std::erase_if(handlers, [](THandler* h) { return !Listens(dynamic_cast<Component*>(h)); });
            if (!handlers.empty()) {
                Ref<SceneObject> handled(object);
                for (THandler* handler : handlers) {
                    // An earlier handler may have destroyed a later one; its memory stays until
                    // the scope ends.
                    Component* component = dynamic_cast<Component*>(handler);
                    if (component && component->IsDestroyed()) continue;
                    detail::InvokeInScope(component, [&] { call(*handler); });
                }
                return handled.Get();
            }
        }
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
