/*
 * Components used by character bundles: two install character variables into a blackboard, one
 * removes itself in play, and one steers a spine aim after the frame's updates. The RemapRefs
 * overrides run the base first and then pass their own references through the map.
 */
#include "game/possession/bundle/BundleComponents.h"

#include "platform/core/RefMap.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"

namespace qv {

using varnel::CharacterFields::Install;

void BaseHumanoidCharacterVBO::ApplyOverrides(varnel::BaseVariableBlackboard& blackboard) {
    Install(blackboard, _height, _facingDefiner, _animatorMotion, _clipdeck, _characterBodyParts,
            _clipdeckLayerPlayer, _rigidbody, _chestRigidbody, _skinnedMeshRenderers, _controllerCollider);
}

void BaseHumanoidCharacterVBO::RemapRefs(const platform::RefMap& map) {
    VariableBlackboardOverrider::RemapRefs(map);
    varnel::CharacterFields::Remap(map, _height, _facingDefiner, _animatorMotion, _clipdeck,
                                   _clipdeckLayerPlayer, _rigidbody, _chestRigidbody, _controllerCollider);
}

void BaseHumanoidCharacterAutomatedExtraVBO::RemapRefs(const platform::RefMap& map) {
    VariableBlackboardOverrider::RemapRefs(map);
    varnel::CharacterFields::Remap(map, _height, _clipdeckLayerPlayer, _upperBodyLayerPlayer);
}

void SpineAimIKHorizontalAim::RemapRefs(const platform::RefMap& map) {
    Behaviour::RemapRefs(map);
    map.RemapInPlace(_aimTarget);
    map.RemapInPlace(_aimIK);
}

void BaseHumanoidCharacterAutomatedExtraVBO::ApplyOverrides(varnel::BaseVariableBlackboard& blackboard) {
    Install(blackboard, _height, _clipdeckLayerPlayer, _upperBodyLayerPlayer);
}

void PrefabModificationDetector::Awake() {
    platform::Behaviour::Awake();
    // Outside a playing world the component stays, so the mark survives while the template is
    // being edited.
    if (platform::Time::IsPlaying()) platform::Destroy(this);
}

void SpineAimIKHorizontalAim::LateUpdate() {
    platform::AimIK* aim = _aimIK.Get();
    platform::Transform* target = _aimTarget.Get();
    if (!aim || !target) return;
    if (platform::Transform* aimed = aim->solver.transform.Get()) {
        platform::Vector3 from = aimed->Position();
        platform::Vector3 to = target->Position();
        // With both heights zeroed only the heading is left. An aimed transform at (0, 1, 0) and a
        // target at (3, 5, 4) give the direction (3, 0, 4).
        from.y = 0.0f;
        to.y = 0.0f;
        aimed->SetRotation(platform::Quaternion::LookRotation(to - from, platform::Vector3::up));
    }
    // The height dropped from the rotation goes to the solver, and does so even when the solver
    // has no transform to turn.
    aim->solver.IKPosition.y = target->Position().y;
}

}  // namespace qv
