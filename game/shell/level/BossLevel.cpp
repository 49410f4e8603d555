/*
 * Runs the boss fight's reinforcements, its pointing hand and the end of a group-boss level.
 * QVLevelFlowFindAllBossSpawnersAndEnter enters the scene's spawners under its own main; a running
 * spawner listens for agent deaths in the level flow data and creates an enemy once the free-enemy
 * group is empty. The boss's kneel tag, or leaving the state, stops the spawners again. The other
 * two behaviours start from game mode callbacks and then react to signals or to the boss's death.
 * Listeners added on enter or start are taken off on exit, end or destroy.
 */
#include "game/shell/level/BossLevel.h"

#include "framework/character/RodiLivingDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/states/StateReferences.h"
#include "game/common/LevelFlowDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/meta/QRBUIManager.h"
#include "game/services/PZAdsManager.h"
#include "platform/core/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace qv {

namespace {

using MainAction = platform::Delegate<void(varnel::IMainBehaviour*)>;
using FlagAction = platform::Delegate<void(varnel::IMainBehaviour*, bool, bool)>;

// Gives null both for a missing main and for one without movement data, so callers need a single
// check.
platform::Transform* MoveTransformOf(varnel::IMainBehaviour* main) {
    auto* movement = main ? main->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr;
    return movement ? movement->MoveTransform() : nullptr;
}

LevelFlowDataSet* FlowDataOf(varnel::IMainBehaviour* main) {
    return main ? main->TryGetDataSet<LevelFlowDataSet>() : nullptr;
}

}  // namespace

void BossLevelEnemySpawner::OnBBMainEnter() {
    if (LevelFlowDataSet* data = FlowDataOf(Main()))
        if (varnel::MBEventSignalContainer* killed = data->AgentKilledEvent())
            killed->Register(MainAction::Bind<&BossLevelEnemySpawner::OnAgentDied>(*this));
}

// Binds the same method and object as the entry did, so that the registration made there is the
// one taken off.
void BossLevelEnemySpawner::OnBBMainExit() {
    if (LevelFlowDataSet* data = FlowDataOf(Main()))
        if (varnel::MBEventSignalContainer* killed = data->AgentKilledEvent())
            killed->Unregister(MainAction::Bind<&BossLevelEnemySpawner::OnAgentDied>(*this));
}

void BossLevelEnemySpawner::OnAgentDied(varnel::IMainBehaviour* killed) {
    (void)killed;
    // Who died is not looked at, only who remains. A missing group counts as an empty one, while a
    // single free enemy is enough to hold back the spawn.
    varnel::UniqueMainListDataSet* free = QVMainGroups::NonOccupiedAliveNormalEnemyGroup();
    if (!free || free->MainList().empty()) InstantiateEnemy();
}

// Steps from the player away from the boss by kSpawnDistance and sets the height to 0. With the
// boss at (10, 0, 0) and the player at (4, 0, 0) the direction is (1, 0, 0), and an unblocked ray
// gives (-0.2, 0, 0).
platform::Vector3 BossLevelEnemySpawner::SpawnPoint(platform::Vector3 boss, platform::Vector3 player,
                                                    platform::LayerMask blockers) {
    const platform::Vector3 offset = boss - player;
    const platform::Vector3 dir = offset.Normalized();
    platform::Vector3 candidate = player - dir * kSpawnDistance;
    platform::RaycastHit hit;
    if (platform::Physics::Raycast(player, candidate - player, hit, kSpawnDistance, blockers) &&
        hit.collider) {
        const platform::Vector3 wall = hit.collider->GetTransform()->Position();
        candidate = wall + offset;
        platform::Log::Message(wall.ToString() + " - " + candidate.ToString());
    }
    return {candidate.x, 0.0f, candidate.z};
}

