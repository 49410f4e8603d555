#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/CustomVariableBlackboard.h"
#include "framework/blackboards/VariableDisplayer.h"
#include "framework/blackboards/saving/StoredVariablesBlackboard.h"
#include "framework/blackboards/saving/VariableStore.h"
#include "framework/foundation/serialization/VSerialization.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SerializationHooks.h"

namespace varnel {

// What an author sets on a scene variable blackboard; its variables travel in the stored form.
struct VariableBlackboardAuthored {
    bool _showDebug = false;
    bool _applyOverridesAtStart = false;
    bool EditorShowCreationTree = false;
    std::vector<platform::Ref<CustomVariableBlackboard>> _overrideVariableBlackboards;
    bool _inspectInScene = false;
    // The stored form of the key dictionary: JSON text and the engine objects it refers to.
    std::string _serializedJson_dictionary;
    VSerialization::ObjectList _serializedObjects_dictionary;
};

// The authored scene blackboard: its variables are stored with the scene and read back when the
// scene data is loaded. It has no finders and no lazy build, and never adopts a variable.
class VariableBlackboard
    : public platform::Cloneable<VariableBlackboard, StoredVariablesBlackboard<BaseVariableBlackboard>>,
      public VariableBlackboardAuthored,
      public platform::ISerializationHooks {
  public:
    static constexpr const char* CREATION_TYPE = "VariablesBlackboard";

    VariableBlackboard() = default;
    // A copy carries the variables as the stored form gives them back: its own variable objects.
    VariableBlackboard(const VariableBlackboard& other);

    bool IsOverridesApplied() const override { return _isOverridesApplied; }
    void CreateInitialDictionary() override {}
    // Override blackboards in list order, then the overriders of the overrider location; once.
    void ApplyOverrideBlackboards() override;
    void ApplyValueOverrideFromOther(IVariableBlackboard& other) { other.OverrideBlackboard(*this); }
    bool InspectInScene() const { return _inspectInScene; }
    void InsertVariable(const IVariableKeyProvider<>& key, VariablePtr variable) override {
        _store.Insert(key, std::move(variable));
    }

    void Start() override;
    void RemapRefs(const platform::RefMap& map) override;
    // The key dictionary into its stored form, and back.
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

    // Authoring-tool hooks; the running game never calls them. Those that change the listed
    // variables ask the tool to list them again.
    void OnAfterValidAdditionEditor(const IVariableKeyProvider<>& key, const VariablePtr& variable);
    void OnBeforeValidRemovalEditor(const IVariableKeyProvider<>& key) { (void)key; }
    void OnAfterValidRemovalEditor(const IVariableKeyProvider<>& key);
    void ConstructDisplayerList() { ReconstructDisplayers(); }
    void RegroupList() { ReconstructDisplayers(); }
    void OnAfterDeserializeHandled() { ReconstructDisplayers(); }
    void AddKeys() {
        if (editorAddKey) editorAddKey();
    }
    void CreateKey() {
        if (editorCreateKeyAction) editorCreateKeyAction();
    }

    // Authoring-tool callbacks and state, not stored.
    std::function<void()> editorAddKey;
    std::function<void()> editorCreateKeyAction;
    std::function<void()> editorOnConstructDisplayerList;
    std::vector<VariableDisplayerGroup> DisplayedVariables;
    bool ScheduledVariableInsertOnly = false;
    bool IsWaitingForCompilation = false;

  protected:
    // An entry without a variable is reported and never written.
    void OnEmptyEntrySet(const IVariableKeyProvider<>& key) override;

  private:
    void ShowApplied(const std::string& source);
    void ReconstructDisplayers() {
        if (editorOnConstructDisplayerList) editorOnConstructDisplayerList();
    }

    bool _isOverridesApplied = false;
};

}  // namespace varnel
