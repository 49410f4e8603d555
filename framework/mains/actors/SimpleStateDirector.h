/*
 * Runs one state at a time from a table handed to Start. Start enters the first state, EnterState
 * exits the old state and enters the new one, and Finish exits the current one. Starting twice, or
 * pausing and finishing at the wrong time, is logged and ignored, while an unknown key throws.
 */
#pragma once

#include <map>
#include <memory>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace varnel {

// A state of a simple state director; every hook is empty here.
template <class TOwner>
class SimpleState {
  public:
    virtual ~SimpleState() = default;
    virtual void OnEnter(TOwner agent) { (void)agent; }
    virtual void OnExit(TOwner agent) { (void)agent; }
    virtual void OnPause(TOwner agent) { (void)agent; }
    virtual void OnUnpause(TOwner agent) { (void)agent; }
};

// A minimal keyed state switcher for plain code: one current state, hooks called with the owner.
// Only Pause and Unpause look at the pause flag.
template <class TKey, class TOwner>
class SimpleStateDirector {
  public:
    using State = SimpleState<TOwner>;
    using StateTable = std::map<TKey, std::shared_ptr<State>>;

    void Start(TOwner owner, TKey startingStateId, StateTable states) {
        if (_isRunning) {
            platform::Log::Error("TIRED STARTING STATEDIRECTOR THAT WAS RUNNING!");
            return;
        }
        _current = startingStateId;
        _owner = owner;
        _states = std::move(states);
        // An unknown key throws here, before OnEnter and before the running flag is set, so Start
        // can be called again with another key.
        _currentState = Lookup(startingStateId);
        _currentState->OnEnter(_owner);
        _isRunning = true;
    }
    void Pause() {
        if (!_isRunning) {
            platform::Log::Error("YOU TRIED PAUSING STATE DIRECTOR THAT WAS NOT RUNNING");
        } else if (_isPaused) {
            platform::Log::Error("YOU TRIED PAUSING STATE DIRECTOR THAT WAS ALREADY PAUSED");
        } else {
            // The hook runs before the flag changes, so IsPaused() is still false inside OnPause
            // and still true inside OnUnpause.
            _currentState->OnPause(_owner);
            _isPaused = true;
        }
    }
    void Unpause() {
        if (!_isRunning) {
            platform::Log::Error("YOU TRIED UNPAUSING STATE DIRECTOR THAT WAS NOT RUNNING");
        } else if (!_isPaused) {
            platform::Log::Error("YOU TRIED UNPAUSING STATE DIRECTOR THAT WAS NOT PAUSED");
        } else {
            _currentState->OnUnpause(_owner);
            _isPaused = false;
        }
    }
    void Finish() {
        if (!_isRunning) {
            platform::Log::Error("TIRED STOPPING STATEDIRECTOR THAT WAS NOT RUNNING!");
            return;
        }
        _currentState->OnExit(_owner);
        _isRunning = false;
    }
    // Entering the current key again exits and re-enters it.
    void EnterState(TKey id) {
        // Looked up before the exit, so an unknown key throws while the current state is still
        // entered and unchanged.
        std::shared_ptr<State> next = Lookup(id);
        if (_currentState) _currentState->OnExit(_owner);
        _current = id;
        _currentState = std::move(next);
        _currentState->OnEnter(_owner);
    }
    void EnterStateIfNotEntered(TKey id) {
        // Compares state objects, not keys. If keys 1 and 2 share one object and 1 is current,
        // asking for 2 does nothing and Current() still gives 1.
        if (Lookup(id) == _currentState) return;
        EnterState(id);
    }
    TKey Current() const { return _current; }
    bool IsRunning() const { return _isRunning; }
    bool IsPaused() const { return _isPaused; }

  private:
    // A key missing from the table fails the lookup.
    const std::shared_ptr<State>& Lookup(const TKey& id) const {
        auto found = _states.find(id);
        // A key stored with a null state counts as missing too, so callers can use the result
        // without a null test.
        if (found == _states.end() || !found->second) {
            throw platform::KeyNotFoundError("The state director has no state for the given key");
        }
        return found->second;
    }

    StateTable _states;
    TKey _current{};
    TOwner _owner{};
    std::shared_ptr<State> _currentState;
    bool _isRunning = false;
    bool _isPaused = false;
};

}  // namespace varnel
