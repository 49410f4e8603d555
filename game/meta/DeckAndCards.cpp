/*
 * Builds the in-level ability cards from the saved deck, prices them against the player's coins,
 * and handles how abilities are unlocked. DeckManager maps ability keys to authored entries in
 * Awake; UpdateDeck later clones a card for each saved key and lets its price widget choose
 * between paying coins and watching a video. CardObject shows an ability as selectable, offered
 * for a video or locked, depending on the inventory. The remaining classes add abilities at
 * application start or on a win. The inventory and the saved deck are the state they share.
 */
#include "game/meta/DeckAndCards.h"

#include <algorithm>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/foundation/devtools/VDebug.h"
#include "framework/ui/DefaultPlayerInventory.h"
#include "game/common/SignalLinks.h"
#include "game/meta/CreateDeck.h"
#include "game/meta/MetaViews.h"
#include "game/meta/QRBAbilityManager.h"
#include "game/meta/QRBUIManager.h"
#include "game/services/PZAdsManager.h"
#include "game/services/ads/AdProviders.h"
#include "game/services/analytics/MarketPurchaseEventHelper.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Objects.h"

namespace qv {

namespace {
platform::Ref<DeckManager>& Deck() {
    static platform::Ref<DeckManager> deck;
    static platform::StaticReset::Registration reset([] { deck = nullptr; });
    return deck;
}

}  // namespace

void SkillCardCoinItem::Start() {
    if (coinText) coinText->SetText(std::to_string(needCoin));
    if (useBtn) useBtn->onClick().Add<&SkillCardCoinItem::OnUseClick>(*this);
    if (rvUseBtn) rvUseBtn->onClick().Add<&SkillCardCoinItem::OnRvUseClick>(*this);
}

void SkillCardCoinItem::RemapRefs(const platform::RefMap& map) {
    // UpdateDeck clones the cards, so each clone must point to its own texts and buttons and not
    // to those of the source.
    map.RemapInPlace(coinText);
    map.RemapInPlace(dicountText);
    map.RemapInPlace(originBtn);
    map.RemapInPlace(coin);
    map.RemapInPlace(discount);
    map.RemapInPlace(rvUseBtn);
    map.RemapInPlace(useBtn);
}

void SkillCard::RemapRefs(const platform::RefMap& map) {
    map.RemapInPlace(nameText);
    map.RemapInPlace(nameText2);
    map.RemapInPlace(coinItem);
}

void SkillCardCoinItem::SetCoinOrDiscount(int minNeedCoin, const varnel::ItemKeyProvider* itemKey) {
    if (QRBAbilityManager* manager = QRBAbilityManager::instance())
        needCoin = manager->GetAbilityCost(manager->GetAbilityIndex(itemKey));
    // The original button stays locked until Pay has taken the price and raises its click.
    if (originBtn) originBtn->interactable = false;
    const int coins = MetaViews::HubCoins();
    // The discount lets a player who cannot afford a card priced at or below the given minimum pay
    // with all the coins left. At a cost and minimum of 100, 60 coins give a price of 60; 0 coins
    // give no discount, and 120 coins pay the full 100.
    _discounted = minNeedCoin >= needCoin && coins < needCoin && coins > 0;
    if (_discounted) {
        if (dicountText) dicountText->SetText(std::to_string(coins));
        actualNeededCoin = coins;
    } else {
        actualNeededCoin = needCoin;
    }
    // Exactly one of the two buttons is shown. A discounted price equals the coins held, so it
    // always ends up on the coin button.
    MetaViews::SetActive(useBtn, coins >= actualNeededCoin);
    MetaViews::SetActive(rvUseBtn, coins < actualNeededCoin);
    if (discount) discount->SetActive(_discounted);
    if (coin) coin->SetLocalScale(platform::Vector3::one * (_discounted ? 0.8f : 1.0f));
}

void SkillCardCoinItem::Pay() {
    if (QRBUIManager* hub = QRBUIManager::instance()) hub->RemoveCoins(actualNeededCoin);
    if (!originBtn) return;
    originBtn->interactable = true;
    // The ability itself is triggered by whatever listens to the original button; this widget only
    // puts the payment in front of it.
    originBtn->onClick().Raise();
}

void SkillCardCoinItem::OnUseClick() { Pay(); }

void SkillCardCoinItem::OnRvUseClick() {
    // The card may be rebuilt by UpdateDeck while the video plays, so the callback checks that the
    // widget still exists.
    platform::Ref<SkillCardCoinItem> self = this;
    PZAdsManager::showRewarded("fast_mfzs", [self](bool success, bool) {
        if (success && self) self->Pay();
    });
}

DeckManager* DeckManager::instance() { return Deck().Get(); }

void DeckManager::Awake() {
    if (!Deck()) Deck() = this;
    for (const DeckObject& entry : AllSkillsGeneral) {
        if (!entry.AbilityKey) continue;
        // The first entry for a key wins; a repeat is logged and dropped, and UpdateDeck finds
        // entries through this map only.
        if (!_deckDictionary.emplace(entry.AbilityKey->Key(), entry).second)
            platform::Log::Error("The deck lists the ability " + entry.AbilityKey->Key() + " twice", this);
    }
}

void DeckManager::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    // Registers this manager if the reference is empty by now; one that is already registered
    // keeps its place.
    if (!Deck()) Deck() = this;
    _abilities.Get(nullptr);
    if (_key) (void)varnel::GlobalBlackboardKeeper::Get(*_key);
    // Counted afresh, so a level played again does not count its abilities twice.
    AbilityCount = static_cast<int>(
        std::count_if(AllSkillsGeneral.begin(), AllSkillsGeneral.end(), [](const DeckObject& e) {
            // At least one in the inventory means owned. CreateDeck compares the resulting count
            // with 3 before it opens by itself.
            return varnel::DefaultPlayerInventory::GetItemCount(e.AbilityKey.Get()) >= 1;
        }));
}

