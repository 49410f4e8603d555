#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ICustomVariableBlackboard.h"
#include "framework/blackboards/saving/VariableStore.h"
#include "framework/variables/BlackboardKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// What an author sets on an asset blackboard.
struct BaseScriptableVariableBlackboardAuthored {
    bool _initializedResource = false;
    bool _isGlobal = false;
    platform::Ref<BlackboardKey> _globalKey;
    bool _isCreatedInitialDictionary = false;
};

// A blackboard that lives in a data asset and is shared by every user of the asset: its users ask
// for its initialisation, and it never saves itself.
class BaseScriptableVariableBlackboard : public platform::DataAsset,
                                         public BaseScriptableVariableBlackboardAuthored,
                                         public virtual ICustomVariableBlackboard {
  public:
    bool InitializedResource() const { return _initializedResource; }
    bool IsGlobal() const final { return _isGlobal; }
    BBType BlackboardType() const final { return BBType::Varnel; }
    const std::string& Name() const override { return platform::DataAsset::Name(); }

    virtual bool IsDictionaryCreated() const = 0;
    virtual bool IsOverridesApplied() const = 0;
    // Builds and applies the overrides where missing, then registers as global when so set.
    void InitializeStandard() override;
    void CreateInitialDictionary() override {}
    void Remove(const IVariableKeyProvider<>& key) override { (void)key; }

    // Through StringKeyDictionary; a missing ID is a key-not-found failure.
    IVariable<>& GetBoxed(const std::string& keyId) final;
    using IVariableBlackboard::GetBoxed;
    // An asset blackboard is not saved by itself: "Not supported yet".
    void SaveBlackboardToFile() final;
    void LoadBlackboardFromFile() final;
    // A global one leaves the keeper with it.
    void OnDestroy() override;

  protected:
    BaseScriptableVariableBlackboard() = default;
    BaseScriptableVariableBlackboard(const BaseScriptableVariableBlackboard& other)
        : platform::DataAsset(other), BaseScriptableVariableBlackboardAuthored(other) {}

    void EnsureDictionary() {
        if (!IsDictionaryCreated()) CreateInitialDictionary();
    }
    virtual void OnDictionaryUpdate() {}
};

// The data-asset overrider: writes preset variables into an asset blackboard.
class SOVariableBlackboardOverrider : public platform::DataAsset {
  public:
    virtual void ApplyOverrides(BaseScriptableVariableBlackboard& blackboard) = 0;

    // Authored: a free note for authors.
    std::string _note;

  protected:
    SOVariableBlackboardOverrider() = default;
    SOVariableBlackboardOverrider(const SOVariableBlackboardOverrider&) = default;
};

}  // namespace varnel
