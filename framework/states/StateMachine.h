#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Scopes.h"
namespace varnel {

template <class T>
class StateMachine;

// A named state of a plain state machine with an owner of type T. The machine makes and owns its
// states (CreateState), so a state never outlives the machine it refers to.
template <class T>
class State {
  public:
    State(StateMachine<T>& machine, std::string name) : machine(machine), name(std::move(name)) {}
    virtual ~State() = default;

    StateMachine<T>& Machine() const { return machine; }
    const std::string& Name() const { return name; }
    std::string info;

    virtual void OnInitializeStateMachine() {}
    virtual void OnStartStateMachine() {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

  private:
    StateMachine<T>& machine;
    std::string name;
};

// A move from one state to another when its predicate over the machine holds; no predicate holds.
template <class T>
class Transition {
  public:
    using Condition = std::function<bool(StateMachine<T>&)>;

    Transition(State<T>* fromState, State<T>* toState, Condition condition = {})
        : conditionPredicate(std::move(condition)), fromState(fromState), toState(toState) {}

    State<T>* FromState() const { return fromState; }
    State<T>* ToState() const { return toState; }
    bool Evaluate(StateMachine<T>& machine) const {
        return !conditionPredicate || conditionPredicate(machine);
    }

  private:
    Condition conditionPredicate;
    State<T>* fromState;
    State<T>* toState;
};

// A plain state machine of named states joined by predicate transitions; its owner drives it with
// Update, which makes at most one switch.
template <class T>
class StateMachine {
  public:
    explicit StateMachine(T owner) : owner(std::move(owner)) {}
    virtual ~StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    const T& Owner() const { return owner; }
    State<T>* CurrentState() const { return currentState; }

    // Makes a state of this machine and registers it.
    template <class S, class... Args>
    S& CreateState(std::string name, Args&&... args) {
        auto state = std::make_unique<S>(*this, std::move(name), std::forward<Args>(args)...);
        S& made = *state;
        RegisterState(std::move(state));
        return made;
    }
    virtual void RegisterState(std::unique_ptr<State<T>> state) { stateList.push_back(std::move(state)); }

    void Initialize() {
        for (const auto& state : stateList) state->OnInitializeStateMachine();
        isInitialized = true;
    }
    void Start(State<T>& startingState) {
        currentState = initialState = &startingState;
        for (const auto& state : stateList) state->OnStartStateMachine();
        currentState->OnEnter();
        isStarted = true;
    }
    void AddTransition(Transition<T> transition) {
        transitionDictionary[transition.FromState()].push_back(std::move(transition));
    }
    // Removes the first transition between the same states; an emptied list is dropped.
    void RemoveTransition(const Transition<T>& transition) {
        auto entry = transitionDictionary.find(transition.FromState());
        if (entry == transitionDictionary.end()) return;
        auto& list = entry->second;
        auto found = std::ranges::find_if(list, [&](const Transition<T>& t) {
            return t.FromState() == transition.FromState() && t.ToState() == transition.ToState();
        });
        if (found != list.end()) list.erase(found);
        if (list.empty()) transitionDictionary.erase(entry);
    }
    // Only a registered state of a started, initialised machine is entered. Asked while a state is
    // being left, it waits until that switch is done, the last one asked standing.
    void EnterState(State<T>& state) {
        if (!isStarted || !isInitialized || !IsRegistered(state)) return;
        if (leaving) {
            askedState = &state;
            return;
        }
        SwitchTo(state);
    }
    // Nothing while a state is being left: the switch under way is this update's one switch.
    void Update() {
        if (!isStarted || !isInitialized || !currentState || leaving) return;
        currentState->OnUpdate();
        auto entry = transitionDictionary.find(currentState);
        if (entry == transitionDictionary.end()) return;
        for (const Transition<T>& transition : entry->second) {
            if (transition.Evaluate(*this)) {
                selectedTransition = &transition;
                break;
            }
        }
        if (!selectedTransition) return;
        State<T>* next = selectedTransition->ToState();
        selectedTransition = nullptr;
        SwitchTo(*next);
    }

  private:
    bool IsRegistered(const State<T>& state) const {
        return std::ranges::any_of(stateList, [&](const auto& s) { return s.get() == &state; });
    }
    void SwitchTo(State<T>& state) {
        // Made now, it comes after any state still asked for.
        askedState = nullptr;
        for (State<T>* next = &state; next; next = std::exchange(askedState, nullptr)) {
            if (currentState) {
                platform::FlagScope left(leaving);
                currentState->OnExit();
            }
            currentState = next;
            currentState->OnEnter();
        }
    }

    T owner;
    State<T>* currentState = nullptr;
    State<T>* initialState = nullptr;
    bool isInitialized = false;
    bool isStarted = false;
    const Transition<T>* selectedTransition = nullptr;
    bool leaving = false;
    State<T>* askedState = nullptr;
    std::vector<std::unique_ptr<State<T>>> stateList;
    std::map<const State<T>*, std::vector<Transition<T>>> transitionDictionary;
};

}  // namespace varnel
