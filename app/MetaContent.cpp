#include "app/MetaContent.h"

#include <algorithm>
#include <map>
#include <memory>
#include <system_error>
#include <utility>

#include "app/ContentAssets.h"
#include "framework/blackboards/ScriptableVariableBlackboard.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/states/composites/CompositeStates.h"
#include "framework/ui/DefaultPlayerInventory.h"
#include "framework/ui/InventoryData.h"
#include "framework/ui/InventoryKeys.h"
#include "framework/ui/InventoryVBOs.h"
#include "framework/ui/store/DisplayerBlackboards.h"
#include "framework/ui/store/StoreDisplayerHandlers.h"
#include "framework/ui/store/StoreDisplayerStates.h"
#include "framework/ui/store/StoreItemDisplayerActor.h"
#include "framework/ui/store/StorePurchases.h"
#include "game/common/GameTip.h"
#include "game/meta/AbilityViews.h"
#include "game/meta/CoinHolderUI.h"
#include "game/meta/CoinLevelButton.h"
#include "game/meta/CoinManager.h"
#include "game/meta/GameStatisticsSenders.h"
#include "game/meta/LevelCompleteHandle.h"
#include "game/meta/QRBUIManager.h"
#include "game/meta/RocketShopHandler.h"
#include "game/meta/WinView.h"
#include "game/meta/levelend/OfferComponents.h"
#include "game/meta/levelend/PlayerChoices.h"
#include "game/meta/levelend/SkellanGameEndFlow.h"
#include "game/meta/rocket/RocketScene.h"
#include "game/meta/rocket/RocketShopItems.h"
#include "game/services/PZAdsManager.h"
#include "game/services/ads/AdProviders.h"
#include "game/services/analytics/UIButtonClickEvent.h"
#include "game/services/analytics/UIEventButton.h"
#include "platform/animation/Animator.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/bridge/SimulatedDevice.h"
#include "platform/core/Boxed.h"
#include "platform/io/DataFolder.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/routines/Routine.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIComponents.h"

namespace qvplay {

namespace {

using platform::DataAsset;
using platform::Ref;
using platform::SceneObject;
using varnel::VariableFieldOptions;

varnel::ItemKeyProvider* Item(const std::string& key) {
    auto* item = DataAsset::Create<varnel::ItemKeyProvider>(key);
    item->SetKey(key);
    return item;
}

// The ability each level offers at its win, as an item key: its name and its number.
const std::map<std::string, std::string, std::less<>>& LevelAbilities() {
    static const std::map<std::string, std::string, std::less<>> abilities{
        {"Level 1", "ability=Katana,number=1"}, {"Level 2", "ability=Gun,number=5"}};
    return abilities;
}

// The keys and shared signals of the meta-game, made with the main scene and used by the levels.
struct MetaKeys {
    varnel::BlackboardKey* progress = nullptr;
    varnel::ConfigurableBlackboard* progressBoard = nullptr;
    varnel::InventoryDataCVK* inventory = nullptr;
    varnel::ListstringCVK* deck = nullptr;
    varnel::boolCVK *hasAbilityOffer = nullptr, *hasCaveShopOffer = nullptr, *caveShopEverShown = nullptr,
                    *completedRocket = nullptr, *caveSceneOpened = nullptr, *hasMoneyToBuy = nullptr;
    varnel::GameObjectCVK *abilityOfferPanel = nullptr, *caveShopPanel = nullptr, *caveShopPopUp = nullptr,
                          *rocketShopButton = nullptr;
    varnel::stringCVK* lastBoughtPiece = nullptr;
    Ref<varnel::EventSignalContainer> abilityOfferClosed;
    qv::UIButtonClickEventCVK* click = nullptr;
    Ref<varnel::EventSignalContainer> clicked;
    // Coins held after each level play of the run: at its end, and once the win view closes.
    std::vector<int> coinsAfterPlay;
};
MetaKeys& TheMetaKeys() {
    static MetaKeys keys;
    return keys;
}

// Points a field at a variable of a global blackboard, made there with `value` when absent.
template <class TField, class TValue>
void Global(TField& field, typename std::remove_reference_t<decltype(*field.Key.Get())>* key,
            varnel::ConfigurableBlackboard& board, varnel::BlackboardKey* boardKey, const TValue& value) {
    if (!board.HasKey(*key, false)) board.AddAndCreate(*key, value);
    field.Key = key;
    field.Options = VariableFieldOptions::Global;
    field.BlackboardKey = boardKey;
}

SceneObject* Child(const std::string& name, SceneObject& parent) {
    return SceneObject::Create(name, &parent.GetTransform());
}

platform::Button* ButtonOn(const std::string& name, SceneObject& parent) {
    return Child(name, parent)->AddComponent<platform::Button>();
}

// A button whose clicks the analytics hear by its name.
platform::Button* ReportedButtonOn(const std::string& name, SceneObject& parent, const MetaWiring& w) {
    platform::Button* button = ButtonOn(name, parent);
    auto* report = button->GetSceneObject()->AddComponent<qv::UIEventButton>();
    report->buttonName = name;
    Global(report->eventVariable, TheMetaKeys().click, *w.board, w.mainKey, qv::UIButtonClickEvent());
    report->uiButtonEventSignal = TheMetaKeys().clicked;
    return button;
}

int HeldCoins() {
    qv::QRBUIManager* hub = qv::QRBUIManager::instance();
    return hub ? hub->GetCoin() : 0;
}

// The player's thumb between levels: after each win it plays the script, tapping what is on screen.
class BetweenLevelsThumb : public platform::Cloneable<BetweenLevelsThumb> {
  public:
    Ref<varnel::EventSignalContainer> win;
    Ref<Thumb> thumb;
    void Start() override {
        if (win) win->Register<&BetweenLevelsThumb::OnWin>(*this);
    }
    void OnDestroy() override {
        if (win) win->Unregister<&BetweenLevelsThumb::OnWin>(*this);
    }

