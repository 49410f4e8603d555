/*
 * Declares the steps that connect a humanoid's bones to solvers, body templates and variables.
 * Each one pairs a struct of references with a class that inherits it and PrefabAutomatable, so
 * the data can be set on the component while the work stays in the protected OnRun, reached
 * through Run. The hand stick finds its own animator above it; the others start from RootTransform
 * and, while that is null, change no solver, template or variable.
 */
#pragma once

#include "framework/animation/locomotion/IKStates.h"
#include "framework/blackboards/overriders/ObjectVariableOverriders.h"
#include "framework/character/HumanoidBodyTransform.h"
#include "framework/character/PrefabAutomatable.h"
#include "framework/character/slots/SlotEquipment.h"
#include "framework/character/templates/CharacterVBOs.h"
#include "framework/variables/EngineKeys.h"
#include "platform/animation/Animator.h"
#include "platform/animation/IK.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace qv {

// The bone map below a root: the one on the root's object or below it.
varnel::HumanoidBodyTransform* BoneMapUnder(platform::Transform* root);

struct IKFullBodyAutomatableAuthored {
    // Serves twice: the search for the bone map starts here, and it becomes the root in the
    // solver's references.
    platform::Ref<platform::Transform> RootTransform;
    platform::Ref<platform::FullBodyBipedIK> IK;
    platform::Ref<platform::Grounder> GrounderFBIK;
    // Owned by the step. A run that reaches the solver destroys the objects these refer to and
    // stores new ones, so a raw pointer to a target must not be kept across runs.
    platform::Ref<platform::Transform> BodyEffectorTarget, RightHandEffectorTarget, RightFootEffectorTarget,
        LeftHandEffectorTarget, LeftFootEffectorTarget;
    // Looked up again on each run, so a value assigned by hand is overwritten.
    platform::Ref<varnel::HumanoidBodyTransform> _bodyTransform;
};

// Gives the full-body solver the humanoid's bones and one fresh, unweighted target per effector.
class IKFullBodyAutomatable : public platform::Cloneable<IKFullBodyAutomatable, varnel::PrefabAutomatable>,
                              public IKFullBodyAutomatableAuthored {
  public:
    // Declaring the copy constructor below suppresses the implicit default constructor, so it is
    // asked for here.
    IKFullBodyAutomatable() = default;
    IKFullBodyAutomatable(const IKFullBodyAutomatable& o) : Cloneable(o), IKFullBodyAutomatableAuthored(o) {}

  protected:
    void OnRun() override;
};

struct IKHandStickAutomatableAuthored {
    // Created by the first run that has both a bone map and a solver, then kept. A target assigned
    // beforehand is used in place of a created one.
    platform::Ref<platform::Transform> _generatedTarget;
    platform::Ref<varnel::IKDataVBO> _dataVBO;
    // Chooses the arm; false takes the right one.
    bool IsLeft = false;
    // A result and not an input, unlike RootTransform in the other steps: the transform of the
    // animator found above, or null when there is none.
    platform::Ref<platform::Transform> _rootTransform;
    platform::Ref<varnel::HumanoidBodyTransform> _bodyTransform;
    platform::Ref<platform::LimbIK> IK;
    // The three weights are copied into the solver's bones during a run, so a later change needs
    // another run to take effect.
    float UpperArmWeight = 1.0f;
    float LowerArmWeight = 1.0f;
    float HandWeight = 1.0f;
};

// Sets a limb solver on one arm, reaching for a target it creates once.
class IKHandStickAutomatable : public platform::Cloneable<IKHandStickAutomatable, varnel::PrefabAutomatable>,
                               public IKHandStickAutomatableAuthored {
  public:
    IKHandStickAutomatable() = default;
    IKHandStickAutomatable(const IKHandStickAutomatable& o)
        : Cloneable(o), IKHandStickAutomatableAuthored(o) {}

  protected:
    void OnRun() override;
};

struct AimIKRightHandGrabAutomatableAuthored {
    platform::Ref<platform::Transform> RootTransform;
    platform::Ref<varnel::HumanoidBodyTransform> _bodyTransform;
    // A run replaces this solver's transform and its whole bone list. If two aim steps share one
    // solver, only the setup of the later run remains.
    platform::Ref<platform::AimIK> AimIK;
};

// Aims the right-hand grab point with the spine and the right arm.
class AimIKRightHandGrabAutomatable
    : public platform::Cloneable<AimIKRightHandGrabAutomatable, varnel::PrefabAutomatable>,
      public AimIKRightHandGrabAutomatableAuthored {
  public:
    AimIKRightHandGrabAutomatable() = default;
    AimIKRightHandGrabAutomatable(const AimIKRightHandGrabAutomatable& o)
        : Cloneable(o), AimIKRightHandGrabAutomatableAuthored(o) {}

  protected:
    void OnRun() override;
};

