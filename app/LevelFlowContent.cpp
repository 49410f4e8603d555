/*
 * Builds a level that plays itself: a flow main with its phase states, a player, three enemies and
 * a component that scripts the play. BuildLevelFlowServices has to run first, since it fills the
 * shared keys and the attempt count that BuildLevelFlow hands on. When the game mode starts,
 * LevelFlowRun begins the flow, listens to its events and runs a timed routine that takes a host,
 * kills the other enemies and moves to the end area and the door. The win or lose event then adds
 * a row to the wiring's results.
 */
#include "app/LevelFlowContent.h"

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/character/RodiGeneralAbilityDataSet.h"
#include "framework/character/RodiLivingDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/mains/RodiMain.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/states/composites/CompositeStates.h"
#include "framework/variables/EngineKeys.h"
#include "game/abilities/possession/InhaleAbilities.h"
#include "game/possession/AgentConditionData.h"
#include "game/possession/AgentPerceptionData.h"
#include "game/possession/CharacterDataSet.h"
#include "game/possession/QVPlayerDataSet.h"
#include "game/possession/host/LeavingHostStates.h"
#include "game/shell/QVMainGroups.h"
#include "game/shell/levelflow/LevelEnding.h"
#include "game/shell/levelflow/LevelEndingDetection.h"
#include "game/shell/levelflow/LevelFlowMachine.h"
#include "game/shell/levelflow/LevelSetup.h"
#include "game/shell/levelflow/LevelTargets.h"
#include "game/shell/levelflow/QVLevelFlowManifest.h"
#include "game/shell/startup/QVMain.h"
#include "platform/core/Boxed.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace qvplay {

