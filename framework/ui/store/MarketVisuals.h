#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/ui/InventoryKeys.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// A scene piece that shows the model the store picks for its default item.
class IMarketVisualReciever {
  public:
    PLATFORM_INTERFACE(IMarketVisualReciever);
    virtual ~IMarketVisualReciever() = default;
    virtual ItemKeyProvider* DefaultVisual() const = 0;
    virtual void DefaultVisual(ItemKeyProvider* key) = 0;
    virtual EventSignalContainer* RefreshEvent() const = 0;
    virtual void RefreshEvent(EventSignalContainer* event) = 0;
    virtual void RefreshVisual(const platform::SceneObject* objectTemplate) = 0;
    virtual void Assign() = 0;
    virtual void UnAssign() = 0;
};

// Per category, the global string variable that holds the item selected in it.
struct CategorySelectedKeyField {
    std::string CategoryName;
    platform::Ref<stringCVK> SelectedItemCVK;
};

struct StoreItemsHelperAuthored {
    VarField<InventoryDataCVK, std::shared_ptr<InventoryData>> inventoryData;
    VarField<InventoryRepresentationKeeperCVK, std::shared_ptr<InventoryRepresentationKeeper>>
        inventoryRepKeeper;
    std::vector<CategorySelectedKeyField> categorySelectedKeyFields;
    platform::Ref<GameObjectCVK> itemUsablePrefabCVK;
    platform::Ref<stringCVK> itemCategoryCVK;
};

// Picks, per item category, the model of the item the player selected, else of a random owned one.
class StoreItemsHelper : public platform::Cloneable<StoreItemsHelper, MonoStateComponent>,
                         public StoreItemsHelperAuthored {
  public:
    StoreItemsHelper() = default;
    StoreItemsHelper(const StoreItemsHelper& o) : Cloneable(o), StoreItemsHelperAuthored(o) {}

    // Resolves the inventory and the keeper; the first entry of a category name wins.
    virtual void Initialize();
    virtual void AssignVisualReciever(IMarketVisualReciever& receiver);
    void UnassignVisualReciever(IMarketVisualReciever& receiver);
    // Owns the reference item from its first use on.
    virtual const platform::SceneObject* GetDynamicUsablePrefab(ItemKeyProvider* referenceKeyProvider);
    std::string GetCategory(const std::string& itemKey);
    const platform::SceneObject* GetUsablePrefab(const std::string& itemKey);
    const platform::SceneObject* GetUsablePrefab(const ItemKeyProvider& key) {
        return GetUsablePrefab(key.Key());
    }
    // Owned items of the category that have a usable template, in the keeper's order.
    virtual std::vector<const platform::SceneObject*> GetUsablePrefabsByCategory(const std::string& category);
    // One at random; none from an empty list.
    virtual const platform::SceneObject* GetUsablePrefabFromList(
        const std::vector<const platform::SceneObject*>& list, const std::string& category,
        ItemKeyProvider* referenceKeyProvider);
    bool RepresentationExists(const std::string& itemKey);
    bool HasItem(const std::string& itemKey);

    const std::vector<platform::InterfaceRef<IMarketVisualReciever>>& VisualRecievers() const {
        return visualRecievers;
    }

  protected:
    void OnAnyEnter() override { Initialize(); }

  private:
    IVariableBlackboard* ItemBlackboard(const std::string& itemKey);

    std::vector<platform::InterfaceRef<IMarketVisualReciever>> visualRecievers;
    std::map<std::string, platform::Ref<stringCVK>> categorySelectedItemKeyDictionary;
};

struct DynamicMarketVisualAuthored {
    platform::Ref<platform::SceneObject> DefaultModel;
    platform::Ref<ItemKeyProvider> DefaultVisualKey;
    platform::Ref<EventSignalContainer> RefreshVisualEvent;
    platform::Ref<BlackboardKey> StoreItemsBlackboardKey;
    platform::Ref<GameObjectCVK> StoreItemsManagerCVK;
};

// Shows in the scene the model the store helper picks for its default item.
class DynamicMarketVisual : public platform::Cloneable<DynamicMarketVisual>,
                            public DynamicMarketVisualAuthored,
                            public IMarketVisualReciever {
  public:
    using InstanceEvent = platform::Event<platform::SceneObject*>;

    DynamicMarketVisual() = default;
    DynamicMarketVisual(const DynamicMarketVisual& o) : Cloneable(o), DynamicMarketVisualAuthored(o) {}

    ItemKeyProvider* DefaultVisual() const override { return DefaultVisualKey.Get(); }
    void DefaultVisual(ItemKeyProvider* key) override { DefaultVisualKey = key; }
    EventSignalContainer* RefreshEvent() const override { return RefreshVisualEvent.Get(); }
    void RefreshEvent(EventSignalContainer* event) override { RefreshVisualEvent = event; }
    // Replaces the shown instance with a copy of the template under this object.
    void RefreshVisual(const platform::SceneObject* objectTemplate) override;
    void Assign() override;
    void UnAssign() override;
    virtual platform::SceneObject* InstantiateVisual(const platform::SceneObject* objectTemplate);

    platform::SceneObject* VisualInstance() const { return visualInstance.Get(); }
    InstanceEvent& OnMarketVisualRecieved() { return _onMarketVisualRecieved; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapRefs(const platform::RefMap& map) override;

  private:
    StoreItemsHelper* Helper() const;

    platform::Ref<platform::SceneObject> visualInstance;
    InstanceEvent _onMarketVisualRecieved;
};

}  // namespace varnel
