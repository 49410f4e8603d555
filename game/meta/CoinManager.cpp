/*
 * Forwards coin changes to the player inventory through one instance that outlives scene loads,
 * and runs the button that trades a rewarded video for coins. The button shows its amount when
 * enabled, works it out again when the video ends, and pays through QRBUIManager instead of
 * calling the account here.
 */
#include "game/meta/CoinManager.h"

#include <string>

#include "framework/ui/DefaultPlayerInventory.h"
#include "game/common/GameTip.h"
#include "game/meta/QRBUIManager.h"
#include "game/services/PZAdsManager.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Objects.h"

namespace qv {

namespace {
platform::Ref<CoinManager>& TheInstance() {
    static platform::Ref<CoinManager> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}
constexpr int kBaseCoins = 180;
constexpr int kCoinsPerLevel = 30;
}  // namespace

CoinManager* CoinManager::Instance() { return TheInstance().Get(); }

void CoinManager::Awake() {
    // A later copy destroys its own object and returns before the assignment below, so the first
    // instance stays registered.
    if (TheInstance() && TheInstance().Get() != this) {
        platform::DestroyImmediate(GetSceneObject());
        return;
    }
    TheInstance() = this;
    platform::DontDestroyOnLoad(GetSceneObject());
}

void CoinManager::AddCoins(int amount) { varnel::DefaultPlayerInventory::AddItem(CoinKey.Get(), amount); }
void CoinManager::RemoveCoins(int amount) {
    varnel::DefaultPlayerInventory::RemoveItem(CoinKey.Get(), amount);
}

void GetCoinRVButton::Start() {
    if (btn) btn->onClick().Add<&GetCoinRVButton::OnClick>(*this);
}

void GetCoinRVButton::OnEnable() {
    if (coinNumText) coinNumText->SetText(std::to_string(Amount()));
}

int GetCoinRVButton::Amount() {
    _levelIndex.GetGlobal(this);
    // Level index 0 gives 180 coins, index 4 gives 180 + 30 * 4 = 300.
    return kBaseCoins + kCoinsPerLevel * _levelIndex.Value();
}

void GetCoinRVButton::OnClick() {
    // The callback may run after the button is destroyed, so it holds a Ref and tests it before
    // use.
    platform::Ref<GetCoinRVButton> self(this);
    PZAdsManager::showRewarded(PZAdsManager::coin_mfzs, [self](bool success, bool) {
        if (!success || !self) return;
        const int amount = self->Amount();
        GameTip::ShowTip("获得" + std::to_string(amount) + "金币!");
        if (QRBUIManager* hub = QRBUIManager::instance()) hub->AddCoins(amount);
    });
}

}  // namespace qv
