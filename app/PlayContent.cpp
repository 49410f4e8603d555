#include "app/PlayContent.h"

#include <memory>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/events/EventDelegationContainer.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/Actor.h"
#include "framework/mains/application/ApplicationMachines.h"
#include "framework/mains/application/ApplicationStates.h"
#include "framework/mains/application/VizizozGameModeBehaviourController.h"
#include "framework/states/StateMachineComponent.h"
#include "framework/ui/DefaultPlayerInventory.h"
#include "game/meta/CoinLevelButton.h"
#include "game/meta/QRBUIManager.h"
#include "game/shell/InitializeProcess.h"
#include "game/shell/LevelSelection.h"
#include "game/shell/RuntimeInitializer.h"
#include "game/shell/UIManager.h"
#include "platform/io/Resources.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/SceneObject.h"

namespace qvplay {

namespace {

using namespace varnel;
using platform::DataAsset;
using platform::Ref;
using platform::SceneObject;

void Say(const std::string& text) { platform::Log::Message("QVPlay: " + text); }

// The application actor: it offers its frame update to the machines it runs.
class ApplicationActor : public platform::Cloneable<ApplicationActor, Actor>, public IUpdateBehaviour {
  public:
    IScriptableObjectPool* SOPool() override { return nullptr; }
    IGameObjectPoolKeeper* GOPool() override { return nullptr; }
    void AddOnUpdate(const UpdateAction& callback) override { _update.Add(callback); }
    void RemoveOnUpdate(const UpdateAction& callback) override { _update.Remove(callback); }
    void Update() override { _update.Raise(); }

  private:
    platform::Event<> _update;
};

// The top-level sequence of the application actor: wait for injection, the beginning, then the
// running loop, each entered when the one before has finished.
class ApplicationSequence : public platform::Cloneable<ApplicationSequence, MoldedStateMachineComponent> {
  public:
    StateField wait, beginning, running;
    void Initialize(IScriptableObjectPool* pool) override {
        for (StateField* state : {&wait, &beginning, &running}) state->InitializeIfNeedsInitialize(pool);
        MoldedStateMachineComponent::Initialize(pool);
    }

  protected:
    StateField& InitialState() override { return wait; }
    void OnRequireAddTransitions() override {
        _actorStateMachine.AddFinishTransition(wait.State(), beginning.State());
        _actorStateMachine.AddFinishTransition(beginning.State(), running.State());
    }
};

// What the content's keys and events are, so the scripted game mode and the HUD reach them.
struct Wiring {
    BlackboardKey* mainKey = nullptr;
    ConfigurableBlackboard* board = nullptr;
    boolCVK* gameModeClear = nullptr;
    GenericKeyCVK* outcome = nullptr;
    GenericKey* winKey = nullptr;
    Ref<EventSignalContainer> requestPrepare, finalized, nextLevelFlow, levelWin, prepared;
    Ref<varnel::ItemKeyProvider> coin;
    Ref<qv::LevelListConfig> levels;
    PlayOptions options;
};
Wiring& TheWiring() {
    static Wiring wiring;
    return wiring;
}

// Stands in for the game-mode machine of the level: it greets, lets the scripted player ask for
// the start, raises the level's win at the set time, ends, and is finalized by the next-level flow.
class ScriptedGameMode : public platform::Cloneable<ScriptedGameMode, MonoStateComponent> {
  protected:
    void OnActorEnter() override {
        Wiring& w = TheWiring();
        w.requestPrepare->Register<&ScriptedGameMode::OnPrepare>(*this);
        w.nextLevelFlow->Register<&ScriptedGameMode::OnFinalize>(*this);
        w.levelWin->Register<&ScriptedGameMode::OnWin>(*this);
        w.board->Get<bool>(*w.gameModeClear)->SetValue(true);
        Say("level scene " + platform::SceneManager::Current().GetActiveScene()->Name());
        Say("phase clear");
    }
    void OnActorExit() override {
        Wiring& w = TheWiring();
        w.requestPrepare->Unregister<&ScriptedGameMode::OnPrepare>(*this);
        w.nextLevelFlow->Unregister<&ScriptedGameMode::OnFinalize>(*this);
        w.levelWin->Unregister<&ScriptedGameMode::OnWin>(*this);
    }

