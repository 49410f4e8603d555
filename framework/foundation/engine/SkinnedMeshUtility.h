#pragma once

#include <vector>

#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Renderer.h"

namespace varnel {

// Rebinds skinned meshes onto another rig: copies go under the rig and take its bones by name.
namespace SkinnedMeshUtility {

// One entry per active skinned-mesh renderer under meshObject, in hierarchy order.
std::vector<platform::SkinnedMeshRenderer*> CreateSkinnedMeshFromMeshObject(
    platform::SceneObject& meshObject, platform::Transform* rootBoneTransform,
    platform::SceneObject& targetRig);
// A copy of the renderer's object under the rig whose bones are the rig's bones of the same
// names (none where a name has no match). Without a root bone it logs "Root object is not set!"
// and returns none; the copy stays under the rig.
platform::SkinnedMeshRenderer* ProcessSkinnedMesh(const platform::SkinnedMeshRenderer& injectedRenderer,
                                                  platform::Transform* targetBoneTransform,
                                                  platform::SceneObject& targetRig);

}  // namespace SkinnedMeshUtility

}  // namespace varnel
