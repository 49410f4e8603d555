#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/fields/VarField.h"
#include "framework/states/ActorState.h"
#include "framework/states/IActorState.h"
#include "framework/states/IInitializedSubState.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/library/VizizozStates.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Object.h"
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
// The last state component on the object whose state key is `key`; none without a match.
MonoStateComponent* LastStateWithKey(const platform::Transform* transform, const std::string& key);

}  // namespace VStateExtensions

// An interface-typed state: an engine object that implements the interface, held by handle, or a
// plain state. A plain state read back from text is owned here and shared by copies of the record,
// so a machine that keys its states by identity sees one state.
class InterfaceStateSlot {
  public:
    IActorState* Get() const { return _owned ? _owned.get() : _held.Get(); }
    // A plain state given this way is kept alive by its holder.
    void Set(IActorState* state) {
        _owned.reset();
        _held = state;
    }
    void Set(std::shared_ptr<IActorState> state) {
        _held = nullptr;
        _owned = std::move(state);
    }

    // As text and the engine objects it refers to; a plain state must be registered with the
    // serialiser as an IActorState.
    void Serialize(std::vector<platform::Ref<platform::Object>>& objects, std::string& json) const;
    // An empty text leaves the slot as it is.
    void Deserialize(const std::vector<platform::Ref<platform::Object>>& objects, const std::string& json);

  private:
    platform::InterfaceRef<IActorState> _held;
    std::shared_ptr<IActorState> _owned;
};

// A reference to a state: a component (given, or found by its state key), an asset, an interface
// object, the first state on an object, or an empty placeholder.
struct StateField {
    StateType _stateType = StateType::MonoState;
    bool _isEmptyState = false;
    bool _isImmediate = false;
    std::string _emptyName;
    bool _useTransform = false;
    platform::Ref<platform::Transform> _stateTransform;
    // Find the component by its state key: by Retrieve, or at every request with _getAtRuntime.
    bool _retrieveByStateKey = false;
    bool _getAtRuntime = false;
    std::string _retrievalKey;
    platform::Ref<platform::Transform> _retrieveTransform;
    bool _useInterfaceSerialized = false;
    platform::Ref<MonoStateComponent> MonoState;
    platform::Ref<ActorState> SOState;
    InterfaceStateSlot InterfaceState;
    static constexpr const char* _interfaceInfo =
        "Make sure script owning this field serializes with ISerializationCallbackReciever,or use buttons "
        "available.";
    // The saved form of InterfaceState.
    std::vector<platform::Ref<platform::Object>> _interfaceState_SerializedObjects;
    std::string _interfaceState_SerializedJSON;

    IActorState* State() {
        if (_useTransform) {
            IActorState* first = VStateExtensions::FirstStateOn(_stateTransform.Get());
            return first ? first : EmptyState();
        }
        if (!_isEmptyState) {
            if (_stateType == StateType::AssetState) {
                return _useInterfaceSerialized ? InterfaceState.Get()
                                               : static_cast<IActorState*>(SOState.Get());
            }
            if (_retrieveByStateKey && _getAtRuntime) Retrieve();
            return dynamic_cast<IActorState*>(MonoState.Get());
        }
        return EmptyState();
    }
    VizizozEmptyState* EmptyState() { return _emptyState.Get(_isImmediate, _emptyName); }
    void InitializeIfNeedsInitialize(IScriptableObjectPool* pool) {
        VStateExtensions::TryInitializeIfInitializedSubState(State(), pool);
    }
    // The last state component on _retrieveTransform's object with the key becomes MonoState; no
    // match leaves it.
    void Retrieve() {
        if (MonoStateComponent* found =
                VStateExtensions::LastStateWithKey(_retrieveTransform.Get(), _retrievalKey))
            MonoState = found;
    }
    // The owner calls these before it is saved and after it is loaded.
    void SerializeInterfaceState() {
        InterfaceState.Serialize(_interfaceState_SerializedObjects, _interfaceState_SerializedJSON);
    }
    void DeserializeInterfaceState() {
        InterfaceState.Deserialize(_interfaceState_SerializedObjects, _interfaceState_SerializedJSON);
    }

    // What an inspector shows of the record: the settings State() reads for it, in its order (the
    // object first, then a deliberately empty reference, then the component or asset).
    // The placeholder's settings: an empty reference, or an object that may carry no state.
    bool MayEmptyState() const { return _useTransform || _isEmptyState; }
    bool UseMono() const { return ReadsTarget() && _stateType == StateType::MonoState; }
    bool UseSO() const {
        return ReadsTarget() && _stateType == StateType::AssetState && !_useInterfaceSerialized;
    }
    bool UseInterfaceState() const {
        return ReadsTarget() && _stateType == StateType::AssetState && _useInterfaceSerialized;
    }
    bool UseTransform() const { return _useTransform; }
    // The choice between component and asset means nothing while the object or the placeholder
    // answers.
    bool HideUseMono() const { return !ReadsTarget(); }
    // A deliberately empty reference hides the object option unless it is on (it would still win).
    bool HideUseTransform() const { return _isEmptyState && !_useTransform; }
    bool HideUseInterfaceSerialize() const { return !ReadsTarget() || _stateType != StateType::AssetState; }
    // The search settings of a component found by its key.
    bool RetrieveByStateKey() const { return UseMono() && _retrieveByStateKey; }
    // The search runs on request (Retrieve) rather than at every request.
    bool RetrieveByStateKeyAndNotGetAtRuntime() const { return RetrieveByStateKey() && !_getAtRuntime; }

  private:
    // State() answers the component or asset rather than the object's state or the placeholder.
    bool ReadsTarget() const { return !_useTransform && !_isEmptyState; }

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
    // Finds the component once, by the find method.
    void SetMonoState();
    void InitializeIfNeedsInitialize(IScriptableObjectPool* pool) {
        VStateExtensions::TryInitializeIfInitializedSubState(State(), pool);
    }

    // What an inspector shows of the record.
    bool ShouldShowEmptyState() const {
        return (_stateType == StateType::AssetState && !_assetState) ||
               (_stateType == StateType::MonoState && !_monoState);
    }
    bool ShouldShowTransformField() const {
        return _stateType == StateType::MonoState && (_monoStateFindMethod == MonoStateFindMethod::Key ||
                                                      _monoStateFindMethod == MonoStateFindMethod::Transform);
    }
    bool ShouldShowFindMethodField() const { return _stateType == StateType::MonoState; }
    bool ShouldShowStateKeyField() const {
        return _stateType == StateType::MonoState && _monoStateFindMethod == MonoStateFindMethod::Key;
    }
    bool ShouldShowMonoStateField() const {
        return _stateType == StateType::MonoState && _monoStateFindMethod == MonoStateFindMethod::Serialized;
    }
    bool ShouldShowAssetStateField() const { return _stateType == StateType::AssetState; }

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
    // Resolved by the owner against its blackboard.
    VarField<boolCVK, bool> BoolVariable;
    struct StateField StateField;

    // False while the owner has not resolved the variable.
    bool ShouldBeInState() const {
        auto* variable = BoolVariable.Variable();
        return variable && variable->Value();
    }
};

}  // namespace varnel
