#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/events/PanelSignalContainers.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/UIPanelKey.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/rendering/Renderer.h"
#include "platform/ui/UIComponents.h"

namespace qv {

struct RocketShopHandlerAuthored {
    // One rocket piece of the shop.
    struct Item {
        std::string ItemName;
        platform::Ref<platform::Sprite> ItemImage;
        int ItemPrice = 0;
        // The inventory item that stands for the piece.
        platform::Ref<varnel::ItemKeyProvider> ItemKey;
        // The piece on the rocket model, shown once bought.
        platform::Ref<platform::SceneObject> PiecePrefab;
    };

    varnel::VarField<varnel::intCVK, int> _levelIndex;
    // Resolved at prepare only.
    varnel::VarField<varnel::stringCVK, std::string> _lastBoughtItem;
    varnel::VarField<varnel::boolCVK, bool> _hasCaveShopOffer;
    varnel::VarField<varnel::boolCVK, bool> _hasAbilityOffer;
    varnel::VarField<varnel::boolCVK, bool> _completedAllRocketPieces;
    varnel::VarField<varnel::boolCVK, bool> _caveSceneOpened;
    varnel::VarField<varnel::boolCVK, bool> _hasMoneyToBuyRocketPart;
    varnel::VarField<varnel::UIPanelKeyCVK, platform::Ref<varnel::UIPanelKey>> _visiblePanel;
    varnel::VarField<varnel::GameObjectCVK, platform::Ref<platform::SceneObject>> _caveShopPanel;
    platform::Ref<platform::SceneObject> CaveShopPanel;
    platform::Ref<platform::Animator> CaveShopAnimator;
    // The item view: an ItemUI with a BuyItemButton among its children.
    platform::Ref<platform::Template> ItemPrefab;
    // In shop order; the last one is the final piece.
    std::vector<Item> AllItemsList;
    platform::Ref<platform::SceneObject> LayoutParent;
    platform::Ref<platform::SceneObject> PopUpPanel;
    // Activated on every refresh request.
    platform::Ref<platform::SceneObject> _exitCaveButton;
    platform::Ref<varnel::EventSignalContainer> _buyEvent;
    platform::Ref<varnel::EventSignalContainer> _updateShopUi;
    platform::Ref<varnel::EventSignalContainer> _onWin;
    platform::Ref<varnel::EventSignalContainer> _rocketShopOpened;
    platform::Ref<varnel::EventSignalContainer> _rocketShopClosed;
    platform::Ref<varnel::PanelRequestSignalContainer> _openPanelImmediately;
    platform::Ref<varnel::EventSignalContainer> _openPreviousPanel;
    platform::Ref<varnel::UIPanelKey> _panelKey;
    platform::Ref<varnel::ItemKeyProvider> _coinKey;
    // The pointing hand of the first visit.
    platform::Ref<platform::SceneObject> _tutorialObject;
};

// The rocket shop of the cave scene: the pieces not yet owned, whether the coins held buy one of
// them, and the opening and closing of its panel.
class RocketShopHandler : public platform::Cloneable<RocketShopHandler, varnel::VizizozApplicationBehaviour>,
                          public RocketShopHandlerAuthored {
  public:
    RocketShopHandler() = default;
    RocketShopHandler(const RocketShopHandler& o) : Cloneable(o), RocketShopHandlerAuthored(o) {}

    // The shop enabled last; absent once it is destroyed.
    static RocketShopHandler* Instance();

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPrepare(bool wasPrepared) override;

    // Rebuilds the item views and lists every piece the player owns none of as unpurchased; the
    // final piece stays locked until late in the game.
    void UpdateShopUI();
    // True when the coins held reach the price of an unpurchased piece, as the buy button counts.
    void DecideHasMoneyToBuy();
    void OnUpdateShopUi();
    void OnItemBought();
    void NotifyOpen();
    void NotifyClose();
    void OpenPreviousPanel();
    void LaunchRocket();
    void CaveSceneIntroAnimation();
    void PopUpPanelSetActive(bool active);
    void OnWin();

    const std::unordered_map<std::string, Item>& UnpurchasedItems() const { return _unpurchasedItems; }
    bool LoadNextLevelOnCloseTrigger() const { return _loadNextLevelOnCloseTrigger; }
    void SetLoadNextLevelOnCloseTrigger(bool value) { _loadNextLevelOnCloseTrigger = value; }

    bool hasMoneyToBuy = false;

  protected:
    void OnValidDestroy() override;

  private:
    void OnItemAdded(const std::string& key, int count);
    bool FinalPieceUnlocked();

    std::unordered_map<std::string, Item> _unpurchasedItems;
    bool _tutorial = false;
    std::string _lastBoughtItemKey;
    int itemCount = 0;
    bool _wasThereAVisiblePanelWhenOpen = false;
    bool _loadNextLevelOnCloseTrigger = false;
};

// The first-time pop-up of the cave shop, whose icon flies onto the start page's shop button.
struct RocketShopFirstTimePopUpPanelDataAuthored {
    platform::Ref<platform::SceneObject> _panelGO;
    platform::Ref<platform::SceneObject> _fakeLerpedIcon;
    platform::Ref<platform::Button> _okayButton;
    platform::Ref<varnel::EventSignalContainer> _iconLockedInEvent;
};

class RocketShopFirstTimePopUpPanelData : public platform::Cloneable<RocketShopFirstTimePopUpPanelData>,
                                          public RocketShopFirstTimePopUpPanelDataAuthored {
  public:
    const platform::Ref<platform::SceneObject>& PanelGO() const { return _panelGO; }
    const platform::Ref<platform::SceneObject>& FakeLerpedIcon() const { return _fakeLerpedIcon; }
    const platform::Ref<platform::Button>& OkayButton() const { return _okayButton; }
    const platform::Ref<varnel::EventSignalContainer>& IconLockedInEvent() const {
        return _iconLockedInEvent;
    }
};

}  // namespace qv
