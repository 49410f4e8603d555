#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <type_traits>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/fields/FieldLines.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/relations/FieldRoutes.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/objects/Time.h"

namespace varnel {

// The flag-based access field: four booleans and a forced-global flag say where the variable
// lives. VariableField<TVariableKey, TValue> holds a default of the value type; the three-parameter
// form VariableField<TVariableKey, TAbsValue, TDefaultValue> holds a variable of an abstract
// shared type and an authored default of a concrete type derived from it. A value: a copy taken
// before Get holds no variable.
template <class TVariableKey, class TValue, class TDefaultValue = TValue>
requires std::derived_from<TVariableKey, CustomVariableKey<TValue>>
class VariableField {
    static constexpr bool kConcreteDefault = !std::is_same_v<TValue, TDefaultValue>;

  public:
    VariableField() = default;
    explicit VariableField(bool forceGlobal) : IsGlobal(forceGlobal), _forceGlobal(forceGlobal) {}

    // Binds the variable the flags name and returns it; nullptr without storing for UseDefault, no
    // key, or (two-parameter form) a global blackboard that lacks the key or a missing local
    // blackboard, so an earlier variable stays bound.
    IVariable<TValue>* Get(IVariableBlackboard* localBlackboard) {
        if (_forceGlobal) IsGlobal = true;
        if (UseDefault) return nullptr;
        const TVariableKey* key = Key.Get();
        if (!key) return nullptr;
        if (IsGlobal) {
            if (ByActorCVK) {
                Actor& actor = FieldRoutes::GlobalActor(ActorCVK.Get(), BlackboardKey.Get(), *key);
                return Bind(key->Get(FieldRoutes::OwnBlackboard(actor)));
            }
            const varnel::BlackboardKey& blackboardKey = GlobalKey(*key);
            if constexpr (!kConcreteDefault) {
                if (!key->GlobalContains(blackboardKey)) return Variable();
            }
            return Bind(key->GetGlobal(blackboardKey));
        }
        if (!localBlackboard) {
            if constexpr (kConcreteDefault) FieldRoutes::MissingLink(*key, "no local blackboard");
            return nullptr;
        }
        if (ByActorCVK) {
            Actor& actor = FieldRoutes::HeldActor(ActorCVK.Get(), *localBlackboard, *key);
            return Bind(key->Get(FieldRoutes::OwnBlackboard(actor)));
        }
        return Bind(key->Get(*localBlackboard));
    }

    // The lookup in the global blackboard alone; a field neither global nor forced global is
    // reported and keeps its variable.
    IVariable<TValue>* GetGlobal(const platform::Object* requestingObject = nullptr) {
        if (_forceGlobal) {
            IsGlobal = true;
        } else if (!IsGlobal) {
            FieldLines::NotGlobal(Key.Get(), requestingObject);
            return nullptr;
        }
        const TVariableKey* key = Key.Get();
        if (!key) return nullptr;
        return Bind(key->GetGlobal(GlobalKey(*key)));
    }

    // In the blackboard of the owner main of the relation reached from `relationObject`, that main
    // being the blackboard owner itself; no flag is consulted. No key gives nullptr.
    IVariable<TValue>* GetFromRelation(IRelationObject* relationObject,
                                       std::span<const platform::Ref<RelationKey>> relationStack) {
        const TVariableKey* key = Key.Get();
        if (!key) return nullptr;
        return Bind(key->Get(FieldRoutes::LinkedOwnerMainBlackboard(relationObject, relationStack, *key)));
    }

    // Through the key alone, neither reading nor changing the bound variable.
    TValue GetValue(IMainBehaviour& mainBehaviour) const { return RequiredKey().GetValue(mainBehaviour); }
    void SetValue(IMainBehaviour& mainBehaviour, const TValue& value) const {
        RequiredKey().SetValue(mainBehaviour, value);
    }

    // Outside play the type's default; otherwise the bound variable's value, else the default.
    TValue Value() const {
        if (!platform::Time::IsPlaying()) return TValue{};
        if (!UseDefault && Variable()) return Variable()->Value();
        return DefaultValue;
    }
    // A traced write of the bound variable, else of this copy's default; the three-parameter form
    // keeps only a value of its concrete default type there, anything else clears it.
    void SetValue(const TValue& value) {
        if (!platform::Time::IsPlaying()) return;
        if (!UseDefault && Variable()) {
            Variable()->SetValue(value);
        } else if constexpr (kConcreteDefault) {
            DefaultValue = std::dynamic_pointer_cast<typename TDefaultValue::element_type>(value);
        } else {
            DefaultValue = value;
        }
    }

    IVariable<TValue>* Variable() const { return _variable.Get(); }
    bool ShouldGlobal() const { return IsGlobal || _forceGlobal; }
    bool ShouldShowForcedGlobalInfo() const { return ShouldGlobal() && !BlackboardKey; }
    platform::Color GetValidateColor() const {
        if (IntentionalNull) return platform::Color::black;
        return Key ? platform::Color::green : platform::Color::red;
    }

    // Authored.
    platform::Ref<TVariableKey> Key;
    bool IsGlobal = false;
    bool UseDefault = false;
    TDefaultValue DefaultValue{};
    platform::Ref<varnel::BlackboardKey> BlackboardKey;
    bool ByActorCVK = false;
    bool IntentionalNull = false;
    platform::Ref<varnel::ActorCVK> ActorCVK;
    // Hidden in the inspector; set by the constructor.
    bool _forceGlobal = false;

  private:
    const varnel::BlackboardKey& GlobalKey(const TVariableKey& key) const {
        if (!BlackboardKey) FieldRoutes::MissingLink(key, "no global blackboard key");
        return *BlackboardKey;
    }
    const TVariableKey& RequiredKey() const {
        if (!Key) throw platform::NullReferenceError("The variable field names no key");
        return *Key;
    }
    IVariable<TValue>* Bind(IVariable<TValue>* variable) {
        _variable.Set(variable);
        return variable;
    }

    HeldVariable<TValue> _variable;
};

}  // namespace varnel
