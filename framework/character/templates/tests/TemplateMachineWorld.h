#pragma once

#include <string>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/character/tests/CharacterWorld.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/states/ActorStateMachine.h"
#include "framework/states/StateComponents.h"
#include "framework/states/StateReferences.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/DataAsset.h"

namespace varnel::testing {

// A key asset of kind K with the given ID.
template <class K>
K* MakeKey(const std::string& id) {
    return platform::DataAsset::Create<K>(id, [&](K& key) { key._id = id; });
}

// Names the states a machine passes through, one per switch.
class MachineTrace {
  public:
    void Follow(ActorStateMachine& machine) {
        machine.onStateTransition().Add(
            &owner, 1, [this](IActorState*, IActorState* to, IActorStateTransition*) {
                passed += (passed.empty() ? "" : ",") + (to ? to->Name() : std::string("none"));
            });
    }
    std::string passed;
    platform::LifetimeToken owner;
};

// The character world with bool variables in the main's blackboard and named empty states.
class TemplateMachineWorld : public CharacterWorld {
  protected:
    TemplateMachineWorld() { pool = State<GeneralScriptableObjectPool>("Pools"); }

    boolCVK* Flag(const std::string& id, bool value = false) {
        auto* key = platform::DataAsset::Create<boolCVK>(id, [&](boolCVK& k) { k._id = id; });
        main->VariableBlackboard().InsertVariable(*key, key->CreateVariable(value));
        return key;
    }
    void SetFlag(boolCVK* key, bool value) { key->Get(main->VariableBlackboard())->SetValue(value); }
    bool FlagValue(boolCVK* key) { return key->Get(main->VariableBlackboard())->Value(); }
    // An empty state named `name`, referenced by `field`.
    EmptyState* Place(StateField& field, const std::string& name) {
        auto* state = State<EmptyState>(name);
        field.MonoState = state;
        return state;
    }

    GeneralScriptableObjectPool* pool = nullptr;
};

}  // namespace varnel::testing
