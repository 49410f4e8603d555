/*
 * Calls the storing and loading hooks on the components of a hierarchy that implement them.
 */
#include "platform/objects/SerializationHooks.h"

#include "platform/objects/Component.h"
#include "platform/objects/SceneObject.h"

namespace platform {

namespace {
template <class Hook>
void EachHooked(SceneObject& root, Hook hook) {
    // The components are gathered into a vector before the first hook runs, so the walk over
    // children is finished by then.
    for (Component* component : root.GetComponentsInChildren<Component>(true)) {
        if (auto* hooked = dynamic_cast<ISerializationHooks*>(component)) hook(*hooked);
    }
}
}  // namespace

void NotifyBeforeStore(SceneObject& root) {
    EachHooked(root, [](ISerializationHooks& hooked) { hooked.OnBeforeSerialize(); });
}

void NotifyAfterLoad(SceneObject& root) {
    EachHooked(root, [](ISerializationHooks& hooked) { hooked.OnAfterDeserialize(); });
}

}  // namespace platform
