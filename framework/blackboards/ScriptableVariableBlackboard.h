#pragma once

#include <vector>

#include "framework/blackboards/BaseScriptableVariableBlackboard.h"
#include "framework/blackboards/CustomVariableBlackboard.h"
#include "platform/core/Ref.h"

namespace varnel {

// What an author sets on an authored asset blackboard besides its variables.
struct ScriptableVariableBlackboardAuthored {
    std::vector<platform::Ref<CustomVariableBlackboard>> _overrideVariableBlackboards;
};

// The asset blackboard whose variables are authored inside the asset: complete once loaded, it
// never builds, and it applies its override blackboards only when asked to directly.
// Its variables are shared by every user of the asset, so the asset is never cloned.
class ScriptableVariableBlackboard : public BaseScriptableVariableBlackboard,
                                     public ScriptableVariableBlackboardAuthored {
  public:
    bool IsDictionaryCreated() const override { return true; }
    bool IsOverridesApplied() const override { return _isOverridesApplied; }
    KeyDictionary& Dictionary() override { return _store.Dictionary(); }
    // Neither builds nor registers: the asset is complete as loaded.
    void InitializeStandard() override {}
    void ApplyOverrideBlackboards() override;
    void ApplyValueOverrideFromOther(IVariableBlackboard& other) { other.OverrideBlackboard(*this); }

    void CreateAdd(const IVariableKeyProvider<>& key) override { _store.CreateAdd(*this, key); }
    void CreateAdd(const std::string& key, platform::Type type,
                   const platform::Boxed& defaultValue = {}) override {
        _store.CreateAdd(*this, key, type, defaultValue);
    }
    void SetValueOrCreateNewAndSet(const std::string& key, platform::Type type,
                                   const platform::Boxed& defaultValue) override {
        _store.SetOrCreateByID(*this, key, type, defaultValue);
    }
    // The stored variable takes the value; this blackboard never adopts the given variable.
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const VariablePtr& variable) override;
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const platform::Boxed& value) override;
    IVariable<>& GetBoxed(const IVariableKeyProvider<>& key) override;
    using BaseScriptableVariableBlackboard::GetBoxed;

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
    void ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, VariablePtr variable) override;
    void InsertVariable(const IVariableKeyProvider<>& key, VariablePtr variable) override;
    void Remove(const IVariableKeyProvider<>& key) override { _store.Remove(key); }
    void ClearAll() { _store.Reset(); }

  protected:
    IVariable<>* GetTyped(const IVariableKeyProvider<>& key, bool canBeAddedAtRuntime,
                          VariableMaker makeVariable) override;
    IVariable<>* GetTypedByID(const std::string& keyId, platform::Type valueType) override;

  private:
    VariableStore _store;
    bool _isOverridesApplied = false;
};

}  // namespace varnel
