#include "framework/mains/units/StateDirectorUnit.h"

#include <string>

#include "framework/states/MonoStateComponent.h"
#include "platform/core/Errors.h"
#include "platform/core/Lifetime.h"
#include "platform/core/RefMap.h"
#include "platform/core/Scopes.h"

namespace varnel {

namespace {
std::string KeyName(const GenericKey* key) { return key ? key->ID() : std::string("none"); }
}  // namespace

const StateDirectorUnit::Group& StateDirectorUnit::GroupOf(const GenericKey* key) const {
    auto found = _monoStateDictionary.find(key);
    if (found == _monoStateDictionary.end())
        throw platform::KeyNotFoundError("The state director " + Name() + " has no state group " +
                                         KeyName(key));
    return found->second;
}

void StateDirectorUnit::OnInitialize() {
    for (const StateKeySetup& setup : _stateSetup) {
        const GenericKey* key = setup.Key.Get();
        if (!_monoStateDictionary.emplace(key, setup.RunningStates).second)
            throw platform::DuplicateKeyError("The state director " + Name() + " has two state groups " +
                                              KeyName(key));
        for (const auto& state : setup.RunningStates) {
            state->_insertMainManually = true;
            state->InsertMain(this);
        }
    }
    if (MonoStateComponent* state = _initializeState.Get()) {
        state->_insertMainManually = true;
        state->InsertMain(this);
        state->CheckoutEnter(this);
        state->CheckoutExit();
    }
    _stateSetup.clear();
}

void StateDirectorUnit::OnBegin() {
    // A state's hook may destroy the director: its memory stays until the walk is done.
    platform::detail::EngineScope scope;
    {
        platform::FlagScope switching(_switching);
        _currentKey = _initialBeginKey;
        for (const auto& state : GroupOf(_currentKey.Get())) {
            state->CheckoutEnter(this);
            if (IsDestroyed()) return;
            _runningStateSet.insert(state.Get());
        }
    }
    TakeAsked();
}

void StateDirectorUnit::SetStateGroup(GenericKey* key) {
    // Asked from a state the director enters or leaves: taken once the switch under way is done,
    // the last one standing.
    if (_asked.Hold(_switching, key)) return;
    if (!IsRunning()) {
        _initialBeginKey = key;
        BeginIfNot();
        return;
    }
    SwitchTo(key);
}

void StateDirectorUnit::SwitchTo(GenericKey* key) {
    platform::detail::EngineScope scope;
    {
        platform::FlagScope switching(_switching);
        const Group& next = GroupOf(key);
        _nextStateSet.clear();
        for (const auto& state : next) _nextStateSet.insert(state.Get());
        for (const auto& state : GroupOf(_currentKey.Get())) {
            if (_nextStateSet.contains(state.Get())) continue;
            state->CheckoutExit();
            if (IsDestroyed()) return;
            _runningStateSet.erase(state.Get());
        }
        _currentKey = key;
        for (const auto& state : next) {
            if (_runningStateSet.contains(state.Get())) continue;
            state->CheckoutEnter(this);
            if (IsDestroyed()) return;
            _runningStateSet.insert(state.Get());
        }
    }
    TakeAsked();
}

void StateDirectorUnit::TakeAsked() {
    if (const auto key = _asked.Take()) SwitchTo(key->Get());
}

void StateDirectorUnit::RemapRefs(const platform::RefMap& map) {
    Unit::RemapRefs(map);
    map.RemapInPlace(_initializeState);
    for (StateKeySetup& setup : _stateSetup)
        for (auto& state : setup.RunningStates) map.RemapInPlace(state);
}

}  // namespace varnel
