#include "framework/states/StateReferences.h"

#include <vector>

#include "platform/objects/SceneObject.h"

namespace varnel {

IActorState* VStateExtensions::FirstStateOn(const platform::Transform* transform) {
    if (!transform) return nullptr;
    return transform->GetSceneObject()->GetComponent<IActorState>();
}

void KespState::SetMonoState() {
    const platform::Transform* transform = _transform.Get();
    if (!transform) return;
    if (_monoStateFindMethod == MonoStateFindMethod::Transform) {
        _monoState = dynamic_cast<MonoStateComponent*>(VStateExtensions::FirstStateOn(transform));
    }
    // Finding by key waits for the state components' keys; it leaves the serialised reference.
}

}  // namespace varnel
