#include "platform/physics/CharacterController.h"

#include "platform/math/Finite.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Refusals.h"

namespace platform {

void CharacterController::Move(Vector3 motion) {
    if (!AcceptFinite(IsFinite(motion), "CharacterController", "motion", *this) || !Enabled()) return;
    Transform& transform = *GetTransform();
    const Vector3 position = transform.Position() + motion;
    // A move that would take it out of range leaves it where it stands.
    if (AcceptFinite(IsFinite(position), "CharacterController", "position", *this))
        transform.SetPosition(position);
}

}  // namespace platform
