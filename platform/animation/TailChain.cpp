/*
 * Moves the chain's head toward its target in the late update and passes both references through
 * the map on a remap.
 */
#include "platform/animation/TailChain.h"

#include "platform/core/RefMap.h"
#include "platform/math/Mathf.h"

namespace platform {

void TailChain::LateUpdate() {
    Transform* bone = head.Get();
    Transform* target = headTarget.Get();
    if (!bone || !target) return;
    // The setter stores the blend unclamped, so 1.5 counts as 1 here.
    bone->SetPosition(Vector3::Lerp(bone->Position(), target->Position(), Mathf::Clamp01(ikBlend)));
}

void TailChain::RemapRefs(const RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(head);
    map.RemapInPlace(headTarget);
}

}  // namespace platform
