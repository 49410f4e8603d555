/*
 * Decides by tags whether a collider or object qualifies, and collects the objects that do. The
 * trigger check compares the collider's own tag first, then moves to its root transform, which a
 * reference pointer on the collider can redirect, and looks for the second tag in that root's
 * container.
 */
#include "framework/foundation/VDetectionUtil.h"

namespace varnel {

platform::Transform* KColliderExtension::GetPointedRootTransform(const platform::Collider& collider) {
    if (auto* pointer = collider.GetComponent<IReferencePointer<platform::Transform>>())
        return pointer->GetFinal();
    return collider.GetTransform();
}

bool VDetectionUtil::CheckIsAppropriateTrigger(const platform::Collider& other,
                                               const std::string& colliderGOTag,
                                               const std::string& mustExistTagOnRoot,
                                               platform::Transform*& root) {
    // Cleared first, but left set when only the last tag test fails, so callers must go by the
    // return value.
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
    // An object without definers passes unless one is demanded; once it has some, at least one
    // must match.
    if (definers.empty()) return !mustHaveTagDefiner;
    for (TagDefiner* definer : definers)
        if (definer->Tag() == tag) return true;
    return false;
}

void VDetectionUtil::FillGameObjectListByTags(const platform::Transform& parent, const std::string& tag,
                                              std::vector<platform::SceneObject*>& gameObjects) {
    for (platform::SceneObject* object :
         KGameObjectExtension::GetChildGameObjects(*parent.GetSceneObject())) {
        auto* container = object->GetComponent<ITagContainer>();
        if (container && container->Tags().contains(tag)) {
            gameObjects.push_back(object);
            // Moving on after a match keeps an object that also has a matching definer from being
            // appended twice.
            continue;
        }
        for (ITagDefiner* definer : object->GetComponents<ITagDefiner>()) {
            if (definer->Tag() == tag) {
                gameObjects.push_back(object);
                break;
            }
        }
    }
}

}  // namespace varnel