void DeckManager::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    varnel::VDebug::Log("Get start");
    UpdateDeck(false);
}

void DeckManager::UpdateDeck(bool ShowAbilityButtons) {
    // The old clones go first, so calling this repeatedly, as the builder does on exit, does not
    // pile up cards.
    for (const platform::Ref<platform::SceneObject>& card : _currentDeck)
        if (card) platform::Destroy(card.Get());
    _currentDeck.clear();
    std::vector<SkillCard*> cards;
    // The starting value also caps the minimum: if the cheapest card costs 1200, the minimum stays
    // 999 and that card gets no discount.
    int minimum = 999;
    for (const std::string& key : _abilities.Value()) {
        auto found = _deckDictionary.find(key);
        if (found == _deckDictionary.end()) {
            // A saved key without an entry costs only its own card; the others are still built.
            platform::Log::Error("The deck holds the unknown ability " + key, this);
            continue;
        }
        const DeckObject& entry = found->second;
        if (!entry.SkillDeckObject) continue;
        platform::SceneObject* clone =
            platform::Instantiate(entry.SkillDeckObject.Get(), GetTransform()->Position(),
                                  platform::Quaternion::identity, GetTransform());
        // Recorded before the checks below, so that a clone is cleaned up by the next call even if
        // this one throws.
        _currentDeck.emplace_back(clone);
        auto* card = clone->GetComponent<SkillCard>();
        if (!card || !card->coinItem) throw platform::NullReferenceError("A deck card has no price widget");
        if (card->nameText) card->nameText->SetText(entry.SkillName);
        if (card->nameText2) card->nameText2->SetText(entry.SkillName);
        minimum = std::min(minimum, card->coinItem->needCoin);
        card->itemKeyProvider = entry.AbilityKey;
        cards.push_back(card);
    }
    // Pricing needs the minimum over all cards, so it waits for a second pass after the cloning.
    for (SkillCard* card : cards) card->coinItem->SetCoinOrDiscount(minimum, card->itemKeyProvider.Get());
    if (auto* layout = GetComponent<platform::HorizontalLayoutGroup>()) {
        // Spacing is set for two and three cards only; any other number keeps the spacing already
        // in place.
        if (cards.size() == 3) layout->spacing = -5.0f;
        if (cards.size() == 2) layout->spacing = -300.0f;
    }
    if (ShowAbilityButtons) SignalLinks::Raise(_activatePowerUpButtonsRequest);
}

void DeckManager::Show() {
    const std::vector<std::string> deck = _abilities.Value();
    // Calling front() on an empty vector is undefined, so an empty deck is reported as an error
    // first.
    if (deck.empty()) throw platform::ArgumentOutOfRangeError("The deck is empty");
    platform::Log::Message(deck.front());
}

namespace {
bool Present(const varnel::ItemKeyProvider* key) {
    // Asks only whether the key is recorded, whatever its count; ownership is tested separately
    // with GetItemCount >= 1.
    return key && varnel::DefaultPlayerInventory::Data().ContainsKey(key->Key());
}
}  // namespace

void DefaultAbilitiesAddedToInventory::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    for (const platform::Ref<varnel::ItemKeyProvider>& key : DefaultAbilities) {
        // The count check makes this repeatable: an ability owned from an earlier run is not added
        // again.
        if (!key || varnel::DefaultPlayerInventory::GetItemCount(key.Get()) >= 1) continue;
        varnel::DefaultPlayerInventory::AddItem(key.Get(), 1);
        platform::Log::Message("Default Item " + key->Key() + " added");
    }
}

void CardObject::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    AdStatusProvider::onIsRewardedReadyChanged().Add<&CardObject::OnRewardedReadyChanged>(*this);
    // Has to come before the test below, which reads whether RVButton was left active.
    UnlockCheck();
    if (AdStatusProvider::IsRewardedReady() || !RVButton || !RVButton->ActiveSelf())
        MetaViews::SetActive(NotReadyButton, false);
    QRBAbilityManager::onUpgrade().Add<&CardObject::RefreshLevel>(*this);
}

