#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Scopes.h"
#include "platform/core/Type.h"

namespace varnel {

// A state of a light state machine, known by its ID, that answers the ID to go to.
template <class T, class TOwner = void>
class LightState;

template <class T>
class LightState<T, void> {
  public:
    explicit LightState(T uniqueID) : uniqueID(std::move(uniqueID)) {}
    virtual ~LightState() = default;

    const T& UniqueID() const { return uniqueID; }

    virtual void OnMachineStart() {}
    virtual void OnMachineStop() {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    // The ID of the state to switch to, or the machine's stay ID to remain.
    virtual T EvaluateTransition() = 0;

  protected:
    T uniqueID;
};

template <class T, class TOwner>
class LightState : public LightState<T, void> {
  public:
    LightState(T uniqueID, TOwner owner)
        : LightState<T, void>(std::move(uniqueID)), owner(std::move(owner)) {}
    const TOwner& Owner() const { return owner; }

  protected:
    TOwner owner;
};

// A switch asked in every state; its answer other than the stay ID wins over the state's.
template <class T, class TOwner = void>
class LightAnyStateSwitch;

template <class T>
class LightAnyStateSwitch<T, void> {
  public:
    virtual ~LightAnyStateSwitch() = default;
    virtual void OnMachineStart() {}
    virtual void OnMachineStop() {}
    virtual T EvaluateTransition() = 0;
};

template <class T, class TOwner>
class LightAnyStateSwitch : public LightAnyStateSwitch<T, void> {
  public:
    explicit LightAnyStateSwitch(TOwner owner) : owner(std::move(owner)) {}
    const TOwner& Owner() const { return owner; }

  protected:
    TOwner owner;
};

namespace detail {
template <class T>
std::string LightIdText(const T& id) {
    if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(id));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(id);
    } else {
        return std::string(id);
    }
}
}  // namespace detail

// A small state machine for plain code whose states are known by IDs; its owner drives it with
// Update, which makes at most one switch.
template <class T>
class LightStateMachine {
  public:
    using StatePtr = std::shared_ptr<LightState<T>>;
    using SwitchPtr = std::shared_ptr<LightAnyStateSwitch<T>>;
    using ChangedEvent = platform::Event<const T&, const T&>;

    LightStateMachine(T stayID, StatePtr startingState, std::vector<SwitchPtr> anyStateSwitches,
                      std::vector<StatePtr> states)
        : stayID(std::move(stayID)), startingState(std::move(startingState)) {
        for (StatePtr& state : states) {
            if (state) lightStates.emplace(state->UniqueID(), std::move(state));
        }
        if (this->startingState) lightStates.emplace(this->startingState->UniqueID(), this->startingState);
        for (SwitchPtr& any : anyStateSwitches) {
            if (any) anySwitches.push_back(std::move(any));
        }
    }

    void Start() {
        if (isRunning) Stop();
        for (auto& [id, state] : lightStates) state->OnMachineStart();
        for (SwitchPtr& any : anySwitches) any->OnMachineStart();
        currentState = startingState;
        if (currentState) currentState->OnEnter();
        isRunning = true;
    }
    // The current state is not exited.
    void Stop() {
        if (!isRunning) return;
        for (auto& [id, state] : lightStates) state->OnMachineStop();
        for (SwitchPtr& any : anySwitches) any->OnMachineStop();
        isRunning = false;
    }
    // Nothing when asked while a state is being left: the switch under way is this update's one.
    void Update() {
        if (leaving) return;
        if (!isRunning) Start();
        if (!currentState) {
            currentState = startingState;
            if (!currentState) return;
            currentState->OnEnter();
        }
        currentState->OnUpdate();
        T candidate = currentState->EvaluateTransition();
        for (SwitchPtr& any : anySwitches) {
            T answer = any->EvaluateTransition();
            if (answer != stayID) {
                candidate = std::move(answer);
                break;
            }
        }
        if (candidate == stayID) return;
        auto found = lightStates.find(candidate);
        if (found == lightStates.end()) {
            const LightState<T>& current = *currentState;
            platform::Log::Message("Unrecognized id = " + detail::LightIdText(candidate) + " by " +
                                   platform::ShortTypeName(typeid(current)));
            return;
        }
        T previous = currentState->UniqueID();
        {
            platform::FlagScope left(leaving);
            currentState->OnExit();
        }
        currentState = found->second;
        currentState->OnEnter();
        if (_onStateChanged.Count() > 0) _onStateChanged.Raise(previous, currentState->UniqueID());
    }

    T CurrentStateID() const { return currentState ? currentState->UniqueID() : stayID; }
    bool IsRunning() const { return isRunning; }
    ChangedEvent& onStateChanged() { return _onStateChanged; }

  private:
    std::map<T, StatePtr> lightStates;
    std::vector<SwitchPtr> anySwitches;
    T stayID;
    StatePtr startingState;
    StatePtr currentState;
    bool isRunning = false;
    bool leaving = false;
    ChangedEvent _onStateChanged;
};

}  // namespace varnel
