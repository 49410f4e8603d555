#include "app/LevelContent.h"

#include <cstdio>
#include <functional>
#include <memory>

#include "app/ContentAssets.h"
#include "app/LevelAbilities.h"
#include "app/LevelKit.h"
#include "app/LevelMinds.h"
#include "app/LevelProps.h"
#include "app/Thumb.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/application/DefaultPoolProvider.h"
#include "framework/mains/input/Joystick.h"
#include "framework/states/StateComponents.h"
#include "framework/states/composites/CompositeStates.h"
#include "framework/variables/EngineKeys.h"
#include "game/abilities/level/LaserObstacles.h"
#include "game/abilities/level/SecurityCamera.h"
#include "game/agents/AgentData.h"
#include "game/agents/QVAttributes.h"
#include "game/agents/QVPlayerDataSet.h"
#include "game/common/ButtonWidgets.h"
#include "game/common/LevelSetup.h"
#include "game/content/AbilityTemplates.h"
#include "game/content/TwoAgentsScene.h"
#include "game/possession/living/DyingStates.h"
#include "game/possession/minds/EnemyMinds.h"
#include "game/possession/minds/RoleMinds.h"
#include "game/shell/levelflow/LevelEnding.h"
#include "game/shell/levelflow/LevelEndingDetection.h"
#include "game/shell/levelflow/LevelFlowMachine.h"
#include "game/shell/levelflow/LevelTargets.h"
#include "game/shell/levelflow/QVLevelFlowManifest.h"
#include "game/shell/startup/QVMain.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Renderer.h"
#include "platform/ui/UIComponents.h"

namespace qvplay {

namespace {

using namespace level;
using platform::DataAsset;

// The state of that kind under a main, active or not.
template <class T>
varnel::MonoStateComponent* StateOf(platform::Component& main) {
    return main.GetSceneObject()->GetComponentInChildren<T>(true);
}

// Begins the level's flow and hazards with the game mode and records the play: hosts taken,
// abilities used, kills and the outcome.
class LevelRecorder : public platform::Cloneable<LevelRecorder, varnel::VizizozGameModeBehaviour> {
  public:
    LevelWiring* wiring = nullptr;
    std::string scene;
    platform::Ref<qv::QVMain> flow;
    platform::Ref<PooledAgent> player;
    std::vector<platform::Ref<PooledAgent>> agents;
    // Begun with the game mode.
    std::vector<platform::Ref<qv::QVMain>> hazards;
    platform::Ref<qv::QVLevelFlowEndedLose> lose;

    // Reports what the level's minds and hazards begin to do, as their states begin.
    void Report(varnel::MonoStateComponent* state, std::string line) {
        _reported.push_back({state, "QVPlay: " + std::move(line), false});
    }
    void Update() override {
        for (Reported& reported : _reported) {
            const bool running = reported.state && reported.state->IsRunning();
            if (running && !reported.running) platform::Log::Message(reported.line);
            reported.running = running;
        }
    }

    void OnGameModeStart(bool wasRunning) override {
        VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
        flow->BeginIfNot();
        for (const auto& hazard : hazards)
            if (hazard) hazard->BeginIfNot();
        qv::LevelFlowDataSet& data = Data();
        _win = data.WinEvent();
        _lose = data.LoseEvent();
        _win->Register<&LevelRecorder::OnWin>(*this);
        _lose->Register<&LevelRecorder::OnLose>(*this);
        _attempt = wiring->board->Get<int>(*wiring->attempts, false)->Value() + 1;
        player->GetDataSet<qv::QVPlayerDataSet>().onMainHostChanged().Add<&LevelRecorder::OnHostChanged>(
            *this);
        player->GetDataSet<qv::QVPlayerDataSet>()
            .MindControlledList()
            .onAdded()
            .Add<&LevelRecorder::OnFollower>(*this);
        Watch(*player);
        for (const auto& agent : agents) Watch(*agent);
    }

