#include "game/meta/DeckAndCards.h"

#include "framework/ui/DefaultPlayerInventory.h"
#include "game/meta/QRBUIManager.h"
#include "platform/core/StaticReset.h"

namespace qv {

namespace {
platform::Ref<DeckManager>& Deck() {
    static platform::Ref<DeckManager> deck;
    static platform::StaticReset::Registration reset([] { deck = nullptr; });
    return deck;
}
}  // namespace

DeckManager* DeckManager::instance() { return Deck().Get(); }
void DeckManager::Awake() { Deck() = this; }

void SkillCardCoinItem::SetCoinOrDiscount(int minNeedCoin, const varnel::ItemKeyProvider* keyProvider) {
    (void)keyProvider;
    needCoin = upgradeCost;
    QRBUIManager* hub = QRBUIManager::instance();
    const int coins = hub ? hub->GetCoin() : 0;
    showsDiscount = minNeedCoin >= needCoin && coins < needCoin;
    discount = showsDiscount ? coins : 0;
    const int price = showsDiscount ? discount : needCoin;
    showsCoinButton = coins >= price;
    showsRewardedVideoButton = !showsCoinButton;
}

void CardAchieved::OnStart() {
    if (_winEvent) _winEvent->Register<&CardAchieved::OnWin>(*this);
}

void CardAchieved::OnWin() {
    if (_winEvent) _winEvent->Unregister<&CardAchieved::OnWin>(*this);
    if (AbilityKey) varnel::DefaultPlayerInventory::AddItem(AbilityKey.Get(), 0);
}

}  // namespace qv
