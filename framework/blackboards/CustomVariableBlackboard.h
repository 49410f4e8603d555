#pragma once

#include <string>
#include <vector>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/VariableFinder.h"
#include "framework/blackboards/saving/VariableStore.h"
#include "platform/core/Errors.h"
#include "platform/core/Ref.h"

namespace varnel {

// The scene blackboard whose variables are built in code: a subclass supplies the initial
// dictionary, finders answer for keys it lacks, override blackboards and overriders preset its
// values, and variables can be added at run time. It builds itself on first use.
class CustomVariableBlackboard : public BaseVariableBlackboard {
  public:
    bool IsInitialized() const { return _isInitialized; }
    bool IsDictionaryCreated() const override { return _isInitialized; }
    bool IsOverridesApplied() const override { return _isOverridesApplied; }
    KeyDictionary& Dictionary() override;

    // Builds the dictionary from CreateBlackboard and indexes its IDs; a key without an ID leaves
    // the blackboard unbuilt, so the next operation builds again. Run-time additions are lost.
    void CreateInitialDictionary() override;
    // Override blackboards in list order, then the overriders of the overrider location in
    // component order; once.
    void ApplyOverrideBlackboards() override;

    void CreateAdd(const IVariableKeyProvider<>& key) override;
    void CreateAdd(const std::string& key, platform::Type type,
                   const platform::Boxed& defaultValue = {}) override;
    // Uses the ID index as it stands, without building first.
    void SetValueOrCreateNewAndSet(const std::string& key, platform::Type type,
                                   const platform::Boxed& defaultValue) override;
    // Copies the value into the held variable; a missing key adopts `variable` itself, which is
    // then shared.
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const VariablePtr& variable) override;
    // The boxed value goes into the key's variable, or into the variable of the key indexed under
    // the same ID; when neither exists the variable is created through the key first.
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const platform::Boxed& value) override;

    // A missing key is logged (by its ID, with this blackboard as context) and is a key-not-found
    // failure.
    IVariable<>& GetBoxed(const IVariableKeyProvider<>& key) override;
    using BaseVariableBlackboard::GetBoxed;

    platform::OrderedMap<std::string, VariablePtr> StringKeyDictionary() override;
    std::vector<VariablePtr> Variables() override;
    std::vector<VariablePseudo> VariablePseudos() override;
    // Finders are asked only when `withFinders`; overrides are not applied.
    bool HasKey(const IVariableKeyProvider<>& key, bool withFinders = true) override;
    void OverrideBlackboard(IVariableBlackboard& blackboard) override;
    void ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, VariablePtr variable) override;
    // A new key object whose ID is indexed under another key is a duplicate-key failure.
    void InsertVariable(const IVariableKeyProvider<>& key, VariablePtr variable) override;

    // Adds a variable made by the key holding `value`; a present key or ID is a duplicate-key
    // failure.
    template <class T>
    void AddAndCreate(const IVariableKeyProvider<T>& key, const T& value) {
        EnsureDictionary();
        _store.AddNew(key, key.CreateVariable(value));
        OnDictionaryUpdate();
    }
    // As an override blackboard of `blackboard`: builds, applies its own overrides, then pushes its
    // variables into it.
    void PushOverridesInto(IVariableBlackboard& blackboard);
    // The other blackboard pushes its variables into this one.
    void ApplyValueOverrideFromOther(IVariableBlackboard& other);
    // Builds the blackboard when it is not built.
    void EnsureDictionary() {
        if (!_isInitialized) CreateInitialDictionary();
    }

    // Authored fields, consulted in list order.
    std::vector<platform::Ref<VariableFinder>> _variableFinders;
    std::vector<platform::Ref<CustomVariableBlackboard>> _overrideBlackboards;

  protected:
    CustomVariableBlackboard() = default;

    // The initial key -> variable dictionary.
    virtual KeyDictionary CreateBlackboard() = 0;

    IVariable<>* GetTyped(const IVariableKeyProvider<>& key, bool canBeAddedAtRuntime,
                          VariableMaker makeVariable) override;
    IVariable<>* GetTypedByID(const std::string& keyId, platform::Type valueType) override;

  private:
    void OnDictionaryUpdate() {}

    // The key dictionary and its ID index.
    VariableStore _store;
    bool _isOverridesApplied = false;
    bool _isInitialized = false;
    // Override blackboards must not form a cycle; one that does is cut where it closes.
    bool _isApplyingOverrides = false;
};

// A failure of a boxed write into a blackboard's variable, named by the variable's key ID.
class BoxedValueSetException : public platform::UsageError {
  public:
    explicit BoxedValueSetException(const std::string& keyId)
        : platform::UsageError("Boxed Value Is has Problem" + keyId), KeyID(keyId) {}

    std::string KeyID;
};

}  // namespace varnel
