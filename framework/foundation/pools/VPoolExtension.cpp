#include "framework/foundation/pools/VPoolExtension.h"

#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {

using platform::SceneObject;

SceneObject* VPoolExtension::Retrieve(IGameObjectPoolKeeper& keeper, SceneObject* prefab,
                                      platform::Vector3 position, platform::Quaternion rotation) {
    SceneObject* copy = keeper.Retrieve(prefab);
    if (copy) copy->GetTransform().SetPositionAndRotation(position, rotation);
    return copy;
}

SceneObject* VPoolExtension::Retrieve(IGameObjectPoolKeeper& keeper, SceneObject* prefab,
                                      platform::Transform* parent) {
    SceneObject* copy = keeper.Retrieve(prefab);
    if (!copy) return nullptr;
    if (parent) copy->GetTransform().SetPositionAndRotation(parent->Position(), parent->Rotation());
    copy->GetTransform().SetParent(parent, true);
    return copy;
}

SceneObject* VPoolHelpers::CreateObject(IGameObjectPoolKeeper& poolKeeper, SceneObject* prefab,
                                        platform::Transform* parent,
                                        std::optional<platform::Vector3> localPos,
                                        std::optional<platform::Quaternion> localRot,
                                        std::optional<platform::Vector3> localScale) {
    SceneObject* copy = poolKeeper.Retrieve(prefab);
    if (!copy) return nullptr;
    platform::Transform& transform = copy->GetTransform();
    transform.SetParent(parent, true);
    transform.SetLocalPosition(localPos.value_or(transform.LocalPosition()));
    transform.SetLocalRotation(localRot.value_or(transform.LocalRotation()));
    transform.SetLocalScale(localScale.value_or(transform.LocalScale()));
    return copy;
}

}  // namespace varnel
