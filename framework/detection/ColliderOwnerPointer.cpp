/*
 * Turns the authored owner into the current owner on demand: each getter and each SetOwner
 * overload calls Resolve first, directly or through another method, and a flag lets that work
 * happen once. The final-owner queries then pass this object's own pointer slots to VPointerUtil,
 * which reads the resolved state through them.
 */
#include "framework/detection/ColliderOwnerPointer.h"

#include "framework/foundation/engine/VPointerUtil.h"
#include "framework/mains/MainBehaviour.h"

namespace varnel {

void ColliderOwnerPointer::Resolve() {
    if (_isCurrentOwnerSet) return;
    if (_useGameObject) {
        _currentGameObjectOwner = _initialGameObjectOwner;
        platform::SceneObject* object = _currentGameObjectOwner.Get();
        // An object without a MainBehaviour still counts as the owner here; only the main side
        // stays null and _ownerIsMain false.
        MainBehaviour* main = object ? object->GetComponent<MainBehaviour>() : nullptr;
        _initialOwner = main;
        _currentOwner = static_cast<IMainBehaviour*>(main);
        _ownerIsMain = main != nullptr;
    } else {
        MainBehaviour* main = _initialOwner.Get();
        _currentOwner = static_cast<IMainBehaviour*>(main);
        _currentGameObjectOwner = main ? main->GetSceneObject() : nullptr;
        // A pointer without an owner resolves to none everywhere.
        _ownerIsMain = main != nullptr;
    }
    // Both modes have filled _currentGameObjectOwner by now, so the transform comes from one
    // place, and no owner gives no transform.
    platform::SceneObject* owner = _currentGameObjectOwner.Get();
    _pointedTransform = owner ? &owner->GetTransform() : nullptr;
    _isCurrentOwnerSet = true;
}

// Only Resolve reads the initial fields, so a call made after the owner was resolved leaves the
// current owner as it is.
void ColliderOwnerPointer::SetInitialOwner(platform::SceneObject* gameObject) {
    _initialGameObjectOwner = gameObject;
    _initialOwner = gameObject ? gameObject->GetComponent<MainBehaviour>() : nullptr;
}

void ColliderOwnerPointer::SetInitialOwner(MainBehaviour* main) { _initialOwner = main; }

void ColliderOwnerPointer::SetOwner(IMainBehaviour* main) {
    // Resolving first sets the flag; otherwise the next getter would resolve the authored owner
    // over the one set here.
    Resolve();
    _currentOwner = main;
    _currentGameObjectOwner = main ? main->GetSceneObject() : nullptr;
}

void ColliderOwnerPointer::SetOwner(platform::SceneObject* gameObject) {
    Resolve();
    MainBehaviour* main = gameObject ? gameObject->GetComponent<MainBehaviour>() : nullptr;
    _currentOwner = static_cast<IMainBehaviour*>(main);
    _ownerIsMain = main != nullptr;
    _currentGameObjectOwner = gameObject;
}

IMainBehaviour* ColliderOwnerPointer::Owner() {
    Resolve();
    return _currentOwner.Get();
}

platform::SceneObject* ColliderOwnerPointer::OwnerGameObject() {
    Resolve();
    return _currentGameObjectOwner.Get();
}

bool ColliderOwnerPointer::OwnerIsMainBehaviour() {
    Resolve();
    return _ownerIsMain;
}

IMainBehaviour* ColliderOwnerPointer::PointedMain() { return Owner(); }

IMainBehaviour* ColliderOwnerPointer::GetFinalOwner() {
    Resolve();
    return VPointerUtil::GetFinalPointedInterface<IMainBehaviour>(static_cast<MainPointerSlot*>(this));
}

platform::Transform* ColliderOwnerPointer::PointedRoot() {
    Resolve();
    return _pointedTransform.Get();
}

platform::Transform* ColliderOwnerPointer::FinalRoot() {
    Resolve();
    return VPointerUtil::GetFinalPointed<platform::Transform>(static_cast<TransformPointerSlot*>(this));
}

// Follows the transform slots, not the main slots, so an owner object without a MainBehaviour can
// still be the answer.
platform::SceneObject* ColliderOwnerPointer::GetFinalGameObjectOwner() {
    platform::Transform* root = FinalRoot();
    return root ? root->GetSceneObject() : nullptr;
}

}  // namespace varnel
