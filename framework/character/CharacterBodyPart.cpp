#include "framework/character/CharacterBodyPart.h"

#include "framework/detection/TagContainer.h"
#include "framework/foundation/engine/VPointerUtil.h"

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
    Owner();
    return VPointerUtil::GetFinalPointedInterface<IMainBehaviour>(static_cast<MainPointerSlot*>(this));
}

platform::SceneObject* CharacterBodyPart::GetFinalGameObjectOwner() {
    IMainBehaviour* owner = GetFinalOwner();
    return owner ? owner->GetSceneObject() : nullptr;
}

}  // namespace varnel