void BossLevelEnemySpawner::InstantiateEnemy() {
    platform::Transform* boss = MoveTransformOf(QVMainGroups::Boss());
    platform::Transform* player = MoveTransformOf(QVMainGroups::Player());
    LevelFlowDataSet* data = FlowDataOf(Main());
    // Both positions are needed to place the enemy. The level data is optional: without it the new
    // objects just get no parent.
    if (!boss || !player) return;
    const platform::Vector3 at = SpawnPoint(boss->Position(), player->Position(), layer_mask);
    platform::Transform* parent = data ? data->LevelParentTransform() : nullptr;
    // Effect and enemy do not depend on each other: without an effect the enemy still appears, and
    // without an agent template the effect is still created.
    if (const platform::Template* fx = SpawnFX.Get()) {
        platform::SceneObject* effect =
            platform::Instantiate(fx, at, platform::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
        if (parent) effect->GetTransform().SetParent(parent, true);
    }
    const platform::Template* agent = EnemyAgent.Get();
    if (!agent) return;
    platform::SceneObject* enemy = platform::Instantiate(agent, at, platform::Quaternion::identity);
    if (parent) enemy->GetTransform().SetParent(parent, true);
    if (auto* main = enemy->GetComponent<varnel::MainBehaviour>()) {
        main->InitializeIfNot();
        main->BeginIfNot();
    }
}

void QVLevelFlowFindAllBossSpawnersAndEnter::OnBBMainEnter() {
    platform::Log::Message(kEnterLine);
    // Without this, a second entry would add to the spawners collected by the previous one.
    _enemySpawners.clear();
    for (BossLevelEnemySpawner* spawner : platform::FindObjectsOfType<BossLevelEnemySpawner>()) {
        _enemySpawners.emplace_back(spawner);
        varnel::VStateExtensions::TryInitializeIfInitializedSubState(spawner, Main()->SOPool());
        spawner->CheckoutEnter(Main());
        // Set inside the loop, so an entry that finds no spawner leaves the flag as it was, false
        // after an earlier kneel.
        _isSpawnsEnabled = true;
    }
    // Stored so that exit removes the listener from this same boss, even if the group names
    // another by then. A boss that is not a MainBehaviour becomes null here, and its kneel is not
    // heard.
    _boss = dynamic_cast<varnel::MainBehaviour*>(QVMainGroups::Boss());
    if (varnel::MainBehaviour* boss = _boss.Get())
        boss->onTagAdded().Add<&QVLevelFlowFindAllBossSpawnersAndEnter::OnTagAddedToBoss>(*this);
}

void QVLevelFlowFindAllBossSpawnersAndEnter::OnBBMainExit() {
    if (varnel::MainBehaviour* boss = _boss.Get())
        boss->onTagAdded().Remove<&QVLevelFlowFindAllBossSpawnersAndEnter::OnTagAddedToBoss>(*this);
    // Already false if the kneel tag came first, so the spawners are not left twice.
    if (_isSpawnsEnabled) LeaveSpawners();
}

void QVLevelFlowFindAllBossSpawnersAndEnter::OnTagAddedToBoss(varnel::MainBehaviour& boss,
                                                              const std::string& tag) {
    (void)boss;
    if (_bossKneelTag && tag == _bossKneelTag->ID() && _isSpawnsEnabled) LeaveSpawners();
}

void QVLevelFlowFindAllBossSpawnersAndEnter::LeaveSpawners() {
    // Each Ref is tested because a spawner may have been destroyed since entry. The list keeps its
    // items until the next entry clears it.
    for (const platform::Ref<BossLevelEnemySpawner>& spawner : _enemySpawners)
        if (spawner) spawner->CheckoutExitIfRunning();
    _isSpawnsEnabled = false;
}

void BossLevelTutorial::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    Listen(true);
    _currentOffset = {0.0f, 2.5f, 0.0f};
    if (platform::SceneObject* hand = Hand.Get()) hand->SetActive(true);
}

void BossLevelTutorial::OnValidDestroy() {
    VizizozGameModeBehaviour::OnValidDestroy();
    Listen(false);
}