namespace {

using platform::DataAsset;
using platform::SceneObject;
using platform::Vector3;

void Say(const std::string& text) { platform::Log::Message("QVPlay: " + text); }

// Each call makes another asset, even for an id used before, so code that must share a key keeps
// the pointer, as LevelKeys does.
template <class K>
K* Key(const std::string& id) {
    return DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
}

// The group and tag keys every level uses, made once.
struct LevelKeys {
    varnel::GenericKey *players, *targets, *normals, *flow, *player, *occupied, *agent;
    varnel::TransformCVK* spine;
};
// Value-initialized, so the pointers are null until BuildLevelFlowServices assigns the whole
// struct through this reference.
LevelKeys& Keys() {
    static LevelKeys keys{};
    return keys;
}

// A character's data: living, movement, disable, conditions, target and model, and, on the player,
// possession.
class CharacterManifest : public platform::Cloneable<CharacterManifest, varnel::MBDataSetManifest> {
  public:
    // The possession data is a member of enemies too but is installed on the player alone, so
    // isPlayer has to be set before the install runs; Character sets it while the object is still
    // inactive.
    void OnInstallManifestData(varnel::IMainBehaviour& main) override {
        InstallData(main, living);
        InstallData(main, movement);
        InstallData(main, disable);
        InstallData(main, condition);
        InstallData(main, targeting);
        InstallData(main, character);
        if (isPlayer) InstallData(main, player);
    }
    bool isPlayer = false;
    varnel::RodiLivingDataSet living;
    varnel::RodiMovementDataSet movement;
    varnel::RodiDisableReceiverDataSet disable;
    qv::AgentConditionData condition;
    qv::AgentTargetingDataSet targeting;
    qv::CharacterDataSet character;
    qv::QVPlayerDataSet player;
};

// The main the player's inhale runs on.
class AbilityMain : public platform::Cloneable<AbilityMain, varnel::RodiMain> {
  public:
    // Neither pool is supplied: a state that runs on this main gets null from both.
    varnel::IScriptableObjectPool* SOPool() override { return nullptr; }
    varnel::IGameObjectPoolKeeper* GOPool() override { return nullptr; }
};

// A character of the level with a body the triggers feel.
qv::QVMain* Character(const std::string& name, Vector3 position, std::vector<varnel::GenericKey*> groups,
                      bool isPlayer) {
    auto* object = SceneObject::Create(name);
    // Inactive while its components are added and their fields filled, then switched on, and only
    // after that is the main initialized.
    object->SetActive(false);
    object->GetTransform().SetPosition(position);
    auto* main = object->AddComponent<qv::QVMain>();
    main->_useDataSets = true;
    for (varnel::GenericKey* group : groups) main->_groupTags.push_back(group);
    if (isPlayer) {
        // The flow's data is given these same two keys as _playerTag and _agentArchetype, so the
        // player is known by tag and an enemy by archetype. Changing one side alone would break
        // the match.
        main->_tagList = {Keys().player};
    } else {
        main->_archetypeID = Keys().agent;
    }
    // A host's middle spine is its own position.
    auto* board = object->AddComponent<varnel::ConfigurableBlackboard>();
    main->_blackboard = board;
    auto* manifest = object->AddComponent<CharacterManifest>();
    manifest->isPlayer = isPlayer;
    manifest->movement._moveTransform = &object->GetTransform();
    // Kept in the character data because Play later switches the player's body back on through
    // this field.
    manifest->character.Collider = object->AddComponent<platform::SphereCollider>();
    auto* body = object->AddComponent<platform::Rigidbody>();
    // Kinematic, so gravity and forces leave the body where MoveTo puts it.
    body->SetIsKinematic(true);
    manifest->movement._rigidbody = body;
    object->SetActive(true);
    // Stored under the very key that Inhale passes to its ability as the spine to fly to; another
    // key here would leave the ability without this transform.
    board->SetValueOrCreateNewAndSet(
        *Keys().spine, platform::Boxed(platform::Ref<platform::Transform>(&object->GetTransform())));
    main->InitializeIfNot();
    return main;
}

// The box keeps its default size, which is enough because MoveTo places a character exactly at its
// centre.
varnel::TriggerDetector* Trigger(const std::string& name, Vector3 position) {
    auto* object = SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
    return object->AddComponent<varnel::TriggerDetector>();
}

// Makes the field carry its object itself instead of naming a blackboard entry to look it up in. W
// is deduced apart from V, so any pointer that a Ref<V> accepts can be passed.
template <class K, class V, class W>
void Direct(varnel::VarField<K, platform::Ref<V>>& field, W* value) {
    field.Key = Key<K>("Direct");
    field.Options = varnel::VariableFieldOptions::Direct;
    field._defaultValue = value;
}

template <class T>
T* Phase(SceneObject& flow, const std::string& name) {
    return SceneObject::Create(name, &flow.GetTransform())->AddComponent<T>();
}

// Begins the level's flow with the game mode, plays the scripted player and records the play.
class LevelFlowRun : public platform::Cloneable<LevelFlowRun, varnel::VizizozGameModeBehaviour> {
  public:
    // Not owned: the wiring has to outlive this component, which reads the attempt count from it
    // and appends to its results.
    LevelFlowWiring* wiring = nullptr;
    std::string scene;
    platform::Ref<qv::QVMain> flow, player;
    std::vector<platform::Ref<qv::QVMain>> targets;
    platform::Ref<SceneObject> area, door;
    platform::Ref<qv::QVLevelFlowEndedLose> lose;

    void OnGameModeStart(bool wasRunning) override {
        VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
        flow->BeginIfNot();
        qv::LevelFlowDataSet& data = Data();
        data.ForceKillHostEvent()->Register<&LevelFlowRun::OnForceKillHost>(*this);
        // The player leaves its host when the level forces it out.
        if (!_leaving) {
            // Made on the first start and kept for later ones. It gets its request event before it
            // is entered, and that is the same event OnForceKillHost listens to.
            _leaving = SceneObject::Create("Forced Kill")->AddComponent<qv::PlayerForcedKillHostAbility>();
            _leaving->_killHostRequest = data.ForceKillHostEvent();
        }
        _leaving->CheckoutEnterIfNotRunning(player.Get());
        data.WinEvent()->Register<&LevelFlowRun::OnWin>(*this);
        data.LoseEvent()->Register<&LevelFlowRun::OnLose>(*this);
        // The stored count starts at 0, so the first play is attempt 1; a stored 1 gives attempt
        // 2, which skips the scripted death in Level 2. It is read now because the outcome states
        // hold the same count and may change it before Record runs.
        _attempt = wiring->board->Get<int>(*wiring->attempts, false)->Value() + 1;
        // Started last, so the handlers are already registered when the script's first step comes.
        StartRoutine(Play());
    }

