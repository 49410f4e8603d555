#pragma once

#include <concepts>
#include <span>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/fields/FieldLines.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/relations/FieldRoutes.h"
#include "framework/mains/relations/IRelationObject.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/objects/Time.h"

namespace varnel {

// What the older access field and its class twin share: one boolean per mode says where the
// variable lives, and Value goes straight to the variable the last lookup stored. A link missing
// on a lookup's way throws before anything is stored.
template <class TVariableKey, class TValue>
requires std::derived_from<TVariableKey, CustomVariableKey<TValue>>
class RelationVariableFieldBase {
  public:
    // In the blackboard of the owner main of the relation reached from `relationObject`, that main
    // being the blackboard owner itself; no flag is consulted. No key gives nullptr.
    IVariable<TValue>* GetFromRelation(IRelationObject* relationObject,
                                       std::span<const platform::Ref<RelationKey>> relationStack) {
        const TVariableKey* key = Key.Get();
        if (!key) return nullptr;
        return Bind(key->Get(FieldRoutes::LinkedOwnerMainBlackboard(relationObject, relationStack, *key)));
    }

    // The lookup in the global blackboard alone; a field that is not global is reported and keeps
    // its variable.
    IVariable<TValue>* GetGlobal(const platform::Object* requestingObject = nullptr) {
        const TVariableKey* key = Key.Get();
        if (!IsGlobal) {
            FieldLines::NotGlobal(key, requestingObject);
            return nullptr;
        }
        if (!key) return nullptr;
        return Bind(key->GetGlobal(GlobalKey(*key)));
    }

    // Outside play the type's default; otherwise the stored variable's value, else the default.
    TValue Value() const {
        if (!platform::Time::IsPlaying()) return TValue{};
        return Variable() ? Variable()->Value() : _defaultValue;
    }
    // A traced write of the stored variable; without one there is nothing to write to.
    void SetValue(const TValue& value) {
        if (!platform::Time::IsPlaying()) return;
        if (!Variable()) {
            throw platform::NullReferenceError("The field of " + (Key ? Key->ID() : std::string("no key")) +
                                               " has no variable to write to");
        }
        Variable()->SetValue(value);
    }

    IVariable<TValue>* Variable() const { return _variable.Get(); }
    bool IsKeyFieldNull() const { return !Key; }
    bool FromRelation() const { return _fromRelation; }
    bool FromRelationOrUseDefault() const { return _fromRelation || UseDefault; }
    bool ShouldGlobal() const { return IsGlobal && !UseDefault; }
    platform::Color GetValidateColor() const {
        if (Key) return platform::Color::green;
        return UseDefault ? platform::Color::white : platform::Color::red;
    }

    // Authored.
    platform::Ref<TVariableKey> Key;
    bool _fromRelation = false;
    bool IsGlobal = false;
    bool UseDefault = false;  // an authoring hint only
    bool ByActorCVK = false;
    bool IntentionalNull = false;  // an authoring hint only
    TValue _defaultValue{};
    platform::Ref<varnel::ActorCVK> ActorCVK;
    platform::Ref<varnel::BlackboardKey> BlackboardKey;
    platform::Ref<RelationStackDefinition> _relationStackDefiner;

  protected:
    IVariable<TValue>* Resolve(IVariableBlackboard* localBlackboard, IRelationObject* overridingRelation,
                               bool useOverridingRelation, bool ignorable) {
        const TVariableKey* key = Key.Get();
        if (!key) return nullptr;
        const RelationStackDefinition* definer = _relationStackDefiner.Get();
        IVariableBlackboard* target = nullptr;
        if (IsGlobal) {
            if (!ByActorCVK) {
                target = &GlobalBlackboardKeeper::Get(GlobalKey(*key));
            } else {
                Actor& actor = FieldRoutes::GlobalActor(ActorCVK.Get(), BlackboardKey.Get(), *key);
                target = _fromRelation ? &FieldRoutes::ActorRelativeBlackboard(actor, definer, *key)
                                       : &FieldRoutes::OwnBlackboard(actor);
            }
        } else if (_fromRelation) {
            if (ByActorCVK) {
                Actor& actor = FieldRoutes::HeldActor(ActorCVK.Get(), Local(localBlackboard, *key), *key);
                target = &FieldRoutes::ActorRelativeBlackboard(actor, definer, *key);
            } else if (!useOverridingRelation) {
                return ResolveFromDefiner(ignorable);
            } else {
                target = &FieldRoutes::OverridingRelativeBlackboard(overridingRelation, definer, *key);
            }
        } else {
            // A plain local lookup runs even with `ignorable`: a missing key stores null.
            return Bind(key->Get(Local(localBlackboard, *key)));
        }
        return LookupUnlessIgnored(*target, *key, ignorable);
    }

