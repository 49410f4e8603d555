#pragma once

#include <concepts>
#include <span>
#include <vector>

#include "framework/fields/VarFieldBase.h"
#include "platform/objects/Time.h"

namespace varnel {

// Names one blackboard variable by its key and says where to find it; the holder resolves it with
// Get when it becomes active and then reads and writes Value, which touches only the variable
// found (or, where the options allow, the field's own default). A value: a copy taken before Get
// holds no variable.
template <class TVariableKey, class TValue>
requires std::derived_from<TVariableKey, CustomVariableKey<TValue>>
class VarField : public VarFieldBase {
  public:
    using ValueCallback = typename IVariable<TValue>::ValueChangedEvent::DelegateType;
    using OldValueCallback = typename IVariable<TValue>::OldValueChangedEvent::DelegateType;

    VarField() = default;
    // A field that uses only its own value.
    explicit VarField(const TValue& defaultValue, bool contributionIntended = false)
        : VarFieldBase(VariableFieldOptions::Direct), _defaultValue(defaultValue) {
        ContributionIntended = contributionIntended;
    }
    explicit VarField(VariableFieldOptions options, const TValue& defaultValue = TValue{})
        : VarFieldBase(options), _defaultValue(defaultValue) {}

    // Finds the variable the options name, stores it in this field and returns it; nullptr for a
    // field without a key, a Direct field, or a local field given no blackboard.
    IVariable<TValue>* Get(IVariableBlackboard* localBlackboard,
                           IRelationObject* overridingRelation = nullptr, bool useOverridingRelation = false,
                           bool ignorable = false) {
        _variableNullChecked = false;
        const TVariableKey* key = Key.Get();
        if (!key || UseDefault()) return nullptr;
        if (!IsGlobal() && !localBlackboard) return nullptr;
        Resolve(*key, localBlackboard, overridingRelation, useOverridingRelation, ignorable, Lookup(*key),
                [&]() -> std::shared_ptr<IVariable<>> { return key->CreateVariable(); });
        return _variable;
    }

    // In the blackboard of the owner actor of the definer's own relation; with `ignorable`, a key
    // that blackboard lacks keeps the stored variable. No key gives nullptr.
    IVariable<TValue>* GetFromRelation(bool ignorable = false) {
        const TVariableKey* key = Key.Get();
        if (!key) return nullptr;
        ResolveFromDefiner(*key, ignorable, Lookup(*key));
        return _variable;
    }
    // In the blackboard of the owner main of the relation reached from `relationObject`; no option
    // is consulted. No key gives nullptr.
    IVariable<TValue>* GetFromRelation(IRelationObject* relationObject,
                                       std::span<const platform::Ref<RelationKey>> relationStack) {
        const TVariableKey* key = Key.Get();
        if (!key) return nullptr;
        Lookup (*key)(FieldRoutes::LinkedOwnerMainBlackboard(relationObject, relationStack, *key));
        return _variable;
    }

    // The typed lookup in the registered global blackboard, for a field that is only ever global;
    // an unregistered blackboard key is a key-not-found failure.
    IVariable<TValue>* GetGlobal(const platform::Object* requestingObject = nullptr) {
        const TVariableKey* key = Key.Get();
        if (!IsGlobal()) {
            FieldLines::NotGlobal(key, requestingObject);
            return nullptr;
        }
        if (!key) return nullptr;
        if (!BlackboardKey) throw platform::NullReferenceError("The field names no global blackboard");
        Store(key->GetGlobal(*BlackboardKey));
        return _variable;
    }

    // Outside play the type's default; otherwise the stored variable's value, or the field's
    // default where the options allow one.
    TValue Value() {
        if (!platform::Time::IsPlaying()) return TValue{};
        if (RecordSaysStored()) return _variable->Value();
        if (CanBeNull() || UseDefault()) return _defaultValue;
        if (!IntentionalNull() && Key) FieldLines::VariableNull(Key->ID());
        return TValue{};
    }
    // A traced write of the stored variable, or a write of the field's default where allowed.
    void SetValue(const TValue& value) {
        if (!platform::Time::IsPlaying()) return;
        if (RecordSaysStored()) {
            _variable->SetValue(value);
        } else if (CanBeNull() || UseDefault()) {
            _defaultValue = value;
        } else if (Key) {
            FieldLines::VariableNull(Key->ID());
        }
    }
    // The stored variable's value for display, or nothing.
    platform::Boxed EditorValue() {
        if (!platform::Time::IsPlaying()) return {};
        return RecordSaysStored() ? platform::Boxed(_variable->Value()) : platform::Boxed();
    }

    // Subscriptions belong to the variable stored now; without one nothing happens.
    void AddOnVariableValueChanged(const ValueCallback& callback) {
        if (_variable) _variable->onVariableValueChanged().Add(callback);
    }
    void RemoveOnVariableValueChanged(const ValueCallback& callback) {
        if (_variable) _variable->onVariableValueChanged().Remove(callback);
    }
    void AddOnValueChanged(const OldValueCallback& callback) {
        if (_variable) _variable->onValueChangedOldValue().Add(callback);
    }
    void RemoveOnValueChanged(const OldValueCallback& callback) {
        if (_variable) _variable->onValueChangedOldValue().Remove(callback);
    }

    IVariable<TValue>* Variable() const { return _variable; }
    const TValue& DefaultValue() const { return _defaultValue; }
    bool IsKeyFieldNull() const { return !Key; }
    platform::Color GetValidateColor() const { return ValidateColor(static_cast<bool>(Key), UseDefault()); }

    // Authored.
    platform::Ref<TVariableKey> Key;
    TValue _defaultValue{};

  private:
    static const IVariableKeyProvider<TValue>& TypedKey(const TVariableKey& key) { return key; }
    auto Lookup(const TVariableKey& key) {
        return [this, &key](IVariableBlackboard& blackboard) {
            Store(blackboard.Get<TValue>(TypedKey(key), false));
        };
    }
    void Store(IVariable<TValue>* variable) {
        _variable = variable;
        StoreShared(variable);
    }

    IVariable<TValue>* _variable = nullptr;
};

// An authored list of fields resolved in one call, each in place.
template <class TVariableKey, class TValue>
class VarFieldList {
  public:
    void Get(IVariableBlackboard* localBlackboard) {
        for (size_t i = 0; i < List.size(); ++i) List[i].Get(localBlackboard);
    }

    std::vector<VarField<TVariableKey, TValue>> List;
};

}  // namespace varnel
