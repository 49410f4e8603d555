/*
 * Copies skinned meshes under another rig and binds each copy to that rig's bones by name. The
 * batch function hands each active renderer it finds to the single-renderer one and keeps its
 * result even when that is none. Bone names are taken from the source renderer; the matching
 * transforms are searched from the root bone downwards.
 */
#include "framework/foundation/engine/SkinnedMeshUtility.h"

#include <optional>
#include <string>

#include "framework/foundation/engine/VTransformExtension.h"
#include "platform/core/Log.h"
#include "platform/objects/Objects.h"

namespace varnel::SkinnedMeshUtility {

std::vector<platform::SkinnedMeshRenderer*> CreateSkinnedMeshFromMeshObject(
    platform::SceneObject& meshObject, platform::Transform* rootBoneTransform,
    platform::SceneObject& targetRig) {
    std::vector<platform::SkinnedMeshRenderer*> made;
    for (platform::SkinnedMeshRenderer* renderer :
         meshObject.GetComponentsInChildren<platform::SkinnedMeshRenderer>(false)) {
        made.push_back(ProcessSkinnedMesh(*renderer, rootBoneTransform, targetRig));
    }
    return made;
}

platform::SkinnedMeshRenderer* ProcessSkinnedMesh(const platform::SkinnedMeshRenderer& injectedRenderer,
                                                  platform::Transform* targetBoneTransform,
                                                  platform::SceneObject& targetRig) {
    // A bone that is gone has no name to look for and stays none.
    std::vector<std::optional<std::string>> names;
    names.reserve(injectedRenderer.bones.size());
    for (const platform::Ref<platform::Transform>& bone : injectedRenderer.bones)
        names.push_back(bone ? std::optional<std::string>(bone->Name()) : std::nullopt);
    platform::SceneObject* copy =
        platform::Instantiate(injectedRenderer.GetSceneObject(), &targetRig.GetTransform());
    if (!targetBoneTransform) {
        platform::Log::Error("Root object is not set!");
        return nullptr;
    }
    std::vector<platform::Ref<platform::Transform>> bones;
    bones.reserve(names.size());
    // Skin weights refer to bones by index, so the new list must keep the source's order and
    // length. A missing bone or unmatched name therefore fills its slot with none; dropping it
    // would shift each later bone.
    for (const std::optional<std::string>& name : names) {
        bones.emplace_back(
            name ? VTransformExtension::FindNamedTransformInChildren(*targetBoneTransform, *name) : nullptr);
    }
    // The renderer's own object was copied, so its counterpart sits on the copy's top object.
    auto* renderer = copy->GetComponent<platform::SkinnedMeshRenderer>();
    renderer->bones = std::move(bones);
    renderer->rootBone = targetBoneTransform;
    return renderer;
}

}  // namespace varnel::SkinnedMeshUtility
