/*
 * Declares the character templates, each a cloneable overrider that puts one group of authored
 * values onto a variable blackboard. A template has two parts: a plain struct that holds its
 * fields, and a class that inherits the struct and overrides ApplyOverrides and RemapRefs. The
 * helpers in CharacterFields do the work behind those overrides: Install and InstallNew add the
 * variables, and Remap redirects initial values after a copy. The aliases there fix which key type
 * goes with which value type. A copied template is remapped first and applied afterwards, and a
 * body template may take its bones from an animator before it is applied.
 */
#pragma once

#include "framework/animation/ClipdeckKeys.h"
#include "framework/animation/ClipdeckLayerPlayerState.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/character/CharacterKeys.h"
#include "framework/detection/DetectionKeys.h"
#include "framework/fields/CollectionCreateFields.h"
#include "framework/fields/GenericSingularVBO.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/states/StateKeys.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/FoundationKeys.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/objects/Cloneable.h"

namespace platform {
// This header names these two only in references and template arguments, so declarations are
// enough here; the source file includes the full definitions.
class Animator;
class RefMap;
}  // namespace platform

namespace varnel {

// The create fields of the character templates, by value type.
namespace CharacterFields {
using Bool = VariableCreateField<boolCVK, bool>;
using Int = VariableCreateField<intCVK, int>;
using Float = VariableCreateField<floatCVK, float>;
using Vector2 = VariableCreateField<Vector2CVK, platform::Vector2>;
using Vector3 = VariableCreateField<Vector3CVK, platform::Vector3>;
using Rotation = VariableCreateField<QuaternionCVK, platform::Quaternion>;
using Transform = VariableCreateField<TransformCVK, platform::Ref<platform::Transform>>;
using GameObject = VariableCreateField<GameObjectCVK, platform::Ref<platform::SceneObject>>;
using Collider = VariableCreateField<ColliderCVK, platform::Ref<platform::Collider>>;
using Rigidbody = VariableCreateField<RigidbodyCVK, platform::Ref<platform::Rigidbody>>;
using Animator = VariableCreateField<AnimatorCVK, platform::Ref<platform::Animator>>;
using Clipdeck = VariableCreateField<ClipdeckComponentCVK, platform::Ref<platform::AnimationDeck>>;
using Motion = VariableCreateField<AnimatorMotionCVK, platform::Ref<AnimatorMotion>>;
using HumanoidBody = VariableCreateField<HumanoidBodyTransformCVK, platform::Ref<HumanoidBodyTransform>>;
using IK = VariableCreateField<IKCVK, platform::Ref<platform::IKComponent>>;
using Grounder = VariableCreateField<GrounderCVK, platform::Ref<platform::Grounder>>;
using Seeker = VariableCreateField<SeekerCVK, platform::Ref<platform::Seeker>>;
using Detection = VariableCreateField<DetectionComponentCVK, platform::Ref<DetectionComponent>>;
using EventRegistry = VariableCreateField<PositionalEventRegistryCVK, platform::Ref<PositionalEventRegistry>>;
using Key = VariableCreateField<GenericKeyCVK, platform::Ref<GenericKey>>;
using GroundArg = VariableCreateField<GroundDetectionArgCVK, GroundDetectionArg>;
using MainActor = VariableCreateField<ActorCVK, platform::Ref<Actor>>;
using LayerPlayer = VariableCreateField<ClipdeckLayerPlayerStateCVK, platform::Ref<ClipdeckLayerPlayerState>>;
using BodyParts = VariableCreateFieldList<ListCharacterBodyPartCVK, platform::Ref<CharacterBodyPart>>;
using Renderers = VariableCreateFieldList<ListRendererCVK, platform::Ref<platform::Renderer>>;
using SkinnedRenderers =
    VariableCreateFieldList<ListSkinnedMeshRendererCVK, platform::Ref<platform::SkinnedMeshRenderer>>;
using GameObjects = VariableCreateFieldIList<IListGameObjectCVK, platform::Ref<platform::SceneObject>>;
using EffectStates =
    VariableCreateFieldSignalingList<SignalingListIEffectStateCVK, platform::InterfaceRef<IEffectState>,
                                     platform::Ref<EffectState>>;
// A list installed as one value.
using BodyPartsValue = VariableCreateField<ListCharacterBodyPartCVK,
                                           std::shared_ptr<std::vector<platform::Ref<CharacterBodyPart>>>>;
using RenderersValue =
    VariableCreateField<ListRendererCVK, std::shared_ptr<std::vector<platform::Ref<platform::Renderer>>>>;

// Installs each field in the order given, without an initial-value override.
template <class... Fields>
void Install(IVariableBlackboard& blackboard, const Fields&... fields) {
    // Field types differ in how InstallVariableTo is called, and the choice between the two forms
    // is made for each type at compile time. The branch not taken is discarded, so a field type
    // has to support only one of them. The comma fold below runs from left to right, which is what
    // keeps the installation in the given order.
    auto one = [&blackboard](const auto& field) {
        if constexpr (requires { field.InstallVariableTo(blackboard); }) {
            field.InstallVariableTo(blackboard);
        } else {
            // The false and the empty braces are the absent override: the caller supplies no value
            // in place of the field's own.
            field.InstallVariableTo(blackboard, false, {});
        }
    };
    (one(fields), ...);
}
// Points the single fields' initial values into a copy's own hierarchy; list fields share their
// list with the original by design and are left alone.
template <class... Fields>
void Remap(const platform::RefMap& map, Fields&... fields) {
    // The test looks for a member named InitialValue, not for a particular type. A new field type
    // with such a member is remapped with no change here, and one without it is passed over with
    // no error. Plain values such as a bool or a Vector3 come through here too, so
    // RemapAuthoredValue has to accept every value type used by a single field, not just
    // references.
    auto one = [&map](auto& field) {
        if constexpr (requires { field.InitialValue; }) detail::RemapAuthoredValue(map, field.InitialValue);
    };
    (one(fields), ...);
}

// Installs a new variable of the key, with the key type's default or the given value; no key
// installs nothing.
template <class TKey, class... TValue>
void InstallNew(IVariableBlackboard& blackboard, const platform::Ref<TKey>& key, const TValue&... value) {
    // Keys are optional, and each call decides for itself. If an AttackerActorVBO has only
    // AbleToAttackCVK set, its three calls install one variable. With no value arguments
    // CreateVariable is called empty and the key type supplies the default; with one, that value
    // is passed on even if it is false, 0 or a null reference.
    if (const TKey* k = key.Get())
        blackboard.SetValueOrCreateNewAndSet(*k,
                                             IVariableBlackboard::VariablePtr(k->CreateVariable(value...)));
}
}  // namespace CharacterFields

// Declares one character template: its authored fields live in NameAuthored, and ApplyOverrides
// installs them in the order the source gives.
#define VARNEL_CHARACTER_VBO_MEMBERS(Name)                            \
    Name() = default;                                                 \
    Name(const Name& o) : Cloneable(o), Name##Authored(o) {}          \
    using VariableBlackboardOverrider::ApplyOverrides;                \
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override; \
    void RemapRefs(const platform::RefMap& map) override;
// The struct becomes a base class, so it must be defined before this macro is used, and its name
// must be the class name followed by Authored. The copy constructor names both bases, because a
// base left out would be default-constructed and the copy would lose that part. The using line
// keeps the other ApplyOverrides overloads of the base visible, which the override would otherwise
// hide. Both overrides are only declared here, so each new template also needs their bodies in the
// source file. The caller adds the closing semicolon.
#define VARNEL_CHARACTER_VBO(Name)                                                                      \
    class Name : public platform::Cloneable<Name, VariableBlackboardOverrider>, public Name##Authored { \
      public:                                                                                           \
        VARNEL_CHARACTER_VBO_MEMBERS(Name)                                                              \
    }

