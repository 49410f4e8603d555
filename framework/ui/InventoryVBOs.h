/*
 * Overriders that install variables on a blackboard when ApplyOverrides is called on them. Each
 * keeps its authored fields in a plain struct that is a second base beside the Cloneable one, and
 * its copy constructor hands the source to both. The inventory overrider builds its variable from
 * a key asset and a shared pointer, while the two store overriders let their create fields do the
 * installing.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/ui/InventoryKeys.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct InventoryDataVBOAuthored {
    platform::Ref<InventoryDataCVK> _key;
    // The authored inventory; the blackboard's variable shares it.
    std::shared_ptr<InventoryData> _value;
    bool _runtimeSetValue = false;
};

class InventoryDataVBO : public platform::Cloneable<InventoryDataVBO, VariableBlackboardOverrider>,
                         public InventoryDataVBOAuthored {
  public:
    InventoryDataVBO() = default;
    // The struct's copy duplicates the pointer, not the inventory: a clone and its source refer to
    // the same InventoryData, and a count changed through one shows in the other.
    InventoryDataVBO(const InventoryDataVBO& o) : Cloneable(o), InventoryDataVBOAuthored(o) {}

    bool RuntimeSetValue() const { return _runtimeSetValue; }
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        // Without a key there is nothing to install under, and the blackboard is left as it was. A
        // null _value is not filtered out: the variable is then created from a null pointer.
        if (_key)
            blackboard.SetValueOrCreateNewAndSet(
                *_key, IVariableBlackboard::VariablePtr(_key->CreateVariable(_value)));
    }
};

using StringCreateField = VariableCreateField<stringCVK, std::string>;

// A field added here is copied along with the struct, but it reaches a blackboard only once
// ApplyOverrides installs it too.
struct PlayerInventoryDefaultStoreAdditionsVBOAuthored {
    StringCreateField _selectedItemType1;
    StringCreateField _selectedItemType2;
};

// The store's two selected item types.
class PlayerInventoryDefaultStoreAdditionsVBO
    : public platform::Cloneable<PlayerInventoryDefaultStoreAdditionsVBO, VariableBlackboardOverrider>,
      public PlayerInventoryDefaultStoreAdditionsVBOAuthored {
  public:
    PlayerInventoryDefaultStoreAdditionsVBO() = default;
    // The authored base must be named: a base left out of a hand-written copy constructor is
    // default-constructed, and the copy would lose its fields.
    PlayerInventoryDefaultStoreAdditionsVBO(const PlayerInventoryDefaultStoreAdditionsVBO& o)
        : Cloneable(o), PlayerInventoryDefaultStoreAdditionsVBOAuthored(o) {}

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        _selectedItemType1.InstallVariableTo(blackboard, false, {});
        _selectedItemType2.InstallVariableTo(blackboard, false, {});
    }
};

struct UIDefaultStoreAdditionsVBOAuthored {
    VariableCreateField<GameObjectCVK, platform::Ref<platform::SceneObject>> _hoverObject;
    StringCreateField _previewedItemName;
};

// The store screen's hovered object and previewed item name.
class UIDefaultStoreAdditionsVBO
    : public platform::Cloneable<UIDefaultStoreAdditionsVBO, VariableBlackboardOverrider>,
      public UIDefaultStoreAdditionsVBOAuthored {
  public:
    UIDefaultStoreAdditionsVBO() = default;
    UIDefaultStoreAdditionsVBO(const UIDefaultStoreAdditionsVBO& o)
        : Cloneable(o), UIDefaultStoreAdditionsVBOAuthored(o) {}

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        _hoverObject.InstallVariableTo(blackboard, false, nullptr);
        _previewedItemName.InstallVariableTo(blackboard, false, {});
    }
};

}  // namespace varnel