  private:
    qv::UIManager* Hud() const { return platform::FindObjectOfType<qv::UIManager>(); }
    void OnPrepare() {
        Say("phase prepare");
        if (qv::UIManager* hud = Hud()) hud->OnGameModeInitialize(false);
        Say("phase greet");
        StartRoutine(Play());
    }
    platform::Routine Play() {
        co_await platform::Seconds(TheWiring().options.startAfter);
        Say("player requests the start");
        Say("phase start");
        if (qv::UIManager* hud = Hud()) hud->OnGameModeStart(false);
        co_await platform::Seconds(TheWiring().options.winAfter);
        TheWiring().levelWin->Raise();
    }
    void OnWin() {
        Wiring& w = TheWiring();
        w.board->Get<Ref<GenericKey>>(*w.outcome)->SetValue(w.winKey);
        varnel::DefaultPlayerInventory::AddItem(w.coin.Get(), qv::QRBUIManager::coinArg);
        Say("outcome win");
        Say("phase stopped");
        Say("phase ended");
        if (qv::UIManager* hud = Hud()) hud->OnGameModeEnd(false);
        // The level-end flow: the next common level, then the next-level flow.
        qv::QRBUIManager* hub = qv::QRBUIManager::instance();
        auto* loader = platform::FindObjectOfType<qv::DebugLevelLoader>();
        if (hub && loader) loader->SetLevel(hub->GetLevel() + 1);
    }
    void OnFinalize() {
        Wiring& w = TheWiring();
        Say("phase finalize");
        w.board->Get<bool>(*w.gameModeClear)->SetValue(false);
        w.finalized->Raise();
    }
};

// Enters the application actor's sequence once the main scene has loaded and woken.
class Boot : public platform::Cloneable<Boot> {
  public:
    Ref<ApplicationSequence> sequence;
    Ref<ApplicationActor> actor;
    void Start() override {
        if (!sequence || !actor) return;
        sequence->Initialize(nullptr);
        sequence->CheckoutEnter(actor.Get());
    }
};

template <class K>
K* Key(const std::string& id) {
    return DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
}
Ref<EventSignalContainer> Signal(const std::string& name) {
    return DataAsset::Create<EventSignalContainer>(name);
}

template <class TField, class TValue>
void Bind(TField& field, typename std::remove_reference_t<decltype(*field.Key.Get())>* key,
          const TValue& value, bool global = false) {
    ConfigurableBlackboard& board = *TheWiring().board;
    if (!board.HasKey(*key, false)) board.AddAndCreate(*key, value);
    field.Key = key;
    if (global) {
        field.Options = VariableFieldOptions::Global;
        field.BlackboardKey = TheWiring().mainKey;
    }
}

template <class TState>
TState* StateOn(SceneObject& parent, const std::string& name) {
    auto* object = SceneObject::Create(name, &parent.GetTransform());
    return object->AddComponent<TState>();
}

void BuildMain() {
    Wiring& w = TheWiring();
    auto* app = SceneObject::Create("Application");
    w.board = app->AddComponent<ConfigurableBlackboard>();
    auto* actor = app->AddComponent<ApplicationActor>();
    actor->SetVariableBlackboard(w.board);
    GlobalBlackboardKeeper::Add(*w.mainKey, *w.board);

    auto* injected = Key<boolCVK>("IsApplicationInjected");
    auto* mainScene = Key<stringCVK>("MainSceneName");
    auto* levelScene = Key<stringCVK>("LoadedLevelScene");
    auto* levelLoaded = Key<boolCVK>("IsLevelLoaded");
    auto* loadedIndex = Key<intCVK>("LoadedLevelIndex");
    auto* currentIndex = Key<intCVK>("CurrentLevelIndex");
    auto* levelCount = Key<intCVK>("CurrentLevelCount");
    auto* levelList = Key<ILevelListConfigCVK>("LevelList");

    auto* wait = StateOn<Main_WaitForInjectionState>(*app, "WaitForInjection");
    Bind(wait->_isApplicationInjected, injected, false);
    wait->_applicationInjectedEvent = Signal("ApplicationInjected");
    // The content's own lines; the wiring is a process-wide static that outlives the events.
    wait->_applicationInjectedEvent->Register(
        EventAction::FromLambda(&w, 1, [] { Say("application injected"); }));
    w.prepared->Register(EventAction::FromLambda(&w, 2, [] { Say("application prepared"); }));

    auto* begin = StateOn<Main_DefaultBeginningState>(*app, "Beginning");
    Bind(begin->_mainSceneName, mainScene, std::string());
    Bind(begin->_isFirstTimeRun, Key<boolCVK>("IsFirstTimeRun"), true);
    Bind(begin->_isMainInitialized, Key<boolCVK>("IsMainInitialized"), false, true);
    Bind(begin->_firstTimeLaunchTime, Key<DateTimeCVK>("FirstTimeLaunchTime"), platform::DateTime());
    Bind(begin->_previousLastLaunch, Key<DateTimeCVK>("PreviousLastLaunch"), platform::DateTime());
    Bind(begin->_lastLaunch, Key<DateTimeCVK>("LastLaunch"), platform::DateTime());
    Bind(begin->_daysPassedSinceFirstLaunch, Key<intCVK>("DaysPassedSinceFirstLaunch"), 0);
    begin->_applicationPreparedEvent = w.prepared;
    begin->_initializeSDKsDelegation = DataAsset::Create<EventDelegationContainer>("InitializeSDKs");
    begin->_applicationPrepareDelegation = DataAsset::Create<EventDelegationContainer>("ApplicationPrepare");

    auto* start = StateOn<Main_StartLoadGameModeState>(*app, "StartLoad");
    start->_beforeLoadSceneEvent = Signal("BeforeLoadScene");
    auto* unload = StateOn<Main_UnloadGameModeState>(*app, "Unload");
    Bind(unload->_isLevelLoaded, levelLoaded, false);
    Bind(unload->_unloadProgress, Key<floatCVK>("UnloadProgress"), 0.0f);
    Bind(unload->_mainSceneName, mainScene, std::string());
    Bind(unload->_currentlyLoadedGameModeLevelScene, levelScene, std::string());
    auto* load = StateOn<Main_LoadGameModeState>(*app, "Load");
    Bind(load->_loadedLevelIndex, loadedIndex, 0);
    Bind(load->_loadProgress, Key<floatCVK>("LoadProgress"), 0.0f);
    Bind(load->_loadedLevelScene, levelScene, std::string());
    Bind(load->_isLevelLoaded, levelLoaded, false);
    Bind(load->_levelListConfig, levelList, platform::InterfaceRef<ILevelListConfig>(w.levels.Get()));

    auto* loading = StateOn<Main_GameModeLoadFSM>(*app, "GameModeLoad");
    Bind(loading->_isLevelLoaded, levelLoaded, false);
    loading->_startingState.MonoState = start;
    loading->_unloadState.MonoState = unload;
    loading->_loadState.MonoState = load;

    auto* gameMode = StateOn<Main_DefaultGameModeState>(*app, "GameMode");
    Bind(gameMode->_isGameModeClear, w.gameModeClear, false);
    gameMode->_requestPrepareGameMode = w.requestPrepare;
    gameMode->_gameModeFinalizedEvent = w.finalized;
    gameMode->_parallelState.MonoState = StateOn<ScriptedGameMode>(*app, "ScriptedGameMode");

    auto* running = StateOn<Main_StandardRunningFSM>(*app, "Running");
    running->_loadGameModeState.MonoState = loading;
    running->_gameModeState.MonoState = gameMode;

    auto* sequence = StateOn<ApplicationSequence>(*app, "Sequence");
    sequence->wait.MonoState = wait;
    sequence->beginning.MonoState = begin;
    sequence->running.MonoState = running;

    // The outcome the game mode writes, and the meta-game hub and level loader of the end flow.
    w.board->AddAndCreate(*w.outcome, Ref<GenericKey>());
    // The game-mode phases reach the hub and each level's HUD through the main scene's controller.
    auto* phases =
        SceneObject::Create("Game Mode Phases")->AddComponent<VizizozGameModeBehaviourController>();
    phases->_gameModeBBKey = w.mainKey;
    auto* meta = SceneObject::Create("Meta");
    meta->SetActive(false);
    auto* hub = meta->AddComponent<qv::QRBUIManager>();
    hub->_nextLevelFlow = w.nextLevelFlow;
    hub->_coinKey = w.coin;
    Bind(hub->_loadedLevelIndex, loadedIndex, 0, true);
    auto* loader = meta->AddComponent<qv::DebugLevelLoader>();
    loader->_levelListConfig = w.levels;
    loader->_preparedMain = w.prepared;
    Bind(loader->_loadedLevelIndex, loadedIndex, 0, true);
    Bind(loader->_currentLevelIndex, currentIndex, 0, true);
    Bind(loader->_currentLevelCount, levelCount, 1, true);
    meta->SetActive(true);

    auto* boot = app->AddComponent<Boot>();
    boot->sequence = sequence;
    boot->actor = actor;
}

void BuildLevel(const std::string& name) {
    Wiring& w = TheWiring();
    auto* canvas = SceneObject::Create(name + " Canvas");
    canvas->SetActive(false);
    auto* hud = canvas->AddComponent<qv::UIManager>();
    hud->_coinText = SceneObject::Create("Coins", &canvas->GetTransform())->AddComponent<platform::Text>();
    hud->fpsText = SceneObject::Create("Fps", &canvas->GetTransform())->AddComponent<platform::Text>();
    hud->enemyCountText =
        SceneObject::Create("Enemies", &canvas->GetTransform())->AddComponent<platform::Text>();
    hud->completedIcon =
        SceneObject::Create("Completed", &canvas->GetTransform())->AddComponent<platform::Image>();
    hud->_joystickPanel = SceneObject::Create("Joystick", &canvas->GetTransform());
    hud->PowerUpPanel = SceneObject::Create("PowerUps", &canvas->GetTransform());
    hud->_coinKey = w.coin;
    canvas->SetActive(true);
}

}  // namespace

void InstallContent(const PlayOptions& options) {
    Wiring& w = TheWiring();
    w = Wiring{};
    w.options = options;
    w.mainKey = DataAsset::Create<BlackboardKey>("Main", [](BlackboardKey& k) { k._blackboardId = "Main"; });
    w.gameModeClear = Key<boolCVK>("IsGameModeClear");
    w.outcome = Key<GenericKeyCVK>("GameModeOutcome");
    w.winKey = Key<GenericKey>("Win");
    w.requestPrepare = Signal("RequestPrepareGameMode");
    w.finalized = Signal("GameModeFinalized");
    w.nextLevelFlow = Signal("NextLevelFlow");
    w.levelWin = Signal("LevelWin");
    w.prepared = Signal("ApplicationPrepared");
    w.coin = DataAsset::Create<varnel::ItemKeyProvider>("Coin");
    w.coin->SetKey("coin");
    w.levels = DataAsset::Create<qv::LevelListConfig>("LevelList");
    switch (options.content) {
        case ContentKind::Standard:
            w.levels->_levelScenes = {"Level 1", "Level 2"};
            break;
        case ContentKind::EmptyLevelList:
            break;
        case ContentKind::LevelWithoutScene:
            w.levels->_levelScenes = {"Level 1", "Level 9"};
            break;
    }

    // The start-up assets: two steps of the built-in resources.
    auto* consent = DataAsset::Create<qv::RaiseEventProcess>(
        "RaiseConsent", [](qv::RaiseEventProcess& p) { p._priority = -1; });
    consent->_event = Signal("Consent");
    platform::Resources::Register("InitializeProcesses/RaiseConsent", consent);
    auto* kits = DataAsset::Create<qv::EventProcess>("AnalyticsOnConsent",
                                                     [](qv::EventProcess& p) { p._priority = 5; });
    kits->_event = consent->_event;
    platform::Resources::Register("InitializeProcesses/AnalyticsOnConsent", kits);
    qv::RuntimeInitializer::RegisterLoadEntry();

    platform::SceneManager::Register("Main", [](platform::Scene&) { BuildMain(); });
    platform::SceneManager::Register("Level 1", [](platform::Scene&) { BuildLevel("Level 1"); });
    platform::SceneManager::Register("Level 2", [](platform::Scene&) { BuildLevel("Level 2"); });
}

const PlayLine* LoopError(const std::vector<PlayLine>& lines) {
    for (const PlayLine& line : lines)
        if (line.level >= platform::LogLevel::Error && line.text.rfind("Varnel Main : ", 0) == 0)
            return &line;
    return nullptr;
}

}  // namespace qvplay