  protected:
    void OnValidDestroy() override {
        if (!flow) return;
        qv::LevelFlowDataSet& data = Data();
        data.ForceKillHostEvent()->Unregister<&LevelFlowRun::OnForceKillHost>(*this);
        // The ability may be gone or already over by now, so it is left only if it still exists
        // and runs.
        if (qv::PlayerForcedKillHostAbility* leaving = _leaving.Get(); leaving && leaving->IsRunning())
            leaving->CheckoutExit();
        data.WinEvent()->Unregister<&LevelFlowRun::OnWin>(*this);
        data.LoseEvent()->Unregister<&LevelFlowRun::OnLose>(*this);
    }

  private:
    qv::LevelFlowDataSet& Data() { return flow->GetDataSet<qv::LevelFlowDataSet>(); }
    qv::QVPlayerDataSet& PlayerData() { return player->GetDataSet<qv::QVPlayerDataSet>(); }
    // The dead flag is set before the event is raised, so whoever handles the event finds the
    // target already dead.
    void Kill(qv::QVMain& target) {
        Say("player kills " + target.GetSceneObject()->Name());
        target.GetDataSet<varnel::RodiLivingDataSet>().SetIsDead(true);
        Data().AgentKilledEvent()->Raise(&target);
    }
    // A jump, not a walk: nothing between the two places is touched.
    static void MoveTo(varnel::IMainBehaviour& main, const SceneObject& place) {
        main.GetTransform()->SetPosition(place.GetTransform().Position());
    }
    // Steps come 0.3 seconds apart: the inhale at 0.3, the first kill at 0.6, the second at 0.9,
    // the host in the end area at 1.2 and the player at the door at 1.5. The script indexes
    // targets 0 to 2, so it needs three of them, and `host` is a reference held across the waits,
    // so that enemy must live until the routine ends.
    platform::Routine Play() {
        co_await platform::Seconds(0.3f);
        qv::QVMain& host = *targets[0];
        Say("player takes " + host.GetSceneObject()->Name() + " as host");
        Inhale(host);
        // The flight into the host is over within this wait.
        co_await platform::Seconds(0.3f);
        Kill(*targets[1]);
        if (scene == "Level 2" && _attempt == 1) {
            co_await platform::Seconds(0.3f);
            Say("player dies");
            // Only the flag is set here; AgentKilledEvent is kept for targets. Returning ends the
            // script at 0.9 seconds, with the third enemy alive and the end area never reached, so
            // the rest is up to the flow's lose event.
            player->GetDataSet<varnel::RodiLivingDataSet>().SetIsDead(true);
            co_return;
        }
        co_await platform::Seconds(0.3f);
        Kill(*targets[2]);
        co_await platform::Seconds(0.3f);
        // The host is the one that enters the end area; the player goes through the door without
        // it.
        MoveTo(host, *area);
        co_await platform::Seconds(0.3f);
        // Outside again, the creature's body is felt and free: what the game's outside mind does.
        if (platform::Collider* body = player->GetDataSet<qv::CharacterDataSet>().Collider.Get())
            body->SetEnabled(true);
        // Detached before the move, since a child would go on following its parent.
        player->GetTransform()->SetParent(nullptr, true);
        MoveTo(*player, *door);
    }
    // The creature flies into the host's spine and takes it.
    void Inhale(qv::QVMain& host) {
        // The ability is never told its host directly: it gets a spine key and a user, so the
        // target has to be in the user's data before the state is entered.
        player->GetDataSet<qv::AgentTargetingDataSet>().SetCurrentTarget(&host);
        auto* object = SceneObject::Create("Inhale");
        object->SetActive(false);
        auto* main = object->AddComponent<AbilityMain>();
        main->_useDataSets = true;
        object->AddComponent<qv::InhaleAbilityDataManifest>();
        auto* inhale = object->AddComponent<qv::InhaleAbilityState>();
        inhale->_middleSpineTargetCVK = Keys().spine;
        object->SetActive(true);
        // Initialized before GetDataSet is called, so that the manifest's data is there, and the
        // user is set before the state is entered.
        main->InitializeIfNot();
        main->GetDataSet<varnel::RodiGeneralAbilityDataSet>().SetAbilityUser(player.Get());
        inhale->CheckoutEnter(main);
    }
    // Only reports; the leaving itself belongs to the ability in _leaving, which has the same
    // event.
    void OnForceKillHost() { Say("player leaves its host at the door"); }
    void Record(const char* outcome) {
        // The kill count is read as the outcome event arrives, so later kills do not show in the
        // row.
        wiring->results.push_back({scene, _attempt, Data().KilledLevelTargetCount(), outcome});
    }
    void OnWin() { Record("win"); }
    // The win state sits on the machine's Ended object, but the lose state is in none of the
    // machine's phases, so it is entered here by hand, after the result is recorded.
    void OnLose() {
        Record("lose");
        lose->CheckoutEnter(flow.Get());
    }

