#pragma once

#include <string>

#include "framework/events/EventSignalContainer.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/ui/ItemKeyProvider.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

// The deck of owned abilities; its static instance may be absent.
class DeckManager : public platform::Cloneable<DeckManager> {
  public:
    static DeckManager* instance();
    void Awake() override;

    int AbilityCount = 0;
};

// The price widget of an ability card.
class SkillCardCoinItem : public platform::Cloneable<SkillCardCoinItem> {
  public:
    int needCoin = 0;
    // The ability's upgrade cost, set by the upgrade table; the card's price follows it.
    int upgradeCost = 0;
    bool showsDiscount = false;
    int discount = 0;
    bool showsCoinButton = false;
    bool showsRewardedVideoButton = false;

    // Prices the card from its upgrade cost: a discount down to the coins held when `minNeedCoin`
    // reaches that cost and the player cannot afford it; the coin button when affordable, else the
    // rewarded-video button.
    void SetCoinOrDiscount(int minNeedCoin, const varnel::ItemKeyProvider* keyProvider);
};

// An ability card on a child of the power-up panel.
class SkillCard : public platform::Cloneable<SkillCard> {
  public:
    platform::Ref<SkillCardCoinItem> coinItem;
    platform::Ref<varnel::ItemKeyProvider> itemKeyProvider;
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

}  // namespace qv
