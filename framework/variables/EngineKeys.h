/*
 * Gives engine values, components and assets their own key classes, so that a key asset of one
 * class names variables of one value type. The classes are nearly all empty, because creating,
 * finding, casting and copying variables is done by the CustomVariableKey template they build on.
 * The declarations at the end go by value type, not by key class, and keep including files from
 * compiling those templates again. A value type declared there must also be defined in one library
 * source, or code that uses its key fails to link.
 */
#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/GenericKey.h"
#include "framework/variables/KeyValueField.h"
#include "framework/variables/UIPanelKey.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/rendering/Renderer.h"
#include "platform/splines/Spline.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

// Keys of the engine's values, components and assets, and of the key assets themselves. Values are
// held as they are, engine objects through handles.

class Vector2CVK : public CustomVariableKey<platform::Vector2> {};
// GetValue returns T{} when an actor's blackboard lacks the key, which looks the same as a stored
// value equal to T{}. TryGet tells the two apart, since it returns false for a missing key.
class Vector3CVK : public CustomVariableKey<platform::Vector3> {};
class QuaternionCVK : public CustomVariableKey<platform::Quaternion> {};
class LayerMaskCVK : public CustomVariableKey<platform::LayerMask> {};
// FieldKey takes the class being declared as its first argument and the value type as its second.
// A line copied for a new key must change the name in both places, or the base is built around
// another key class.
class AnimationCurveCVK : public FieldKey<AnimationCurveCVK, platform::AnimationCurve> {};
class RaycastHitCVK : public CustomVariableKey<platform::RaycastHit> {};
class DateTimeCVK : public CustomVariableKey<platform::DateTime> {};

// This key overrides neither unit hook, so for a unit GetValue gives a default handle and SetValue
// changes nothing. The same holds for the other empty classes here that derive straight from
// CustomVariableKey.
class GameObjectCVK : public CustomVariableKey<platform::Ref<platform::SceneObject>> {};
class RigidbodyCVK : public FieldKey<RigidbodyCVK, platform::Ref<platform::Rigidbody>> {};
class Rigidbody2DCVK : public CustomVariableKey<platform::Ref<platform::Rigidbody2D>> {};
class ColliderCVK : public FieldKey<ColliderCVK, platform::Ref<platform::Collider>> {};
// Value types are matched exactly. CastVariable asks for IVariable<Ref<BoxCollider>>, which is
// unrelated to the IVariable<Ref<Collider>> of ColliderCVK, although a box collider is itself a
// collider.
class BoxColliderCVK : public CustomVariableKey<platform::Ref<platform::BoxCollider>> {};
class JointCVK : public FieldKey<JointCVK, platform::Ref<platform::Joint>> {};
// The joint keys follow the same rule: a variable made by JointCVK is not a FixedJoint variable,
// even when the joint it refers to is a fixed one.
class FixedJointCVK : public CustomVariableKey<platform::Ref<platform::FixedJoint>> {};
class HingeJointCVK : public CustomVariableKey<platform::Ref<platform::HingeJoint>> {};
class ConfigurableJointCVK : public CustomVariableKey<platform::Ref<platform::ConfigurableJoint>> {};
class FixedJoint2DCVK : public CustomVariableKey<platform::Ref<platform::FixedJoint2D>> {};
class DistanceJoint2DCVK : public CustomVariableKey<platform::Ref<platform::DistanceJoint2D>> {};
class AnimatorCVK : public FieldKey<AnimatorCVK, platform::Ref<platform::Animator>> {};
class AnimationClipCVK : public CustomVariableKey<platform::Ref<platform::AnimationClip>> {};
class AudioSourceCVK : public FieldKey<AudioSourceCVK, platform::Ref<platform::AudioSource>> {};
class CameraCVK : public CustomVariableKey<platform::Ref<platform::Camera>> {};
class CanvasGroupCVK : public CustomVariableKey<platform::Ref<platform::CanvasGroup>> {};
class ButtonCVK : public CustomVariableKey<platform::Ref<platform::Button>> {};
// A plain list of buttons (not a list key); its variables share the list object they are given.
class ListButtonCVK
    : public CustomVariableKey<std::shared_ptr<std::vector<platform::Ref<platform::Button>>>> {};
