#pragma once

#include <memory>
#include <string>

#include "framework/animation/ClipdeckPlayData.h"
#include "framework/animation/ClipdeckPlayDataSetup.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/character/animation/AnimationDataSets.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateComponents.h"
#include "framework/variables/GenericKey.h"
#include "game/agents/AIAgentDataSet.h"
#include "game/agents/AgentData.h"
#include "game/agents/AgentMovementData.h"
#include "game/agents/CharacterDataSet.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"

namespace qv {

using MovementGetter = varnel::KespDataSetGetter<varnel::RodiMovementDataSet>;
using AttributeGetter = varnel::KespDataSetGetter<varnel::RodiNumericAttributeDataSet>;

struct QVMovementHandlingStateAuthored {
    MovementGetter _movementDataSet;
    bool _hasTurnSpeed = false;
    // Used only with _hasTurnSpeed.
    AttributeGetter _rotateSpeed;
};

// Applies the desired movement to the agent's rigid body: the planar velocity each physics step
// (the body keeps its own vertical speed) and the look rotation each frame, snapped or turned at
// the turn speed while the agent may rotate.
class QVMovementHandlingState
    : public platform::Cloneable<QVMovementHandlingState, varnel::InitializedMonoStateComponent>,
      public QVMovementHandlingStateAuthored {
  public:
    QVMovementHandlingState() = default;
    QVMovementHandlingState(const QVMovementHandlingState& o)
        : Cloneable(o), QVMovementHandlingStateAuthored(o) {}

    varnel::RodiMovementDataSet* _movementData() const { return _movementDataSet.Data(); }
    platform::Rigidbody* Rigidbody() const;
    platform::Transform* MoveTransform() const;

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
    void OnInitialize(varnel::IScriptableObjectPool*) override {}
    virtual void OnUpdate();

  private:
    void RunUpdate() { OnUpdate(); }
    void OnFixedUpdate();
};

struct AgentGroundedStateAuthored {
    bool _overrideAnimation = false;
    platform::Ref<varnel::ClipdeckPlayDataSetup> _overrideSetup;
    varnel::KespDataSetGetter<CharacterDataSet> _characterDataSet;
    varnel::KespDataSetGetter<GroundedMoveDataSet> _groundedMoveDataSet;
};

// Rigid-body movement that also plays the locomotion animation, its blend following the body's
// real speed with a short lag.
class AgentGroundedState : public platform::Cloneable<AgentGroundedState, QVMovementHandlingState>,
                           public AgentGroundedStateAuthored {
  public:
    static constexpr float kParameterRate = 10.0f;

    AgentGroundedState() = default;
    AgentGroundedState(const AgentGroundedState& o) : Cloneable(o), AgentGroundedStateAuthored(o) {}

    float AnimParameter() const { return _currentPlayData ? _currentPlayData->FloatParameter() : 0.0f; }
    void SetAnimParameter(float value) {
        if (_currentPlayData) _currentPlayData->SetFloatParameter(value);
    }
    varnel::ClipdeckPlayData* CurrentPlayData() const { return _currentPlayData; }

  protected:
    void OnInitialize(varnel::IScriptableObjectPool* pool) override;
    void OnBBMainEnter() override;
    void OnUpdate() override;
    void OnBBMainExit() override;

  private:
    std::unique_ptr<varnel::ClipdeckPlayData> _overridePlayData;
    varnel::ClipdeckPlayData* _currentPlayData = nullptr;
};

struct QVRootmotionMovementHandlingStateAuthored {
    bool _noGravity = false;
    MovementGetter _movementDataSet;
    varnel::KespDataSetGetter<varnel::RodiAnimatedCharacterDataSet> _animatedCharacter;
    AttributeGetter _rotateSpeed;
};

// Moves the body with the animator's root motion, plus gravity as a velocity unless told not to,
// and turns it at the turn speed while it may rotate.
class QVRootmotionMovementHandlingState
    : public platform::Cloneable<QVRootmotionMovementHandlingState, varnel::InitializedMonoStateComponent>,
      public QVRootmotionMovementHandlingStateAuthored {
  public:
    QVRootmotionMovementHandlingState() = default;
    QVRootmotionMovementHandlingState(const QVRootmotionMovementHandlingState& o)
        : Cloneable(o), QVRootmotionMovementHandlingStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
    void OnInitialize(varnel::IScriptableObjectPool*) override {}
    virtual void OnUpdate();

  private:
    void RunUpdate() { OnUpdate(); }
    void OnFixedUpdate();
};

struct AgentInputDesiredVelocityStateAuthored {
    platform::Ref<varnel::GenericKey> _moveSpeedAttributeKey;
};

// Desired velocity := move input x move speed x the step's time, each physics step.
class AgentInputDesiredVelocityState
    : public platform::Cloneable<AgentInputDesiredVelocityState, varnel::MonoStateComponent>,
      public AgentInputDesiredVelocityStateAuthored {
  public:
    AgentInputDesiredVelocityState() = default;
    AgentInputDesiredVelocityState(const AgentInputDesiredVelocityState& o)
        : Cloneable(o), AgentInputDesiredVelocityStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnFixedUpdate();

    varnel::RodiMovementDataSet* _movementData = nullptr;
    AgentPlayerInputData* _playerInputData = nullptr;
    varnel::RodiNumericAttributeDataSet* _moveSpeedData = nullptr;
};

// Turns the joystick into a ground-plane move input relative to the main camera, and looks along it.
class DesiredInputCalculationState
    : public platform::Cloneable<DesiredInputCalculationState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();

