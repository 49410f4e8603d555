/*
 * Finds the owner pointer that answers for a detectable and hands it to the forwarding methods,
 * searching the object only when the pointer in use is missing at the first question.
 */
#include "framework/detection/contacts/CollisionDetectable.h"

#include "framework/detection/ColliderOwnerPointer.h"
#include "platform/core/Errors.h"

namespace varnel {

void CollisionDetectable::GetOnObject() {
    platform::SceneObject* object = GetSceneObject();
    _colliderOwnerPointer = object ? object->GetComponent<ColliderOwnerPointer>() : nullptr;
    _characterBodyPart = nullptr;
    // The body part is the owner pointer that is neither a collider owner pointer nor a detectable.
    if (object) {
        std::vector<IColliderOwnerPointer*> pointers = object->GetComponents<IColliderOwnerPointer>();
        for (IColliderOwnerPointer* pointer : pointers) {
            // A detectable is an owner pointer too; taking this one as the body part would make
            // Pointer() return the detectable itself, and each question would call itself without
            // end.
            if (dynamic_cast<ColliderOwnerPointer*>(pointer) || dynamic_cast<CollisionDetectable*>(pointer))
                continue;
            _characterBodyPart = pointer;
            break;
        }
    }
    _useBodyPart = _characterBodyPart.Get() != nullptr;
}

IColliderOwnerPointer& CollisionDetectable::Pointer() {
    if (!_checkOccured) {
        // This look-up may turn _useBodyPart off, which is why the next line tests the flag
        // afresh.
        if (_useBodyPart && !_characterBodyPart.Get()) GetOnObject();
        if (!_useBodyPart && !_colliderOwnerPointer.Get()) GetOnObject();
        _checkOccured = true;
    }
    IColliderOwnerPointer* pointer = _useBodyPart
                                         ? _characterBodyPart.Get()
                                         : static_cast<IColliderOwnerPointer*>(_colliderOwnerPointer.Get());
    if (!pointer)
        throw platform::NullReferenceError("Collision detectable " + Name() + " has no owner pointer");
    return *pointer;
}

}  // namespace varnel