class EventTriggerCVK : public CustomVariableKey<platform::Ref<platform::EventTrigger>> {};
class ImageCVK : public CustomVariableKey<platform::Ref<platform::Image>> {};
class RawImageCVK : public CustomVariableKey<platform::Ref<platform::RawImage>> {};
class RectTransformCVK : public CustomVariableKey<platform::Ref<platform::RectTransform>> {};
class RendererCVK : public FieldKey<RendererCVK, platform::Ref<platform::Renderer>> {};
class LineRendererCVK : public CustomVariableKey<platform::Ref<platform::LineRenderer>> {};
class ParticleSystemCVK : public CustomVariableKey<platform::Ref<platform::ParticleSystem>> {};
class SpriteCVK : public CustomVariableKey<platform::Ref<platform::Sprite>> {};
// Here the variable's value is itself a key asset, so two IDs are in play: the one that names the
// variable and the one of the GenericKey it holds.
class GenericKeyCVK : public CustomVariableKey<platform::Ref<GenericKey>> {};
class UIPanelKeyCVK : public FieldKey<UIPanelKeyCVK, platform::Ref<UIPanelKey>> {};

// A hash set of colliders; its authored preset is a list.
class HashSetColliderCVK
    : public FieldKey<HashSetColliderCVK, std::unordered_set<platform::Ref<platform::Collider>>,
                      std::vector<platform::Ref<platform::Collider>>> {};

// The key of a level course spline.
class ArclineSplineCVK : public CustomVariableKey<platform::Ref<platform::SplineContainer>> {};

// A transform key that can also say which humanoid bone the transform is; nothing reads it.
class TransformCVK : public FieldKey<TransformCVK, platform::Ref<platform::Transform>> {
  public:
    bool IsHumanoidBoneTransform() const { return _isHumanoidBoneTransform; }
    // Has meaning only while IsHumanoidBoneTransform() is true. An untouched key also answers
    // Hips, so that answer alone does not say the transform is the hips.
    platform::HumanBodyBones Bone() const { return _bone; }

    // Kept apart from _bone because the bone's starting value is a real bone and cannot stand for
    // "none".
    bool _isHumanoidBoneTransform = false;
    platform::HumanBodyBones _bone = platform::HumanBodyBones::Hips;
};

// The key and variable classes of these value types are compiled once, in EngineKeys.cpp,
// EnginePhysicsKeys.cpp, EngineMediaKeys.cpp and EngineUIKeys.cpp.
VARNEL_KEY_COMPILED_APART(platform::Vector2);
// Each line declares two templates extern, the key class and the variable class of the type. The
// type must be spelled as the same type in the matching VARNEL_KEY_COMPILED_HERE line, otherwise
// another specialization is compiled and this one stays undefined at link time.
VARNEL_KEY_COMPILED_APART(platform::Vector3);
VARNEL_KEY_COMPILED_APART(platform::Quaternion);
VARNEL_KEY_COMPILED_APART(platform::LayerMask);
VARNEL_KEY_COMPILED_APART(platform::AnimationCurve);
VARNEL_KEY_COMPILED_APART(platform::RaycastHit);
VARNEL_KEY_COMPILED_APART(platform::DateTime);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::SceneObject>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::Rigidbody>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::Rigidbody2D>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::Collider>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::BoxCollider>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::Joint>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::FixedJoint>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::HingeJoint>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::ConfigurableJoint>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::FixedJoint2D>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::DistanceJoint2D>);
// The handles of the animator, clip, audio source and camera are defined in EngineMediaKeys.cpp,
// as are those of the renderer, line renderer, particle system and sprite further down.
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::Animator>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::AnimationClip>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::AudioSource>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::Camera>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::CanvasGroup>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::Button>);
// The shared_ptr is part of the value type, so T{} is a null pointer and not an empty list. A
// caller of GetValue must check for null before it walks the buttons.
VARNEL_KEY_COMPILED_APART(std::shared_ptr<std::vector<platform::Ref<platform::Button>>>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::EventTrigger>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::Image>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::RawImage>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::RectTransform>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::Renderer>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::LineRenderer>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::ParticleSystem>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::Sprite>);
VARNEL_KEY_COMPILED_APART(platform::Ref<GenericKey>);
VARNEL_KEY_COMPILED_APART(platform::Ref<UIPanelKey>);
// Only the set is a value type here; the vector used for its authored preset needs no line of its
// own. The set uses the default hash and equality, so Ref<Collider> has to provide both.
VARNEL_KEY_COMPILED_APART(std::unordered_set<platform::Ref<platform::Collider>>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::SplineContainer>);
VARNEL_KEY_COMPILED_APART(platform::Ref<platform::Transform>);

}  // namespace varnel
