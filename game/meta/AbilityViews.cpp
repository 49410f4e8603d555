/*
 * Drives the ability detail panel and the panels that offer an ability after a level. Show stores
 * the caller's actions and the ability index, and Refresh redraws everything from the managers, so
 * each upgrade ends with a Refresh. Upgrades are paid with coins or by watching a rewarded ad,
 * depending on the level. An unlock changes the deck and runs a timed card sequence that leads
 * through the win view to the next level. Managers are looked up at each use and may be absent.
 */
#include "game/meta/AbilityViews.h"

#include "framework/ui/DefaultPlayerInventory.h"
#include "game/common/GameTip.h"
#include "game/common/SignalLinks.h"
#include "game/meta/CreateDeck.h"
#include "game/meta/DeckAndCards.h"
#include "game/meta/MetaViews.h"
#include "game/meta/QRBAbilityManager.h"
#include "game/meta/QRBUIManager.h"
#include "game/meta/WinView.h"
#include "game/services/PZAdsManager.h"
#include "platform/core/CultureText.h"
#include "platform/core/Log.h"

namespace qv {

namespace {
// Show and Hide have to name the same placement, or the native ad would stay up after the panel
// closes.
constexpr const char* kNativePlacement = "load_msg";

// Text fields are optional in the scene; an unset one is skipped.
void Write(const platform::Ref<platform::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}
// "0.0": one decimal.
std::string OneDecimal(float value) { return platform::CultureText::Decimals(value, 1, 1); }
// From these levels the next upgrade is earned by an ad instead of coins. Refresh uses this for
// both buttons, so they never show together.
bool RewardedLevel(int level) { return level == 4 || level == 7 || level == 9; }
}  // namespace

void AbilityPropertyView::Awake() {
    if (coinUpgradeBtn) coinUpgradeBtn->onClick().Add<&AbilityPropertyView::OnCoinUpgrade>(*this);
    if (rvUpgradeBtn) rvUpgradeBtn->onClick().Add<&AbilityPropertyView::OnRvUpgrade>(*this);
    if (switchBtn) switchBtn->onClick().Add<&AbilityPropertyView::OnSwitch>(*this);
    if (selectBtn) selectBtn->onClick().Add<&AbilityPropertyView::OnSelect>(*this);
    if (closeBtn) closeBtn->onClick().Add<&AbilityPropertyView::Hide>(*this);
}

void AbilityPropertyView::Show(std::function<void()> switchAction_, std::function<void()> selectAction_,
                               int index) {
    switchAction = std::move(switchAction_);
    selectAction = std::move(selectAction_);
    // The index must be set before Refresh, which reads it for every value on the panel.
    abilityIndex = index;
    GetSceneObject()->SetActive(true);
    PZAdsManager::showInterstitial("activity_fail");
    if (PZAdsManager* ads = PZAdsManager::instance()) ads->showOriginAds(kNativePlacement);
    Refresh();
}

void AbilityPropertyView::Hide() {
    GetSceneObject()->SetActive(false);
    PZAdsManager::hideOriginAds(kNativePlacement);
}

void AbilityPropertyView::Refresh() {
    QRBAbilityManager* manager = QRBAbilityManager::instance();
    // Without the manager the panel keeps what it showed before.
    if (!manager) return;
    const int level = QRBAbilityManager::GetAbilityLevel(abilityIndex);
    const int coins = MetaViews::HubCoins();
    const int up = QRBAbilityManager::GetAbilityUpgradeCost(abilityIndex);
    MetaViews::SetActive(rvUpgradeBtn, RewardedLevel(level));
    // At level 4 only the ad button shows, and at 5 the coin button returns if that is below the
    // maximum. At the maximum the coin button is hidden.
    MetaViews::SetActive(coinUpgradeBtn, level < QRBAbilityManager::kMaxLevel && !RewardedLevel(level));
    if (coinUpgradeBtn) coinUpgradeBtn->interactable = coins >= up;
    if (coinUpgradeBtnDisable) coinUpgradeBtnDisable->SetActive(coins < up);
    if (icon) icon->sprite = manager->GetAbilityIcon(abilityIndex);
    Write(nameText, manager->GetAbilityName(abilityIndex));
    Write(levelText, "等级:" + std::to_string(level));
    Write(costText, "单价:" + std::to_string(manager->GetAbilityCost(abilityIndex)));
    Write(rangeText, "范围:" + OneDecimal(manager->GetAbilityRange(abilityIndex)));
    Write(damageText, "伤害:" + OneDecimal(manager->GetAbilityDamage(abilityIndex)));
    Write(speedText, "攻速:" + OneDecimal(manager->GetAbilitySpeed(abilityIndex)));
    Write(upgradeCostText, std::to_string(up));
    CreateDeck* builder = CreateDeck::instance();
    // A full deck can only exchange a card, so exactly one of select and switch is offered. A
    // missing deck builder counts as not full.
    const bool complete = builder && builder->DeckCompleted();
    MetaViews::SetActive(selectBtn, !complete);
    MetaViews::SetActive(switchBtn, complete);
}

void AbilityPropertyView::OnCoinUpgrade() {
    // The cost is read and paid before the level rises, so the price is that of the level on
    // display. Refresh makes the button interactable only when the coins cover it.
    if (QRBUIManager* hub = QRBUIManager::instance())
        hub->RemoveCoins(QRBAbilityManager::GetAbilityUpgradeCost(abilityIndex));
    QRBAbilityManager::AddAbilityLevel(abilityIndex);
    Refresh();
}

void AbilityPropertyView::OnRvUpgrade() {
    // The ad answers through a callback, by which time the panel may be destroyed. The reference
    // tests false then, where a plain this would dangle.
    platform::Ref<AbilityPropertyView> self = this;
    PZAdsManager::showRewarded("level_up_mfzs", [self](bool success, bool) {
        if (!success || !self) return;
        QRBAbilityManager::AddAbilityLevel(self->abilityIndex);
        self->Refresh();
    });
}

void AbilityPropertyView::OnSwitch() {
    // The exchange needs a selected deck card to replace. Checking first keeps the player from
    // watching an ad for nothing.
    if (!CreateDeckAbilityCard::currentSelectedCard()) {
        GameTip::ShowTip("原技能未选中");
        return;
    }
    platform::Ref<AbilityPropertyView> self = this;
    PZAdsManager::showRewarded("add_energy_mfzs", [self](bool success, bool) {
        if (!success || !self) return;
        if (self->switchAction) self->switchAction();
        // Tested again because the action comes from the caller and may have destroyed the panel.
        if (self) self->Hide();
    });
}

void AbilityPropertyView::OnSelect() {
    if (selectAction) selectAction();
    Hide();
}

void UnlockAbilityRV::Start() {
    if (_getItButtonRV) _getItButtonRV->onClick().Add<&UnlockAbilityRV::OnClick>(*this);
    _abilities.Get(nullptr);
    _hasCaveShopOffer.Get(nullptr);
}

void UnlockAbilityRV::OnDestroy() {
    if (_getItButtonRV) _getItButtonRV->onClick().Remove<&UnlockAbilityRV::OnClick>(*this);
}

void UnlockAbilityRV::OnClick() {
    // Without the ad option a click only plays the card sequence; the deck and inventory change
    // only after a rewarded ad.
    if (!_showRV) {
        StartRoutine(CardRoutine());
        return;
    }
    platform::Ref<UnlockAbilityRV> self = this;
    PZAdsManager::showRewarded("buff_mfzs", [self](bool success, bool) {
        if (!success || !self) return;
        self->OnUnlocked();
        if (self && self->AbilityKey) varnel::DefaultPlayerInventory::AddItem(self->AbilityKey.Get(), 1);
    });
}

void UnlockAbilityRV::OnUnlocked() {
    StartRoutine(CardRoutine());
    // A copy is edited and written back whole with SetValue, which has to come before UpdateDeck.
    // With a deck of A and B, unlocking C gives C and B.
    std::vector<std::string> deck = _abilities.Value();
    if (AbilityKey) {
        // The unlocked ability takes the first slot.
        if (deck.empty()) {
            deck.push_back(AbilityKey->Key());
        } else {
            deck[0] = AbilityKey->Key();
        }
        _abilities.SetValue(deck);
    }
    if (DeckManager* manager = DeckManager::instance()) manager->UpdateDeck(false);
}

// Hides the offer, plays the unlock animation, shows the win view and then moves on. The order
// matters: the closed signal and the level advance must wait until the player has left the win
// view.
platform::Routine UnlockAbilityRV::CardRoutine() {
    if (_buttonCanvasGrp) _buttonCanvasGrp->alpha = 0.0f;
    if (_disableAnimator) _disableAnimator->SetEnabled(false);
    for (const platform::Ref<platform::SceneObject>& object : DisableWhenUnlockedAnim)
        if (object) object->SetActive(false);
    co_await platform::Seconds(_delayToCardAnimation);
    if (_unlockedFX) _unlockedFX->SetActive(true);
    if (_animator) _animator->SetTrigger("Unlocked");
    platform::Log::Message("animunlocked");
    co_await platform::Seconds(_delayToNextLevel);
    if (QRBUIManager* hub = QRBUIManager::instance()) hub->ScaleShowWinView();
    // Polls a condition rather than a time, since the player decides when the win view closes. If
    // it never opened, nothing holds the routine here.
    co_await platform::Until([] { return !WinView::IsShowing(); });
    SignalLinks::Raise(_abilityOfferPanelClosed);
    // When a cave shop offer follows, the level is not advanced from here. The flag is read only
    // now, so a change during the waits still counts.
    if (_hasCaveShopOffer.Value()) co_return;
    if (QRBUIManager* hub = QRBUIManager::instance()) hub->LevelAdvance();
}

void QRBUnlockAbilityPanelNoThanks::Start() {
    btn = GetComponent<platform::Button>();
    if (btn) btn->onClick().Add<&QRBUnlockAbilityPanelNoThanks::OnClick>(*this);
}

// Declining still leads to the win view, after an interstitial. Here the view is opened directly,
// without the card sequence and without touching the deck.
void QRBUnlockAbilityPanelNoThanks::OnClick() {
    PZAdsManager::showInterstitial("game_fail");
    QRBUIManager* hub = QRBUIManager::instance();
    if (hub && hub->winView) hub->winView->ScaleShow();
}

}  // namespace qv