void CardObject::OnValidDestroy() {
    VizizozGameModeBehaviour::OnValidDestroy();
    // Both events are static and outlive the card, so they would otherwise keep calling a
    // destroyed object.
    AdStatusProvider::onIsRewardedReadyChanged().Remove<&CardObject::OnRewardedReadyChanged>(*this);
    QRBAbilityManager::onUpgrade().Remove<&CardObject::RefreshLevel>(*this);
}

void CardObject::OnRewardedReadyChanged(bool, bool newValue) {
    MetaViews::SetActive(NotReadyButton, !newValue);
}

void CardObject::UnlockCheck() {
    CreateDeck* builder = CreateDeck::instance();
    // The cases go from strongest to weakest: owned is selectable, recorded but not owned is
    // offered for a video, and the rest are locked.
    if (varnel::DefaultPlayerInventory::GetItemCount(AbilityKey.Get()) >= 1) {
        MetaViews::SetActive(ButtonSelectable, true);
        MetaViews::SetActive(ButtonDisabled, false);
        MetaViews::SetActive(RVButton, false);
    } else if (Present(AbilityKey.Get()) && builder && !builder->CreateDeckInGame) {
        MetaViews::SetActive(ButtonSelectable, false);
        MetaViews::SetActive(ButtonDisabled, true);
        MetaViews::SetActive(RVButton, true);
        if (auto* button = RVButton ? RVButton->GetComponent<platform::Button>() : nullptr) {
            // This method runs again after a reward. Removing the handler first keeps it
            // registered once, so one click starts one video.
            button->onClick().Remove<&CardObject::OnRewardedClick>(*this);
            button->onClick().Add<&CardObject::OnRewardedClick>(*this);
        }
    } else {
        // Also reached for a recorded ability when there is no builder or CreateDeckInGame is set:
        // the card stays locked and makes no offer.
        MetaViews::SetActive(ButtonSelectable, false);
        MetaViews::SetActive(RVButton, false);
        MetaViews::SetActive(NotReadyButton, false);
        MetaViews::SetActive(ButtonDisabled, true);
    }
    RefreshLevel();
}

void CardObject::RefreshLevel() {
    QRBAbilityManager* manager = QRBAbilityManager::instance();
    if (!manager) return;
    const int index = manager->GetAbilityIndex(AbilityKey.Get());
    if (levelText) levelText->SetText("等级:" + std::to_string(QRBAbilityManager::GetAbilityLevel(index)));
    if (costText) costText->SetText(std::to_string(manager->GetAbilityCost(index)));
}

void CardObject::OnRewardedClick() {
    platform::Ref<CardObject> self = this;
    PZAdsManager::showRewarded("buff_mfzs", [self](bool success, bool) {
        if (!success || !self || !self->AbilityKey) return;
        if (MarketPurchaseEventHelper* helper = MarketPurchaseEventHelper::Instance())
            helper->SendPurchaseCompleted(self->AbilityKey->Key(), "RV", "AbilityGetInMarket", 1);
        varnel::DefaultPlayerInventory::AddItem(self->AbilityKey.Get(), 1);
        // Runs after the item is added, so the count is now at least 1 and the card switches to
        // selectable.
        self->UnlockCheck();
    });
}

void CardAchieved::OnStart() {
    if (_winEvent) _winEvent->Register<&CardAchieved::OnWin>(*this);
}

void CardAchieved::OnWin() {
    // Unregistered at the first win, so raising the event again does nothing more for this object.
    if (_winEvent) _winEvent->Unregister<&CardAchieved::OnWin>(*this);
    // An amount of 0 grants no copy. UnlockCheck has a separate case for abilities that are
    // recorded but not owned.
    if (AbilityKey) varnel::DefaultPlayerInventory::AddItem(AbilityKey.Get(), 0);
}

void CardUnlockedLevelComplete::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    _abilities.Get(nullptr);
    if (_winEvent) _winEvent->Register<&CardUnlockedLevelComplete::OnWin>(*this);
}

void CardUnlockedLevelComplete::OnValidDestroy() {
    VizizozGameModeBehaviour::OnValidDestroy();
    // Covers a level that is left without a win, where OnWin has not removed the handler.
    if (_winEvent) _winEvent->Unregister<&CardUnlockedLevelComplete::OnWin>(*this);
}

void CardUnlockedLevelComplete::OnWin() {
    if (_winEvent) _winEvent->Unregister<&CardUnlockedLevelComplete::OnWin>(*this);
    // An ability already recorded is not granted again, and the win view is then left as it is.
    if (!AbilityKey || Present(AbilityKey.Get())) return;
    varnel::DefaultPlayerInventory::AddItem(AbilityKey.Get(), 1);
    // A full deck keeps its three; the ability is owned and can be switched in.
    std::vector<std::string> deck = _abilities.Value();
    if (deck.size() < 3) {
        deck.push_back(AbilityKey->Key());
        // The vector is a local copy, so the change counts only once it is written back. Two saved
        // abilities become three here.
        _abilities.SetValue(deck);
    }
    if (QRBUIManager* hub = QRBUIManager::instance()) hub->ScaleHideWinView();
}

}  // namespace qv