// The fields sit in a struct of their own, so its implicit copy takes in a new field without any
// change to the copy constructor. Installing and remapping are not automatic: the field must also
// be added to the list in the source file. This holds for the other Authored structs too.
struct AICharacterVBOAuthored {
    CharacterFields::Vector3 _worldFacingDirection, _movePosition;
    CharacterFields::Bool _hasMoveTarget;
    CharacterFields::Seeker _seeker;
    CharacterFields::Vector3 _calculatedMovePosition, _weightedLookDirection, _calculatedAttackPosition;
    CharacterFields::Detection _aiMetaDetection;
};
VARNEL_CHARACTER_VBO(AICharacterVBO);

struct AbilityLayerVBOAuthored {
    CharacterFields::Int _index;
};
VARNEL_CHARACTER_VBO(AbilityLayerVBO);

struct AnimatedHumanoidCharacterVBOAuthored {
    // This is a create field around a reference to the engine's animator, not the animator itself.
    // Several aliases share a name with a platform type, so the namespace tells the two apart.
    CharacterFields::Animator _animator;
    CharacterFields::HumanoidBody _humanoidBodyTransform;
    CharacterFields::Float _characterHeight;
    CharacterFields::Transform _facingTransform;
    // The body parts and renderers are list fields, so a copy goes on sharing their lists with the
    // original, while single references such as _facingTransform are redirected into the copy's
    // hierarchy.
    CharacterFields::BodyParts _characterBodyParts;
    CharacterFields::Renderers _characterRenderers;
    CharacterFields::Clipdeck _clipdeck;
    CharacterFields::Motion _animatorMotion;
    CharacterFields::IK _rightHandIK, _leftHandIK, _fullBodyIK, _aimIK;
    CharacterFields::Grounder _grounder;
    CharacterFields::Transform _rightHandIKTarget, _leftHandIKTarget, _aimIKTarget, _aimIKTransform;
};
VARNEL_CHARACTER_VBO(AnimatedHumanoidCharacterVBO);

