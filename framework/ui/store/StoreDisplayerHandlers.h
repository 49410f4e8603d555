/*
 * Declares store tile states that follow shared values: obtainable, selected and hovered flags, a
 * level gate, a level text, an upgrade display and a hovered model. Each pairs a struct of
 * authored fields with a class that holds what it finds on entry. The copy constructors pass on
 * just the base and the authored part, so a clone starts with default runtime fields and no
 * subscriptions, and has to be entered itself. Raw variable pointers are borrowed from blackboards
 * and never deleted here, while inventories are held through shared pointers.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/BlackboardKeys.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/ui/InventoryKeys.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

// Two lookups are chained here: the item blackboard variable is found on the tile, and the cost on
// the blackboard it holds. The inventory takes the global key instead.
struct StoreItemObtainableHandlerStateAuthored {
    platform::Ref<IVariableBlackboardCVK> _itemBlackboardCVK;
    platform::Ref<BlackboardKey> _playerInventoryKey;
    platform::Ref<InventoryDataCVK> _playerInventoryCVK;
    // Names the inventory item that serves as currency, so being able to pay is a matter of that
    // item's count.
    platform::Ref<ItemKeyProvider> _currencyKey;
    platform::Ref<floatCVK> _costCVK;
    platform::Ref<boolCVK> _isObtainableCVK;
};

// Keeps the obtainable flag on whether the balance covers the item's price.
class StoreItemObtainableHandlerState
    : public platform::Cloneable<StoreItemObtainableHandlerState, MonoStateComponent>,
      public StoreItemObtainableHandlerStateAuthored {
  public:
    StoreItemObtainableHandlerState() = default;
    // Leaves _currency, _price and the pointers at their defaults. Copying them would give the
    // clone pointers to events it never subscribed to, and its exit would then try to unsubscribe
    // from them.
    StoreItemObtainableHandlerState(const StoreItemObtainableHandlerState& o)
        : Cloneable(o), StoreItemObtainableHandlerStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    // Recomputes the price and asks the inventory whether that much currency can be removed.
    void OnCostChanged(const float& cost);
    // Reacts to the currency alone and compares its new total with the price last stored by
    // OnCostChanged.
    void OnItemChanged(const std::string& key, int total);

    // The currency's key text, read at entry: every currency change compares with it.
    std::string _currency;
    // The cost's one price, kept with the cost.
    int _price = 0;
    // Null when the lookup fails and after exit; cost changes then leave the flag unwritten.
    std::shared_ptr<InventoryData> _inventory;
    // Doubles as the record of the subscription: exit unsubscribes from the cost only when this is
    // set.
    IVariable<float>* _cost = nullptr;
    IVariable<bool>* _isObtainable = nullptr;
};

// The flags and the item key belong to one tile, while the selected key goes through the global
// key, which lets several tiles see one choice.
struct StoreItemSelectedHandlerStateAuthored {
    platform::Ref<boolCVK> _isObtainedCVK;
    platform::Ref<boolCVK> _isSelectedCVK;
    platform::Ref<stringCVK> _itemKeyCVK;
    platform::Ref<BlackboardKey> _playerInventoryKey;
    platform::Ref<stringCVK> _selectedItemKeyCVK;
    // A scene reference, and the one field of this struct that RemapRefs rewrites.
    platform::Ref<platform::Button> _selectionButton;
};

// Keeps the selected flag on the shared selected item key; the select button selects an owned item.
class StoreItemSelectedHandlerState
    : public platform::Cloneable<StoreItemSelectedHandlerState, MonoStateComponent>,
      public StoreItemSelectedHandlerStateAuthored {
  public:
    StoreItemSelectedHandlerState() = default;
    StoreItemSelectedHandlerState(const StoreItemSelectedHandlerState& o)
        : Cloneable(o), StoreItemSelectedHandlerStateAuthored(o) {}

    // Has an effect only for an item that is obtained and not yet selected; in other cases the
    // press is ignored.
    void OnSelect();
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnSelectedKeyChanged(const std::string& key);
    // Reads the variable at call time and gives an empty key when it was not resolved.
    std::string ItemKey() const { return _itemKey ? _itemKey->Value() : std::string(); }

    IVariable<bool>* _isObtained = nullptr;
    IVariable<bool>* _isSelected = nullptr;
    IVariable<std::string>* _itemKey = nullptr;
    // Written by OnSelect and watched by OnSelectedKeyChanged, so the tile learns of its own
    // choice in the same way as of another tile's.
    IVariable<std::string>* _selectedItemKey = nullptr;
    // Filled on entry and emptied on exit. It is separate from _selectionButton because that one
    // can be remapped.
    platform::Ref<platform::Button> _subscribedButton;
};

struct StoreItemHoverHandlerStateAuthored {
    platform::Ref<boolCVK> _isHoveredCVK;
    // The variable holds a scene object, not an item key, so hover is tracked per tile object.
    platform::Ref<GameObjectCVK> _hoveredButtonCVK;
    platform::Ref<platform::Button> _hoverButton;
};

// Keeps the hovered flag on the shared hovered object; the hover button hovers this tile.
class StoreItemHoverHandlerState : public platform::Cloneable<StoreItemHoverHandlerState, MonoStateComponent>,
                                   public StoreItemHoverHandlerStateAuthored {
  public:
    StoreItemHoverHandlerState() = default;
    StoreItemHoverHandlerState(const StoreItemHoverHandlerState& o)
        : Cloneable(o), StoreItemHoverHandlerStateAuthored(o) {}

    // A tile already hovered writes nothing.
    void OnHover();
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnHoveredChanged(const platform::Ref<platform::SceneObject>& hovered);
    // Gives the object that stands for this tile. OnHover writes it and OnHoveredChanged compares
    // with it, so both have to use this method to agree.
    platform::SceneObject* Tile() const;

    IVariable<bool>* _isHovered = nullptr;
    IVariable<platform::Ref<platform::SceneObject>>* _hovered = nullptr;
    platform::Ref<platform::Button> _subscribedButton;
};

// The fields are resolved with Get on entry, which must come before Evaluate reads or sets their
// values.
struct StoreItemLevelDisablerStateAuthored {
    VarField<InventoryDataCVK, std::shared_ptr<InventoryData>> _inventory;
    VarField<stringCVK, std::string> _itemKey;
    // Compared with _itemLevel, and the one input whose changes trigger a new evaluation.
    VarField<intCVK, int> _levelIndex;
    VarField<intCVK, int> _itemLevel;
    // The gate's output: Evaluate writes it and nothing here reads it back.
    VarField<boolCVK, bool> _isActive;
};

// Active while the item is owned or the level index has reached the item's level.
class StoreItemLevelDisablerState
    : public platform::Cloneable<StoreItemLevelDisablerState, MonoStateComponent>,
      public StoreItemLevelDisablerStateAuthored {
  public:
    StoreItemLevelDisablerState() = default;
    StoreItemLevelDisablerState(const StoreItemLevelDisablerState& o)
        : Cloneable(o), StoreItemLevelDisablerStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    // The argument is ignored because Evaluate reads its inputs from the fields.
    void OnLevelIndexChanged(const int&) { Evaluate(); }
    void Evaluate();

    // The variable found for _levelIndex on entry; exit needs it to remove the handler.
    IVariable<int>* _subscribed = nullptr;
};

struct SetStoreItemLevelTextStateAuthored {
    VarField<InventoryDataCVK, std::shared_ptr<InventoryData>> _inventory;
    VarField<stringCVK, std::string> _itemKey;
    VarField<intCVK, int> _itemLevel;
    // Receives the level as a plain number. With an empty reference, level changes have no visible
    // effect.
    platform::Ref<platform::Text> _unlockedLevelText;
};

// Shows the item's level.
class SetStoreItemLevelTextState : public platform::Cloneable<SetStoreItemLevelTextState, MonoStateComponent>,
                                   public SetStoreItemLevelTextStateAuthored {
  public:
    SetStoreItemLevelTextState() = default;
    SetStoreItemLevelTextState(const SetStoreItemLevelTextState& o)
        : Cloneable(o), SetStoreItemLevelTextStateAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    // Takes the level as an argument, so the entry call and the change event share one path.
    void OnItemLevelChanged(const int& level);

    IVariable<int>* _subscribed = nullptr;
};

// Both lists are indexed by the owned count, so entry 0 is what an item with a count of 0 shows.
// They may differ in length; the cost list alone decides when the max is reached.
struct ActiveUpgradableDisplayerStateAuthored {
    RelationVariableField<InventoryDataCVK, std::shared_ptr<InventoryData>> _inventoryData;
    RelationVariableField<ListintCVK, std::vector<int>> _costList;
    RelationVariableField<ListSpriteCVK, ListSpriteCVK::TList> _spriteList;
    RelationVariableField<stringCVK, std::string> _itemKey;
    // Used once the count is at or past the end of the sprite list, which need not be the moment
    // the costs run out.
    RelationVariableField<SpriteCVK, platform::Ref<platform::Sprite>> _maxSprite;
    RelationVariableField<boolCVK, bool> _isMaxReached;
    platform::Ref<platform::Image> _icon;
    platform::Ref<platform::Text> _costText;
    // Shown at max and hidden below it; _deactivatedOnMax is the reverse.
    std::vector<platform::Ref<platform::SceneObject>> _activatedOnMax;
    std::vector<platform::Ref<platform::SceneObject>> _deactivatedOnMax;
};

// Shows an upgradable item's next level: its icon and price, or the top-level look.
class ActiveUpgradableDisplayerState
    : public platform::Cloneable<ActiveUpgradableDisplayerState, MonoStateComponent>,
      public ActiveUpgradableDisplayerStateAuthored {
  public:
    ActiveUpgradableDisplayerState() = default;
    ActiveUpgradableDisplayerState(const ActiveUpgradableDisplayerState& o)
        : Cloneable(o), ActiveUpgradableDisplayerStateAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    // Redraws the whole tile from a count and ignores keys other than the tile's own. Entry calls
    // it directly with the current count.
    void OnItemChanged(const std::string& key, int total);

    std::shared_ptr<InventoryData> _inventory;
};

// The fields are resolved in three places: the first three on this state's blackboard at entry,
// _itemBlackboard on the hovered tile, and the last two on the item's blackboard that it leads to.
struct OnChangeHoveredDisplayerSetDisplayedPrefabStateAuthored {
    RelationVariableField<GameObjectCVK, platform::Ref<platform::SceneObject>> _hoveringObject;
    RelationVariableField<TransformCVK, platform::Ref<platform::Transform>> _displayPoint;
    RelationVariableField<stringCVK, std::string> _itemNameVariableForSetting;
    RelationVariableField<IVariableBlackboardCVK, platform::InterfaceRef<IVariableBlackboard>>
        _itemBlackboard;
    RelationVariableField<GameObjectCVK, platform::Ref<platform::SceneObject>> _displayPrefab;
    RelationVariableField<stringCVK, std::string> _itemNameInRepresentation;
};

// Shows a model of the hovered item at the display point.
class OnChangeHoveredDisplayerSetDisplayedPrefabState
    : public platform::Cloneable<OnChangeHoveredDisplayerSetDisplayedPrefabState, MonoStateComponent>,
      public OnChangeHoveredDisplayerSetDisplayedPrefabStateAuthored {
  public:
    OnChangeHoveredDisplayerSetDisplayedPrefabState() = default;
    OnChangeHoveredDisplayerSetDisplayedPrefabState(const OnChangeHoveredDisplayerSetDisplayedPrefabState& o)
        : Cloneable(o), OnChangeHoveredDisplayerSetDisplayedPrefabStateAuthored(o) {}

    // Null until a model has been made, and again after a refresh that found none to show.
    platform::SceneObject* CurrentInstance() const { return _currentInstance.Get(); }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    // Refresh reads the hovered object from its field, so the event's argument is not needed.
    void OnHoveredChanged(const platform::Ref<platform::SceneObject>&) { Refresh(); }
    void Refresh();

    IVariable<platform::Ref<platform::SceneObject>>* _subscribed = nullptr;
    // This state owns the model: Refresh destroys it before making the next, so one at most is
    // kept at a time.
    platform::Ref<platform::SceneObject> _currentInstance;
};

}  // namespace varnel
