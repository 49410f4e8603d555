/*
 * Declares key classes for variables that hold a single value: maths values and event records
 * directly, engine objects, assets and framework components through platform::Ref. Four local
 * macros stamp out classes whose behaviour comes from CustomVariableKey<ValueType>; the key adds
 * its own distinct type and, in the field variants, a Field pair type. HashSetColliderCVK and
 * TransformCVK are written out because one needs a preset type unlike its value type and the other
 * has extra members. The macros are undefined at the end, so they do not reach including files.
 */
#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "framework/character/HumanoidBodyTransform.h"
#include "framework/detection/DetectionComponents.h"
#include "framework/detection/DetectionRecords.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/GenericKey.h"
#include "framework/variables/KeyValueField.h"
#include "framework/variables/UIPanelKey.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Ref.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/rendering/Renderer.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

// Keys of engine components, assets and values, and of the framework's own single values.

// A key of a value type whose variables hold the value itself.
#define VARNEL_VALUE_KEY(Name, ValueType) \
    class Name : public CustomVariableKey<ValueType> {}
// The same with an authored key-value pair type.
#define VARNEL_VALUE_KEY_WITH_FIELD(Name, ValueType)   \
    class Name : public CustomVariableKey<ValueType> { \
      public:                                          \
        using Field = KeyValueField<Name, ValueType>;  \
    }
// A key of an engine object, held through a handle.
#define VARNEL_OBJECT_KEY(Name, ObjectType) VARNEL_VALUE_KEY(Name, platform::Ref<ObjectType>)
// The handle type goes to both the base and Field, so for RigidbodyCVK the authored value is a
// Ref<Rigidbody>, the same type its variables hold.
#define VARNEL_OBJECT_KEY_WITH_FIELD(Name, ObjectType) \
    VARNEL_VALUE_KEY_WITH_FIELD(Name, platform::Ref<ObjectType>)

// The macro leaves out the final semicolon, so the one written here ends the class: this line
// becomes class Vector2CVK : public CustomVariableKey<platform::Vector2> {}; and nothing more. A
// value type with a comma of its own would be split into extra arguments and cannot be passed
// directly.
VARNEL_VALUE_KEY(Vector2CVK, platform::Vector2);
VARNEL_VALUE_KEY(Vector3CVK, platform::Vector3);
VARNEL_VALUE_KEY(QuaternionCVK, platform::Quaternion);
// PreconfiguredVariableFactory::CreateFixed has entries for the three types above but none for
// LayerMask, whose variable class is therefore decided by ClassFor.
VARNEL_VALUE_KEY(LayerMaskCVK, platform::LayerMask);
VARNEL_VALUE_KEY_WITH_FIELD(AnimationCurveCVK, platform::AnimationCurve);
VARNEL_VALUE_KEY(RaycastHitCVK, platform::RaycastHit);
VARNEL_VALUE_KEY(CollisionEventArgsCVK, CollisionEventArgs);
VARNEL_VALUE_KEY_WITH_FIELD(EnterExitDetectedActorInfoCVK, EnterExitDetectedActorInfo);

