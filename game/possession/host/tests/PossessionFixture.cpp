/*
 * Builds the scene shared by the possession tests: a player with body, particles and possession
 * manifest, and two enemies to serve as hosts. The constructor prepares this for every test, while
 * LevelFlow and Mortal add the level's main object or a life state machine when a test asks for
 * them. Counted supplies signals that do nothing but count, subscribed under the fixture's token.
 */
#include "game/possession/host/tests/PossessionFixture.h"

#include "framework/character/RodiLivingFSM.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/states/StateComponents.h"
#include "game/agents/QVAttributes.h"
#include "game/common/QVMainGroups.h"
#include "game/possession/PlayerCharacterManifest.h"
#include "game/possession/living/DyingStates.h"
#include "game/shell/levelflow/QVLevelFlowManifest.h"
#include "platform/objects/DataAsset.h"

namespace qv::testing {

// Base and current values are set alike, so the attribute starts without a difference between
// them. Mind the order of the arguments: the maximum comes before the minimum.
void SetRange(varnel::RodiNumericAttributeDataSet& attribute, float current, float max, float min) {
    attribute._current = attribute._base = current;
    attribute._currentMax = attribute._baseMax = max;
    attribute._currentMin = attribute._baseMin = min;
}

KeeperAbilityMain::KeeperAbilityMain() = default;
KeeperAbilityMain::KeeperAbilityMain(const KeeperAbilityMain& o) = default;
KeeperAbilityMain::~KeeperAbilityMain() = default;

namespace {

// Gives health 100 of 100 and power 3 of 10. The hosts take it directly as their setup callback,
// and the player's callback calls it.
void Attributes(AgentManifest& m) {
    SetRange(m._healthData, 100, 100, 0);
    SetRange(m._power, 3, 10, 0);
}

}  // namespace

PossessionTest::PossessionTest() {
    // The attribute keys are set up before the first agent is created.
    auto* attributes = Made<QVAttributes>("Attributes");
    attributes->_healthAttribute = SceneKey("Health");
    attributes->_powerAttribute = SceneKey("Power");
    player = scene.Agent("Player", {0, 0.5f, 0}, "Player", [this](AgentManifest& m) {
        platform::SceneObject* object = m.GetSceneObject();
        Attributes(m);
        auto* body = object->AddComponent<platform::Rigidbody>();
        // Without gravity the player keeps its height of 0.5 while frames run, so positions can be
        // compared exactly.
        body->SetUseGravity(false);
        m._movementData._rigidbody = body;
        m._agentReferenceData.Collider = object->GetComponent<platform::BoxCollider>();
        // A child of the player, so it moves along. The fixture keeps the pointer for tests that
        // switch the particles off and on.
        blob = platform::SceneObject::Create("Blob", &object->GetTransform())
                   ->AddComponent<platform::ParticleSystem>();
        auto* manifest = object->AddComponent<PlayerCharacterManifest>();
        manifest->_playerCharacterData.BlobParticle = blob;
    });
    hostA = scene.Agent("HostA", {2, 0.5f, 0}, "Enemy", Attributes);
    hostB = scene.Agent("HostB", {4, 0.5f, 0}, "Enemy", Attributes);
}

platform::Rigidbody& PossessionTest::PlayerBody() {
    return *player->GetDataSet<varnel::RodiMovementDataSet>().Rigidbody();
}

// Asking for an unknown id creates its list, so a test may use a group before anyone has joined
// it.
varnel::UniqueMainListDataSet& PossessionTest::Group(const std::string& id) {
    return varnel::MainBehaviour::GetOrCreateMainGroupList(id);
}

// Built on the first call and returned again by later ones. A test that never calls it has neither
// the group keys nor the player in its group.
LevelFlowDataSet& PossessionTest::LevelFlow() {
    if (!flowMain) {
        auto* groups = Made<QVMainGroups>("Groups");
        groups->_playerGroup = SceneKey("Players");
        groups->_levelTargetEnemyGroup = SceneKey("Targets");
        groups->_levelFlowGroup = SceneKey("LevelFlow");
        platform::SceneObject* object = platform::SceneObject::Create("LevelFlow");
        // Stays inactive until the blackboard and the manifest are attached, so both are in place
        // when the object is activated.
        object->SetActive(false);
        flowMain = object->AddComponent<QVMain>();
        flowMain->_useDataSets = true;
        flowMain->_blackboard = object->AddComponent<varnel::ConfigurableBlackboard>();
        object->AddComponent<QVLevelFlowManifest>();
        object->SetActive(true);
        flowMain->InitializeIfNot();
        // The ids repeat the names of the keys given to the groups above. The target group starts
        // without members from here.
        Group("LevelFlow").Add(*flowMain);
        Group("Players").Add(*player);
    }
    return flowMain->GetDataSet<LevelFlowDataSet>();
}

varnel::EventSignalContainer* PossessionTest::Counted(const std::string& name, int& count) {
    auto* signal = platform::DataAsset::Create<varnel::EventSignalContainer>(name);
    // The counter is held by reference, so it must live for as long as the signal can be raised.
    signal->Register(varnel::EventAction::FromLambda(&token, 1, [&count] { ++count; }));
    return signal;
}

// Gives an agent a full life cycle, from alive over dying to dead, with its death check reading
// the health attribute. The given signal becomes the agent's dead event.
void PossessionTest::Mortal(PooledAgent* agent, varnel::MBEventSignalContainer* killed) {
    auto& living = agent->GetDataSet<varnel::RodiLivingDataSet>();
    living._globalDeadEvent = killed;
    auto* check = Made<AgentDefaultShouldDieCheck>("Check");
    check->_healthAttributeKey = SceneKey("Health");
    living.SetDyingCheck(check);
    auto* machine = Made<varnel::RodiLivingFSM>("Life");
    machine->_initialState.MonoState = Made<varnel::EmptyState>("Initial");
    machine->_alive.MonoState = Made<LivingDyingCheckState>("Alive");
    auto* dying = Made<DyingStyleSelectionState>("Dying");
    // The fallback style, used when no other one is chosen; it lets a test reach the dead state
    // without a special way of dying.
    dying->_defaultDyingState = Made<NothingDyingState>("Nothing");
    machine->_dying.MonoState = dying;
    auto* dead = Made<AgentDeadState>("Dead");
    dead->_healthGK = SceneKey("Health");
    machine->_dead.MonoState = dead;
    machine->_revive.MonoState = Made<varnel::EmptyState>("Revive");
    // The machine is initialized and entered last, when its five states and the agent's death
    // check are in place.
    machine->Initialize(Made<varnel::GeneralScriptableObjectPool>("Pools"));
    machine->CheckoutEnter(agent);
}

}  // namespace qv::testing
