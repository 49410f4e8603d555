/*
 * Works out which main a body part belongs to and passes its disposal on to listeners. Owner()
 * seeds _currentOwner from the initial owner, and the final owner and root come from following
 * pointer slots through VPointerUtil. Pool returns arrive through a handler that onReturnPool()
 * adds once a pool member is present. OnDestroy raises the destroy events and then takes that
 * handler off again.
 */
#include "framework/character/CharacterBodyPart.h"

#include "framework/detection/TagContainer.h"
#include "framework/foundation/engine/VPointerUtil.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Transform.h"

namespace varnel {

const std::unordered_set<std::string>& CharacterBodyPart::Tags() {
    detail::FillTagSet(_tagList, _alsoUseTagDefiners, GetSceneObject(), _tagSet, _createdSet,
                       _retrievedTagDefiners);
    return _tagSet;
}

void CharacterBodyPart::SetOwner(IMainBehaviour* main) {
    _currentOwner = main;
    _currentOwnerHasSet = main != nullptr;
}

void CharacterBodyPart::SetOwner(platform::SceneObject* gameObject) {
    SetOwner(gameObject ? static_cast<IMainBehaviour*>(gameObject->GetComponent<MainBehaviour>()) : nullptr);
}

IMainBehaviour* CharacterBodyPart::Owner() {
    // The flag decides, not the pointer: an empty initial owner counts as read too, and a later
    // SetInitialOwner goes unnoticed until SetOwner(nullptr) lowers the flag.
    if (!_currentOwnerHasSet) {
        _currentOwner = static_cast<IMainBehaviour*>(_initialOwner.Get());
        _currentOwnerHasSet = true;
    }
    return _currentOwner.Get();
}

platform::SceneObject* CharacterBodyPart::OwnerGameObject() {
    IMainBehaviour* owner = _currentOwner.Get();
    return owner ? owner->GetSceneObject() : nullptr;
}

IMainBehaviour* CharacterBodyPart::GetFinalOwner() {
    // Called for its side effect. PointedMain() returns _currentOwner as it stands, so the initial
    // owner has to be loaded before the slot is followed.
    Owner();
    return VPointerUtil::GetFinalPointedInterface<IMainBehaviour>(static_cast<MainPointerSlot*>(this));
}

platform::SceneObject* CharacterBodyPart::GetFinalGameObjectOwner() {
    IMainBehaviour* owner = GetFinalOwner();
    return owner ? owner->GetSceneObject() : nullptr;
}

platform::Transform* CharacterBodyPart::FinalRoot() {
    return VPointerUtil::GetFinalPointed<platform::Transform>(static_cast<TransformPointerSlot*>(this));
}

platform::SceneObject* CharacterBodyPart::FinalObject() {
    platform::Transform* root = FinalRoot();
    return root ? root->GetSceneObject() : nullptr;
}

IGameObjectBeing::BeingEvent& CharacterBodyPart::onReturnPool() {
    // Keeps repeated calls from adding the handler twice. Without a pool member the flag stays
    // false, so a later call tries again.
    if (!_isRegisteredToPoolMember) {
        if (GOPoolMember* member = _poolMember.Get()) {
            member->onReturnPool().Add<&CharacterBodyPart::OnPoolMemberReturned>(*this);
            _isRegisteredToPoolMember = true;
        }
    }
    return _onReturnPoolPrivate;
}

void CharacterBodyPart::OnPoolMemberReturned() {
    // The general event goes out before the specific one here; OnDestroy raises them the other way
    // round.
    _onAnyDispose.Raise(*this);
    _onReturnPoolPrivate.Raise(*this);
}

void CharacterBodyPart::OnRelease() {
    // The qualified call skips virtual dispatch, so an override in a derived class does not run
    // from here.
    if (!_destroyRaised) CharacterBodyPart::OnDestroy();
}

void CharacterBodyPart::OnDestroy() {
    // Set before the events, so that a release during a listener's call does not raise them a
    // second time.
    _destroyRaised = true;
    Cloneable::OnDestroy();
    _onDestroy.Raise(*this);
    _onAnyDispose.Raise(*this);
    if (_isRegisteredToPoolMember) {
        if (GOPoolMember* member = _poolMember.Get())
            member->onReturnPool().Remove<&CharacterBodyPart::OnPoolMemberReturned>(*this);
        _isRegisteredToPoolMember = false;
    }
}

void CharacterBodyPart::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    // Covers the authored references, which are what the copy constructor carries over; a copy
    // starts with no current owner.
    map.RemapInPlace(_initialOwner);
    map.RemapInPlace(_poolMember);
    map.RemapInPlace(_pointedTransform);
    for (platform::Ref<platform::Collider>& collider : _colliders) map.RemapInPlace(collider);
}

}  // namespace varnel