// From here on the value type is mostly a handle, and the exact object type matters:
// BoxColliderCVK holds Ref<BoxCollider> and ColliderCVK holds Ref<Collider>, so code typed for one
// value type does not fit the other.
VARNEL_OBJECT_KEY(GameObjectCVK, platform::SceneObject);
VARNEL_OBJECT_KEY_WITH_FIELD(RigidbodyCVK, platform::Rigidbody);
VARNEL_OBJECT_KEY(Rigidbody2DCVK, platform::Rigidbody2D);
VARNEL_OBJECT_KEY_WITH_FIELD(ColliderCVK, platform::Collider);
VARNEL_OBJECT_KEY(BoxColliderCVK, platform::BoxCollider);
VARNEL_OBJECT_KEY_WITH_FIELD(JointCVK, platform::Joint);
VARNEL_OBJECT_KEY(FixedJointCVK, platform::FixedJoint);
VARNEL_OBJECT_KEY(HingeJointCVK, platform::HingeJoint);
VARNEL_OBJECT_KEY(ConfigurableJointCVK, platform::ConfigurableJoint);
VARNEL_OBJECT_KEY(FixedJoint2DCVK, platform::FixedJoint2D);
VARNEL_OBJECT_KEY(DistanceJoint2DCVK, platform::DistanceJoint2D);
VARNEL_OBJECT_KEY_WITH_FIELD(AnimatorCVK, platform::Animator);
VARNEL_OBJECT_KEY(AnimationClipCVK, platform::AnimationClip);
VARNEL_OBJECT_KEY_WITH_FIELD(AudioSourceCVK, platform::AudioSource);
VARNEL_OBJECT_KEY(CameraCVK, platform::Camera);
VARNEL_OBJECT_KEY(CanvasGroupCVK, platform::CanvasGroup);
VARNEL_OBJECT_KEY(ButtonCVK, platform::Button);
// A plain list of buttons (not a list key); its variables share the list object they are given.
VARNEL_VALUE_KEY(ListButtonCVK, std::shared_ptr<std::vector<platform::Ref<platform::Button>>>);
VARNEL_OBJECT_KEY(EventTriggerCVK, platform::EventTrigger);
VARNEL_OBJECT_KEY(ImageCVK, platform::Image);
VARNEL_OBJECT_KEY(RawImageCVK, platform::RawImage);
VARNEL_OBJECT_KEY(RectTransformCVK, platform::RectTransform);
VARNEL_OBJECT_KEY_WITH_FIELD(RendererCVK, platform::Renderer);
VARNEL_OBJECT_KEY(LineRendererCVK, platform::LineRenderer);
VARNEL_OBJECT_KEY(ParticleSystemCVK, platform::ParticleSystem);
VARNEL_OBJECT_KEY(SpriteCVK, platform::Sprite);
// GenericKey and UIPanelKey are framework classes, yet the object macros fit them too, since all
// they do is wrap the type in platform::Ref.
VARNEL_OBJECT_KEY(GenericKeyCVK, GenericKey);
VARNEL_OBJECT_KEY_WITH_FIELD(UIPanelKeyCVK, UIPanelKey);

VARNEL_OBJECT_KEY(HumanoidBodyTransformCVK, HumanoidBodyTransform);
VARNEL_OBJECT_KEY_WITH_FIELD(ActorDetectorCVK, ActorDetector);
VARNEL_OBJECT_KEY(BaseTriggerDetectorCVK, BaseTriggerDetector);
VARNEL_OBJECT_KEY_WITH_FIELD(ColliderHandlerCVK, ColliderHandler);
VARNEL_OBJECT_KEY_WITH_FIELD(CollisionDetectorCVK, CollisionDetector);
VARNEL_OBJECT_KEY_WITH_FIELD(EnterExitDetectorStateCVK, EnterExitDetectorState);
VARNEL_OBJECT_KEY_WITH_FIELD(TriggerDetectorListCVK, TriggerDetectorList);

// A hash set of colliders; its authored preset is a list.
class HashSetColliderCVK : public CustomVariableKey<std::unordered_set<platform::Ref<platform::Collider>>> {
  public:
    using Field = KeyValueField<HashSetColliderCVK, std::vector<platform::Ref<platform::Collider>>>;
};

// A transform key that can also say which humanoid bone the transform is; nothing reads it.
class TransformCVK : public CustomVariableKey<platform::Ref<platform::Transform>> {
  public:
    using Field = KeyValueField<TransformCVK, platform::Ref<platform::Transform>>;

    // Check this before using Bone(), which returns a bone even when this is false.
    bool IsHumanoidBoneTransform() const { return _isHumanoidBoneTransform; }
    platform::HumanBodyBones Bone() const { return _bone; }

    // The two fields are public and independent, so code that sets one has to keep the other in
    // step.
    bool _isHumanoidBoneTransform = false;
    // Hips is a real bone and not a mark for none, so an untouched key returns Hips from Bone()
    // while the flag is still false.
    platform::HumanBodyBones _bone = platform::HumanBodyBones::Hips;
};

#undef VARNEL_OBJECT_KEY_WITH_FIELD
#undef VARNEL_OBJECT_KEY
#undef VARNEL_VALUE_KEY_WITH_FIELD
#undef VARNEL_VALUE_KEY

}  // namespace varnel
