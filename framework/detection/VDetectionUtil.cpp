/*
 * Resolves a hit collider to its root transform, owner or related main, and filters triggers and
 * child objects by tag. The collider lookups prefer a pointer component on the collider's object
 * and fall back to what sits on that object itself. GetNonSelfRootRelativeMain and
 * CheckIsAppropriateTrigger both start from GetPointedRootTransform, so the root they test may be
 * on another object than the collider.
 */
#include "framework/detection/VDetectionUtil.h"

#include "framework/detection/IColliderOwnerPointer.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/relations/IRelationObject.h"

namespace varnel {

platform::Transform* KColliderExtension::GetPointedRootTransform(const platform::Collider& collider) {
    // A pointer's answer stands even when it is null; the collider's own transform is used only
    // when there is no pointer. Callers therefore test the result.
    if (auto* pointer = collider.GetComponent<IReferencePointer<platform::Transform>>())
        return pointer->GetFinal();
    return collider.GetTransform();
}

void KColliderExtension::GetPointedColliderOwner(const platform::Collider& collider, IMainBehaviour*& owner,
                                                 platform::Transform*& ownerTransform) {
    ownerTransform = collider.GetTransform();
    if (auto* pointer = collider.GetComponent<IColliderOwnerPointer>()) {
        // With a pointer present, a null owner is the result: the main on the collider's object is
        // not tried, and ownerTransform stays the collider's.
        owner = pointer->Owner();
        if (owner) ownerTransform = owner->GetTransform();
        return;
    }
    owner = collider.GetComponent<IMainBehaviour>();
}

bool KColliderExtension::GetFinalPointedColliderOwner(const platform::Collider& collider,
                                                      IMainBehaviour*& owner,
                                                      platform::Transform*& ownerTransform) {
    ownerTransform = collider.GetTransform();
    auto* pointer = collider.GetComponent<IColliderOwnerPointer>();
    if (!pointer) {
        owner = collider.GetComponent<IMainBehaviour>();
        return owner != nullptr;
    }
    owner = pointer->GetFinalOwner();
    // On this false, ownerTransform still holds the collider's own transform.
    if (!owner) return false;
    ownerTransform = owner->GetTransform();
    return true;
}

// Go by the return value, not by target: on false it may still hold self or the main at the root.
// Without a relation object, or when that object lacks hitRelative, the root's own main stays the
// candidate.
bool KColliderExtension::GetNonSelfRootRelativeMain(const platform::Collider& collider,
                                                    const IMainBehaviour* self,
                                                    const RelationKey& hitRelative, IMainBehaviour*& target) {
    platform::Transform* root = GetPointedRootTransform(collider);
    target = root ? root->GetComponent<IMainBehaviour>() : nullptr;
    if (!target) return false;
    auto* relations = KGameObjectExtension::ComponentInterfaceAs<IRelationObject>(target);
    if (relations && relations->ContainsKey(hitRelative)) {
        IRelationObject* relative = relations->GetRelation(hitRelative);
        IMainBehaviour* relativeOwner = relative ? relative->OwnerMain() : nullptr;
        // A relative without an owning main gives no target rather than a success with none.
        if (!relativeOwner || relativeOwner == self) return false;
        target = relativeOwner;
    }
    return target != self;
}

// A non-null root does not mean success: it is set once the collider's tag matches, before the
// root's own tags are tested.
bool VDetectionUtil::CheckIsAppropriateTrigger(const platform::Collider& other,
                                               const std::string& colliderGOTag,
                                               const std::string& mustExistTagOnRoot,
                                               platform::Transform*& root) {
    root = nullptr;
    if (!other.CompareTag(colliderGOTag)) return false;
    root = KColliderExtension::GetPointedRootTransform(other);
    if (!root) return false;
    auto* container = root->GetComponent<TagContainer>();
    return container && container->Tags().contains(mustExistTagOnRoot);
}

bool VDetectionUtil::CheckTagDefiners(const platform::SceneObject& go, const std::string& tag,
                                      bool mustHaveTagDefiner) {
    std::vector<TagDefiner*> definers = go.GetComponents<TagDefiner>();
    // The flag matters only for an object without definers. As soon as one is present, some
    // definer has to match.
    if (definers.empty()) return !mustHaveTagDefiner;
    for (TagDefiner* definer : definers)
        if (definer->Tag() == tag) return true;
    return false;
}

void VDetectionUtil::FillGameObjectListByTags(const platform::Transform& parent, const std::string& tag,
                                              std::vector<platform::SceneObject*>& gameObjects) {
    for (platform::SceneObject* object :
         KGameObjectExtension::GetChildGameObjects(*parent.GetSceneObject())) {
        auto* container = KTagExtension::GetObjectTagContainer(*object);
        if (container && container->Tags().contains(tag)) {
            gameObjects.push_back(object);
            // Skipping the definers here, and stopping at the first match below, adds an object at
            // most once per call.
            continue;
        }
        // Asks for the interface, so definers count here even when the object's container was not
        // told to use them.
        for (ITagDefiner* definer : object->GetComponents<ITagDefiner>()) {
            if (definer->Tag() == tag) {
                gameObjects.push_back(object);
                break;
            }
        }
    }
}

}  // namespace varnel
