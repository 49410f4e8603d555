/*
 * Puts agent data into a variable blackboard for code that reads it there. Each create field pairs
 * a key type with the value it installs, and a blackboard receives that value when an overrider's
 * ApplyOverrides is called on it. One overrider carries a shared condition record, the other a
 * reference to an EnemyData component.
 */
#pragma once

#include <memory>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/EngineKeys.h"
#include "game/agents/AgentConditionData.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace qv {

// The older forms of agent data, held in a blackboard variable instead of a data set.
class AgentDataCVK : public varnel::CustomVariableKey<std::shared_ptr<AgentConditionData>> {};

struct EnemyDataAuthored {
    bool IsAttacking = false;
    bool IsGrounded = false;
    platform::Ref<platform::SceneObject> Target;
};

// What the older body machine reads of an enemy.
class EnemyData : public platform::Cloneable<EnemyData, platform::Behaviour>, public EnemyDataAuthored {
  public:
    EnemyData() = default;
    // Only the base and the authored fields are taken over, so a copy of a disabled enemy starts
    // with both private flags false.
    EnemyData(const EnemyData& o) : Cloneable(o), EnemyDataAuthored(o) {}

    bool IsDisabled() const { return _isDisabled; }
    void SetIsDisabled(bool value) { _isDisabled = value; }
    bool UseAdditiveAbility() const { return _useAdditiveAbility; }
    void SetUseAdditiveAbility(bool value) { _useAdditiveAbility = value; }

  private:
    // Kept out of the authored struct, which is what leaves these two flags out of a copy; a flag
    // that must survive copying belongs there instead.
    bool _isDisabled = false;
    bool _useAdditiveAbility = false;
};

// The variable holds a reference to the component and not its values, so a reader sees flags that
// change after the install.
class EnemyDataCVK : public varnel::CustomVariableKey<platform::Ref<EnemyData>> {};

using AttackPositionField = varnel::VariableCreateField<varnel::Vector3CVK, platform::Vector3>;

struct AgentVariableVBOAuthored {
    // The value is a shared pointer, so whoever copies it out of the variable works on the same
    // record and sees the others' writes.
    varnel::VariableCreateField<AgentDataCVK, std::shared_ptr<AgentConditionData>> _agentData;
    AttackPositionField _attackPosition;
};

// Installs the agent's condition record into the blackboard; the attack position stays out.
class AgentVariableVBO : public platform::Cloneable<AgentVariableVBO, varnel::VariableBlackboardOverrider>,
                         public AgentVariableVBOAuthored {
  public:
    AgentVariableVBO() = default;
    AgentVariableVBO(const AgentVariableVBO& o) : Cloneable(o), AgentVariableVBOAuthored(o) {}

    void ApplyOverrides(varnel::BaseVariableBlackboard& blackboard) override {
        _agentData.InstallVariableTo(blackboard, false, {});
    }
};

struct EnemyVariableVBOAuthored {
    varnel::VariableCreateField<EnemyDataCVK, platform::Ref<EnemyData>> _enemyData;
    AttackPositionField _attackPosition;
};

// Works like AgentVariableVBO, with the component reference in place of the condition record; here
// too the attack position is not installed.
class EnemyVariableVBO : public platform::Cloneable<EnemyVariableVBO, varnel::VariableBlackboardOverrider>,
                         public EnemyVariableVBOAuthored {
  public:
    EnemyVariableVBO() = default;
    EnemyVariableVBO(const EnemyVariableVBO& o) : Cloneable(o), EnemyVariableVBOAuthored(o) {}

    void ApplyOverrides(varnel::BaseVariableBlackboard& blackboard) override {
        _enemyData.InstallVariableTo(blackboard, false, {});
    }
};

}  // namespace qv
