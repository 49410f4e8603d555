#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/blackboards/saving/VariableStore.h"
#include "framework/variables/CustomVariable.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace varnel {

// The blackboards whose variables are authored and stored with them (the scene and the asset
// form): no finders, no build, typed look-ups of framework variables only, and a key-based set
// that writes into the blackboard's own variable instead of adopting the given one.
template <class Base>
class StoredVariablesBlackboard : public Base {
  public:
    using VariablePtr = IVariableBlackboard::VariablePtr;

    bool IsDictionaryCreated() const override { return true; }
    KeyDictionary& Dictionary() override { return _store.Dictionary(); }
    void ClearAll() { _store.Reset(); }

    void CreateAdd(const IVariableKeyProvider<>& key) override { _store.CreateAdd(*this, key); }
    void CreateAdd(const std::string& key, platform::Type type,
                   const platform::Boxed& defaultValue = {}) override {
        _store.CreateAdd(*this, key, type, defaultValue);
    }
    void SetValueOrCreateNewAndSet(const std::string& key, platform::Type type,
                                   const platform::Boxed& defaultValue) override {
        _store.SetOrCreateByID(*this, key, type, defaultValue);
    }
    // The entry's own variable takes the value: the given variable is never adopted.
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const VariablePtr& variable) override {
        if (!variable) throw platform::ArgumentError("No variable was given for the key " + key.VariableID());
        if (VariablePtr* entry = EntryFor(key); *entry) (*entry)->SetBoxedValue(variable->BoxedValue());
    }
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const platform::Boxed& value) override {
        VariablePtr* entry = EntryFor(key);
        if (*entry) {
            (*entry)->SetBoxedValue(value);
        } else {
            OnEmptyEntrySet(key);
        }
    }
    // A missing key or an empty entry is a key-not-found failure.
    IVariable<>& GetBoxed(const IVariableKeyProvider<>& key) override {
        VariablePtr* held = _store.Find(key);
        if (!held || !*held)
            throw platform::KeyNotFoundError("No variable is held under the key " + key.VariableID());
        return **held;
    }
    using Base::GetBoxed;

    platform::OrderedMap<std::string, VariablePtr> StringKeyDictionary() override {
        return _store.StringKeyDictionary();
    }
    std::vector<VariablePtr> Variables() override { return _store.Variables(); }
    std::vector<VariablePseudo> VariablePseudos() override { return _store.VariablePseudos(); }
    // The key object only: no finders, no look-up by ID.
    bool HasKey(const IVariableKeyProvider<>& key, bool withFinders = true) override {
        (void)withFinders;
        return _store.Find(key) != nullptr;
    }
    void OverrideBlackboard(IVariableBlackboard& blackboard) override { _store.OverrideInto(blackboard); }
    // A variable that is not a framework variable leaves an empty entry.
    void ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, VariablePtr variable) override {
        if (!dynamic_cast<CustomVariable<>*>(variable.get())) variable = nullptr;
        _store.Replace(key, std::move(variable));
    }
    void Remove(const IVariableKeyProvider<>& key) override { _store.Remove(key); }

  protected:
    using Base::Base;

    // A key-based set of the value form met an entry without a variable.
    virtual void OnEmptyEntrySet(const IVariableKeyProvider<>& key) { (void)key; }

    IVariable<>* GetTyped(const IVariableKeyProvider<>& key, bool canBeAddedAtRuntime,
                          IVariableBlackboard::VariableMaker makeVariable) override {
        (void)canBeAddedAtRuntime;
        (void)makeVariable;
        if (VariablePtr* held = _store.Find(key)) return dynamic_cast<CustomVariable<>*>(held->get());
        platform::Log::Error("Key = " + key.VariableID() + " not contained in " + this->ToString() +
                                 " this was a required Get() operation.",
                             this);
        return nullptr;
    }
    IVariable<>* GetTypedByID(const std::string& keyId, platform::Type valueType) override {
        const std::optional<DictionaryKey> key = _store.TypedKeyByID(keyId, valueType);
        return key ? GetTyped(key->Get(), false, nullptr) : nullptr;
    }

    VariableStore _store;

  private:
    // The entry to write for the key: its own, else the one indexed under its ID, else a new one.
    VariablePtr* EntryFor(const IVariableKeyProvider<>& key) {
        if (VariablePtr* entry = _store.FindOrIndexed(key)) return entry;
        _store.CreateAdd(*this, key);
        VariablePtr* entry = _store.FindOrIndexed(key);
        if (!entry) throw platform::KeyNotFoundError("No variable is held under the key " + key.VariableID());
        return entry;
    }
};

}  // namespace varnel
