/*
 * Puts the authored values of each character template onto a blackboard and keeps a copied
 * template pointing at its own objects. ApplyOverrides does the first job and RemapRefs the
 * second, and for most classes one macro writes the pair from a single field list.
 * LiteHumanoidBodyVBO and HumanoidBodyVBO add SetBones, which fills initial values from an
 * animator and so belongs before ApplyOverrides. The last four templates hold bare keys and values
 * instead of create fields and install them through InstallNew. A copy has to be remapped before
 * it is applied, so that its variables refer to its own hierarchy.
 */
#include "framework/character/templates/CharacterVBOs.h"

#include "framework/foundation/engine/VTransformExtension.h"
#include "platform/animation/Animator.h"
#include "platform/core/RefMap.h"

namespace varnel {

using CharacterFields::Install;

// One list of fields serves the install order and the remapping of a copy.
#define VARNEL_CHARACTER_VBO_FIELDS(Name, ...)                                                          \
    void Name::ApplyOverrides(BaseVariableBlackboard& blackboard) { Install(blackboard, __VA_ARGS__); } \
    void Name::RemapRefs(const platform::RefMap& map) {                                                 \
        VariableBlackboardOverrider::RemapRefs(map);                                                    \
        CharacterFields::Remap(map, __VA_ARGS__);                                                       \
    }

// The list is the only link between the authored struct and the blackboard. A field added to
// AICharacterVBOAuthored but left out here still compiles, yet is neither installed nor remapped.
// Order counts as well: _worldFacingDirection is installed first and _aiMetaDetection last. The
// same holds for the other uses of this macro.
VARNEL_CHARACTER_VBO_FIELDS(AICharacterVBO, _worldFacingDirection, _movePosition, _hasMoveTarget, _seeker,
                            _calculatedMovePosition, _weightedLookDirection, _calculatedAttackPosition,
                            _aiMetaDetection)

VARNEL_CHARACTER_VBO_FIELDS(AbilityLayerVBO, _index)

VARNEL_CHARACTER_VBO_FIELDS(AnimatedHumanoidCharacterVBO, _animator, _humanoidBodyTransform, _characterHeight,
                            _facingTransform, _characterBodyParts, _characterRenderers, _clipdeck,
                            _animatorMotion, _rightHandIK, _leftHandIK, _fullBodyIK, _aimIK, _grounder,
                            _rightHandIKTarget, _leftHandIKTarget, _aimIKTarget, _aimIKTransform)

VARNEL_CHARACTER_VBO_FIELDS(BaseAbilityCharacterControllerVBO, _useGravity, _lookAtPosition, _isAiming,
                            _isShooting, _shootTrigger, _allowAiming, _desireAim, _spineIKTarget,
                            _relativeInputDirection, _relativeInputRotation, _chestFacingTransform,
                            _isHolding, _desiredMoveDirection, _visibility, _generatedNoise,
                            _finalDesiredMoveVelocity, _calculatedPowerDefiner, _moveTransform,
                            _forceAllowAbilityTrigger, _isDisabled, _lookRotation, _positionalEventRegistry,
                            _signalingIEffectStateList, _rootFacingTransform, _currentPhysicsVelocity,
                            _isOnGround, _currentAbilityMode, _targetDirection, _canAndShouldUseAbility,
                            _disableTrigger, _isBusyDisabled, _isDesireAbility, _isBusyUsingAbility,
                            _desiredMoveVelocity, _character, _groundNormal, _groundDetectionArg)

VARNEL_CHARACTER_VBO_FIELDS(BaseBodyLayerVBO, _isGroundLocomotion, _defaultGroundControl, _defaultAirControl,
                            _disabledAbility)

VARNEL_CHARACTER_VBO_FIELDS(ControllerIKPositionVBO, _ikLookAtPosition)

VARNEL_CHARACTER_VBO_FIELDS(DragonCharacterAdditionsVBO, _leftClaw, _rightClaw, _head)

VARNEL_CHARACTER_VBO_FIELDS(LiteHumanoidBodyVBO, _hips, _spineMid, _head, _handRight, _handLeft,
                            _footLowerRight, _footLowerLeft)

void LiteHumanoidBodyVBO::SetBones(platform::Animator& animator) {
    using B = platform::HumanBodyBones;
    // The first pair is spelled out so that the element type of the list can be deduced; the
    // braced pairs after it convert to that type. Each pair holds a pointer to the member, so the
    // loop writes into the template itself and not into a copy of the field.
    for (auto [field, bone] : {std::pair{&_hips, B::Hips},
                               {&_spineMid, B::Chest},
                               {&_head, B::Head},
                               {&_handRight, B::RightHand},
                               {&_handLeft, B::LeftHand},
                               {&_footLowerRight, B::RightFoot},
                               {&_footLowerLeft, B::LeftFoot}})
        field->InitialValue = animator.GetBoneTransform(bone);
}

// Written out because the macro would use one list for both jobs, and here they differ: both grab
// points are remapped whatever their keys, but installed only with a key. A new bone has to be
// added to this list, to the Install list and, if the animator supplies it, to SetBones.
void HumanoidBodyVBO::RemapRefs(const platform::RefMap& map) {
    // An override replaces the base version, so without this call the base class would get no
    // chance to remap references of its own.
    VariableBlackboardOverrider::RemapRefs(map);
    CharacterFields::Remap(map, _hips, _spineLower, _spineMid, _spineUpper, _neck, _head, _shoulderRight,
                           _armUpperRight, _armLowerRight, _handRight, _shoulderLeft, _armUpperLeft,
                           _armLowerLeft, _handLeft, _legUpperRight, _legLowerRight, _footLowerRight,
                           _legUpperLeft, _legLowerLeft, _footLowerLeft, _handRightGrab, _handLeftGrab);
}

// Installs the twenty bones in body order, from hips to feet, and then the grab points that have a
// key. With only _handLeftGrab.Key set, twenty-one fields are installed and the right grab point
// is passed over.
void HumanoidBodyVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    Install(blackboard, _hips, _spineLower, _spineMid, _spineUpper, _neck, _head, _shoulderRight,
            _armUpperRight, _armLowerRight, _handRight, _shoulderLeft, _armUpperLeft, _armLowerLeft,
            _handLeft, _legUpperRight, _legLowerRight, _footLowerRight, _legUpperLeft, _legLowerLeft,
            _footLowerLeft);
    // SetBones uses the same test to mark a grab point as ignorable, so the two must keep agreeing
    // on what counts as an absent grab point.
    if (_handRightGrab.Key) Install(blackboard, _handRightGrab);
    if (_handLeftGrab.Key) Install(blackboard, _handLeftGrab);
}

