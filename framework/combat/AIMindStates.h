#pragma once

#include "framework/fields/VariableField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct NoMoveMindAuthored {
    platform::Ref<Vector3CVK> _calculatedVelocityCVK;
};

// A mind that wants to go nowhere: it zeroes the calculated velocity on entry.
class NoMoveMind : public platform::Cloneable<NoMoveMind, MonoStateComponent>, public NoMoveMindAuthored {
  protected:
    void OnActorEnter() override;

  private:
    platform::InterfaceRef<IVariable<platform::Vector3>> _calculatedVelocity;
};

struct AbilityDesireAuthored {
    VariableField<boolCVK, bool> _canAndShouldUseAbility;
    VariableField<boolCVK, bool> _isDesireUseAbility;
    VariableField<boolCVK, bool> _isBusyUsingAbility;
};

// Allows the ability once the actor desires it while not busy; it never takes the allowance back.
class CanAndShouldUseAbilityOnDesireState
    : public platform::Cloneable<CanAndShouldUseAbilityOnDesireState, MonoStateComponent>,
      public AbilityDesireAuthored {
  protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnDesireChanged(const bool&);
};

// While the actor desires the ability, the allowance follows whether it is busy; with no desire
// nothing is written.
class AbilityOwnerContinueAbilityOnWindowedInputState
    : public platform::Cloneable<AbilityOwnerContinueAbilityOnWindowedInputState, MonoStateComponent>,
      public AbilityDesireAuthored {
  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnDesireChanged(const bool&);
};

struct EnemyOverchargeRequirementStateAuthored {
    platform::Ref<floatCVK> _healthDefinerCVK;
    platform::Ref<floatCVK> _overchargeValueCVK;
    platform::Ref<boolCVK> _shouldDieCVK;
};

// Marks the enemy for death when its health measure changes to the overcharge value or beyond.
class EnemyOverchargeRequirementState
    : public platform::Cloneable<EnemyOverchargeRequirementState, MonoStateComponent>,
      public EnemyOverchargeRequirementStateAuthored {
  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnHealthChanged(const float& value);

    platform::InterfaceRef<IVariable<float>> _healthDefiner;
    platform::InterfaceRef<IVariable<float>> _overchargeValue;
    platform::InterfaceRef<IVariable<bool>> _shouldDie;
};

}  // namespace varnel
