#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/ui/UIComponents.h"

namespace qv {

struct SkillCardCoinItemAuthored {
    platform::Ref<platform::Text> coinText;
    platform::Ref<platform::Text> dicountText;
    // The card's own button, whose click performs the card's action once paid.
    platform::Ref<platform::Button> originBtn;
    platform::Ref<platform::Transform> coin;
    platform::Ref<platform::SceneObject> discount;
    platform::Ref<platform::Button> rvUseBtn;
    platform::Ref<platform::Button> useBtn;
    int needCoin = 0;
    int actualNeededCoin = 0;
};

// The price widget of an ability card: the price, a discount down to the coins held on the
// cheapest unaffordable card, and the coin or rewarded-video button that pays and then fires the
// card's own button.
class SkillCardCoinItem : public platform::Cloneable<SkillCardCoinItem>, public SkillCardCoinItemAuthored {
  public:
    SkillCardCoinItem() = default;
    SkillCardCoinItem(const SkillCardCoinItem& o) : Cloneable(o), SkillCardCoinItemAuthored(o) {}

    void Start() override;
    void RemapRefs(const platform::RefMap& map) override;
    // Prices the card from its ability's card price; `minNeedCoin` is the lowest price of the
    // cards shown. A discount needs some coins: it never makes a card free.
    void SetCoinOrDiscount(int minNeedCoin, const varnel::ItemKeyProvider* itemKey);
    void OnUseClick();
    void OnRvUseClick();
    bool Discounted() const { return _discounted; }

  private:
    void Pay();

    bool _discounted = false;
};

struct SkillCardAuthored {
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> nameText2;
    platform::Ref<SkillCardCoinItem> coinItem;
    platform::Ref<varnel::ItemKeyProvider> itemKeyProvider;
};

// An ability card laid out in the level; the deck display fills it.
class SkillCard : public platform::Cloneable<SkillCard>, public SkillCardAuthored {
  public:
    SkillCard() = default;
    SkillCard(const SkillCard& o) : Cloneable(o), SkillCardAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override;
};

struct DeckManagerAuthored {
    // One ability the deck may hold: the card shown in the level and its name.
    struct DeckObject {
        platform::Ref<platform::Template> SkillDeckObject;
        std::string SkillName;
        platform::Ref<varnel::ItemKeyProvider> AbilityKey;
    };

    std::vector<DeckObject> AllSkillsGeneral;
    platform::Ref<varnel::EventSignalContainer> _activatePowerUpButtonsRequest;
    // The deck: item key texts.
    varnel::VarField<varnel::ListstringCVK, std::vector<std::string>> _abilities;
    platform::Ref<varnel::BlackboardKey> _key;
};

// The deck display: the deck's cards laid out in the level, each priced, and the number of owned
// abilities.
class DeckManager : public platform::Cloneable<DeckManager, varnel::VizizozGameModeBehaviour>,
                    public DeckManagerAuthored {
  public:
    using DeckObject = DeckManagerAuthored::DeckObject;

    DeckManager() = default;
    DeckManager(const DeckManager& o) : Cloneable(o), DeckManagerAuthored(o) {}

    static DeckManager* instance();

    void Awake() override;
    void OnGameModeInitialize(bool wasInitialized) override;
    void OnGameModeStart(bool wasRunning) override;

    // Lays the deck out anew; with `ShowAbilityButtons` it asks for the power-up buttons.
    void UpdateDeck(bool ShowAbilityButtons);
    // Logs the first deck entry.
    void Show();

    const std::vector<platform::Ref<platform::SceneObject>>& CurrentDeck() const { return _currentDeck; }

    // Owned abilities among AllSkillsGeneral, counted at every game-mode initialize.
    int AbilityCount = 0;

  private:
    std::unordered_map<std::string, DeckObject> _deckDictionary;
    std::vector<platform::Ref<platform::SceneObject>> _currentDeck;
};

struct DefaultAbilitiesAddedToInventoryAuthored {
    std::vector<platform::Ref<varnel::ItemKeyProvider>> DefaultAbilities;
};

// Gives the player one of each default ability not yet owned when the application is prepared.
class DefaultAbilitiesAddedToInventory
    : public platform::Cloneable<DefaultAbilitiesAddedToInventory, varnel::VizizozApplicationBehaviour>,
      public DefaultAbilitiesAddedToInventoryAuthored {
  public:
    DefaultAbilitiesAddedToInventory() = default;
    DefaultAbilitiesAddedToInventory(const DefaultAbilitiesAddedToInventory& o)
        : Cloneable(o), DefaultAbilitiesAddedToInventoryAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;
};

struct CardObjectAuthored {
    platform::Ref<varnel::ItemKeyProvider> AbilityKey;
    platform::Ref<platform::SceneObject> ButtonDisabled, ButtonSelectable, RVButton, NotReadyButton;
    platform::Ref<platform::Text> levelText, costText;
};

// An ability card of the ability overview: owned, achieved (unlockable for a rewarded video outside
// the in-game builder) or locked, with the ability's level and card price.
class CardObject : public platform::Cloneable<CardObject, varnel::VizizozGameModeBehaviour>,
                   public CardObjectAuthored {
  public:
    CardObject() = default;
    CardObject(const CardObject& o) : Cloneable(o), CardObjectAuthored(o) {}

    void OnGameModeInitialize(bool wasInitialized) override;
    void UnlockCheck();
    void RefreshLevel();
    void OnRewardedClick();

  protected:
    void OnValidDestroy() override;

  private:
    void OnRewardedReadyChanged(bool oldValue, bool newValue);
};

struct CardAchievedAuthored {
    platform::Ref<varnel::ItemKeyProvider> AbilityKey;
    platform::Ref<varnel::EventSignalContainer> _winEvent;
};

// A level's achievement: at the win the ability's key enters the player inventory at count 0, so
// the ability is achieved but not yet owned.
class CardAchieved : public platform::Cloneable<CardAchieved, varnel::VizizozGameModeBehaviour>,
                     public CardAchievedAuthored {
  public:
    CardAchieved() = default;
    CardAchieved(const CardAchieved& o) : Cloneable(o), CardAchievedAuthored(o) {}

    void OnWin();

  protected:
    void OnStart() override;
};

struct CardUnlockedLevelCompleteAuthored {
    platform::Ref<varnel::ItemKeyProvider> AbilityKey;
    varnel::VarField<varnel::ListstringCVK, std::vector<std::string>> _abilities;
    platform::Ref<varnel::EventSignalContainer> _winEvent;
};

// Unlocks an ability on the first win of its level and adds it to a deck that is not yet full.
class CardUnlockedLevelComplete
    : public platform::Cloneable<CardUnlockedLevelComplete, varnel::VizizozGameModeBehaviour>,
      public CardUnlockedLevelCompleteAuthored {
  public:
    CardUnlockedLevelComplete() = default;
    CardUnlockedLevelComplete(const CardUnlockedLevelComplete& o)
        : Cloneable(o), CardUnlockedLevelCompleteAuthored(o) {}

    void OnGameModeStart(bool wasRunning) override;
    void OnWin();

  protected:
    void OnValidDestroy() override;
};

}  // namespace qv