// Changes initial values only and touches no blackboard. A second call with another animator
// overwrites all twenty bones and searches again for the grab points that have a key.
void HumanoidBodyVBO::SetBones(platform::Animator& animator) {
    using B = platform::HumanBodyBones;
    // The spine fields take Spine, Chest and UpperChest from the bottom up, so _spineMid is the
    // chest here just as in LiteHumanoidBodyVBO.
    for (auto [field, bone] : {std::pair{&_hips, B::Hips},
                               {&_spineLower, B::Spine},
                               {&_spineMid, B::Chest},
                               {&_spineUpper, B::UpperChest},
                               {&_neck, B::Neck},
                               {&_head, B::Head},
                               {&_shoulderRight, B::RightShoulder},
                               {&_armUpperRight, B::RightUpperArm},
                               {&_armLowerRight, B::RightLowerArm},
                               {&_handRight, B::RightHand},
                               {&_shoulderLeft, B::LeftShoulder},
                               {&_armUpperLeft, B::LeftUpperArm},
                               {&_armLowerLeft, B::LeftLowerArm},
                               {&_handLeft, B::LeftHand},
                               {&_legUpperRight, B::RightUpperLeg},
                               {&_legLowerRight, B::RightLowerLeg},
                               {&_footLowerRight, B::RightFoot},
                               {&_legUpperLeft, B::LeftUpperLeg},
                               {&_legLowerLeft, B::LeftLowerLeg},
                               {&_footLowerLeft, B::LeftFoot}})
        field->InitialValue = animator.GetBoneTransform(bone);
    // Has to follow the bone loop, because it searches below the hands that loop has just stored.
    // Run earlier, it would search below whatever hands the fields held before this call.
    for (auto [grab, hand] : {std::pair{&_handLeftGrab, &_handLeft}, {&_handRightGrab, &_handRight}}) {
        if (!grab->Key) {
            // Without a key the hand is not searched, and InitialValue keeps whatever it held.
            grab->SetIgnorable(true);
            continue;
        }
        // Clears the mark that an earlier call may have left while the key was still unset.
        grab->SetIgnorable(false);
        platform::Transform* bone = hand->InitialValue.Get();
        // With no hand bone there is nothing to search, so the grab point becomes null and does
        // not keep a transform found for an earlier animator.
        grab->InitialValue =
            bone ? VTransformExtension::FindTransformContainsStringInChildren(*bone, "grab") : nullptr;
    }
}

