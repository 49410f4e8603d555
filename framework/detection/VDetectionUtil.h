#pragma once

#include <string>
#include <vector>

#include "framework/detection/TagContainer.h"
#include "framework/foundation/engine/IReferencePointer.h"
#include "framework/foundation/engine/KGameObjectExtension.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"

namespace varnel {

class IMainBehaviour;
class RelationKey;

// From a hit collider to its root transform.
namespace KColliderExtension {
// The final transform of a transform pointer on the collider's object, else its own transform.
platform::Transform* GetPointedRootTransform(const platform::Collider& collider);
// The direct owner of the collider (through its owner pointer, else the main on its object) and
// the owner's transform (the collider's own when there is no owner).
void GetPointedColliderOwner(const platform::Collider& collider, IMainBehaviour*& owner,
                             platform::Transform*& ownerTransform);
// The same with the owner at the end of the owner chain; false when there is none.
bool GetFinalPointedColliderOwner(const platform::Collider& collider, IMainBehaviour*& owner,
                                  platform::Transform*& ownerTransform);
// The main behind the collider's root, or the owner of its relative under hitRelative; false when
// there is none or it is self.
bool GetNonSelfRootRelativeMain(const platform::Collider& collider, const IMainBehaviour* self,
                                const RelationKey& hitRelative, IMainBehaviour*& target);
}  // namespace KColliderExtension

// Tag checks of trigger colliders and tagged objects under a parent.
namespace VDetectionUtil {

bool CheckIsAppropriateTrigger(const platform::Collider& other, const std::string& colliderGOTag,
                               const std::string& mustExistTagOnRoot, platform::Transform*& root);
bool CheckTagDefiners(const platform::SceneObject& go, const std::string& tag, bool mustHaveTagDefiner);
// Appends (the list is not cleared) every active object of the hierarchy carrying the tag.
void FillGameObjectListByTags(const platform::Transform& parent, const std::string& tag,
                              std::vector<platform::SceneObject*>& gameObjects);

template <class T>
void FillComponentListByTags(const platform::Transform& parent, const std::string& tag,
                             std::vector<T*>& components) {
    for (platform::SceneObject* object :
         KGameObjectExtension::GetChildGameObjects(*parent.GetSceneObject())) {
        bool tagged = false;
        if (auto* container = object->GetComponent<TagContainer>();
            container && container->Tags().contains(tag)) {
            tagged = true;
        } else {
            for (TagDefiner* definer : object->GetComponents<TagDefiner>())
                if (definer->Tag() == tag) tagged = true;
        }
        if (tagged)
            if (T* component = object->GetComponent<T>()) components.push_back(component);
    }
}

}  // namespace VDetectionUtil

}  // namespace varnel
