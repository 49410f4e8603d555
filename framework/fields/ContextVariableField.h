#pragma once

#include <span>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/fields/FieldLines.h"
#include "framework/mains/relations/FieldRoutes.h"
#include "framework/mains/relations/IRelationObject.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace varnel {
namespace detail {

// What the effect and asset fields share: fields for owners without a blackboard of their own, handed
// the context of each use, with the global lookup and the lookup along a given relation stack.
template <class TVariableKey, class TValue>
class ContextVariableField {
  public:
    // The lookup in the global blackboard alone; a field that is not global is reported and keeps
    // its variable.
    IVariable<TValue>* GetGlobal(const platform::Object* requestingObject = nullptr) {
        const TVariableKey* key = Key.Get();
        if (!IsGlobal) {
            FieldLines::NotGlobal(key, requestingObject);
            return nullptr;
        }
        if (!key) return nullptr;
        return BindGlobal(*key);
    }
    // In the blackboard of the owner main of the relation reached from `relationObject`, that main
    // being the blackboard owner itself; no flag is consulted. No key gives nullptr.
    IVariable<TValue>* GetFromRelation(IRelationObject* relationObject,
                                       std::span<const platform::Ref<RelationKey>> relationStack) {
        const TVariableKey* key = Key.Get();
        if (!key) return nullptr;
        return Bind(key->Get(FieldRoutes::LinkedOwnerMainBlackboard(relationObject, relationStack, *key)));
    }

    IVariable<TValue>* Variable() const { return _variable.Get(); }
    platform::Color GetValidateColor() const { return Key ? platform::Color::green : platform::Color::red; }

    // Authored.
    platform::Ref<TVariableKey> Key;
    bool IsGlobal = false;
    platform::Ref<varnel::BlackboardKey> BlackboardKey;
    TValue _defaultValue{};

  protected:
    // No test that the global blackboard holds the key: it reports a missing one itself.
    IVariable<TValue>* BindGlobal(const TVariableKey& key) {
        if (!BlackboardKey) FieldRoutes::MissingLink(key, "no global blackboard key");
        return Bind(key.GetGlobal(*BlackboardKey));
    }
    // The lookup in the blackboard of the owner actor of the relation `setup` reaches from the start.
    template <class Setup>
    IVariable<TValue>* BindAlong(IRelationObject* relationObject, const Setup& setup) {
        const TVariableKey* key = Key.Get();
        if (!key) return nullptr;
        if (!relationObject) FieldRoutes::MissingLink(*key, "no relation object to start from");
        return Bind(key->Get(setup.GetBlackboard(*relationObject)));
    }
    IVariable<TValue>* Bind(IVariable<TValue>* variable) {
        _variable.Set(variable);
        return variable;
    }

  private:
    HeldVariable<TValue> _variable;
};

}  // namespace detail
}  // namespace varnel