// The declaration order matches the installation order in the source file, but only the list there
// decides it. Moving a member here does not change when it is installed.
struct BaseAbilityCharacterControllerVBOAuthored {
    CharacterFields::Bool _useGravity;
    CharacterFields::Vector3 _lookAtPosition;
    CharacterFields::Bool _isAiming, _isShooting, _shootTrigger, _allowAiming, _desireAim;
    CharacterFields::Transform _spineIKTarget;
    CharacterFields::Vector3 _relativeInputDirection;
    CharacterFields::Rotation _relativeInputRotation;
    CharacterFields::Transform _chestFacingTransform;
    CharacterFields::Bool _isHolding;
    CharacterFields::Vector3 _desiredMoveDirection;
    CharacterFields::Float _visibility, _generatedNoise;
    CharacterFields::Vector3 _finalDesiredMoveVelocity;
    CharacterFields::Float _calculatedPowerDefiner;
    CharacterFields::Transform _moveTransform;
    CharacterFields::Bool _forceAllowAbilityTrigger, _isDisabled;
    CharacterFields::Rotation _lookRotation;
    CharacterFields::EventRegistry _positionalEventRegistry;
    // A list field like the body parts above, so Remap leaves it shared between a copy and its
    // original.
    CharacterFields::EffectStates _signalingIEffectStateList;
    CharacterFields::Transform _rootFacingTransform;
    CharacterFields::Vector3 _currentPhysicsVelocity;
    CharacterFields::Bool _isOnGround;
    CharacterFields::Key _currentAbilityMode;
    CharacterFields::Vector3 _targetDirection;
    CharacterFields::Bool _canAndShouldUseAbility, _disableTrigger, _isBusyDisabled, _isDesireAbility,
        _isBusyUsingAbility;
    CharacterFields::Vector3 _desiredMoveVelocity;
    CharacterFields::GameObject _character;
    CharacterFields::Vector3 _groundNormal;
    // Held by value and not through a reference, unlike the component fields.
    CharacterFields::GroundArg _groundDetectionArg;
};
VARNEL_CHARACTER_VBO(BaseAbilityCharacterControllerVBO);

