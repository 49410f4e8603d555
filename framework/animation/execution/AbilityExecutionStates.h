#pragma once

#include <memory>

#include "framework/events/ActorEvent.h"
#include "framework/events/EventKeys.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/FoundationKeys.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class Actor;

struct AbilityExecutionStateAuthored {
    platform::Ref<boolCVK> _isExecutingAbilityCVK;
    platform::Ref<IGameObjectPoolKeeperCVK> _poolCVK;
    platform::Ref<intCVK> _currentAbilityIndexCVK;
    platform::Ref<boolCVK> _canReceiveNextAbilityInputCVK;
    platform::Ref<IListGameObjectCVK> _abilityPrefabsCVK;
    platform::Ref<boolCVK> _doNextAbilityTriggerCVK;
    platform::Ref<boolCVK> _isAbilityFinishedCVK;
    platform::Ref<ActorCVK> _executingActorCVK;
    platform::Ref<ActorEventCVK> _onCanQueueNextAbilityCVK;
    platform::Ref<ActorEventCVK> _onCanTransitionNextAbilityCVK;
};

// The combo runner: plays the ability templates of its character one after another. A running
// ability opens a queue window (input may ask for the next one) and a transition window (a queued
// request cuts it short and starts the next template, after the last the first).
class AbilityExecutionState final : public platform::Cloneable<AbilityExecutionState, MonoStateComponent>,
                                    public AbilityExecutionStateAuthored {
  public:
    using ObjectEvent = platform::Event<platform::SceneObject*>;

    AbilityExecutionState() = default;
    AbilityExecutionState(const AbilityExecutionState& o) : Cloneable(o), AbilityExecutionStateAuthored(o) {}

    // An empty combo or an index outside it is one error and starts nothing.
    void ExecuteCurrentAbility();
    void PrematureFinishCurrentAbility();
    void StopTrackingCurrentAbility();

    ObjectEvent& onStartNewAbility() { return _onStartNewAbility; }
    // Only when the runner cuts an ability short.
    ObjectEvent& onFinishAbility() { return _onFinishAbility; }
    platform::Event<>& onCanTransitionNextMoveRaised() { return _onCanTransitionNextMoveRaised; }
    varnel::Actor* CurrentAbilityInstanceActor() const { return _currentAbilityInstanceActor.Get(); }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnCanQueueNextAbility(varnel::Actor*);
    void OnCanTransitionNextAbility(varnel::Actor*);
    // A request with no ability tracked (it finished by itself) is ignored.
    void OnDoNextAbilityTriggerChange(const bool& value);
    void OnCurrentAbilityIsFinishedChanged(const bool& value);
    void Advance();

    IVariable<bool>* _isExecutingAbility = nullptr;
    IVariable<platform::InterfaceRef<IGameObjectPoolKeeper>>* _pool = nullptr;
    IVariable<int>* _currentAbilityIndex = nullptr;
    IVariable<bool>* _canReceiveNextAbilityInput = nullptr;
    IVariable<IListGameObjectCVK::TList>* _abilityPrefabs = nullptr;
    IVariable<bool>* _doNextAbilityTrigger = nullptr;
    platform::Ref<platform::SceneObject> _currentAbilityPrefab;
    platform::Ref<varnel::Actor> _currentAbilityInstanceActor;
    IVariable<bool>* _currentAbilityIsFinished = nullptr;
    std::shared_ptr<ActorEvent> _onCanQueueNextAbility;
    std::shared_ptr<ActorEvent> _onCanTransitionNextAbility;
    bool _registeredNextAbilityTrigger = false;
    ObjectEvent _onStartNewAbility;
    ObjectEvent _onFinishAbility;
    platform::Event<> _onCanTransitionNextMoveRaised;
};

struct AbilityExecutionStarterStateAuthored {
    platform::Ref<boolCVK> _nextAttackTriggerCVK;
    platform::Ref<boolCVK> _ableToAttackCVK;
    platform::Ref<IListGameObjectCVK> _movesCVK;
    platform::Ref<intCVK> _currentMoveIndexCVK;
    Timer _extraComboAdvanceTimer{1.0f};
};

// Lets an attack begin on the trigger; a trigger soon after entry continues the combo at the next
// move instead of repeating the current one.
class AbilityExecutionStarterState final
    : public platform::Cloneable<AbilityExecutionStarterState, MonoStateComponent>,
      public AbilityExecutionStarterStateAuthored {
  public:
    AbilityExecutionStarterState() = default;
    AbilityExecutionStarterState(const AbilityExecutionStarterState& o)
        : Cloneable(o), AbilityExecutionStarterStateAuthored(o) {}

    void OnUpdate() { _extraComboAdvanceTimer.Tick(1.0f); }
    void OnTriggerChanged(const bool& value);

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    IVariable<bool>* _nextAttackTrigger = nullptr;
    IVariable<bool>* _ableToAttack = nullptr;
    IVariable<IListGameObjectCVK::TList>* _moves = nullptr;
    IVariable<int>* _currentMoveIndex = nullptr;
};

}  // namespace varnel
