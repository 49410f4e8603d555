/*
 * Declares the item view of the rocket shop, the button that pays for its piece, a badge that
 * follows a bool, and the exit of the cave scene. Each class inherits a struct with its references
 * and settings, so its copy constructor hands the whole set on through one base. View and button
 * refer to each other: the view shows a state, the button takes the click. The classes also share
 * values through variable fields, which other objects can hold as well.
 */
#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/Renderer.h"
#include "platform/routines/Routine.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIComponents.h"

namespace qv {

// Declared ahead because view and button refer to each other, so one of the two has to be named
// before it is defined.
class BuyItemButton;

struct ItemUIAuthored {
    platform::Ref<platform::Image> Image, Icon2, Icon3;
    platform::Ref<platform::Text> Glyphbox, Glyphbox2, Glyphbox3, PriceText;
    // The member has the name of its type, so the type is written with qv::. Inside ItemUI the
    // plain name means this member.
    platform::Ref<qv::BuyItemButton> BuyItemButton;
    platform::Ref<platform::SceneObject> Unpurchasable, Purchasable, Purchased, LockedPrefab;
    platform::Ref<platform::SceneObject> BuyButton;
    platform::Ref<platform::SceneObject> RVNotReadyOverlay;
    platform::Ref<varnel::EventSignalContainer> _itemBoughtEvent;
    platform::Ref<varnel::EventSignalContainer> _updateShopItemUI;
};

// The view of one rocket piece in the shop: unpurchasable, purchasable, purchased or locked.
class ItemUI : public platform::Cloneable<ItemUI, varnel::VizizozApplicationBehaviour>,
               public ItemUIAuthored {
  public:
    ItemUI() = default;
    // Copies the base and the authored references only. ItemLocked is not passed on, so a copy of
    // a locked view starts with false until its state is set again.
    ItemUI(const ItemUI& o) : Cloneable(o), ItemUIAuthored(o) {}

    void Start() override;
    void RemapRefs(const platform::RefMap& map) override;
    void OnApplicationPrepare(bool wasPrepared) override;
    void UpdateItemUI();
    void SetUnpurchasable();
    void SetPurchasable();
    void SetPurchased();
    void SetLocked();

    bool ItemLocked = false;

  protected:
    void OnValidDestroy() override;

  private:
    void OnRewardedReadyChanged(bool oldValue, bool newValue);
    void ShowReadiness(bool ready);
};

struct BuyItemButtonAuthored {
    bool DestroyParentOnBuy = false;
    platform::Ref<varnel::ItemKeyProvider> _itemToBuy;
    // The currency: the coin item.
    platform::Ref<varnel::ItemKeyProvider> _buyWith;
    // Receives the key of the piece bought: after buying the piece with key "piece1" the variable
    // reads "piece1".
    varnel::VarField<varnel::stringCVK, std::string> _lastBoughtItem;
    int _buyCount = 1;
    // Coins equal to the price are enough. At 100, a player with 100 coins buys and keeps 0, while
    // one with 50 goes through the video and keeps the 50.
    int _price = 0;
    platform::Ref<varnel::EventSignalContainer> _buyEvent;
    platform::Ref<varnel::EventSignalContainer> _updateItemShopUI;
    platform::Ref<platform::SceneObject> _buyWithCoinVisual, _buyWithRvVisual;
    platform::Ref<qv::ItemUI> ItemUI;
};

// Buys a piece with coins when they reach its price, else for a rewarded video.
class BuyItemButton : public platform::Cloneable<BuyItemButton, varnel::VizizozApplicationBehaviour>,
                      public BuyItemButtonAuthored,
                      public platform::IPointerClickHandler {
  public:
    BuyItemButton() = default;
    BuyItemButton(const BuyItemButton& o) : Cloneable(o), BuyItemButtonAuthored(o) {}

    void Start() override;
    void RemapRefs(const platform::RefMap& map) override;
    void OnApplicationPrepare(bool wasPrepared) override;
    void UpdateUI();
    void OnPointerClick(const platform::PointerEventData& eventData) override;

  protected:
    void OnValidDestroy() override;

  private:
    void Bought();
};

struct HasMoneyToBuyIconHandlerAuthored {
    varnel::VarField<varnel::boolCVK, bool> _hasMoneyToBuy;
    platform::Ref<platform::SceneObject> _icon;
};

// The badge shown while the coins buy a rocket piece.
class HasMoneyToBuyIconHandler
    : public platform::Cloneable<HasMoneyToBuyIconHandler, varnel::VizizozGameModeBehaviour>,
      public HasMoneyToBuyIconHandlerAuthored {
  public:
    HasMoneyToBuyIconHandler() = default;
    HasMoneyToBuyIconHandler(const HasMoneyToBuyIconHandler& o)
        : Cloneable(o), HasMoneyToBuyIconHandlerAuthored(o) {}

    // Follows the start and end of a game mode, where the item view and the buy button hang on the
    // application's prepare step.
    void OnGameModeInitialize(bool wasInitialized) override;
    void OnGameModeEnd(bool wasEnded) override;

  private:
    void OnValueChanged(const bool& value);
};

struct CaveSceneExitButtonAuthored {
    platform::Ref<varnel::EventSignalContainer> _fadeInEvent, _fadeOutEvent;
    varnel::VarField<varnel::boolCVK, bool> CaveSceneOpened;
    varnel::VarField<varnel::GameObjectCVK, platform::Ref<platform::SceneObject>> CaveScene;
    // Counts from 0, while level numbers count from 1: index 35 is level 36 and keeps the exit,
    // index 36 is level 37 and removes it.
    varnel::VarField<varnel::intCVK, int> _levelIndex;
};

// Leaves the cave scene: to the next level after a level end, else back to the panel shown before.
// Removed from level number 37 on.
class CaveSceneExitButton : public platform::Cloneable<CaveSceneExitButton>,
                            public CaveSceneExitButtonAuthored {
  public:
    CaveSceneExitButton() = default;
    CaveSceneExitButton(const CaveSceneExitButton& o) : Cloneable(o), CaveSceneExitButtonAuthored(o) {}

    void Awake() override;
    void OnEnable() override;
    void ExitButton();

  private:
    // A routine, so leaving can stretch over several frames. Once it is through, the cave and the
    // button's own object are inactive and CaveSceneOpened is false.
    platform::Routine Exit();
};

}  // namespace qv