// One table serves both directions, so a signal is unregistered with the same binding it was
// registered with. An unset signal is skipped without affecting the other.
void BossLevelTutorial::Listen(bool on) {
    for (auto [signal, action] :
         {std::pair{OnInhaleEvent.Get(), varnel::EventAction::Bind<&BossLevelTutorial::OnInhale>(*this)},
          std::pair{OnExhaleEvent.Get(), varnel::EventAction::Bind<&BossLevelTutorial::OnExhale>(*this)}}) {
        if (!signal) continue;
        if (on)
            signal->Register(action);
        else
            signal->Unregister(action);
    }
}

void BossLevelTutorial::Update() {
    platform::SceneObject* followed = _currentHandObject.Get();
    platform::SceneObject* hand = Hand.Get();
    // With nothing to follow, the hand stays where it last was.
    if (followed && hand)
        hand->GetTransform().SetPosition(followed->GetTransform().Position() + _currentOffset);
}

void BossLevelTutorial::OnInhale() {
    platform::Transform* boss = MoveTransformOf(QVMainGroups::Boss());
    // A missing boss clears the followed object, which stops the hand from moving.
    _currentHandObject = boss ? boss->GetSceneObject() : nullptr;
    _currentOffset = {0.0f, 3.5f, 0.0f};
}

void BossLevelTutorial::OnExhale() {
    varnel::UniqueMainListDataSet* targets = QVMainGroups::LevelTargetEnemyGroup();
    if (!targets) return;
    // The loop does not stop at a match, so for targets that are dead, alive, alive the third is
    // followed. A target without living data counts as alive. If all are dead, the previous object
    // and offset stay.
    for (varnel::IMainBehaviour* target : targets->MainList()) {
        auto* living = target->TryGetDataSet<varnel::RodiLivingDataSet>();
        if (living && living->IsDead()) continue;
        _currentHandObject = target->GetSceneObject();
        _currentOffset = {0.0f, 2.5f, 0.0f};
    }
}

bool EnableOnGroupBossDied::IsGroupBossLevel() const {
    LevelFlowDataSet* data = QVMainGroups::LevelFlowData();
    return data && _groupBossLevelTag && data->LevelTagSet().contains(_groupBossLevelTag->ID());
}

void EnableOnGroupBossDied::Listen(bool on) {
    // Looked up only when turning on. Turning off uses the stored boss, so the action is removed
    // from the boss it was added to.
    if (on) _boss = QVMainGroups::Boss();
    varnel::IMainBehaviour* boss = _boss.Get();
    auto* living = boss ? boss->TryGetDataSet<varnel::RodiLivingDataSet>() : nullptr;
    if (!living) return;
    const FlagAction action = FlagAction::Bind<&EnableOnGroupBossDied::OnGroupBossIsDeadChanged>(*this);
    if (on)
        living->onIsDeadChanged().Add(action);
    else
        living->onIsDeadChanged().Remove(action);
}

void EnableOnGroupBossDied::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    if (IsGroupBossLevel()) Listen(true);
}

void EnableOnGroupBossDied::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    if (IsGroupBossLevel()) Listen(false);
}

void EnableOnGroupBossDied::OnGroupBossIsDeadChanged(varnel::IMainBehaviour* main, bool old, bool now) {
    (void)main;
    (void)old;
    // The event reports changes both ways; a change back to alive shows nothing.
    if (!now) return;
    if (platform::SceneObject* shown = _gameObject.Get()) shown->SetActive(true);
    // The ad is requested after 2.5 seconds and the object hidden after 3.5. The waits use
    // different timers, so the one-second gap between them holds only while both run at the same
    // rate.
    BehaviourExt::InvokeAfter(*this, 2.5f, [] { PZAdsManager::showInterstitial(kPlacement); });
    // Reads _gameObject again when it fires, since the object may be gone by then.
    BehaviourExt::InvokeAfterRealtime(*this, 3.5f, [this] {
        if (platform::SceneObject* shown = _gameObject.Get()) shown->SetActive(false);
    });
}

}  // namespace qv
