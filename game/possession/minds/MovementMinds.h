#pragma once

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/character/movement/RodiMoveInputDataSet.h"
#include "framework/fields/VarField.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/states/StateComponents.h"
#include "framework/variables/FloatCVK.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct QVRodiMovementMindAuthored {
    varnel::KespDataSetGetter<varnel::RodiMovementDataSet> _movementData;
    varnel::KespDataSetGetter<varnel::RodiMoveInputDataSet> _agentPlayerInputData;
    varnel::KespDataSetGetter<varnel::RodiNumericAttributeDataSet> _moveSpeed;
};

// Steers a character straight from the on-screen joystick, relative to the main camera.
class QVRodiMovementMind
    : public platform::Cloneable<QVRodiMovementMind, varnel::InitializedMonoStateComponent>,
      public QVRodiMovementMindAuthored {
  public:
    QVRodiMovementMind() = default;
    QVRodiMovementMind(const QVRodiMovementMind& o) : Cloneable(o), QVRodiMovementMindAuthored(o) {}

    // For variants that must not turn while busy.
    virtual bool IsBusyUsingAbility() const { return false; }

  protected:
    void OnInitialize(varnel::IScriptableObjectPool*) override {}
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();
};

struct ConstantlyMoveStateAuthored {
    // Not normalised before use.
    platform::Vector3 _moveDirection;
    // Units per second.
    float _moveSpeed = 0.0f;
};

// Pushes the character's rigid body along a fixed direction at a fixed speed every physics step.
class ConstantlyMoveState : public platform::Cloneable<ConstantlyMoveState, varnel::MonoStateComponent>,
                            public ConstantlyMoveStateAuthored {
  public:
    ConstantlyMoveState() = default;
    ConstantlyMoveState(const ConstantlyMoveState& o) : Cloneable(o), ConstantlyMoveStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnFixedUpdate();

    varnel::RodiMovementDataSet* _movementData = nullptr;
    platform::Vector3 _direction;
};

using SkillOrderField = varnel::VarField<varnel::intCVK, int>;

struct AgentSkillOrderAbTestAbilitySelectionStateAuthored {
    // The variant number; by default from the player-choices blackboard, 0 when absent.
    SkillOrderField _skillOrder{
        varnel::VariableFieldOptions::Global | varnel::VariableFieldOptions::CanBeNull, 0};
    int _skillIndexOnEnter = 0;
};

// In the second variant, starts the agent on the authored skill index.
class AgentSkillOrderAbTestAbilitySelectionState
    : public platform::Cloneable<AgentSkillOrderAbTestAbilitySelectionState, varnel::MonoStateComponent>,
      public AgentSkillOrderAbTestAbilitySelectionStateAuthored {
  public:
    AgentSkillOrderAbTestAbilitySelectionState() = default;
    AgentSkillOrderAbTestAbilitySelectionState(const AgentSkillOrderAbTestAbilitySelectionState& o)
        : Cloneable(o), AgentSkillOrderAbTestAbilitySelectionStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
};

struct AgentSkillOrderAbTestStyleSelectionStateAuthored {
    SkillOrderField _skillOrder{
        varnel::VariableFieldOptions::Global | varnel::VariableFieldOptions::CanBeNull, 0};
    int _styleIndexOnEnter = 0;
};

// In the second variant, starts the agent on the authored ground style index.
class AgentSkillOrderAbTestStyleSelectionState
    : public platform::Cloneable<AgentSkillOrderAbTestStyleSelectionState, varnel::MonoStateComponent>,
      public AgentSkillOrderAbTestStyleSelectionStateAuthored {
  public:
    AgentSkillOrderAbTestStyleSelectionState() = default;
    AgentSkillOrderAbTestStyleSelectionState(const AgentSkillOrderAbTestStyleSelectionState& o)
        : Cloneable(o), AgentSkillOrderAbTestStyleSelectionStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
};

struct SimpleTargeterCharacterVBOAuthored {
    varnel::VariableCreateField<varnel::ActorCVK, platform::Ref<varnel::Actor>> _mainTargetActor;
    varnel::VariableCreateField<varnel::boolCVK, bool> _hasMainTargetActor;
};

// The blackboard of a simple targeting character: its main target and whether it has one.
class SimpleTargeterCharacterVBO
    : public platform::Cloneable<SimpleTargeterCharacterVBO, varnel::VariableBlackboardOverrider>,
      public SimpleTargeterCharacterVBOAuthored {
  public:
    SimpleTargeterCharacterVBO() = default;
    SimpleTargeterCharacterVBO(const SimpleTargeterCharacterVBO& o)
        : Cloneable(o), SimpleTargeterCharacterVBOAuthored(o) {}

    void ApplyOverrides(varnel::BaseVariableBlackboard& blackboard) override {
        _mainTargetActor.InstallVariableTo(blackboard, false, {});
        _hasMainTargetActor.InstallVariableTo(blackboard, false, {});
    }
};

}  // namespace qv