// Each of these fields holds a whole list as its single value, unlike the fields of the same names
// in AnimatedHumanoidCharacterVBO, which are list fields.
VARNEL_CHARACTER_VBO_FIELDS(RenderedCharacterActorVBO, _characterBodyParts, _characterRenderers)

VARNEL_CHARACTER_VBO_FIELDS(ZDPlayerMindVBO, _playerInput, _facingDirection)

VARNEL_CHARACTER_VBO_FIELDS(SimpleAnimatedCharacterVBO, _characterHeight, _facingTransform,
                            _characterBodyParts, _characterRenderers, _clipdeck, _animatorMotion)

VARNEL_CHARACTER_VBO_FIELDS(StaggerableCharacterVBO, _staggerDirection, _staggerPoint, _staggerBuildUp,
                            _staggerThreshold)

VARNEL_CHARACTER_VBO_FIELDS(
    VBAbilityCharacterControllerVBO, _abilityCycleContinueDuration, _abilityCycleContinueElapsed,
    _controllerCollider, _isInvulnerable, _staggerBuildup, _staggerThreshold, _hasMainTargetActor,
    _mainTargetActor, _targetDirection, _currentIndexSkill, _currentAbilityMode, _positionalEventRegistry,
    _staggerDirection, _staggerPoint, _groundNormal, _isBusyDisabled, _disableTrigger, _moveTransform,
    _mainRigidbody, _isExecutingAbility, _currentAbilityIndex, _desiredMoveInput, _desiredMoveVelocity,
    _calculatedPhysicsVelocity, _isDesireUseAbility, _isOnGround, _hasMoveTarget, _canAndShouldUseAbility,
    _isBusyUsingAbility, _isDisabled, _groundLocomotionAbility, _disabledAbility, _airborneLocomotionAbility,
    _abilityCycleList, _skillList, _ultimateList, _currentIndexUltimate)

VARNEL_CHARACTER_VBO_FIELDS(WeaponHoldingCharacterVBO, _leftWeaponHandPoint, _rightWeaponHandPoint)

VARNEL_CHARACTER_VBO_FIELDS(AttributeVBO, _baseValue, _currentValue, _maxValue, _minValue)

VARNEL_CHARACTER_VBO_FIELDS(LivingVBO, _isDead, _isBusyReviving, _isAfterlife, _isBusyDying, _shouldDie)

VARNEL_CHARACTER_VBO_FIELDS(RPGAttributeVBO, _baseValue, _currentValue, _maxValueCurrent, _maxValueBase,
                            _maxValueTotalMax, _maxValueTotalMin, _minValueCurrent, _minValueBase,
                            _minValueTotalMin, _minValueTotalMax)

VARNEL_CHARACTER_VBO_FIELDS(BodySMCVBO, _isOnGround, _canAndShouldUseAbility, _isBusyUsingAbility,
                            _isDisabled)

