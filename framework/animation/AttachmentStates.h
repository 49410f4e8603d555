/*
 * Declares four states that place or drive transforms while their actor is entered: one tracks a
 * related actor, one handles the weapon and hand points, one reparents a follower, and one moves a
 * follower to a target. Each splits into an authored struct with the setup values and a class with
 * the runtime handles. The copy constructors pass on only the base and the authored part, so a
 * clone begins without the parents, poses or transforms another instance gathered. A field that
 * clones must inherit therefore belongs in the authored struct.
 */
#pragma once

#include <cstdint>

#include "framework/fields/RelationVariableField.h"
#include "framework/mains/relations/RelationStackDefinition.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace varnel {

using TransformField = RelationVariableField<TransformCVK, platform::Ref<platform::Transform>>;

struct FollowRelationStateAuthored {
    platform::Ref<RelationStackDefinition> _relationStack;
};

// Keeps its main on the movement transform of a related actor, every frame while entered.
class FollowRelationState final : public platform::Cloneable<FollowRelationState, MonoStateComponent>,
                                  public FollowRelationStateAuthored {
  public:
    FollowRelationState() = default;
    // _relationTransform is left out of the copy on purpose of its role: it belongs to one entered
    // instance, while _relationStack is setup that clones share.
    FollowRelationState(const FollowRelationState& o) : Cloneable(o), FollowRelationStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnUpdate();

    platform::Ref<platform::Transform> _relationTransform;
};

struct MoveWeaponsOnHandStateAuthored {
    TransformField _leftHandWeaponPoint;
    TransformField _rightHandWeaponPoint;
    TransformField _leftWeaponHandle;
    TransformField _rightWeaponHandle;
};

// Puts the weapons into the hands while entered and gives them back to their parents when left.
class MoveWeaponsOnHandState final : public platform::Cloneable<MoveWeaponsOnHandState, MonoStateComponent>,
                                     public MoveWeaponsOnHandStateAuthored {
  public:
    MoveWeaponsOnHandState() = default;
    MoveWeaponsOnHandState(const MoveWeaponsOnHandState& o)
        : Cloneable(o), MoveWeaponsOnHandStateAuthored(o) {}

  protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    // Runtime memory of one instance, one parent per hand. The copy constructor does not carry
    // these over, so a clone cannot hand weapons to a parent that another actor had.
    platform::Ref<platform::Transform> _leftOldParent;
    platform::Ref<platform::Transform> _rightOldParent;
};

struct OnEnterParentTransformToTransformStateAuthored {
    TransformField _follower;
    TransformField _target;
    // Both options are off unless authored, so by default leaving the state does not ask for the
    // old parent back.
    bool _keepSameLocalValues = false;
    bool _onExitSetParentDefault = false;
};

// Parents the follower to the target on entry and finishes at once; leaving may restore it.
class OnEnterParentTransformToTransformState final
    : public platform::Cloneable<OnEnterParentTransformToTransformState, MonoStateComponent>,
      public OnEnterParentTransformToTransformStateAuthored {
  public:
    OnEnterParentTransformToTransformState() = default;
    OnEnterParentTransformToTransformState(const OnEnterParentTransformToTransformState& o)
        : Cloneable(o), OnEnterParentTransformToTransformStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    // Parent, position and rotation form one remembered placement and belong together: a local
    // pose has meaning only under the parent it was taken from.
    platform::Ref<platform::Transform> _defaultParent;
    platform::Vector3 _defaultPos;
    platform::Quaternion _defaultRot;
};

struct TransformFollowTransformStateAuthored {
    // The numbers are explicit and the width is fixed, so stored values keep their meaning; add
    // new modes with new numbers rather than reordering these.
    enum class UpdateMode : int32_t { FixedUpdate = 0, LateUpdate = 1, Update = 2 };

    TransformField _follower;
    TransformField _target;
    bool _followPosition = true;
    bool _lerpPosition = false;
    // Position and rotation have separate modes, speeds and switches, so one can run in
    // FixedUpdate while the other runs in LateUpdate. By default both follow, unsmoothed, in
    // FixedUpdate.
    UpdateMode _positionUpdateMode = UpdateMode::FixedUpdate;
    float _positionLerpSpeed = 10.0f;
    bool _positionLerpFactorFixedUpdate = false;
    bool _followRotation = true;
    bool _lerpRotation = false;
    UpdateMode _rotationUpdateMode = UpdateMode::FixedUpdate;
    float _rotationLerpSpeed = 10.0f;
    bool _rotationLerpFactorFixedUpdate = false;
};

// Moves and turns the follower to the target, optionally smoothed, each in its chosen update phase.
class TransformFollowTransformState final
    : public platform::Cloneable<TransformFollowTransformState, MonoStateComponent>,
      public TransformFollowTransformStateAuthored {
  public:
    TransformFollowTransformState() = default;
    TransformFollowTransformState(const TransformFollowTransformState& o)
        : Cloneable(o), TransformFollowTransformStateAuthored(o) {}

    void UpdatePosition();
    void UpdateRotation();

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    // The three hooks below share this one handler and differ only in the mode they pass, which
    // lets it tell which update phase is running.
    void Phase(UpdateMode mode);
    void OnFixed() { Phase(UpdateMode::FixedUpdate); }
    void OnLate() { Phase(UpdateMode::LateUpdate); }
    void OnFrame() { Phase(UpdateMode::Update); }
};

}  // namespace varnel
