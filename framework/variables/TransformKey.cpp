/*
 * Resolves the key's stored name to a transform by searching the hierarchy under a scene object or
 * a main.
 */
#include "framework/variables/TransformKey.h"

#include "framework/foundation/engine/VTransformExtension.h"
#include "framework/mains/IMainBehaviour.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {

platform::Transform* TransformKey::FindInGameObjectHierarchy(platform::SceneObject& sceneObject) const {
    return VTransformExtension::FindNamedTransformInChildren(sceneObject.GetTransform(), _transformName);
}

platform::Transform* TransformKey::FindInMainHierarchy(IMainBehaviour& main) const {
    // A cross-cast at run time: IMainBehaviour does not promise a component, so the result must be
    // tested before its scene object is used.
    auto* component = dynamic_cast<platform::Component*>(&main);
    return component ? FindInGameObjectHierarchy(*component->GetSceneObject()) : nullptr;
}

}  // namespace varnel