    int _attempt = 0;
    platform::Ref<qv::PlayerForcedKillHostAbility> _leaving;
};

}  // namespace

// Meant to run once, before any level is built: a second call would replace the keys, and
// characters already tagged with the old ones would no longer match.
void BuildLevelFlowServices(LevelFlowWiring& wiring) {
    LevelKeys& keys = Keys();
    // Filled by position, so the order must follow LevelKeys. The first seven share one type, and
    // the compiler would not notice two of them swapped.
    keys = {Key<varnel::GenericKey>("Players"),       Key<varnel::GenericKey>("LevelTargets"),
            Key<varnel::GenericKey>("NormalEnemies"), Key<varnel::GenericKey>("LevelFlow"),
            Key<varnel::GenericKey>("Player"),        Key<varnel::GenericKey>("Occupied"),
            Key<varnel::GenericKey>("Agent"),         Key<varnel::TransformCVK>("MiddleSpine")};
    auto* groups = SceneObject::Create("Main Groups")->AddComponent<qv::QVMainGroups>();
    groups->_playerGroup = keys.players;
    groups->_levelTargetEnemyGroup = keys.targets;
    groups->_normalEnemyGroup = keys.normals;
    groups->_levelFlowGroup = keys.flow;
    wiring.attempts = Key<varnel::intCVK>("LevelAttemptCount");
    // BuildLevelFlow leaves this entry alone, so a replay finds the count as the last play left
    // it.
    wiring.board->AddAndCreate(*wiring.attempts, 0);

    auto* object = SceneObject::Create("Restart Countdown");
    object->SetActive(false);
    auto* timer = object->AddComponent<qv::LevelRestartTimer>();
    timer->_gameModeStopped = wiring.gameModeStopped;
    timer->_gameModeContinue = wiring.gameModeContinue;
    // The timer's restart is wired to the finalize request, so it asks for the level to be
    // finalized rather than building one itself.
    timer->_restartLevel = wiring.requestFinalize;
    object->SetActive(true);
}

