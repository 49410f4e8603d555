#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/fields/VarField.h"
#include "framework/states/ActorState.h"
#include "framework/states/IActorState.h"
#include "framework/states/IInitializedSubState.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/VizizozStates.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Transform.h"

namespace varnel {

enum class StateType : int32_t { MonoState = 0, AssetState = 1 };
enum class MonoStateFindMethod : int32_t { Serialized = 0, Key = 1, Transform = 2 };
enum class EmptyStateType : int32_t { Stay = 0, FinishSelfImmediately = 1 };

// The placeholder of a state reference, made on the first request. Copies of the record share
// one slot, so a machine that keys its states by identity sees one placeholder whichever copy
// asked first.
class SharedEmptyState {
  public:
    VizizozEmptyState* Get(bool finishSelfOnEnter, const std::string& name) {
        if (!_slot->state) _slot->state = std::make_unique<VizizozEmptyState>(finishSelfOnEnter, name);
        return _slot->state.get();
    }

  private:
    struct Slot {
        std::unique_ptr<VizizozEmptyState> state;
    };
    std::shared_ptr<Slot> _slot = std::make_shared<Slot>();
};

namespace VStateExtensions {

// Initialises a state that needs it and is not yet initialised.
inline void TryInitializeIfInitializedSubState(IActorState* state, IScriptableObjectPool* pool) {
    auto* sub = dynamic_cast<IInitializedSubState*>(state);
    if (sub && !sub->IsInitialized()) sub->Initialize(pool);
}

// The first state component on the object.
IActorState* FirstStateOn(const platform::Transform* transform);

}  // namespace VStateExtensions

// A reference to a state: a component, an asset, an interface object, the first state on an
// object, or an empty placeholder.
struct StateField {
    StateType _stateType = StateType::MonoState;
    bool _isEmptyState = false;
    bool _isImmediate = false;
    std::string _emptyName;
    bool _useTransform = false;
    platform::Ref<platform::Transform> _stateTransform;
    bool _useInterfaceSerialized = false;
    platform::Ref<MonoStateComponent> MonoState;
    platform::Ref<ActorState> SOState;
    // An interface state kept by its holder.
    IActorState* InterfaceState = nullptr;

    IActorState* State() {
        if (_useTransform) {
            IActorState* first = VStateExtensions::FirstStateOn(_stateTransform.Get());
            return first ? first : EmptyState();
        }
        if (!_isEmptyState) {
            if (_stateType == StateType::AssetState) {
                return _useInterfaceSerialized ? InterfaceState : static_cast<IActorState*>(SOState.Get());
            }
            return dynamic_cast<IActorState*>(MonoState.Get());
        }
        return EmptyState();
    }
    VizizozEmptyState* EmptyState() { return _emptyState.Get(_isImmediate, _emptyName); }
    void InitializeIfNeedsInitialize(IScriptableObjectPool* pool) {
        VStateExtensions::TryInitializeIfInitializedSubState(State(), pool);
    }

  private:
    SharedEmptyState _emptyState;
};

// A reference to a state whose component is found once, on the first request.
struct KespState {
    StateType _stateType = StateType::MonoState;
    MonoStateFindMethod _monoStateFindMethod = MonoStateFindMethod::Serialized;
    EmptyStateType _emptyStateType = EmptyStateType::Stay;
    platform::Ref<MonoStateComponent> _monoState;
    platform::Ref<ActorState> _assetState;
    std::string _stateKey;
    platform::Ref<platform::Transform> _transform;
    std::string _emptyStateName;

    IActorState* State() {
        if (!_wasMonoStateRetrievedBefore) {
            SetMonoState();
            _wasMonoStateRetrievedBefore = true;
        }
        if (_stateType == StateType::AssetState && _assetState) return _assetState.Get();
        if (_stateType == StateType::MonoState && _monoState) {
            if (auto* state = dynamic_cast<IActorState*>(_monoState.Get())) return state;
        }
        return EmptyState();
    }
    VizizozEmptyState* EmptyState() {
        return _emptyState.Get(_emptyStateType == EmptyStateType::FinishSelfImmediately, _emptyStateName);
    }
    void SetMonoState();
    void InitializeIfNeedsInitialize(IScriptableObjectPool* pool) {
        VStateExtensions::TryInitializeIfInitializedSubState(State(), pool);
    }

  private:
    bool _wasMonoStateRetrievedBefore = false;
    SharedEmptyState _emptyState;
};

// A component reference that may stand for an empty placeholder named "EMPTY".
struct OptionalMonoStateField {
    bool _isEmptyState = false;
    bool _isImmediate = false;
    platform::Ref<MonoStateComponent> MonoState;

    bool IsEmptyState() const { return _isEmptyState; }
    bool IsImmediate() const { return _isImmediate; }
    IActorState* State() {
        return _isEmptyState ? EmptyState() : dynamic_cast<IActorState*>(MonoState.Get());
    }
    VizizozEmptyState* EmptyState() { return _emptyState.Get(_isImmediate, "EMPTY"); }

  private:
    SharedEmptyState _emptyState;
};

// A state that its owner enters while a bool variable is true.
struct BooleanStateField {
    VarField<boolCVK, bool> BoolVariable{false};
    struct StateField StateField;

    // False while the owner has not resolved the variable.
    bool ShouldBeInState() const {
        auto* variable = BoolVariable.Variable();
        return variable && variable->Value();
    }
};

}  // namespace varnel
