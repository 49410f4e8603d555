#include <gtest/gtest.h>

#include "framework/variables/EngineKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The engine value keys.
using Catalogue =
    platform::TypeList<Vector2CVK, Vector3CVK, QuaternionCVK, LayerMaskCVK, AnimationCurveCVK, RaycastHitCVK,
                       DateTimeCVK, GameObjectCVK, RigidbodyCVK, Rigidbody2DCVK, ColliderCVK, BoxColliderCVK,
                       JointCVK, FixedJointCVK, HingeJointCVK, ConfigurableJointCVK, FixedJoint2DCVK,
                       DistanceJoint2DCVK, AnimatorCVK, AnimationClipCVK, AudioSourceCVK, CameraCVK,
                       CanvasGroupCVK, ButtonCVK, ListButtonCVK, EventTriggerCVK, ImageCVK, RawImageCVK,
                       RectTransformCVK, RendererCVK, LineRendererCVK, ParticleSystemCVK, SpriteCVK,
                       GenericKeyCVK, UIPanelKeyCVK, HashSetColliderCVK, TransformCVK>;

TEST_F(KeyVariableClassTest, EngineKeysMakeTheVariableClassOfTheirValueType) { CheckAll(Catalogue{}); }

}  // namespace
}  // namespace varnel::keycheck