struct BaseBodyLayerVBOAuthored {
    CharacterFields::Bool _isGroundLocomotion;
    CharacterFields::Float _defaultGroundControl, _defaultAirControl;
    // A reference to a scene object, so Remap redirects it in a copy; the bool and the two floats
    // beside it name no object.
    CharacterFields::GameObject _disabledAbility;
};
VARNEL_CHARACTER_VBO(BaseBodyLayerVBO);

struct ControllerIKPositionVBOAuthored {
    CharacterFields::Vector3 _ikLookAtPosition;
};
VARNEL_CHARACTER_VBO(ControllerIKPositionVBO);

struct DragonCharacterAdditionsVBOAuthored {
    CharacterFields::Transform _leftClaw, _rightClaw, _head;
};
VARNEL_CHARACTER_VBO(DragonCharacterAdditionsVBO);

// These names also occur in HumanoidBodyVBOAuthored, and both SetBones versions fill them from the
// same humanoid bones. The structs have no common base, so a changed bone mapping has to be made
// in both.
struct LiteHumanoidBodyVBOAuthored {
    CharacterFields::Transform _hips, _spineMid, _head, _handRight, _handLeft, _footLowerRight,
        _footLowerLeft;
};
// The seven main bones of a humanoid.
class LiteHumanoidBodyVBO : public platform::Cloneable<LiteHumanoidBodyVBO, VariableBlackboardOverrider>,
                            public LiteHumanoidBodyVBOAuthored {
  public:
    // The class is written out instead of using VARNEL_CHARACTER_VBO, because that macro closes
    // the class body and leaves no room for SetBones.
    VARNEL_CHARACTER_VBO_MEMBERS(LiteHumanoidBodyVBO)
    // The bones' initial values from the animator's humanoid bones.
    void SetBones(platform::Animator& animator);
};

// The first twenty fields are filled directly from the animator. The two grab points are not
// humanoid bones: they are searched for below the hands and depend on their keys.
struct HumanoidBodyVBOAuthored {
    CharacterFields::Transform _hips, _spineLower, _spineMid, _spineUpper, _neck, _head;
    CharacterFields::Transform _shoulderRight, _armUpperRight, _armLowerRight, _handRight;
    CharacterFields::Transform _shoulderLeft, _armUpperLeft, _armLowerLeft, _handLeft;
    CharacterFields::Transform _legUpperRight, _legLowerRight, _footLowerRight;
    CharacterFields::Transform _legUpperLeft, _legLowerLeft, _footLowerLeft;
    CharacterFields::Transform _handRightGrab, _handLeftGrab;
};
// The twenty humanoid bones, and the grab point of each hand whose key is set.
class HumanoidBodyVBO : public platform::Cloneable<HumanoidBodyVBO, VariableBlackboardOverrider>,
                        public HumanoidBodyVBOAuthored {
  public:
    // Declares the same two overrides as in the other templates, but their bodies are written by
    // hand, since the grab points are installed only under a condition.
    VARNEL_CHARACTER_VBO_MEMBERS(HumanoidBodyVBO)
    // The bones' initial values from the animator's humanoid bones; a hand's grab point is the
    // first of its descendants whose name contains "grab".
    void SetBones(platform::Animator& animator);
};

// The Value aliases make each list the initial value of a single field. Remap therefore passes the
// list to RemapAuthoredValue, where the BodyParts and Renderers list fields would be left alone.
struct RenderedCharacterActorVBOAuthored {
    CharacterFields::BodyPartsValue _characterBodyParts;
    CharacterFields::RenderersValue _characterRenderers;
};
VARNEL_CHARACTER_VBO(RenderedCharacterActorVBO);

struct ZDPlayerMindVBOAuthored {
    CharacterFields::Vector2 _playerInput;
    CharacterFields::Vector3 _facingDirection;
};
VARNEL_CHARACTER_VBO(ZDPlayerMindVBO);

