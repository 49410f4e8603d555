#pragma once

#include <string>
#include <vector>

#include "framework/blackboards/BaseScriptableVariableBlackboard.h"
#include "framework/blackboards/CustomVariableBlackboard.h"
#include "framework/blackboards/saving/StoredVariablesBlackboard.h"
#include "framework/foundation/serialization/VSerialization.h"
#include "platform/core/Ref.h"

namespace varnel {

// What an author sets on an authored asset blackboard besides its variables.
struct ScriptableVariableBlackboardAuthored {
    std::vector<platform::Ref<CustomVariableBlackboard>> _overrideVariableBlackboards;
    bool EditorShowCreationTree = false;
    // The stored form of the key dictionary: JSON text and the engine objects it refers to.
    std::string _serializedJson_dictionary;
    VSerialization::ObjectList _serializedObjects_dictionary;
};

// The asset blackboard whose variables are authored inside the asset: complete once loaded, it
// never builds, and it applies its override blackboards only when asked to directly.
// Its variables are shared by every user of the asset, so the asset is never cloned.
class ScriptableVariableBlackboard : public StoredVariablesBlackboard<BaseScriptableVariableBlackboard>,
                                     public ScriptableVariableBlackboardAuthored {
  public:
    bool IsOverridesApplied() const override { return _isOverridesApplied; }
    // Neither builds nor registers: the asset is complete as loaded.
    void InitializeStandard() override {}
    void ApplyOverrideBlackboards() override;
    void ApplyValueOverrideFromOther(IVariableBlackboard& other) { other.OverrideBlackboard(*this); }
    void InsertVariable(const IVariableKeyProvider<>& key, VariablePtr variable) override {
        _store.Insert(key, std::move(variable));
        OnDictionaryUpdate();
    }

    // The key dictionary into its stored form before the asset is stored, and back after it loaded.
    void OnBeforeSave() override;
    void OnAfterLoad() override;

  private:
    bool _isOverridesApplied = false;
};

}  // namespace varnel