    // In the blackboard of the owner actor of the definer's own relation.
    IVariable<TValue>* ResolveFromDefiner(bool ignorable) {
        const TVariableKey* key = Key.Get();
        if (!key) return nullptr;
        return LookupUnlessIgnored(FieldRoutes::DefinerBlackboard(_relationStackDefiner.Get(), *key), *key,
                                   ignorable);
    }

  private:
    IVariable<TValue>* LookupUnlessIgnored(IVariableBlackboard& target, const TVariableKey& key,
                                           bool ignorable) {
        if (ignorable && !target.HasKey(key, true)) return Variable();
        return Bind(key.Get(target));
    }
    static IVariableBlackboard& Local(IVariableBlackboard* localBlackboard, const TVariableKey& key) {
        if (!localBlackboard) FieldRoutes::MissingLink(key, "no local blackboard");
        return *localBlackboard;
    }
    const varnel::BlackboardKey& GlobalKey(const TVariableKey& key) const {
        if (!BlackboardKey) FieldRoutes::MissingLink(key, "no global blackboard key");
        return *BlackboardKey;
    }
    IVariable<TValue>* Bind(IVariable<TValue>* variable) {
        _variable.Set(variable);
        return variable;
    }

    HeldVariable<TValue> _variable;
};

// The older access field, embedded in its holder as a value: a copy taken before a lookup holds
// no variable.
template <class TVariableKey, class TValue>
class RelationVariableField : public RelationVariableFieldBase<TVariableKey, TValue> {
  public:
    // With `ignorable`, a global or relation target that lacks the key keeps the stored variable.
    IVariable<TValue>* Get(IVariableBlackboard* localBlackboard,
                           IRelationObject* overridingRelation = nullptr, bool useOverridingRelation = false,
                           bool ignorable = false) {
        return this->Resolve(localBlackboard, overridingRelation, useOverridingRelation, ignorable);
    }
    // Get with the main's blackboard: its own when it owns one, else its blackboard component. No
    // main means the global lookup.
    IVariable<TValue>* GetByMain(IMainBehaviour* mainBehaviour, IRelationObject* overridingRelation = nullptr,
                                 bool useOverridingRelation = false) {
        if (!mainBehaviour) return this->GetGlobal(nullptr);
        IVariableBlackboard* blackboard = FieldRoutes::OwnOrComponentBlackboard(*mainBehaviour);
        if (!blackboard && this->Key)
            FieldRoutes::MissingLink(*this->Key, "a main that yields no blackboard");
        return Get(blackboard, overridingRelation, useOverridingRelation, false);
    }
    IVariable<TValue>* GetFromRelation(bool ignorable = false) { return this->ResolveFromDefiner(ignorable); }
    using RelationVariableFieldBase<TVariableKey, TValue>::GetFromRelation;

    // Authored; nothing reads it at run time, lookups never create variables.
    bool CanBeAddedAtRuntime = false;
};

// The class twin, held by reference: every holder sees the variable any of them looked up.
template <class TVariableKey, class TValue>
class RelationVariableFieldRef : public RelationVariableFieldBase<TVariableKey, TValue> {
  public:
    RelationVariableFieldRef() = default;
    RelationVariableFieldRef(const RelationVariableFieldRef&) = delete;
    RelationVariableFieldRef& operator=(const RelationVariableFieldRef&) = delete;

    IVariable<TValue>* Get(IVariableBlackboard* localBlackboard,
                           IRelationObject* overridingRelation = nullptr,
                           bool useOverridingRelation = false) {
        return this->Resolve(localBlackboard, overridingRelation, useOverridingRelation, false);
    }
    IVariable<TValue>* GetFromRelation() { return this->ResolveFromDefiner(false); }
    using RelationVariableFieldBase<TVariableKey, TValue>::GetFromRelation;
};

}  // namespace varnel