// Repeats six of the fields of AnimatedHumanoidCharacterVBOAuthored, without the animator, the
// body transform and the IK parts. The two structs are independent, so a change to one does not
// carry over.
struct SimpleAnimatedCharacterVBOAuthored {
    CharacterFields::Float _characterHeight;
    CharacterFields::Transform _facingTransform;
    CharacterFields::BodyParts _characterBodyParts;
    CharacterFields::Renderers _characterRenderers;
    CharacterFields::Clipdeck _clipdeck;
    CharacterFields::Motion _animatorMotion;
};
VARNEL_CHARACTER_VBO(SimpleAnimatedCharacterVBO);

struct StaggerableCharacterVBOAuthored {
    CharacterFields::Vector3 _staggerDirection, _staggerPoint;
    CharacterFields::Float _staggerBuildUp, _staggerThreshold;
};
VARNEL_CHARACTER_VBO(StaggerableCharacterVBO);

// Several names also occur in BaseAbilityCharacterControllerVBOAuthored, such as _moveTransform
// and _isOnGround. A shared member name creates no link: Install receives the field object alone,
// so the name never reaches the blackboard.
struct VBAbilityCharacterControllerVBOAuthored {
    CharacterFields::Float _abilityCycleContinueDuration, _abilityCycleContinueElapsed;
    CharacterFields::Collider _controllerCollider;
    CharacterFields::Bool _isInvulnerable;
    CharacterFields::Float _staggerBuildup, _staggerThreshold;
    CharacterFields::Bool _hasMainTargetActor;
    CharacterFields::MainActor _mainTargetActor;
    CharacterFields::Vector3 _targetDirection;
    CharacterFields::Int _currentIndexSkill;
    CharacterFields::Key _currentAbilityMode;
    CharacterFields::EventRegistry _positionalEventRegistry;
    CharacterFields::Vector3 _staggerDirection, _staggerPoint, _groundNormal;
    CharacterFields::Bool _isBusyDisabled, _disableTrigger;
    CharacterFields::Transform _moveTransform;
    CharacterFields::Rigidbody _mainRigidbody;
    CharacterFields::Bool _isExecutingAbility;
    CharacterFields::Int _currentAbilityIndex;
    CharacterFields::Vector3 _desiredMoveInput, _desiredMoveVelocity, _calculatedPhysicsVelocity;
    CharacterFields::Bool _isDesireUseAbility, _isOnGround, _hasMoveTarget, _canAndShouldUseAbility,
        _isBusyUsingAbility, _isDisabled;
    CharacterFields::GameObject _groundLocomotionAbility, _disabledAbility, _airborneLocomotionAbility;
    // As list fields these three stay shared with the original after a copy. The Moves of
    // ContinuousAttackActorVBO behave differently, as each of them is remapped.
    CharacterFields::GameObjects _abilityCycleList, _skillList, _ultimateList;
    CharacterFields::Int _currentIndexUltimate;
};
VARNEL_CHARACTER_VBO(VBAbilityCharacterControllerVBO);

struct WeaponHoldingCharacterVBOAuthored {
    CharacterFields::Transform _leftWeaponHandPoint, _rightWeaponHandPoint;
};
VARNEL_CHARACTER_VBO(WeaponHoldingCharacterVBO);

// Four separate variables. The template installs them as authored and does not hold the current
// value between the minimum and the maximum.
struct AttributeVBOAuthored {
    CharacterFields::Float _baseValue, _currentValue, _maxValue, _minValue;
};
VARNEL_CHARACTER_VBO(AttributeVBO);

struct LivingVBOAuthored {
    CharacterFields::Bool _isDead, _isBusyReviving, _isAfterlife, _isBusyDying, _shouldDie;
};
VARNEL_CHARACTER_VBO(LivingVBO);

