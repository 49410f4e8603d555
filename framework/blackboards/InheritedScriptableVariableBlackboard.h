#pragma once

#include <vector>

#include "framework/blackboards/BaseScriptableVariableBlackboard.h"
#include "framework/blackboards/VariableFinder.h"
#include "framework/blackboards/saving/VariableStore.h"
#include "platform/core/Errors.h"
#include "platform/core/Ref.h"

namespace varnel {

// What an author sets on an assembled asset blackboard.
struct InheritedScriptableVariableBlackboardAuthored {
    std::vector<platform::Ref<SOVariableBlackboardOverrider>> _decorationOverrides;
    std::vector<platform::Ref<SOVariableFinder>> _variableFinders;
};

// The asset blackboard assembled at run time: it starts empty, its decorations preset variables,
// and its finders answer for keys it lacks. It builds itself on first use.
class InheritedScriptableVariableBlackboard : public BaseScriptableVariableBlackboard,
                                              public InheritedScriptableVariableBlackboardAuthored {
  public:
    bool IsInitialized() const { return _isInitialized; }
    bool IsDictionaryCreated() const override { return _isInitialized; }
    bool IsOverridesApplied() const override { return _isOverridesApplied; }
    KeyDictionary& Dictionary() override {
        EnsureDictionary();
        return _store.Dictionary();
    }
    // Finders initialised, then the dictionary from CreateBlackboard; a key without an ID leaves
    // the blackboard unbuilt, so the next use builds again.
    void CreateInitialDictionary() override;
    // The decorations in list order, once.
    void ApplyOverrideBlackboards() override;
    void ApplyValueOverrideFromOther(IVariableBlackboard& other) {
        EnsureDictionary();
        other.OverrideBlackboard(*this);
    }

    void CreateAdd(const IVariableKeyProvider<>& key) override {
        EnsureDictionary();
        _store.CreateAdd(*this, key);
    }
    void CreateAdd(const std::string& key, platform::Type type,
                   const platform::Boxed& defaultValue = {}) override {
        EnsureDictionary();
        _store.CreateAdd(*this, key, type, defaultValue);
    }
    // The index as it stands: creating the variable builds first.
    void SetValueOrCreateNewAndSet(const std::string& key, platform::Type type,
                                   const platform::Boxed& defaultValue) override;
    // Copies the value into the held variable; a missing key adopts `variable` itself.
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const VariablePtr& variable) override;
    // The value goes into the key's variable, or the one indexed under its ID, created when missing.
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const platform::Boxed& value) override;
    // A missing key is logged by its ID and is a key-not-found failure; finders are not asked.
    IVariable<>& GetBoxed(const IVariableKeyProvider<>& key) override;
    using BaseScriptableVariableBlackboard::GetBoxed;

    platform::OrderedMap<std::string, VariablePtr> StringKeyDictionary() override {
        EnsureDictionary();
        return _store.StringKeyDictionary();
    }
    std::vector<VariablePtr> Variables() override {
        EnsureDictionary();
        return _store.Variables();
    }
    std::vector<VariablePseudo> VariablePseudos() override {
        EnsureDictionary();
        return _store.VariablePseudos();
    }
    bool HasKey(const IVariableKeyProvider<>& key, bool withFinders = true) override {
        EnsureDictionary();
        if (_store.Find(key)) return true;
        return withFinders && VariableFinders::CanFind(*this, _variableFinders, key);
    }
    void OverrideBlackboard(IVariableBlackboard& blackboard) override {
        EnsureDictionary();
        _store.OverrideInto(blackboard);
    }
    void ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, VariablePtr variable) override;
    void InsertVariable(const IVariableKeyProvider<>& key, VariablePtr variable) override;

    // Adds a variable made by the key holding `value`; a present key or ID is a duplicate-key
    // failure.
    template <class T>
    void AddAndCreate(const IVariableKeyProvider<T>& key, const T& value) {
        EnsureDictionary();
        _store.AddNew(key, key.CreateVariable(value));
        OnDictionaryUpdate();
    }

  protected:
    InheritedScriptableVariableBlackboard() = default;

    // The initial dictionary: empty.
    virtual KeyDictionary CreateBlackboard() { return {}; }
    virtual void OnAfterApplyDecorationOverrides() {}
    virtual void OnBeforeApplyDecorationOverrides() {}

    IVariable<>* GetTyped(const IVariableKeyProvider<>& key, bool canBeAddedAtRuntime,
                          VariableMaker makeVariable) override;
    IVariable<>* GetTypedByID(const std::string& keyId, platform::Type valueType) override;

  private:
    VariableStore _store;
    bool _isOverridesApplied = false;
    bool _isInitialized = false;
    // A decoration may read this blackboard while it applies.
    bool _isApplyingOverrides = false;
};

// The concrete assembled asset blackboard.
class ScriptableConfigurableBlackboard : public InheritedScriptableVariableBlackboard {};

}  // namespace varnel