struct AimIKSpineAutomatableAuthored {
    platform::Ref<platform::Transform> RootTransform;
    // Euler angles relative to the parent bone, letting the targeter's axes differ from the
    // bone's. They are applied again on each run, which undoes a rotation made on the object by
    // hand.
    platform::Vector3 SpineTargetLocalAngles{-90.0f, 0.0f, 90.0f};
    platform::Ref<platform::AimIK> AimIK;
    platform::Ref<platform::Animator> _animator;
    // An object assigned beforehand is used as it is; otherwise the first run creates one. In both
    // cases the run moves it under the bone and resets its local position and angles.
    platform::Ref<platform::Transform> SpineTargeter;
    // Decides only where the targeter hangs. The chain stays Spine, Chest and UpperChest whatever
    // is chosen here.
    platform::HumanBodyBones SpineTargeterParent = platform::HumanBodyBones::UpperChest;
};

// Aims a targeter on the upper chest with the three spine bones.
class AimIKSpineAutomatable : public platform::Cloneable<AimIKSpineAutomatable, varnel::PrefabAutomatable>,
                              public AimIKSpineAutomatableAuthored {
  public:
    AimIKSpineAutomatable() = default;
    AimIKSpineAutomatable(const AimIKSpineAutomatable& o) : Cloneable(o), AimIKSpineAutomatableAuthored(o) {}

  protected:
    void OnRun() override;
};

struct GrabPointVariableAutomatableAuthored {
    platform::Ref<platform::Transform> RootTransform;
    platform::Ref<varnel::ObjectVariableOverrider> _variableOverrider;
    // Each key is optional, and so are the two below: with three of the four set, three variables
    // are published.
    platform::Ref<varnel::TransformCVK> _leftGrabCVK, _rightGrabCVK;
    // These publish the handler component found from the grab point downwards, not the grab
    // point's transform.
    platform::Ref<varnel::IEquipHandlerCVK> _leftHandEquip, _rightHandEquip;
};

// Publishes both grab points and the equip handlers below them as overridden variables.
class GrabPointVariableAutomatable
    : public platform::Cloneable<GrabPointVariableAutomatable, varnel::PrefabAutomatable>,
      public GrabPointVariableAutomatableAuthored {
  public:
    GrabPointVariableAutomatable() = default;
    GrabPointVariableAutomatable(const GrabPointVariableAutomatable& o)
        : Cloneable(o), GrabPointVariableAutomatableAuthored(o) {}

  protected:
    void OnRun() override;
};

struct HumanoidBodyHandlingAutomatableAuthored {
    platform::Ref<platform::Transform> RootTransform;
    // Filled only when an animator is found too; otherwise the template keeps the bones it had.
    platform::Ref<varnel::HumanoidBodyVBO> HumanoidBodyVBO;
};

// Fills the humanoid body template's bones from the animator.
class HumanoidBodyHandlingAutomatable
    : public platform::Cloneable<HumanoidBodyHandlingAutomatable, varnel::PrefabAutomatable>,
      public HumanoidBodyHandlingAutomatableAuthored {
  public:
    HumanoidBodyHandlingAutomatable() = default;
    HumanoidBodyHandlingAutomatable(const HumanoidBodyHandlingAutomatable& o)
        : Cloneable(o), HumanoidBodyHandlingAutomatableAuthored(o) {}

  protected:
    void OnRun() override;
};

struct LiteHumanoidBodyHandlingAutomatableAuthored {
    platform::Ref<platform::Transform> RootTransform;
    // The one difference from the step above is this type, whose SetBones takes the same animator.
    platform::Ref<varnel::LiteHumanoidBodyVBO> HumanoidBodyVBO;
};

// Fills the light humanoid body template's bones from the animator.
class LiteHumanoidBodyHandlingAutomatable
    : public platform::Cloneable<LiteHumanoidBodyHandlingAutomatable, varnel::PrefabAutomatable>,
      public LiteHumanoidBodyHandlingAutomatableAuthored {
  public:
    LiteHumanoidBodyHandlingAutomatable() = default;
    LiteHumanoidBodyHandlingAutomatable(const LiteHumanoidBodyHandlingAutomatable& o)
        : Cloneable(o), LiteHumanoidBodyHandlingAutomatableAuthored(o) {}

  protected:
    void OnRun() override;
};

}  // namespace qv
