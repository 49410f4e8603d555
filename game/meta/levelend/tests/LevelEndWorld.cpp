/*
 * Builds the scene the level-end tests share and offers the few steps that move it. The
 * constructor wires one win event into both the shop and the flow, binds their fields to variables
 * of the global blackboard and attaches counters to the events the flow raises. A test then
 * changes flags by id, calls Prepare to set coins and ready both components, and calls StartAndWin
 * to play a level.
 */
#include "game/meta/levelend/tests/LevelEndWorld.h"

#include <string>

#include "framework/ui/DefaultPlayerInventory.h"
#include "game/common/GameModeProviders.h"
#include "game/services/ads/AdProviders.h"

namespace qv::testing {

using platform::SceneObject;

namespace {
// Wraps a raw pointer so that Hold receives a Ref as the starting value.
platform::Ref<SceneObject> RefOf(SceneObject* object) { return object; }
}  // namespace

LevelEndWorld::LevelEndWorld() {
    board->_blackboardKey = gameKey;
    win = Signal("Win");

    view = MakeWinView();

    abilityPanel = Panel("AbilityOffer");
    caveShopPanel = Panel("CaveShop");
    // Not hidden here, unlike the two panels above, so a test that later finds it inactive knows
    // the flow closed it.
    bossPanel = SceneObject::Create("BossComplete");
    realButton = SceneObject::Create("RealButton");
    realButton->GetTransform().SetLocalPosition({100, 50, 0});
    realButton->GetTransform().SetLocalScale({2, 2, 2});

    auto* shopObject = SceneObject::Create("Shop");
    // The shop stays inactive until its keys, win event, items and money flag are in place, so
    // that activation finds a fully wired component.
    shopObject->SetActive(false);
    shop = shopObject->AddComponent<RocketShopHandler>();
    shop->_coinKey = coin;
    shop->_onWin = win;
    shop->PopUpPanel = SceneObject::Create("ShopPopUp");
    shop->CaveShopAnimator = shopObject->AddComponent<platform::Animator>();
    for (int i = 0; i < 2; ++i) {
        const std::string key = "piece" + std::to_string(i + 1);
        auto* provider = platform::DataAsset::Create<varnel::ItemKeyProvider>(key);
        provider->SetKey(key);
        RocketShopHandler::Item item;
        item.ItemName = key;
        // The first piece costs 100 and the second 300; tests rely on 100 being the lowest sum
        // that buys something, with 99 one short.
        item.ItemPrice = i == 0 ? 100 : 300;
        item.ItemKey = provider;
        shop->AllItemsList.push_back(item);
    }
    Hold(shop->_hasMoneyToBuyRocketPart, "HasMoneyToBuy", false, true);
    shopObject->SetActive(true);

    auto* popUpObject = SceneObject::Create("FirstTimePopUp");
    popUp = popUpObject->AddComponent<RocketShopFirstTimePopUpPanelData>();
    popUp->_panelGO = Panel("PopUpPanel");
    popUp->_fakeLerpedIcon = SceneObject::Create("FakeIcon", &popUp->_panelGO->GetTransform());
    popUp->_okayButton = popUp->_panelGO->AddComponent<platform::Button>();
    popUp->_iconLockedInEvent = Signal("IconLockedIn");

    auto* flowObject = SceneObject::Create("EndFlow");
    flow = flowObject->AddComponent<SkellanGameEndFlow>();
    // The ids given here are the names Flag and FlagOf look up. Other components held under the
    // same id share the variable, which is how an offer's HasAbilityOffer reaches the flow.
    Hold(flow->_levelIndex, "LoadedIndex", 0, true);
    // Starts as already shown, so the introduction stays out of the way unless a test clears this
    // flag before the win.
    Hold(flow->_isCaveShopEverShown, "IsCaveShopEverShown", true, true);
    Hold(flow->_hasAbilityOffer, "HasAbilityOffer", false, true);
    Hold(flow->_hasCaveShopOffer, "HasCaveShopOffer", false, true);
    Hold(flow->_completedAllRocketPieces, "CompletedAllRocketPieces", false, true);
    Hold(flow->_caveSceneOpened, "CaveSceneOpened", false, true);
    Hold(flow->_rocketShopRealButton, "RealButton", RefOf(realButton), true);
    Hold(flow->_rocketShopFirstTimePopUpPanel, "FirstTimePopUp", RefOf(popUpObject), true);
    Hold(flow->_abilityOfferPanel, "AbilityOfferPanel", RefOf(abilityPanel), true);
    Hold(flow->_caveShopPanel, "CaveShopPanel", RefOf(caveShopPanel), true);
    Hold(flow->_bossCompletePanel, "BossCompletePanel", RefOf(bossPanel), true);
    flow->_winEvent = win;
    flow->_abilityOfferPanelClosed = Signal("AbilityOfferClosed");
    flow->_rocketLaunchCompleted = Signal("RocketLaunched");
    flow->_openCaveSceneRequestEvent = Signal("OpenCaveScene");
    flow->_fadeCircleEvent = Signal("FadeOut");
    flow->_fadeInCircleEvent = Signal("FadeIn");
    flow->_openMainCanvas = Signal("OpenMainCanvas");
    flow->_updateShopItemUI = Signal("UpdateShopItemUI");
    fadeOuts = Heard(*flow->_fadeCircleEvent);
    fadeIns = Heard(*flow->_fadeInCircleEvent);
    mainCanvases = Heard(*flow->_openMainCanvas);
    shopRefreshes = Heard(*flow->_updateShopItemUI);
    shop->_rocketShopOpened = Signal("RocketShopOpened");
    shopOpens = Heard(*shop->_rocketShopOpened);
    auto* requests = SceneObject::Create("AdRequests")->AddComponent<AdRequestProvider>();
    auto* hide = platform::DataAsset::Create<varnel::AdRequestSignalContainer>("HideBanner");
    requests->_tryHideBanner = hide;
    bannerHides = std::make_shared<int>(0);
    // The lambda holds its own share of the counter, so the count stays valid for as long as the
    // subscription exists.
    hide->Register(platform::Delegate<void(varnel::AdRequestArgs)>::FromLambda(
        this, 1, [hides = bannerHides](varnel::AdRequestArgs) { ++*hides; }));
    // The frame comes before the clearing, so messages from set-up cannot satisfy or spoil a
    // test's log checks.
    Step();
    log.Clear();
}

SceneObject* LevelEndWorld::Panel(const char* name) {
    auto* panel = SceneObject::Create(name);
    panel->SetActive(false);
    return panel;
}

// Works only for an id that already has a key, since the result of Existing is dereferenced
// unchecked.
void LevelEndWorld::Flag(const char* id, bool value) {
    board->Get<bool>(*Existing<varnel::boolCVK>(id), false)->SetValue(value);
}

// Coins go in first, then the shop, then the flow: the flow's choice between opening the shop and
// moving on rests on the shop's money check.
void LevelEndWorld::Prepare(int coins) {
    varnel::DefaultPlayerInventory::SetItemCount(coin, coins);
    shop->OnApplicationPrepare(false);
    flow->OnApplicationPrepare(false);
}

// The order matters: the start event settles the cave shop flag for the played index, and the win
// acts on it. With index 9 the start raises the flag and the win then opens the shop if the coins
// suffice.
void LevelEndWorld::StartAndWin(int index) {
    Play(index);
    GameModeEventProvider::onGameModeStarted().Raise();
    win->Raise();
}

}  // namespace qv::testing
