/*
 * Declares the blackboard overriders and small behaviours that a character bundle carries. Their
 * settings sit in separate Authored structs, which the classes inherit and copy as a whole when
 * they are cloned. Runtime work happens in the overrides: ApplyOverrides hands the fields to a
 * blackboard, RemapRefs redirects references, and Awake and LateUpdate do the per-object work.
 */
#pragma once

#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/character/templates/CharacterVBOs.h"
#include "platform/animation/IK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace qv {

// A field added here is copied with the struct, but it reaches the blackboard only once it is also
// listed in ApplyOverrides.
struct BaseHumanoidCharacterVBOAuthored {
    varnel::CharacterFields::Float _height;
    varnel::CharacterFields::Transform _facingDefiner;
    varnel::CharacterFields::Motion _animatorMotion;
    varnel::CharacterFields::Clipdeck _clipdeck;
    varnel::CharacterFields::LayerPlayer _clipdeckLayerPlayer;
    varnel::CharacterFields::Rigidbody _rigidbody;
    varnel::CharacterFields::Rigidbody _chestRigidbody;
    varnel::CharacterFields::SkinnedRenderers _skinnedMeshRenderers;
    varnel::CharacterFields::BodyParts _characterBodyParts;
    varnel::CharacterFields::Collider _controllerCollider;
};

// The variables every humanoid character installs: its height, facing, animation, bodies,
// renderers, body parts and controller collider.
class BaseHumanoidCharacterVBO
    : public platform::Cloneable<BaseHumanoidCharacterVBO, varnel::VariableBlackboardOverrider>,
      public BaseHumanoidCharacterVBOAuthored {
  public:
    // Declaring the copy constructor below suppresses the implicit default one, so it is asked for
    // explicitly.
    BaseHumanoidCharacterVBO() = default;
    // Both bases are named because a base left out of a written copy constructor is
    // default-constructed, and the clone would lose its settings.
    BaseHumanoidCharacterVBO(const BaseHumanoidCharacterVBO& o)
        : Cloneable(o), BaseHumanoidCharacterVBOAuthored(o) {}
    using VariableBlackboardOverrider::ApplyOverrides;
    // Overriding one ApplyOverrides hides the base class's other overloads of that name; the
    // using-declaration above keeps them callable.
    void ApplyOverrides(varnel::BaseVariableBlackboard& blackboard) override;
    void RemapRefs(const platform::RefMap& map) override;
    // Returns the field itself and not a copy, so a caller can change the renderers in place.
    varnel::CharacterFields::SkinnedRenderers& SkinnedMeshRenderers() { return _skinnedMeshRenderers; }
};

struct BaseHumanoidCharacterAutomatedExtraVBOAuthored {
    // Height and the clipdeck layer player also exist in BaseHumanoidCharacterVBOAuthored. These
    // are separate fields, so setting one does not change the other.
    varnel::CharacterFields::Float _height;
    varnel::CharacterFields::LayerPlayer _clipdeckLayerPlayer;
    varnel::CharacterFields::LayerPlayer _upperBodyLayerPlayer;
};

// The variables a prepared humanoid adds: its height and its two layer players.
class BaseHumanoidCharacterAutomatedExtraVBO
    : public platform::Cloneable<BaseHumanoidCharacterAutomatedExtraVBO, varnel::VariableBlackboardOverrider>,
      public BaseHumanoidCharacterAutomatedExtraVBOAuthored {
  public:
    BaseHumanoidCharacterAutomatedExtraVBO() = default;
    BaseHumanoidCharacterAutomatedExtraVBO(const BaseHumanoidCharacterAutomatedExtraVBO& o)
        : Cloneable(o), BaseHumanoidCharacterAutomatedExtraVBOAuthored(o) {}
    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(varnel::BaseVariableBlackboard& blackboard) override;
    void RemapRefs(const platform::RefMap& map) override;
};

struct PrefabModificationDetectorAuthored {
    bool _blockWarnings = false;
    bool _confirmed = false;
    double _showTime = 0.0;
};

// Marks a template edited by the content tools; it removes itself when it wakes in a playing world.
class PrefabModificationDetector : public platform::Cloneable<PrefabModificationDetector>,
                                   public PrefabModificationDetectorAuthored {
  public:
    PrefabModificationDetector() = default;
    PrefabModificationDetector(const PrefabModificationDetector& o)
        : Cloneable(o), PrefabModificationDetectorAuthored(o) {}
    void Awake() override;
};

// Both references are needed: with either one empty, LateUpdate leaves the aim as it is.
struct SpineAimIKHorizontalAimAuthored {
    platform::Ref<platform::Transform> _aimTarget;
    platform::Ref<platform::AimIK> _aimIK;
};

// Keeps a spine aim turning about the vertical only, while its IK target follows the target's height.
class SpineAimIKHorizontalAim : public platform::Cloneable<SpineAimIKHorizontalAim>,
                                public SpineAimIKHorizontalAimAuthored {
  public:
    SpineAimIKHorizontalAim() = default;
    // The copy begins with the same target and IK references as its source. RemapRefs is the step
    // that can point them elsewhere.
    SpineAimIKHorizontalAim(const SpineAimIKHorizontalAim& o)
        : Cloneable(o), SpineAimIKHorizontalAimAuthored(o) {}
    // Works in LateUpdate so that it reads the target's position after the frame's ordinary
    // updates have moved it.
    void LateUpdate() override;
    void RemapRefs(const platform::RefMap& map) override;
};

}  // namespace qv