  private:
    void OnWin() {
        if (thumb) thumb->PlayScript(BetweenLevelsScript());
    }
};

void BuildProgress(const MetaWiring& w) {
    MetaKeys& keys = TheMetaKeys();
    auto* object = SceneObject::Create("Progress");
    object->SetActive(false);
    auto* defaults = Child("Progress Defaults", *object);
    auto* inventory = defaults->AddComponent<varnel::InventoryDataVBO>();
    inventory->_key = keys.inventory;
    inventory->_value = std::make_shared<varnel::InventoryData>();
    auto* choices = defaults->AddComponent<qv::PlayerChoicesVBO>();
    choices->_currentDeck.Key = keys.deck;
    choices->_isSomethingDone.Key = Key<varnel::boolCVK>("IsSomethingDone");
    choices->_levelAttemptCount.Key = Key<varnel::intCVK>("PlayerLevelAttemptCount");
    auto* board = keys.progressBoard = object->AddComponent<varnel::ConfigurableBlackboard>();
    board->_isGlobal = true;
    board->_globalAtAwake = true;
    board->_blackboardKey = keys.progress;
    board->_isPersisting = true;
    board->_handleSavesOnAppQuitAndPause = true;
    board->_handleReadAfterInitialize = true;
    board->_overriderLocation = &defaults->GetTransform();
    board->AddAndCreate(*keys.caveShopEverShown, false);
    board->AddAndCreate(*keys.completedRocket, false);
    // Registered, initialised and read back from its file when it wakes.
    object->SetActive(true);

    // Installs the saved inventory as the player inventory once the application is injected.
    auto* holder = SceneObject::Create("Player Inventory");
    holder->SetActive(false);
    auto* player = holder->AddComponent<varnel::DefaultPlayerInventory>();
    player->_inventoryData.Key = keys.inventory;
    player->_inventoryData.Options = VariableFieldOptions::Global;
    player->_inventoryData.BlackboardKey = keys.progress;
    player->_isApplicationInjected.Key = w.applicationInjected;
    player->_isApplicationInjected.Options = VariableFieldOptions::Global;
    player->_isApplicationInjected.BlackboardKey = w.mainKey;
    player->_applicationInjected = w.applicationInjectedEvent;
    holder->SetActive(true);
}

// The ad facade over the simulated device, which answers as a phone would. Its bridge managers
// make themselves on first use, once the scene is awake.
void BuildAds() {
    SceneObject::Create("Ads")->AddComponent<qv::PZAdsManager>();
    // The framework's ad requests, which the cave shop and the deck builder raise to take the banner
    // away; no handler of the framework's ad path hears them here.
    auto* requests = SceneObject::Create("Ad Requests")->AddComponent<qv::AdRequestProvider>();
    for (auto [request, name] : {std::pair{&requests->_tryShowBanner, "TryShowBanner"},
                                 {&requests->_tryHideBanner, "TryHideBanner"},
                                 {&requests->_tryShowInter, "TryShowInterstitial"},
                                 {&requests->_tryShowRewarded, "TryShowRewarded"}})
        *request = DataAsset::Create<varnel::AdRequestSignalContainer>(name);
    // The remote switch of the video icon, as the publisher's back end sets it.
    platform::NativeBridge::Simulated().script.customSwitches["vlogo"] = "1";
}

qv::WinView* BuildWinView(const MetaWiring& w) {
    auto* object = SceneObject::Create("Win View");
    object->SetActive(false);
    auto* view = object->AddComponent<qv::WinView>();
    view->arrow = &Child("Arrow", *object)->GetTransform();
    view->rvBtn = ReportedButtonOn("Multiply", *object, w);
    view->cancelBtn = ReportedButtonOn("No Thanks", *object, w);
    view->coinText = Child("Level Coins", *object)->AddComponent<platform::Text>();
    view->coinText_btn = Child("Bonus", *object)->AddComponent<platform::Text>();
    return view;
}

// The rocket's launch as its animation plays it: the launch control shows once every piece is
// owned, and the rocket flies for a while after the control sets its trigger.
class RocketLaunchClip : public platform::Cloneable<RocketLaunchClip> {
  public:
    static constexpr float kFlightSeconds = 2.0f;
    Ref<platform::Animator> rocket;
    Ref<SceneObject> control;
    Ref<varnel::EventSignalContainer> launched;
    varnel::VarField<varnel::boolCVK, bool> completed;
    void Start() override { completed.Get(nullptr); }
    void Update() override {
        if (control) control->SetActive(completed.Value());
        if (rocket && rocket->ConsumeTrigger("LaunchRocket")) StartRoutine(Fly());
    }