// Puts the level together without starting it; the flow begins in LevelFlowRun::OnGameModeStart.
void BuildLevelFlow(LevelFlowWiring& wiring, const std::string& scene) {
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
    // Five separate assets that share one name, such as "Level 1 event"; they are told apart by
    // pointer, so a lookup by that name could not pick one.
    for (auto* event : {&data._killHostEvent, &data._forceKillHostEvent, &data._openLevelEndDoorEvent,
                        &data._closeLevelEndDoorEvent, &data._allEnemiesKilledEvent})
        *event = DataAsset::Create<varnel::EventSignalContainer>(scene + " event");
    // A different event type from the five above, because its Raise carries the main that was
    // killed.
    data._agentKilledEvent = DataAsset::Create<varnel::MBEventSignalContainer>(scene + " agent killed");
    // Win and lose belong to the wiring, not to this level, which is why LevelFlowRun unregisters
    // from them when destroyed.
    data._winEvent = wiring.levelWin;
    data._loseEvent = wiring.levelLose;
    // Along z the player starts at 0, the enemies at 8, the area is at 16, the door at 20 and this
    // point at 24, so no character begins at the centre of a trigger.
    auto* end = SceneObject::Create("End Point");
    end->GetTransform().SetPosition({0, 0, 24});
    Direct(data._levelEndPoint, &end->GetTransform());
    varnel::TriggerDetector* area = Trigger("End Area", {0, 0, 16});
    varnel::TriggerDetector* door = Trigger("Exit Door", {0, 0, 20});
    Direct(data._endAreaTrigger, area);
    Direct(data._doorEndTrigger, door);

    auto* machine = Phase<qv::QVLevelFlowPlayingStateMachine>(*flowObject, "Machine");
    machine->_playingBegin.MonoState = Phase<qv::QVLevelFlowPrepare>(*flowObject, "PlayingBegin");
    auto* playing = Phase<varnel::GameObjectMultiState>(*flowObject, "Playing");
    machine->_playing.MonoState = playing;
    // These states go on the object that holds the multi state; the machine itself is given only
    // the multi state.
    playing->GetSceneObject()->AddComponent<qv::QVLevelFlowPlaying>();
    playing->GetSceneObject()->AddComponent<qv::QVLevelFlowKillOrOccupyModeState>();
    playing->GetSceneObject()->AddComponent<qv::QVLevelFlowLevelEndingDetectionState>();
    machine->_ending.MonoState = Phase<qv::QVLevelFlowEnding>(*flowObject, "Ending");
    auto* ended = Phase<varnel::GameObjectMultiState>(*flowObject, "Ended");
    machine->_ended.MonoState = ended;
    ended->GetSceneObject()->AddComponent<qv::QVLevelFlowEnded>();
    auto* win = ended->GetSceneObject()->AddComponent<qv::QVLevelFlowEndedWin>();
    auto* lose = Phase<qv::QVLevelFlowEndedLose>(*flowObject, "Lost");
    // The casts give both pointers the one type the list needs. Global with mainKey selects the
    // main board and the key selects the entry, so win and lose work on the same count that
    // LevelFlowRun reads.
    for (qv::LevelOutcomeAuthored* outcome :
         {static_cast<qv::LevelOutcomeAuthored*>(win), static_cast<qv::LevelOutcomeAuthored*>(lose)}) {
        outcome->_levelAttemptCount.Key = wiring.attempts;
        outcome->_levelAttemptCount.Options = varnel::VariableFieldOptions::Global;
        outcome->_levelAttemptCount.BlackboardKey = wiring.mainKey;
    }
    // The machine is attached and initialized while the flow object is inactive; the main is
    // initialized only once the object is on and its data, events and phases are filled in.
    flow->_running = machine;
    machine->Initialize(nullptr);
    flowObject->SetActive(true);
    flow->InitializeIfNot();

    // Its fields are filled after it is added, which works as long as the game mode starts only
    // once this function is done.
    auto* run = SceneObject::Create("Level Flow Run")->AddComponent<LevelFlowRun>();
    run->wiring = &wiring;
    run->scene = scene;
    run->flow = flow;
    run->lose = lose;
    run->area = area->GetSceneObject();
    run->door = door->GetSceneObject();
    run->player = Character("Player", {0, 0, 0}, {keys.players}, true);
    // The enemies stand at x 3, 6 and 9. Their order matters to Play: Enemy 1 becomes the host,
    // and Enemy 2 and Enemy 3 are killed.
    for (int i = 1; i <= 3; ++i)
        run->targets.push_back(
            Character("Enemy " + std::to_string(i), {3.0f * i, 0, 8}, {keys.targets, keys.normals}, false));
}

}  // namespace qvplay
