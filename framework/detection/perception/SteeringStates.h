#pragma once

#include <vector>

#include "framework/detection/perception/PerceptionStates.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/fields/VariableField.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct AIMoveToTargetPointStateAuthored {
    // Face the target point, or the look direction variable.
    bool _lookDirectionIsTargetPointDirection = false;
    VarField<Vector3CVK, platform::Vector3> _targetPoint;
    VarField<Vector3CVK, platform::Vector3> _movePosition;
    VarField<boolCVK, bool> _hasMoveTarget;
    VarField<Vector3CVK, platform::Vector3> _lookDirection;
    VarField<QuaternionCVK, platform::Quaternion> _facingDirection;
    TransformVarField _setLookIKTarget;
    // The transform that carries the character.
    TransformVarField _usedCharacterFollower;
    VarField<Vector3CVK, platform::Vector3> _lookDirection2;
    VarField<Vector3CVK, platform::Vector3> _worldMoveDirection;
    VarField<Vector3CVK, platform::Vector3> _lookPosition;
    float _heightOffset = 1.5f;
    bool _hasIK = false;
    bool _shouldKeepRange = false;
    // Beyond it the agent moves to the point again.
    float _keepRangeAfterStopStartingDistance = 5.0f;
    // Below it the agent holds where it is.
    float _keepRangeWhileChasingStopDistance = 4.0f;
};

// Turns a target point into the move position, facing and look variables of the locomotion.
class AIMoveToTargetPointState final
    : public platform::Cloneable<AIMoveToTargetPointState, PerFrameActorState>,
      public AIMoveToTargetPointStateAuthored {
  public:
    AIMoveToTargetPointState() = default;
    AIMoveToTargetPointState(const AIMoveToTargetPointState& o)
        : Cloneable(o), AIMoveToTargetPointStateAuthored(o) {}

  protected:
    void ResolveFields(IVariableBlackboard* board) override;
    void OnUpdate() override;
};

struct AIAttackToTargetPointStateAuthored {
    VarField<Vector3CVK, platform::Vector3> _attackedPosition;
    VarField<boolCVK, bool> _isDesireUseAbility;
    // Resolved on entry, not read.
    VarField<boolCVK, bool> _isBusyUsingAbility;
    VarField<intCVK, int> _currentAbilityIndex;
    TransformVarField _moveTransform;
    // Reach per ability index.
    std::vector<float> _abilityUsageDistances;
};

// Wants to use the current ability while the attacked point is within its reach.
class AIAttackToTargetPointState final
    : public platform::Cloneable<AIAttackToTargetPointState, PerFrameActorState>,
      public AIAttackToTargetPointStateAuthored {
  public:
    AIAttackToTargetPointState() = default;
    AIAttackToTargetPointState(const AIAttackToTargetPointState& o)
        : Cloneable(o), AIAttackToTargetPointStateAuthored(o) {}

  protected:
    void ResolveFields(IVariableBlackboard* board) override;
    void OnEntered() override { _reportedIndex = false; }
    void OnUpdate() override;

  private:
    bool _reportedIndex = false;
};

struct AICharacterInputStateAuthored {
    VariableField<ActorCVK, platform::Ref<Actor>> _playerActor;
    VariableField<boolCVK, bool> _isPlayerDying;
    VariableField<boolCVK, bool> _isPlayerDead;
    VariableField<Vector3CVK, platform::Vector3> _movePosition;
    VariableField<boolCVK, bool> _isDesireUseAbility;
    VariableField<boolCVK, bool> _isBusyUsingAbility;
    VariableField<intCVK, int> _currentAbilityIndex;
    RelationVariableField<boolCVK, bool> _hasMoveTarget;
    RelationVariableField<Vector3CVK, platform::Vector3> _lookDirection;
    RelationVariableField<QuaternionCVK, platform::Quaternion> _facingDirection;
    RelationVariableField<TransformCVK, platform::Ref<platform::Transform>> _setLookIKTarget;
    RelationVariableField<TransformCVK, platform::Ref<platform::Transform>> _usedCharacterFollower;
    std::vector<float> _abilityUsageDistances;
    float _heightOffset = 1.5f;
};

// Chases and faces the player and wants to strike when near, until the player is dying or dead.
class AICharacterInputState final : public platform::Cloneable<AICharacterInputState, PerFrameActorState>,
                                    public AICharacterInputStateAuthored {
  public:
    AICharacterInputState() = default;
    AICharacterInputState(const AICharacterInputState& o) : Cloneable(o), AICharacterInputStateAuthored(o) {}

  protected:
    void ResolveFields(IVariableBlackboard* board) override;
    void OnEntered() override { _reportedIndex = false; }
    void OnUpdate() override;

  private:
    bool _reportedIndex = false;
};

namespace detail {
// Whether `distance` is within the reach of the ability index; an index outside the list wants
// nothing and is reported once per entry.
bool WithinReach(const std::vector<float>& reaches, int index, float distance, bool& reported,
                 const platform::Object* context);
}  // namespace detail

}  // namespace varnel