  protected:
    // The level's mains may be gone already; the events are assets that outlive them.
    void OnValidDestroy() override {
        if (_win) _win->Unregister<&LevelRecorder::OnWin>(*this);
        if (_lose) _lose->Unregister<&LevelRecorder::OnLose>(*this);
        if (player) {
            player->GetDataSet<qv::QVPlayerDataSet>()
                .onMainHostChanged()
                .Remove<&LevelRecorder::OnHostChanged>(*this);
            Usage(*player).onIsBusyUsingAbilityChanged().Remove<&LevelRecorder::OnBusy>(*this);
            player->GetDataSet<qv::QVPlayerDataSet>()
                .MindControlledList()
                .onAdded()
                .Remove<&LevelRecorder::OnFollower>(*this);
        }
        for (const auto& agent : agents)
            if (agent) Usage(*agent).onIsBusyUsingAbilityChanged().Remove<&LevelRecorder::OnBusy>(*this);
    }

  private:
    static qv::AbilityUsageDataSet& Usage(PooledAgent& agent) {
        return qv::QVAttributes::GetBaseBodyAbilityUsage(agent);
    }
    void Watch(PooledAgent& agent) {
        Usage(agent).onIsBusyUsingAbilityChanged().Add<&LevelRecorder::OnBusy>(*this);
    }
    qv::LevelFlowDataSet& Data() { return flow->GetDataSet<qv::LevelFlowDataSet>(); }
    void OnHostChanged(varnel::IMainBehaviour*, varnel::IMainBehaviour*, varnel::IMainBehaviour* host) {
        if (!host) return;
        ++_hosts;
        platform::Log::Message("QVPlay: player takes " + host->Name() + " as host");
    }
    void OnFollower(qv::QVPlayerDataSet::MainList&, varnel::IMainBehaviour* const& follower) {
        platform::Log::Message("QVPlay: " + follower->Name() + " follows the player");
    }
    // An ability begun by the player or by the host it rides.
    void OnBusy(varnel::IMainBehaviour* user, bool, bool busy) {
        if (!busy || !user) return;
        const bool own = user == player.Get();
        const bool ridden = player->GetDataSet<qv::QVPlayerDataSet>().HostMain() == user;
        if (!own && !ridden) return;
        ++_abilities;
    }
    void Record(const char* outcome) {
        wiring->results.push_back(
            {scene, _attempt, _hosts, _abilities, Data().KilledLevelTargetCount(), outcome});
    }
    void OnWin() { Record("win"); }
    void OnLose() {
        Record("lose");
        lose->CheckoutEnter(flow.Get());
    }