VARNEL_CHARACTER_VBO_FIELDS(MindSMCVBO, _isOnGround, _canAndShouldUseAbility, _isBusyUsingAbility,
                            _isDisabled)

VARNEL_CHARACTER_VBO_FIELDS(CharacterControllerVBO, _characterPrefab, _assignedLeftWeapon,
                            _assignedRightWeapon)

void ContinuousAttackActorVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    using CharacterFields::InstallNew;
    // The null test on the key is made separately for each call, so leaving MovesCVK unset drops
    // the move list but still installs the other four variables whose keys are set.
    InstallNew(blackboard, CanReceiveNextAttackCVK, CanReceiveNextAttack);
    // No value is passed, so this variable starts with the default of its key type.
    InstallNew(blackboard, NextAttackTriggerCVK);
    // The variable gets a new vector, so adding or removing moves through the blackboard leaves
    // the authored Moves unchanged. For the same reason, remapping Moves after this point would
    // not reach the installed list. An empty Moves gives an empty list, not a null pointer.
    InstallNew(blackboard, MovesCVK,
               std::make_shared<std::vector<platform::Ref<platform::SceneObject>>>(Moves));
    InstallNew(blackboard, CurrentMoveIndexCVK, CurrentMoveIndex);
    InstallNew(blackboard, AttackDirectionCVK, AttackDirection);
}

void ContinuousAttackActorVBO::RemapRefs(const platform::RefMap& map) {
    VariableBlackboardOverrider::RemapRefs(map);
    // The loop variable is a reference so that the element itself changes. The number and order of
    // moves stay the same, so an index into the list keeps its meaning.
    for (platform::Ref<platform::SceneObject>& move : Moves) map.RemapInPlace(move);
}

void AttackerActorVBO::RemapRefs(const platform::RefMap& map) {
    // Only the container is remapped below; the keys are left as they are, so a copy installs
    // under the same keys as the original.
    VariableBlackboardOverrider::RemapRefs(map);
    map.RemapInPlace(AttackableFactionsContainer);
}

void TargetDetectorActorVBO::RemapRefs(const platform::RefMap& map) {
    VariableBlackboardOverrider::RemapRefs(map);
    map.RemapInPlace(ActorDetector);
}

void WeaponVBO::RemapRefs(const platform::RefMap& map) {
    VariableBlackboardOverrider::RemapRefs(map);
    map.RemapInPlace(TriggerDetectorList);
    map.RemapInPlace(WeaponCollider);
}

void AttackerActorVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    using CharacterFields::InstallNew;
    // Both flags start with the default of their key type, as the struct has no authored value for
    // them.
    InstallNew(blackboard, AbleToAttackCVK);
    InstallNew(blackboard, IsBusyAttackingCVK);
    // Only the key is tested for null. A set key with a null container still creates a variable
    // from that null reference.
    InstallNew(blackboard, AttackableFactionsContainerCVK,
               platform::Ref<TagContainer>(AttackableFactionsContainer));
}

void TargetDetectorActorVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    using CharacterFields::InstallNew;
    // The detector is the one authored value here; the four damage variables below start with
    // their key types' defaults.
    InstallNew(blackboard, ActorDetectorCVK, platform::Ref<TriggerDetectorList>(ActorDetector));
    InstallNew(blackboard, DamageHitActorCVK);
    InstallNew(blackboard, DamageWorldHitSourceCVK);
    InstallNew(blackboard, DamageWorldHitPointCVK);
    InstallNew(blackboard, IsBeingDamagedCVK);
}

void WeaponVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    using CharacterFields::InstallNew;
    // Inside this class TriggerDetectorList names the member, which hides the type, so the type
    // needs its varnel:: prefix. TargetDetectorActorVBO has no member of that name and can use the
    // short form.
    InstallNew(blackboard, TriggerDetectorListCVK,
               platform::Ref<varnel::TriggerDetectorList>(TriggerDetectorList));
    InstallNew(blackboard, WeaponColliderCVK, platform::Ref<platform::Collider>(WeaponCollider));
}

}  // namespace varnel