// The maximum and the minimum each have a current value, a base value and a pair of total limits.
// With the attribute's own base and current values that makes ten floats, installed without any
// check of one against another.
struct RPGAttributeVBOAuthored {
    CharacterFields::Float _baseValue, _currentValue, _maxValueCurrent, _maxValueBase, _maxValueTotalMax,
        _maxValueTotalMin, _minValueCurrent, _minValueBase, _minValueTotalMin, _minValueTotalMax;
};
VARNEL_CHARACTER_VBO(RPGAttributeVBO);

struct BodySMCVBOAuthored {
    CharacterFields::Bool _isOnGround, _canAndShouldUseAbility, _isBusyUsingAbility, _isDisabled;
};
VARNEL_CHARACTER_VBO(BodySMCVBO);

// The mind's layout is the body's.
struct MindSMCVBOAuthored : BodySMCVBOAuthored {};
// The struct above adds nothing, but the macro needs a base named MindSMCVBOAuthored. The
// resulting class shares only the field layout with BodySMCVBO; neither class derives from the
// other.
VARNEL_CHARACTER_VBO(MindSMCVBO);

// All three are scene object references, so Remap handles each of them when the template is
// copied.
struct CharacterControllerVBOAuthored {
    CharacterFields::GameObject _characterPrefab, _assignedLeftWeapon, _assignedRightWeapon;
};
VARNEL_CHARACTER_VBO(CharacterControllerVBO);

// From here on the structs hold bare keys beside bare values instead of create fields. Install and
// Remap do not fit these members, so the source file names each one in its own InstallNew or
// RemapInPlace call.
struct AttackerActorVBOAuthored {
    platform::Ref<boolCVK> AbleToAttackCVK;
    platform::Ref<boolCVK> IsBusyAttackingCVK;
    platform::Ref<TagContainerCVK> AttackableFactionsContainerCVK;
    platform::Ref<TagContainer> AttackableFactionsContainer;
};
VARNEL_CHARACTER_VBO(AttackerActorVBO);

// A key with a value beside it is installed with that value, such as CurrentMoveIndexCVK with 0.
// NextAttackTriggerCVK has none and takes its key type's default.
struct ContinuousAttackActorVBOAuthored {
    platform::Ref<boolCVK> CanReceiveNextAttackCVK;
    bool CanReceiveNextAttack = false;
    platform::Ref<boolCVK> NextAttackTriggerCVK;
    platform::Ref<ListGameObjectCVK> MovesCVK;
    // Held by value, so a copied template owns its own vector and can remap the elements without
    // touching the original's list.
    std::vector<platform::Ref<platform::SceneObject>> Moves;
    platform::Ref<intCVK> CurrentMoveIndexCVK;
    int CurrentMoveIndex = 0;
    platform::Ref<Vector3CVK> AttackDirectionCVK;
    platform::Vector3 AttackDirection;
};
VARNEL_CHARACTER_VBO(ContinuousAttackActorVBO);

// ActorDetector is the only object reference apart from the keys, and so the only member that
// RemapRefs has to redirect.
struct TargetDetectorActorVBOAuthored {
    platform::Ref<TriggerDetectorListCVK> ActorDetectorCVK;
    platform::Ref<TriggerDetectorList> ActorDetector;
    platform::Ref<ActorCVK> DamageHitActorCVK;
    platform::Ref<Vector3CVK> DamageWorldHitSourceCVK;
    platform::Ref<Vector3CVK> DamageWorldHitPointCVK;
    platform::Ref<boolCVK> IsBeingDamagedCVK;
};
VARNEL_CHARACTER_VBO(TargetDetectorActorVBO);

struct WeaponVBOAuthored {
    // The member takes the name of its own type, so the type is written with varnel:: here and in
    // the next line. Later uses inside the class need the prefix as well, because the plain name
    // now means the member.
    platform::Ref<varnel::TriggerDetectorListCVK> TriggerDetectorListCVK;
    platform::Ref<varnel::TriggerDetectorList> TriggerDetectorList;
    platform::Ref<ColliderCVK> WeaponColliderCVK;
    platform::Ref<platform::Collider> WeaponCollider;
};
VARNEL_CHARACTER_VBO(WeaponVBO);

}  // namespace varnel