  private:
    platform::Routine Fly() {
        co_await platform::Seconds(kFlightSeconds);
        if (launched) launched->Raise();
    }
};

// The signals the level-end flow shares with the cave shop.
struct CaveSignals {
    Ref<varnel::EventSignalContainer> updateShop, fadeOut, fadeIn, launched, bought;
};

// The cave scene's shop: a view per rocket piece with its buy button, the rocket whose pieces show
// as they are bought, its launch control and the exit.
void BuildCaveShop(const MetaWiring& w, qv::RocketShopHandler& shop, SceneObject& cave,
                   const CaveSignals& s) {
    MetaKeys& keys = TheMetaKeys();
    varnel::ConfigurableBlackboard& main = *w.board;
    shop._buyEvent = s.bought;
    shop._updateShopUi = s.updateShop;
    Global(shop._lastBoughtItem, keys.lastBoughtPiece, main, w.mainKey, std::string());

    // The view of one piece: its looks, and the buy button that hides once it is bought or locked.
    platform::Template* view = platform::Template::Create("Rocket Piece");
    SceneObject& root = *view->Root();
    auto* ui = root.AddComponent<qv::ItemUI>();
    ui->Glyphbox = Child("Name", root)->AddComponent<platform::Text>();
    ui->PriceText = Child("Price", root)->AddComponent<platform::Text>();
    ui->Unpurchasable = Child("Unpurchasable", root);
    ui->Purchasable = Child("Purchasable", root);
    ui->Purchased = Child("Purchased", root);
    ui->LockedPrefab = Child("Locked", root);
    for (SceneObject* look :
         {ui->Unpurchasable.Get(), ui->Purchasable.Get(), ui->Purchased.Get(), ui->LockedPrefab.Get()})
        look->SetActive(false);
    ui->_itemBoughtEvent = s.bought;
    ui->_updateShopItemUI = s.updateShop;
    SceneObject* buy = Child("Buy Piece", root);
    ui->BuyButton = buy;
    auto* button = buy->AddComponent<qv::BuyItemButton>();
    button->_buyWith = w.coin;
    button->_buyEvent = s.bought;
    button->_updateItemShopUI = s.updateShop;
    button->ItemUI = ui;
    Global(button->_lastBoughtItem, keys.lastBoughtPiece, main, w.mainKey, std::string());
    ui->BuyItemButton = button;
    shop.ItemPrefab = view;
    shop.LayoutParent = Child("Pieces", cave);

    // The rocket: each piece shows once owned.
    SceneObject* rocketObject = Child("Rocket", cave);
    auto* pieces = rocketObject->AddComponent<qv::RocketPiecesParent>();
    for (qv::RocketShopHandler::Item& item : shop.AllItemsList) {
        item.PiecePrefab = Child(item.ItemName, *rocketObject);
        item.PiecePrefab->SetActive(false);
        pieces->AllPieces.push_back({item.ItemKey, item.PiecePrefab});
    }
    platform::Button* launchButton = ButtonOn("Launch Rocket", cave);
    launchButton->GetSceneObject()->SetActive(false);
    auto* launch = launchButton->GetSceneObject()->AddComponent<qv::RocketLaunchButton>();
    launch->RocketAnimator = rocketObject->AddComponent<platform::Animator>();
    launch->RocketPiecesParent = pieces;
    Global(launch->_completedAllpieces, keys.completedRocket, *keys.progressBoard, keys.progress, false);
    launchButton->onClick().Add<&qv::RocketLaunchButton::LaunchRocket>(*launch);
    launchButton->onClick().Add<&qv::RocketShopHandler::LaunchRocket>(shop);
    auto* clip = rocketObject->AddComponent<RocketLaunchClip>();
    clip->rocket = launch->RocketAnimator;
    clip->control = launchButton->GetSceneObject();
    clip->launched = s.launched;
    Global(clip->completed, keys.completedRocket, *keys.progressBoard, keys.progress, false);

    // The exit wakes when the cave first shows (and leaves itself out from level 37 on); every
    // refresh of the shop shows it again.
    platform::Button* exitButton = ButtonOn("Exit Cave", cave);
    auto* exit = exitButton->GetSceneObject()->AddComponent<qv::CaveSceneExitButton>();
    exit->_fadeOutEvent = s.fadeOut;
    exit->_fadeInEvent = s.fadeIn;
    Global(exit->CaveSceneOpened, keys.caveSceneOpened, main, w.mainKey, false);
    Global(exit->CaveScene, keys.caveShopPanel, main, w.mainKey, Ref<SceneObject>());
    Global(exit->_levelIndex, w.loadedIndex, main, w.mainKey, 0);
    exitButton->onClick().Add<&qv::CaveSceneExitButton::ExitButton>(*exit);
    shop._exitCaveButton = exitButton->GetSceneObject();
}

// The cave shop's first-time pop-up: its okay button, and the icon that flies onto the start
// page's rocket-shop button.
SceneObject* BuildCaveShopPopUp() {
    auto* holder = SceneObject::Create("Cave Shop Introduction");
    auto* data = holder->AddComponent<qv::RocketShopFirstTimePopUpPanelData>();
    SceneObject* panel = Child("Cave Shop Pop-Up", *holder);
    panel->SetActive(false);
    data->_panelGO = panel;
    data->_okayButton = ButtonOn("Okay", *panel);
    data->_fakeLerpedIcon = Child("Flying Shop Icon", *panel);
    data->_iconLockedInEvent = Signal("Cave Shop Icon Locked In");
    return holder;
}

void BuildEndFlow(const MetaWiring& w) {
    MetaKeys& keys = TheMetaKeys();
    varnel::ConfigurableBlackboard& main = *w.board;
    auto* progress = keys.progress;
    varnel::ConfigurableBlackboard* progressBoard = keys.progressBoard;
    using ObjectRef = Ref<SceneObject>;
    const CaveSignals signals{.updateShop = Signal("Update Shop UI"),
                              .fadeOut = Signal("Cave Fade Out"),
                              .fadeIn = Signal("Cave Fade In"),
                              .launched = Signal("Rocket Launch Completed"),
                              .bought = Signal("Rocket Piece Bought")};

    // The rocket shop of the cave scene: it hears the win before the level-end flow.
    auto* caveShopPanel = SceneObject::Create("Cave Shop");
    caveShopPanel->SetActive(false);
    auto* shopObject = SceneObject::Create("Rocket Shop");
    shopObject->SetActive(false);
    auto* shop = shopObject->AddComponent<qv::RocketShopHandler>();
    shop->_coinKey = w.coin;
    shop->_onWin = w.levelWin;
    shop->CaveShopPanel = caveShopPanel;
    shop->PopUpPanel = Child("Shop Pop-Up", *caveShopPanel);
    shop->CaveShopAnimator = shopObject->AddComponent<platform::Animator>();
    for (auto [piece, price] : {std::pair{"rocket=Nose", 300}, {"rocket=Engine", 600}}) {
        qv::RocketShopHandler::Item item;
        item.ItemName = piece;
        item.ItemPrice = price;
        item.ItemKey = Item(piece);
        shop->AllItemsList.push_back(item);
    }
    Global(shop->_levelIndex, w.loadedIndex, main, w.mainKey, 0);
    Global(shop->_hasCaveShopOffer, keys.hasCaveShopOffer, main, w.mainKey, false);
    Global(shop->_hasAbilityOffer, keys.hasAbilityOffer, main, w.mainKey, false);
    Global(shop->_completedAllRocketPieces, keys.completedRocket, *progressBoard, progress, false);
    Global(shop->_caveSceneOpened, keys.caveSceneOpened, main, w.mainKey, false);
    Global(shop->_hasMoneyToBuyRocketPart, keys.hasMoneyToBuy, main, w.mainKey, false);
    Global(shop->_caveShopPanel, keys.caveShopPanel, main, w.mainKey, ObjectRef());
    BuildCaveShop(w, *shop, *caveShopPanel, signals);
    shopObject->SetActive(true);

    auto* flow = SceneObject::Create("Level End Flow")->AddComponent<qv::SkellanGameEndFlow>();
    Global(flow->_levelIndex, w.loadedIndex, main, w.mainKey, 0);
    Global(flow->_isCaveShopEverShown, keys.caveShopEverShown, *progressBoard, progress, false);
    Global(flow->_hasAbilityOffer, keys.hasAbilityOffer, main, w.mainKey, false);
    Global(flow->_hasCaveShopOffer, keys.hasCaveShopOffer, main, w.mainKey, false);
    Global(flow->_completedAllRocketPieces, keys.completedRocket, *progressBoard, progress, false);
    Global(flow->_caveSceneOpened, keys.caveSceneOpened, main, w.mainKey, false);
    Global(flow->_rocketShopRealButton, keys.rocketShopButton, main, w.mainKey, ObjectRef());
    Global(flow->_rocketShopFirstTimePopUpPanel, keys.caveShopPopUp, main, w.mainKey,
           ObjectRef(BuildCaveShopPopUp()));
    Global(flow->_abilityOfferPanel, keys.abilityOfferPanel, main, w.mainKey, ObjectRef());
    Global(flow->_caveShopPanel, keys.caveShopPanel, main, w.mainKey, ObjectRef());
    flow->_winEvent = w.levelWin;
    flow->_abilityOfferPanelClosed = keys.abilityOfferClosed;
    flow->_rocketLaunchCompleted = signals.launched;
    flow->_fadeCircleEvent = signals.fadeOut;
    flow->_fadeInCircleEvent = signals.fadeIn;
    flow->_updateShopItemUI = signals.updateShop;
    for (auto* signal : {&flow->_openCaveSceneRequestEvent, &flow->_openMainCanvas})
        *signal = Signal("Level End Flow event");

    // Without a pending offer the won level moves on at the game mode's end.
    auto* handle = SceneObject::Create("Level Complete")->AddComponent<qv::LevelCompleteHandle>();
    Global(handle->_hasAbilityOffer, keys.hasAbilityOffer, main, w.mainKey, false);
    Global(handle->_hasCaveShopOffer, keys.hasCaveShopOffer, main, w.mainKey, false);
    Global(handle->_outCome, w.outcome, main, w.mainKey, Ref<varnel::GenericKey>());
    handle->_winKey = w.winKey;
    handle->_gameModeEnd = w.gameModeEnded;
}

// The start page's buttons and the coin counter of the level.
void BuildCoins(const MetaWiring& w) {
    auto* holderObject = SceneObject::Create("Coin Holder");
    holderObject->AddComponent<platform::RectTransform>();
    holderObject->AddComponent<platform::CanvasGroup>();
    holderObject->AddComponent<qv::CoinHolderUI>()->_coinKey = w.coin;

    auto* page = SceneObject::Create("Start Page");
    // Where the cave shop's first-time icon lands.
    w.board->Get<Ref<SceneObject>>(*TheMetaKeys().rocketShopButton, false)
        ->SetValue(Child("Cave Shop Button", *page));
    auto* more = ReportedButtonOn("More Coins", *page, w);
    auto* rewarded = more->GetSceneObject()->AddComponent<qv::GetCoinRVButton>();
    rewarded->btn = more;
    rewarded->coinNumText = Child("Amount", *more->GetSceneObject())->AddComponent<platform::Text>();
    Global(rewarded->_levelIndex, w.loadedIndex, *w.board, w.mainKey, 0);
}

// Begins the store's tiles once the main scene is awake, as a store page does when it opens.
class StoreOpener : public platform::Cloneable<StoreOpener> {
  public:
    std::vector<Ref<varnel::StoreItemDisplayerActor>> tiles;
    void Start() override {
        for (const Ref<varnel::StoreItemDisplayerActor>& tile : tiles) {
            if (!tile) continue;
            tile->InitializeIfNot();
            tile->Begin();
        }
    }
};

// The start page's item store: one tile that sells a hat for coins.
void BuildStore(const MetaWiring& w) {
    MetaKeys& keys = TheMetaKeys();
    auto* canvasGroup = Key<varnel::CanvasGroupCVK>("StoreTileCanvasGroup");
    auto* obtainable = Key<varnel::boolCVK>("StoreTileObtainable");
    auto* obtained = Key<varnel::boolCVK>("StoreTileObtained");
    auto* selected = Key<varnel::boolCVK>("StoreTileSelected");
    auto* activated = Key<varnel::boolCVK>("StoreTileActivated");
    auto* hovered = Key<varnel::boolCVK>("StoreTileHovered");
    auto* itemBoard = Key<varnel::IVariableBlackboardCVK>("StoreTileItem");
    auto* itemKey = Key<varnel::stringCVK>("StoreTileItemKey");
    auto* cost = Key<varnel::floatCVK>("Cost");
    auto* hat = DataAsset::Create<varnel::ScriptableVariableBlackboard>("Hat");
    hat->SetValueOrCreateNewAndSet(*cost, platform::Boxed(100.0f));

    auto* store = SceneObject::Create("Store");
    auto* object = Child("Hat Tile", *store);
    object->SetActive(false);
    auto* board = object->AddComponent<varnel::StoreItemDisplayerBlackboard>();
    board->_canvasGroupCVK = canvasGroup;
    board->_canvasGroup = object->AddComponent<platform::CanvasGroup>();
    board->_isObtainableCVK = obtainable;
    board->_isObtainedCVK = obtained;
    board->_isSelectedCVK = selected;
    board->_isActivatedCVK = activated;
    board->_itemBlackboardCVK = itemBoard;
    board->_itemKeyCVK = itemKey;
    board->_isHoveredCVK = hovered;
    auto* tile = object->AddComponent<varnel::StoreItemDisplayerActor>();
    tile->_varnelVariableBlackboard = board;
    tile->_overridePools = true;
    tile->_soPool = object->AddComponent<varnel::GeneralScriptableObjectPool>();
    tile->_isObtainableCVK = obtainable;
    tile->_isObtainedCVK = obtained;
    tile->_isActivatedCVK = activated;
    tile->_isSelectedCVK = selected;
    tile->_isHoveredCVK = hovered;
    auto state = [&]<class T>(const char* name) { return Child(name, *object)->AddComponent<T>(); };
    auto* init = state.operator()<varnel::InitializeStoreDisplayerState>("Initialize");
    init->_itemBlackboardCVK = itemBoard;
    init->_costCVK = cost;
    init->_costText = Child("Price", *object)->AddComponent<platform::Text>();
    tile->_initializeState.MonoState = init;
    auto* disabled = state.operator()<varnel::DisabledStoreDisplayerState>("Disabled");
    disabled->_canvasGroupCVK = canvasGroup;
    tile->_disabledState.MonoState = disabled;
    auto* notObtainable = state.operator()<varnel::StoreItemNotObtainableState>("Not Obtainable");
    tile->_activateState.MonoState = notObtainable;
    tile->_notObtainableState.MonoState = notObtainable;
    auto* obtainableLook = state.operator()<varnel::StoreItemObtainableState>("Obtainable");
    SceneObject* purchase = Child("Hat Purchase", *object);
    obtainableLook->_purchaseButtonParent = purchase;
    tile->_obtainableState.MonoState = obtainableLook;
    tile->_obtainedState.MonoState = state.operator()<varnel::StoreItemObtainedState>("Obtained");
    tile->_selectedState.MonoState = state.operator()<varnel::StoreItemSelectedState>("Selected");
    // Beside the looks: the obtainable flag follows the balance, and the button buys.
    auto* always = state.operator()<varnel::GameObjectMultiState>("Always");
    auto* keeper = always->GetSceneObject()->AddComponent<varnel::StoreItemObtainableHandlerState>();
    keeper->_itemBlackboardCVK = itemBoard;
    keeper->_playerInventoryKey = keys.progress;
    keeper->_playerInventoryCVK = keys.inventory;
    keeper->_currencyKey = w.coin;
    keeper->_costCVK = cost;
    keeper->_isObtainableCVK = obtainable;
    auto* seller = always->GetSceneObject()->AddComponent<varnel::StoreItemPurchaseHandlerState>();
    seller->_itemBlackboardCVK = itemBoard;
    seller->_playerInventoryKey = keys.progress;
    seller->_playerInventoryCVK = keys.inventory;
    seller->_currencyKey = w.coin;
    seller->_costCVK = cost;
    seller->_isObtainableCVK = obtainable;
    seller->_isObtainedCVK = obtained;
    seller->_itemKeyCVK = itemKey;
    seller->_purchasingButton = ReportedButtonOn("Buy Hat", *purchase, w);
    tile->_parallelAlwaysState.MonoState = always;
    object->SetActive(true);
    itemKey->Get(*board)->SetValue("item=Hat");
    itemBoard->Get(*board)->SetValue(platform::InterfaceRef<varnel::IVariableBlackboard>(hat));
    store->AddComponent<StoreOpener>()->tiles = {tile};
}

// The analytics of the level plays and of the meta-game's reported buttons.
void BuildAnalytics(const MetaWiring& w) {
    MetaKeys& keys = TheMetaKeys();
    auto* object = SceneObject::Create("Analytics");
    auto* playTime = object->AddComponent<qv::PlayTimeEventSender>();
    playTime->_winEvent = w.levelWin;
    playTime->_loseEvent = w.levelLose;
    Global(playTime->_levelIndex, w.loadedIndex, *w.board, w.mainKey, 0);
    auto* clicks = object->AddComponent<qv::HandleUIButtonEvents>();
    Global(clicks->uiButtonClickEventData, keys.click, *w.board, w.mainKey, qv::UIButtonClickEvent());
    clicks->EventSignal = keys.clicked;
    Global(clicks->LevelIndexVariable, w.loadedIndex, *w.board, w.mainKey, 0);
}

}  // namespace

const std::vector<ThumbStep>& BetweenLevelsScript() {
    // Real time: the win view and the full-screen videos hold the game's clock at 0.
    static const std::vector<ThumbStep> script{
        // Takes the offered ability card for a video; the card makes way for the win view. The cave
        // shop's first-time pop-up is closed while the win view is up: its okay pauses the game
        // behind that view again.
        ThumbStep::RealWait(1.5f), ThumbStep::TapIfShown("Get It"), ThumbStep::TapIfShown("Okay"),
        // A video for coins on the start page, then a hat from the store while they last.
        ThumbStep::RealWait(2.0f), ThumbStep::TapIfShown("More Coins"), ThumbStep::RealWait(0.5f),
        ThumbStep::TapIfShown("Buy Hat"),
        // Stops the win view's arrow and watches a video for the multiplied level coins.
        ThumbStep::RealWait(0.5f), ThumbStep::TapIfShown("Multiply"),
        // In the cave shop, once it has faded in: the pieces on sale (for coins, or a video when they
        // fall short), the launch once the rocket is whole, which moves on by itself, else the exit.
        ThumbStep::RealWait(3.5f), ThumbStep::TapIfShown("Buy Piece"), ThumbStep::RealWait(0.5f),
        ThumbStep::TapIfShown("Buy Piece"), ThumbStep::RealWait(0.5f), ThumbStep::TapIfShown("Launch Rocket"),
        ThumbStep::RealWait(3.5f), ThumbStep::TapIfShown("Exit Cave")};
    return script;
}

void BuildMetaServices(const MetaWiring& wiring) {
    MetaKeys& keys = TheMetaKeys();
    keys = MetaKeys{};
    keys.progress = DataAsset::Create<varnel::BlackboardKey>(
        "Progress", [](varnel::BlackboardKey& k) { k._blackboardId = "Progress"; });
    keys.inventory = Key<varnel::InventoryDataCVK>("PlayerInventory");
    keys.deck = Key<varnel::ListstringCVK>("CurrentDeck");
    keys.hasAbilityOffer = Key<varnel::boolCVK>("HasAbilityOffer");
    keys.hasCaveShopOffer = Key<varnel::boolCVK>("HasCaveShopOffer");
    keys.caveShopEverShown = Key<varnel::boolCVK>("IsCaveShopEverShown");
    keys.completedRocket = Key<varnel::boolCVK>("CompletedAllRocketPieces");
    keys.caveSceneOpened = Key<varnel::boolCVK>("CaveSceneOpened");
    keys.hasMoneyToBuy = Key<varnel::boolCVK>("HasMoneyToBuyRocketPart");
    keys.abilityOfferPanel = Key<varnel::GameObjectCVK>("AbilityOfferPanel");
    keys.caveShopPanel = Key<varnel::GameObjectCVK>("CaveShopPanel");
    keys.caveShopPopUp = Key<varnel::GameObjectCVK>("RocketShopFirstTimePopUpPanel");
    keys.rocketShopButton = Key<varnel::GameObjectCVK>("RocketShopRealButton");
    keys.lastBoughtPiece = Key<varnel::stringCVK>("LastBoughtItem");
    keys.abilityOfferClosed = Signal("AbilityOfferClosed");
    keys.click = Key<qv::UIButtonClickEventCVK>("UIButtonClick");
    keys.clicked = Signal("UIButtonClicked");

    BuildProgress(wiring);
    BuildAds();
    auto* tip = SceneObject::Create("Tip")->AddComponent<qv::GameTip>();
    tip->infoText = tip->GetSceneObject()->AddComponent<platform::Text>();
    tip->bg = tip->GetSceneObject()->AddComponent<platform::Image>();
    wiring.hub->winView = BuildWinView(wiring);
    BuildEndFlow(wiring);
    BuildCoins(wiring);
    BuildStore(wiring);
    BuildAnalytics(wiring);
    SceneObject* thumbObject = SceneObject::Create("Thumb");
    auto* thumb = thumbObject->AddComponent<BetweenLevelsThumb>();
    thumb->win = wiring.levelWin;
    thumb->thumb = thumbObject->AddComponent<Thumb>();
    // The coins of each play; the keys are a process-wide static that outlives the events.
    for (const Ref<varnel::EventSignalContainer>& end : {wiring.levelWin, wiring.levelLose})
        end->Register(varnel::EventAction::FromLambda(
            &keys, 1, [] { TheMetaKeys().coinsAfterPlay.push_back(HeldCoins()); }));
    // The win view closes the meta-game after a won level.
    qv::WinView::OnHide().Remove(&keys, 2);
    qv::WinView::OnHide().Add(&keys, 2, [] {
        if (!TheMetaKeys().coinsAfterPlay.empty()) TheMetaKeys().coinsAfterPlay.back() = HeldCoins();
    });
}

void BuildLevelMeta(const MetaWiring& wiring, const std::string& scene) {
    auto ability = LevelAbilities().find(scene);
    if (ability == LevelAbilities().end()) return;
    MetaKeys& keys = TheMetaKeys();
    varnel::ConfigurableBlackboard& main = *wiring.board;
    // The level's assets, made by its first build and reused by every later one.
    varnel::ItemKeyProvider* key =
        Once<varnel::ItemKeyProvider>(scene + " offered ability", [&] { return Item(ability->second); });

    // The offer panel with its unlock card, which the level-end flow shows at the win.
    auto* panel = SceneObject::Create("Ability Offer");
    panel->SetActive(false);
    auto* card = Child("Unlock Card", *panel);
    card->SetActive(false);
    auto* unlock = card->AddComponent<qv::UnlockAbilityRV>();
    unlock->_getItButtonRV = ReportedButtonOn("Get It", *card, wiring);
    unlock->AbilityKey = key;
    unlock->_showRV = true;
    unlock->_delayToCardAnimation = 0.5f;
    unlock->_delayToNextLevel = 0.5f;
    unlock->_abilityOfferPanelClosed = keys.abilityOfferClosed;
    Global(unlock->_hasCaveShopOffer, keys.hasCaveShopOffer, main, wiring.mainKey, false);
    Global(unlock->_abilities, keys.deck, *keys.progressBoard, keys.progress, std::vector<std::string>());
    main.Get<Ref<SceneObject>>(*keys.abilityOfferPanel, false)->SetValue(panel);

    Ref<varnel::EventSignalContainer> showOffer = Once<varnel::EventSignalContainer>(
        scene + " show offer", [&] { return Signal(scene + " show offer").Get(); });
    auto* offerObject = SceneObject::Create("Ability Offer Rule");
    offerObject->SetActive(false);
    auto* offer = offerObject->AddComponent<qv::EnableOfferOnEvent>();
    offer->_showOfferEvent = showOffer;
    offer->AbilityKey = key;
    offer->EnableObjects = {card};
    Global(offer->_hasAbilityOffer, keys.hasAbilityOffer, main, wiring.mainKey, false);
    auto* relay = offerObject->AddComponent<qv::OnWinEnableOffer>();
    relay->_winEvent = wiring.levelWin;
    relay->_raisedShowOffer = showOffer;
    offerObject->SetActive(true);
}

varnel::BlackboardKey* ProgressKey() { return TheMetaKeys().progress; }

int ContinuedLevelIndex() {
    return qv::QRBUIManager::GetRealCommonLevelNum(qv::CoinLevelButton::CurrentLevel()) - 1;
}

int CoinsAfterPlay(size_t play) {
    const std::vector<int>& coins = TheMetaKeys().coinsAfterPlay;
    return play < coins.size() ? coins[play] : HeldCoins();
}

FolderState DataFolderState() {
    FolderState state;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(platform::DataFolder::Path(), error)) {
        if (entry.is_regular_file(error))
            state[entry.path().filename().string()] = entry.last_write_time(error);
    }
    return state;
}

std::vector<std::string> FilesWrittenSince(const FolderState& before) {
    std::vector<std::string> written;
    for (const auto& [name, time] : DataFolderState()) {
        auto old = before.find(name);
        if (old == before.end() || old->second != time) written.push_back(name);
    }
    return written;
}

}  // namespace qvplay