    struct Reported {
        platform::Ref<varnel::MonoStateComponent> state;
        std::string line;
        bool running;
    };
    std::vector<Reported> _reported;
    int _attempt = 0;
    int _hosts = 0;
    int _abilities = 0;
    platform::Ref<varnel::EventSignalContainer> _win, _lose;
};

// The level's flow on its level-flow main: its setup, its targets, its end area and door.
qv::QVMain* Flow(LevelWiring& wiring, const std::string& scene, qv::QVLevelFlowEndedLose*& lose) {
    LevelKeys& keys = Keys();
    auto* setupObject = SceneObject::Create("Level Setup");
    auto* setup = setupObject->AddComponent<qv::LevelSetup>();
    setup->announcerTxt = SceneObject::Create("Announcer")->AddComponent<platform::Text>();
    setup->levelStartAnnounce = scene;
    setup->killedAllEnemiesAnnounce = {"LEVEL CLEARED!"};

    auto* flowObject = SceneObject::Create("Level Flow");
    flowObject->SetActive(false);
    auto* flow = flowObject->AddComponent<qv::QVMain>();
    flow->_useDataSets = true;
    flow->_groupTags = {keys.flow};
    flow->_blackboard = flowObject->AddComponent<varnel::ConfigurableBlackboard>();
    auto* manifest = flowObject->AddComponent<qv::QVLevelFlowManifest>();
    qv::LevelFlowDataSet& data = manifest->_levelFlowData;
    data._levelSetup = setup;
    data._playerTag = keys.player;
    data._occupiedTag = keys.occupied;
    data._agentArchetype = keys.agent;
    int index = 0;
    for (auto* event : {&data._killHostEvent, &data._openLevelEndDoorEvent, &data._closeLevelEndDoorEvent,
                        &data._allEnemiesKilledEvent})
        *event = OfLevel<varnel::EventSignalContainer>("flow event " + std::to_string(index++), [&scene] {
            return DataAsset::Create<varnel::EventSignalContainer>(scene + " event");
        });
    data._forceKillHostEvent = Parts().killHostRequest;
    data._agentKilledEvent = Parts().killed;
    data._winEvent = wiring.levelWin;
    data._loseEvent = wiring.levelLose;
    auto* end = SceneObject::Create("End Point");
    end->GetTransform().SetPosition({0, 0.5f, 20});
    Direct(data._levelEndPoint, &end->GetTransform());
    Direct(data._endAreaTrigger, Trigger("End Area", {0, 0.5f, 12}, {8, 2, 1}));
    Direct(data._doorEndTrigger, Trigger("Exit Door", {0, 0.5f, 15}, {8, 2, 1}));

    auto* machine = On<qv::QVLevelFlowPlayingStateMachine>(*flowObject, "Machine");
    machine->_playingBegin.MonoState = On<qv::QVLevelFlowPrepare>(*flowObject, "PlayingBegin");
    auto* playing = On<varnel::GameObjectMultiState>(*flowObject, "Playing");
    machine->_playing.MonoState = playing;
    playing->GetSceneObject()->AddComponent<qv::QVLevelFlowPlaying>();
    playing->GetSceneObject()->AddComponent<qv::QVLevelFlowKillOrOccupyModeState>();
    playing->GetSceneObject()->AddComponent<qv::QVLevelFlowLevelEndingDetectionState>();
    machine->_ending.MonoState = On<qv::QVLevelFlowEnding>(*flowObject, "Ending");
    auto* ended = On<varnel::GameObjectMultiState>(*flowObject, "Ended");
    machine->_ended.MonoState = ended;
    ended->GetSceneObject()->AddComponent<qv::QVLevelFlowEnded>();
    auto* win = ended->GetSceneObject()->AddComponent<qv::QVLevelFlowEndedWin>();
    lose = On<qv::QVLevelFlowEndedLose>(*flowObject, "Lost");
    for (qv::LevelOutcomeAuthored* outcome :
         {static_cast<qv::LevelOutcomeAuthored*>(win), static_cast<qv::LevelOutcomeAuthored*>(lose)}) {
        outcome->_levelAttemptCount.Key = wiring.attempts;
        outcome->_levelAttemptCount.Options = varnel::VariableFieldOptions::Global;
        outcome->_levelAttemptCount.BlackboardKey = wiring.mainKey;
    }
    flow->_running = machine;
    machine->Initialize(nullptr);
    flowObject->SetActive(true);
    flow->InitializeIfNot();
    return flow;
}

// A laser fence across the way at `z`: its beams run along +x to the wall beyond, on for `on`
// seconds and off for `off`, each hit taking `power` health.
qv::QVMain* LaserFence(float z, float on, float off, float power) {
    auto* wall = SceneObject::Create("Laser Wall");
    wall->SetLayer(qv::kWallLayer);
    wall->GetTransform().SetPosition({6, 1, z});
    wall->AddComponent<platform::BoxCollider>()->SetSize({0.5f, 3, 3});
    auto* beams = SceneObject::Create("Laser Beams");
    for (float height : {0.4f, 0.8f}) {
        auto* beam = SceneObject::Create("Beam", &beams->GetTransform());
        beam->GetTransform().SetPosition({-6, height, z});
        beam->GetTransform().SetRotation(platform::Quaternion::LookRotation({1, 0, 0}));
        beam->AddComponent<platform::LineRenderer>()->SetWidthMultiplier(0.1f);
    }
    auto* object = SceneObject::Create("Laser Fence");
    object->SetActive(false);
    auto* main = object->AddComponent<qv::QVMain>();
    main->_useDataSets = true;
    main->_blackboard = object->AddComponent<varnel::ConfigurableBlackboard>();
    auto* manifest = object->AddComponent<qv::LaserObstacleManifest>();
    qv::LaserObstacleDataSet& data = manifest->_laserObstacleDataSet;
    data._blockLayerMask =
        platform::LayerMask((1 << qv::kBodyLayer) | (1 << qv::kWallLayer) | (1 << kPlayerLayer));
    data._laserIntervalTime = on;
    data._laserDisableIntervalTime = off;
    data._laserDamageCooldown = 0.25f;
    data.LaserDissolveSpeed = 10;
    data._laserPointsGO = beams;
    manifest->_power.CopyAllFrom({power, power, 0.0f});
    auto* casting = object->AddComponent<qv::LaserObstacleCasting>();
    casting->_physicalHitEvent = Parts().hit;
    main->_running = casting;
    object->SetActive(true);
    main->InitializeIfNot();
    return main;
}

// The HUD's play button, which asks for the start.
void PlayButton(const LevelWiring& wiring) {
    auto* play = SceneObject::Create("Play Button")->AddComponent<qv::QVRaiseEventOnClickType>();
    play->clickType = qv::ClickType::OnClick;
    play->_event = wiring.requestStart;
}

// The thumb's script of a play: what a person does with the joystick and the HUD's buttons. In
// Level 2 the first try walks the host into the laser fence and stands there; the second waits for
// the beams to go off.
std::vector<ThumbStep> Script(const LevelWiring& wiring, const std::string& scene, int attempt) {
    const std::string skill = "Skill Button", change = "Switch Button";
    std::vector<ThumbStep> steps{ThumbStep::Wait(wiring.startAfter), ThumbStep::Tap("Play Button")};
    auto then = [&steps](std::initializer_list<ThumbStep> more) { steps.insert(steps.end(), more); };
    if (scene == "Level 1") {
        then({// Into the vending machine beside the start, two throws of its cans at the agents
              // ahead, the last freeing the creature.
              ThumbStep::Tap(skill), ThumbStep::Wait(0.6f), ThumbStep::Tap(skill), ThumbStep::Wait(0.6f),
              ThumbStep::Tap(skill), ThumbStep::Wait(0.6f),
              // Towards the first agent, until it is near enough to inhale.
              ThumbStep::Hold({0.9f, 0.45f}, 0.4f), ThumbStep::Tap(skill), ThumbStep::Wait(0.6f),
              // From inside the host, the stab on the agent beside it.
              ThumbStep::Tap(skill), ThumbStep::Wait(0.8f),
              // Into the agent beyond, the first host left dead.
              ThumbStep::Tap(change), ThumbStep::Wait(0.8f),
              // From the second host, the mind control of the agent beyond it.
              ThumbStep::Tap(skill), ThumbStep::Wait(0.6f)});
    } else {
        then({ThumbStep::Hold({0.4f, 1.0f}, 0.9f), ThumbStep::Tap(skill), ThumbStep::Wait(0.6f),
              // From inside the host, shots at the agent beside it until it falls.
              ThumbStep::Tap(skill), ThumbStep::Wait(2.4f),
              // Into the grenade thrower beyond, the first host left dead, and its grenade over the
              // fence.
              ThumbStep::Tap(change), ThumbStep::Wait(0.8f), ThumbStep::Tap(skill), ThumbStep::Wait(1.6f)});
        if (attempt == 1) then({ThumbStep::Hold({0.0f, 1.0f}, 0.4f)});
        then({ThumbStep::Wait(3.0f)});
    }
    // The host to the end area, then the creature through the door.
    then({ThumbStep::Hold({0.0f, 1.0f}, 1.6f), ThumbStep::Hold({0.0f, 1.0f}, 1.0f)});
    return steps;
}

// The application's pools, which mains without pools of their own take their state assets and
// pooled objects from once the application is injected.
void Pools(LevelWiring& wiring) {
    auto* object = SceneObject::Create("Pools");
    object->SetActive(false);
    auto* states = object->AddComponent<varnel::GeneralScriptableObjectPool>();
    auto* objects = object->AddComponent<varnel::PMDefaultHandledGameObjectPool>();
    objects->DefaultFactory = std::make_shared<varnel::DefaultGameObjectPoolFactory>();
    auto* provider = object->AddComponent<varnel::DefaultPoolProvider>();
    auto global = [&wiring](auto& field, auto* key) {
        field.Key = key;
        field.Options = varnel::VariableFieldOptions::Global;
        field.BlackboardKey = wiring.mainKey;
    };
    auto* statesKey = Key<varnel::IScriptableObjectPoolCVK>("ScriptableObjectPool");
    auto* objectsKey = Key<varnel::IGameObjectPoolKeeperCVK>("GameObjectPool");
    wiring.board->AddAndCreate(*statesKey, platform::InterfaceRef<varnel::IScriptableObjectPool>(states));
    wiring.board->AddAndCreate(*objectsKey, platform::InterfaceRef<varnel::IGameObjectPoolKeeper>(objects));
    global(provider->_soPool, statesKey);
    global(provider->_goPool, objectsKey);
    global(provider->_isApplicationInjected, wiring.applicationInjected);
    provider->_applicationInjected = wiring.applicationInjectedEvent;
    object->SetActive(true);
}

}  // namespace

std::string SummaryLine(const LevelResult& play, int coins) {
    char line[192];
    std::snprintf(line, sizeof line,
                  "%-8s attempt %d: hosts %d, abilities %d, kills %d, coins %d, outcome %s",
                  play.scene.c_str(), play.attempt, play.hostsTaken, play.abilitiesUsed, play.kills, coins,
                  play.outcome.c_str());
    return line;
}

void BuildLevelServices(LevelWiring& wiring) {
    GroupsAndAttributes(MakeKeys());
    wiring.attempts = Key<varnel::intCVK>("LevelAttemptCount");
    wiring.board->AddAndCreate(*wiring.attempts, 0);

    auto* object = SceneObject::Create("Restart Countdown");
    object->SetActive(false);
    auto* timer = object->AddComponent<qv::LevelRestartTimer>();
    timer->_gameModeStopped = wiring.gameModeStopped;
    timer->_gameModeContinue = wiring.gameModeContinue;
    timer->_restartLevel = wiring.requestFinalize;
    object->SetActive(true);

    SceneObject::Create("Joystick")->AddComponent<varnel::Joystick>();
    // The view the joystick's directions are taken in: up the screen is forward.
    auto* camera = SceneObject::Create("Main Camera");
    camera->SetTag(platform::Camera::kMainCameraTag);
    camera->AddComponent<platform::Camera>();
    Pools(wiring);
}

void BuildLevelContent(LevelWiring& wiring, const std::string& scene) {
    LevelParts& parts = MakeParts(scene);
    PlayButton(wiring);

    qv::QVLevelFlowEndedLose* lose = nullptr;
    qv::QVMain* flow = Flow(wiring, scene, lose);

    auto* recorder = SceneObject::Create("Level Recorder")->AddComponent<LevelRecorder>();
    recorder->wiring = &wiring;
    recorder->scene = scene;
    recorder->flow = flow;
    recorder->lose = lose;
    recorder->player = Player({0, 0.5f, 0});
    const bool firstLevel = scene == "Level 1";
    if (firstLevel) {
        // The first host stabs the agent beside it; the second throws itself into the agent beyond
        // it, which then follows the player.
        recorder->agents.push_back(Host("Enemy 1", {1.5f, 0.5f, 4}, parts.stab));
        recorder->agents.push_back(Host("Enemy 2", {3.0f, 0.5f, 5}, parts.stab));
        recorder->agents.push_back(Host("Enemy 3", {3.5f, 0.5f, 7}, parts.throwOccupy));
        recorder->agents.push_back(Host("Enemy 4", {4.5f, 0.5f, 9}, parts.stab));
    } else {
        // The first host shoots the agent beside it; the second throws a grenade over the laser
        // fence at the agent beyond.
        recorder->agents.push_back(Host("Enemy 1", {1.5f, 0.5f, 4}, Shooting()));
        recorder->agents.push_back(Host("Enemy 2", {3.0f, 0.5f, 5}, parts.stab));
        recorder->agents.push_back(Host("Enemy 3", {3.0f, 0.5f, 6.5f}, Grenade()));
        recorder->agents.push_back(Host("Enemy 4", {5.0f, 0.5f, 10.5f}, parts.stab));
    }

    if (firstLevel) {
        VendingMachine("Vending Machine", {-1.5f, 0.5f, 2.5f}, {0.87f, 0, 0.48f});
        // Over the way to the end area: the host walking through raises its alarm.
        CameraWatch watch;
        watch.detectTime = 0.5f;
        qv::QVMain* camera = SecurityCamera({3.5f, 0, 10}, watch);
        recorder->hazards.push_back(camera);
        recorder->Report(StateOf<qv::QVSecurityCameraDetectedState>(*camera),
                         "Security Camera raises the alarm");
        // A guard on its round beside the way, which the alarm turns on the player; its stabs are
        // lighter than a host's.
        PooledAgent* guard = Host("Guard", {-4, 0.5f, 8}, Skill(parts.stab, 1.5f, 5.0f),
                                  StandardMind({{-4, 0.5f, 8}, {-4, 0.5f, 12}}));
        recorder->agents.push_back(guard);
        recorder->Report(StateOf<qv::AgentMindChaseState>(*guard), "Guard chases the player");
        recorder->Report(StateOf<qv::AgentMindSuspiciousState>(*guard), "Guard searches for the player");
        // A chicken by the start, which runs off once the creature comes near.
        platform::Template* cluck =
            OfLevel<platform::Template>("Cluck", [] { return qv::AbilityTemplate("Cluck", 0.2f, true); });
        PooledAgent* chicken =
            Host("Chicken", {-3.5f, 0.5f, 5}, cluck, ChickenMind({{-3.5f, 0.5f, 5}, {-3.5f, 0.5f, 6}}));
        recorder->Report(StateOf<qv::ChickenMindEscapeState>(*chicken), "Chicken runs away");
    }
    if (scene == "Level 2") {
        recorder->hazards.push_back(LaserFence(9.0f, 2.0f, 2.0f, 25.0f));
        // Beyond the fence a bomber on its round, which runs at the host that comes through.
        PooledAgent* bomber = Bomber("Bomber", {3, 0.5f, 12.5f}, {{3, 0.5f, 12.5f}});
        // It faces the way the hosts come from; begun facing +z, its body would turn back to that.
        const platform::Quaternion facing = platform::Quaternion::LookRotation({0, 0, -1});
        bomber->GetTransform()->SetRotation(facing);
        bomber->GetDataSet<varnel::RodiMovementDataSet>().SetDesiredLookRotation(facing);
        recorder->Report(StateOf<qv::AgentMindChaseState>(*bomber), "Bomber runs at the player");
        recorder->Report(StateOf<qv::AgentDeadState>(*bomber), "Bomber dies");
    }
    const int attempt = wiring.board->Get<int>(*wiring.attempts, false)->Value() + 1;
    SceneObject::Create("Thumb")->AddComponent<Thumb>()->steps = Script(wiring, scene, attempt);
}

}  // namespace qvplay
