#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/character/templates/StateMachineTemplate.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/states/StateReferences.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// An event asset and the state it leads to.
struct SignalStateField {
    platform::Ref<EventSignalContainer> EventSignal;
    struct StateField StateField;
};

struct EventSignalFSMAuthored {
    StateField emptyState;
    std::vector<SignalStateField> signalStateFields;
};

// Enters a state at the first evaluation after its event was raised; the empty state is the
// initial one.
class EventSignalFSM : public platform::Cloneable<EventSignalFSM, StateMachineTemplate>,
                       public EventSignalFSMAuthored {
  public:
    EventSignalFSM() = default;
    EventSignalFSM(const EventSignalFSM& o) : Cloneable(o), EventSignalFSMAuthored(o) {}

    void Initialize(IScriptableObjectPool* pool) override;
    void ValidateOrGetStates() override;
    void RemapRefs(const platform::RefMap& map) override;

    // Marks the state of the event as wanted.
    void SetStateCalculationTrue(EventSignalContainer* signal);
    // A wanted state: the mark is cleared and the answer is true.
    bool ShouldBeInState(IActorState* state);

  protected:
    void OnInitializeWithData(ActorStateMachineData& data) override;
    // The handlers would otherwise reach a component that is gone.
    void OnDestroy() override;

  private:
    std::unordered_map<IActorState*, bool> stateFieldCalculations;
    std::unordered_map<EventSignalContainer*, IActorState*> signalStateFieldDictionary;
    // What was registered, so that it is what is unregistered.
    std::vector<platform::Ref<EventSignalContainer>> _registeredSignals;
};

struct MultipleBooleanFSMAuthored {
    StateField emptyState;
    std::vector<BooleanStateField> boolStateFields;
};

// Enters the first state whose bool variable is true, and stays in the last one entered.
class MultipleBooleanFSM : public platform::Cloneable<MultipleBooleanFSM, StateMachineTemplate>,
                           public MultipleBooleanFSMAuthored {
  public:
    MultipleBooleanFSM() = default;
    MultipleBooleanFSM(const MultipleBooleanFSM& o) : Cloneable(o), MultipleBooleanFSMAuthored(o) {}

    void Initialize(IScriptableObjectPool* pool) override;
    void ValidateOrGetStates() override;
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnInitializeWithData(ActorStateMachineData& data) override;
    void OnGetVariablesFromAny() override;
};

// The branch's three states.
struct GameModeRunningBranchStateInfo {
    platform::InterfaceRef<IActorState> InitialState;
    platform::InterfaceRef<IActorState> RunningState;
    platform::InterfaceRef<IActorState> EndingState;
};

struct GameModeRunningBranchStateMachineAuthored {
    platform::Ref<boolCVK> _isGameModeRunningCVK;
    platform::Ref<boolCVK> _isGameModeEndingCVK;
    GameModeRunningBranchStateInfo _stateInfo;
    // The stored form of _stateInfo.
    std::string _serializedJson_stateInfo;
    std::vector<platform::Ref<platform::Object>> _serializedObject_stateInfo;
};

// Follows the game mode's running and ending flags between an initial, a running and an ending
// state; its initial state and bindings are those authored on its machine.
class GameModeRunningBranchStateMachine
    : public platform::Cloneable<GameModeRunningBranchStateMachine, StateMachineTemplate>,
      public GameModeRunningBranchStateMachineAuthored {
  public:
    GameModeRunningBranchStateMachine() = default;
    GameModeRunningBranchStateMachine(const GameModeRunningBranchStateMachine& o)
        : Cloneable(o), GameModeRunningBranchStateMachineAuthored(o) {}

    void Initialize(IScriptableObjectPool* pool) override;
    void RemapRefs(const platform::RefMap& map) override;

    // The engine's storage hooks.
    virtual void OnBeforeSerialize();
    virtual void OnAfterDeserialize();

    virtual bool InitialToRunning() { return Flag(_isGameModeRunning); }
    virtual bool InitialToEnding() { return Flag(_isGameModeEnding); }
    virtual bool RunningToEnding() { return Flag(_isGameModeEnding); }
    virtual bool EndingToRunning() { return Flag(_isGameModeRunning); }

  protected:
    void OnVariableBlackboardReceivedAtEnter() override;

  private:
    static bool Flag(const IVariable<bool>* flag) { return flag && flag->Value(); }

    IVariable<bool>* _isGameModeRunning = nullptr;
    IVariable<bool>* _isGameModeEnding = nullptr;
};

}  // namespace varnel