    varnel::RodiMovementDataSet* _movementData = nullptr;
    AgentPlayerInputData* _agentPlayerInputData = nullptr;
};

struct AgentPathfindingDesiredVelocityStateAuthored {
    platform::Ref<varnel::GenericKey> _turnSpeedAttributeKey;
};

// Desired velocity := the path mover's planar velocity, looking along it at the turn speed.
class AgentPathfindingDesiredVelocityState
    : public platform::Cloneable<AgentPathfindingDesiredVelocityState, varnel::MonoStateComponent>,
      public AgentPathfindingDesiredVelocityStateAuthored {
  public:
    AgentPathfindingDesiredVelocityState() = default;
    AgentPathfindingDesiredVelocityState(const AgentPathfindingDesiredVelocityState& o)
        : Cloneable(o), AgentPathfindingDesiredVelocityStateAuthored(o) {}

    float TurnSpeed() const { return _turnSpeedData ? _turnSpeedData->Current() : 0.0f; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();

    varnel::RodiNumericAttributeDataSet* _turnSpeedData = nullptr;
    varnel::RodiMovementDataSet* _movementData = nullptr;
    AIAgentDataSet* _aiAgentDataSet = nullptr;
};

// Runs the agent's path mover, holding its place until a mind sets another destination.
class AgentRunPathfindingState
    : public platform::Cloneable<AgentRunPathfindingState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    AIAgentDataSet* _aiData = nullptr;
};

struct QVSetGravityStateAuthored {
    float Force = 20.0f;
};

// Pulls the body down harder while entered.
class QVSetGravityState : public platform::Cloneable<QVSetGravityState, varnel::MonoStateComponent>,
                          public QVSetGravityStateAuthored {
  public:
    QVSetGravityState() = default;
    QVSetGravityState(const QVSetGravityState& o) : Cloneable(o), QVSetGravityStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnFixedUpdate();

    varnel::RodiMovementDataSet* _movementData = nullptr;
};

// Looks along the world forward on entry.
class QVOverrideRotation : public platform::Cloneable<QVOverrideRotation, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
};

struct QVConicalRotateLoopStateAuthored {
    float _rotateAngle = 0.0f;
    // Degrees per second.
    float _rotationSpeed = 0.0f;
};

// Swings the movement transform between its entry yaw plus and minus the angle, for as long as it
// runs.
class QVConicalRotateLoopState
    : public platform::Cloneable<QVConicalRotateLoopState, varnel::MonoStateComponent>,
      public QVConicalRotateLoopStateAuthored {
  public:
    QVConicalRotateLoopState() = default;
    QVConicalRotateLoopState(const QVConicalRotateLoopState& o)
        : Cloneable(o), QVConicalRotateLoopStateAuthored(o) {}

    void ReachedDesiredRotation();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnFixedUpdate();

    platform::Vector3 _startRotation;
    platform::Vector3 _desiredRotation;
    bool _rotatingToPositive = false;
};

struct QVOnEnterSetLayerMovementTransformAuthored {
    std::string _layer = "Player";
    bool _onExitReturnDefault = false;
};

// Puts the moving object on a named layer while entered.
class QVOnEnterSetLayerMovementTransform
    : public platform::Cloneable<QVOnEnterSetLayerMovementTransform, varnel::MonoStateComponent>,
      public QVOnEnterSetLayerMovementTransformAuthored {
  public:
    QVOnEnterSetLayerMovementTransform() = default;
    QVOnEnterSetLayerMovementTransform(const QVOnEnterSetLayerMovementTransform& o)
        : Cloneable(o), QVOnEnterSetLayerMovementTransformAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    int32_t _default = 0;
};

struct QVOnEnterSetTagMovementTransformAuthored {
    std::string _tag = "Player";
    bool _onExitReturnDefault = false;
};

// Gives the moving object an engine tag while entered.
class QVOnEnterSetTagMovementTransform
    : public platform::Cloneable<QVOnEnterSetTagMovementTransform, varnel::MonoStateComponent>,
      public QVOnEnterSetTagMovementTransformAuthored {
  public:
    QVOnEnterSetTagMovementTransform() = default;
    QVOnEnterSetTagMovementTransform(const QVOnEnterSetTagMovementTransform& o)
        : Cloneable(o), QVOnEnterSetTagMovementTransformAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    std::string _default;
};

}  // namespace qv
