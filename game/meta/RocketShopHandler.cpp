#include "game/meta/RocketShopHandler.h"

#include "framework/foundation/devtools/VDebug.h"
#include "framework/ui/DefaultPlayerInventory.h"
#include "game/shell/SignalLinks.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

namespace qv {

namespace {
platform::Ref<RocketShopHandler>& Current() {
    static platform::Ref<RocketShopHandler> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}
}  // namespace

RocketShopHandler* RocketShopHandler::Instance() { return Current().Get(); }

void RocketShopHandler::OnEnable() {
    Current() = this;
    if (_onWin) _onWin->Register<&RocketShopHandler::OnWin>(*this);
}

void RocketShopHandler::OnDisable() {
    if (_onWin) _onWin->Unregister<&RocketShopHandler::OnWin>(*this);
}

void RocketShopHandler::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    _levelIndex.Get(nullptr);
    _hasCaveShopOffer.Get(nullptr);
    _hasAbilityOffer.Get(nullptr);
    _completedAllRocketPieces.Get(nullptr);
    _caveSceneOpened.Get(nullptr);
    _hasMoneyToBuyRocketPart.Get(nullptr);
    _visiblePanel.Get(nullptr);
    _caveShopPanel.Get(nullptr);
    _caveShopPanel.SetValue(CaveShopPanel);
    UpdateShopUI();
    DecideHasMoneyToBuy();
}

void RocketShopHandler::UpdateShopUI() {
    for (const Item& item : AllItemsList) {
        if (!item.ItemKey) continue;
        const std::string& key = item.ItemKey->Key();
        if (varnel::DefaultPlayerInventory::GetItemCount(item.ItemKey.Get()) < 1 &&
            !_unpurchasedItems.contains(key))
            _unpurchasedItems.emplace(key, item);
    }
}

void RocketShopHandler::DecideHasMoneyToBuy() {
    hasMoneyToBuy = false;
    _hasMoneyToBuyRocketPart.SetValue(false);
    const int coins = varnel::DefaultPlayerInventory::GetItemCount(_coinKey.Get());
    for (const Item& item : AllItemsList) {
        if (!item.ItemKey || !_unpurchasedItems.contains(item.ItemKey->Key())) continue;
        if (item.ItemPrice < coins) {
            hasMoneyToBuy = true;
            _hasMoneyToBuyRocketPart.SetValue(true);
        }
    }
}

void RocketShopHandler::NotifyOpen() {
    if (_openPanelImmediately) _openPanelImmediately->Raise(varnel::PanelRequestArg{_panelKey, true, false});
    _wasThereAVisiblePanelWhenOpen = static_cast<bool>(_visiblePanel.Value());
    SignalLinks::Raise(_rocketShopOpened);
}

void RocketShopHandler::NotifyClose() {
    SignalLinks::Raise(_rocketShopClosed);
    varnel::VDebug::Log("Rocket shop closed");
}

void RocketShopHandler::OpenPreviousPanel() {
    if (!_wasThereAVisiblePanelWhenOpen) return;
    SignalLinks::Raise(_openPreviousPanel);
    varnel::VDebug::Log("Rocket shop open previous panel");
}

void RocketShopHandler::LaunchRocket() { _caveSceneOpened.SetValue(false); }

void RocketShopHandler::CaveSceneIntroAnimation() {
    if (CaveShopAnimator) CaveShopAnimator->SetTrigger("Intro");
    platform::Log::Message("CaveSceneIntro");
}

void RocketShopHandler::PopUpPanelSetActive(bool active) {
    if (PopUpPanel) PopUpPanel->SetActive(active);
}

void RocketShopHandler::OnWin() { DecideHasMoneyToBuy(); }

void RocketShopHandler::OnValidDestroy() {
    VizizozApplicationBehaviour::OnValidDestroy();
    _hasCaveShopOffer.SetValue(false);
}

}  // namespace qv
