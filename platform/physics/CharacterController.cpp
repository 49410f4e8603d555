#include "platform/physics/CharacterController.h"

#include "platform/objects/Transform.h"

namespace platform {

void CharacterController::Move(Vector3 motion) {
    if (!Enabled()) return;
    Transform& transform = *GetTransform();
    transform.SetPosition(transform.Position() + motion);
}

}  // namespace platform
