/*
 * Builds the pieces a playable level is made of: shared keys, ability templates, trigger zones,
 * the player creature and the agents it can take as hosts. Two function-local statics, reached
 * through Keys() and Parts(), carry the state that the builders share. MakeKeys has to fill the
 * first and MakeParts the second before Player or Host runs, since both read keys, events, buttons
 * and the scene builder from there. Player and Host then follow one pattern: fill the manifest,
 * let Running add the common body and living machines, attach a mind, and initialize the state
 * tree last.
 */
#include "app/LevelKit.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/ContentAssets.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/character/RodiGeneralAbilityDataSet.h"
#include "framework/character/RodiLivingFSM.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/states/StateComponents.h"
#include "framework/states/composites/CompositeStates.h"
#include "framework/variables/EngineKeys.h"
#include "game/abilities/AbilityHandlerState.h"
#include "game/abilities/MeleeAbilities.h"
#include "game/abilities/QVPhysicalHitResponse.h"
#include "game/abilities/possession/InhaleAbilities.h"
#include "game/agents/AgentData.h"
#include "game/agents/QVAnimPlayPivotOffsetKeeper.h"
#include "game/agents/QVAttributes.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "game/common/QVMainGroups.h"
#include "game/content/AbilityTemplates.h"
#include "game/content/TwoAgentsScene.h"
#include "game/possession/PlayerCharacterManifest.h"
#include "game/possession/body/BodyStateMachines.h"
#include "game/possession/body/BodyStates.h"
#include "game/possession/host/HostSideStates.h"
#include "game/possession/host/LeavingHostStates.h"
#include "game/possession/host/PlayerMindStates.h"
#include "game/possession/living/DyingStates.h"
#include "game/possession/living/PlayerDamageStates.h"
#include "game/possession/movement/MovementStates.h"
#include "game/possession/perception/AgentPerceptionStates.h"
#include "game/possession/perception/TargetSelectionStates.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/AnimationTransition.h"
#include "platform/core/Boxed.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UIComponents.h"

namespace qvplay::level {

// The pool belongs to whoever uses the ability, so the lookup goes from this main's general data
// set to its user and asks that user for its pool. A missing data set or a missing user gives
// null, which callers have to expect.
varnel::IGameObjectPoolKeeper* SpawningAbilityMain::GOPool() {
    auto* general = TryGetDataSet<varnel::RodiGeneralAbilityDataSet>();
    varnel::IMainBehaviour* user = general ? general->AbilityUser() : nullptr;
    return user ? user->GOPool() : nullptr;
}

// Function-local static, so every caller shares one set of keys. The fields stay null until
// MakeKeys has run.
LevelKeys& Keys() {
    static LevelKeys keys{};
    return keys;
}

// Creates a free-standing box zone centred on the object's position. The collider is set to
// trigger mode and sized before the detector joins it on the same object, and the detector is what
// callers keep.
varnel::TriggerDetector* Trigger(const std::string& name, Vector3 position, Vector3 size) {
    auto* object = SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    auto* box = object->AddComponent<platform::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    return object->AddComponent<varnel::TriggerDetector>();
}

LevelKeys& MakeKeys() {
    LevelKeys& keys = Keys();
    // The initializer is positional, so this order has to follow the field order of LevelKeys;
    // swapping two keys of the same type would still compile and quietly mix up, say, health and
    // power. The assignment overwrites the shared object in place: references from Keys() stay
    // valid but see the new keys, while key pointers copied out earlier keep pointing at the
    // previous ones.
    keys = {Key("Players"),
            Key("LevelTargets"),
            Key("NormalEnemies"),
            Key("LevelFlow"),
            Key("Player"),
            Key("Occupied"),
            Key("Agent"),
            Key("Health"),
            Key("Power"),
            Key("MoveSpeed"),
            Key("CooldownMultiplier"),
            Key<varnel::TransformCVK>("MiddleSpine")};
    // Layer names are registered along with the keys so that the layers these constants number can
    // also be found by name. Player() puts its object on kPlayerLayer.
    platform::LayerMask::SetLayerName(qv::kBodyLayer, "Agent");
    platform::LayerMask::SetLayerName(qv::kWallLayer, "Wall");
    platform::LayerMask::SetLayerName(qv::kGroundLayer, "Ground");
    platform::LayerMask::SetLayerName(kPlayerLayer, "Player");
    return keys;
}

// Publishes the shared keys through two scene components, so that code which looks up groups or
// attributes there meets the same key objects the agents below are built with. It must receive
// keys already filled by MakeKeys.
void GroupsAndAttributes(const LevelKeys& keys) {
    auto* groups = SceneObject::Create("Main Groups")->AddComponent<qv::QVMainGroups>();
    groups->_playerGroup = keys.players;
    groups->_levelTargetEnemyGroup = keys.targets;
    groups->_normalEnemyGroup = keys.normals;
    groups->_levelFlowGroup = keys.flow;
    auto* attributes = SceneObject::Create("Attributes")->AddComponent<qv::QVAttributes>();
    attributes->_healthAttribute = keys.health;
    attributes->_powerAttribute = keys.power;
    attributes->_moveSpeedAttribute = keys.moveSpeed;
    attributes->_cooldownAttribute = keys.cooldown;
    // These last three keys are created on the spot because LevelKeys has no field for them; code
    // that needs them has to go through this component.
    attributes->_turnSpeedAttribute = Key("TurnSpeed");
    attributes->_projectileSpeedAttribute = Key("ProjectileSpeedMultiplier");
    attributes->_aimingSpeedAttribute = Key("AimingSpeedMultiplier");
}

LevelParts& Parts() {
    static LevelParts parts;
    return parts;
}

// Makes a clip that has a length and nothing else set, wrapped in a transition, for abilities that
// need something to play for a given time. Motion("Stab", 1.0f) yields a clip named "Stab" of
// length 1 inside a transition named "Stab Motion".
platform::ClipTransition* Motion(const std::string& name, float seconds) {
    auto* clip = platform::DataAsset::Create<platform::AnimationClip>(
        name, [seconds](platform::AnimationClip& c) { c.SetLength(seconds); });
    // The clip pointer is captured by value because the local variable is gone once this function
    // returns.
    return platform::DataAsset::Create<platform::ClipTransition>(
        name + " Motion", [clip](platform::ClipTransition& t) { t._clip = clip; });
}

namespace {

void MakeTemplates(LevelParts& parts) {
    using platform::Template;
    // The spine key is read from Keys() inside the callback, so MakeKeys must have run by the time
    // the template is built. The same holds for the other possession templates below.
    parts.inhale = OfLevel<Template>("Inhale", [] {
        return AbilityTemplate<qv::InhaleAbilityDataManifest, qv::InhaleAbilityState>(
            "Inhale", [](qv::InhaleAbilityDataManifest&, qv::InhaleAbilityState& s) {
                s._middleSpineTargetCVK = Keys().spine;
            });
    });
    // Capturing parts by reference is sound because it refers to the static behind Parts(), which
    // outlives the callback. The kill request set here is the same container that the player's
    // inside-host group gets, so both sides work on one event.
    parts.switchHost = OfLevel<Template>("Switch Host", [&parts] {
        return AbilityTemplate<qv::InhaleAbilityDataManifest, qv::SwitchHostAbilityState>(
            "Switch Host", [&parts](qv::InhaleAbilityDataManifest&, qv::SwitchHostAbilityState& s) {
                s._middleSpineTargetCVK = Keys().spine;
                s.KillHostRequestEvent = parts.killHostRequest;
            });
    });
    parts.throwOccupy = OfLevel<Template>("Throw Occupy", [] {
        return AbilityTemplate<qv::InhaleAbilityDataManifest, qv::ThrowOccupyAbilityState>(
            "Throw Occupy", [](qv::InhaleAbilityDataManifest&, qv::ThrowOccupyAbilityState& s) {
                s._middleSpineTargetCVK = Keys().spine;
            });
    });
    // The stab's length comes from the one-second motion. Its hit event is the container that
    // MakeParts also gives to the hit response object, which is how a strike reaches the code that
    // answers it.
    parts.stab = OfLevel<Template>("Stab", [&parts] {
        return AbilityTemplate<qv::StabAbilityDataManifest, qv::StabAbilityState>(
            "Stab", [&parts](qv::StabAbilityDataManifest& m, qv::StabAbilityState& s) {
                m._data._abilityAnimPlay._clipdeckTransition = Motion("Stab", 1.0f);
                s._physicalHitEvent = parts.hit;
            });
    });
}

}  // namespace

LevelParts& MakeParts(const std::string& scene) {
    LevelParts& parts = Parts();
    // Clears whatever the previous level left, including its scene builder, so no event, button or
    // template of an earlier level is carried over. Pointers copied out of Parts() before this
    // call are not updated.
    parts = LevelParts{};
    parts.name = scene;
    parts.scene = std::make_unique<qv::TwoAgentsScene>(OfLevel<varnel::TransformCVK>(
        "look pivot", [] { return qv::SceneKey<varnel::TransformCVK>("LookPivot"); }));
    parts.pool = SceneObject::Create("State Pool")->AddComponent<varnel::GeneralScriptableObjectPool>();
    // The scene name is part of each event's name, which keeps the events of different levels
    // apart.
    parts.hit = OfLevel<varnel::MainToMainEventSignalContainer>(scene + " hit");
    parts.killed = OfLevel<varnel::MBEventSignalContainer>(scene + " agent killed");
    parts.killHostRequest = OfLevel<varnel::EventSignalContainer>(scene + " kill host");
    // The HUD's skill and switch buttons, which the level's bodies listen to.
    parts.skillButton = SceneObject::Create("Skill Button")->AddComponent<platform::Button>();
    parts.switchButton = SceneObject::Create("Switch Button")->AddComponent<platform::Button>();
    // Runs after the events exist, because the templates copy the hit and kill-host pointers out
    // of parts; called earlier they would copy null.
    MakeTemplates(parts);
    SceneObject::Create("Hit Response")->AddComponent<qv::QVPhysicalHitResponse>()->_physicalHitEvent =
        parts.hit;
    return parts;
}

namespace {

// The living machine of an agent: its death check at minimum health, a dying that ends at once
// and the dead state that tells the level of the kill.
varnel::RodiLivingFSM* Living(SceneObject& running, qv::AgentManifest& manifest, bool creature) {
    LevelParts& parts = Parts();
    // Creature and host get the same container here. What differs between them is only the dead
    // state chosen further down.
    manifest._livingData._globalDeadEvent = parts.killed;
    // The check is told which attribute to watch and handed to the manifest before the machine is
    // built, since the alive state has no check of its own assigned here.
    auto* check = On<qv::AgentDefaultShouldDieCheck>(running, "Death Check");
    check->_healthAttributeKey = Keys().health;
    manifest._livingData.SetDyingCheck(check);
    auto* machine = running.AddComponent<varnel::RodiLivingFSM>();
    machine->_initialState.MonoState = On<varnel::EmptyState>(running, "Initial");
    machine->_alive.MonoState = On<qv::LivingDyingCheckState>(running, "Alive");
    auto* dying = On<qv::DyingStyleSelectionState>(running, "Dying");
    // Nothing is the default dying state and no other style is set up here, so death passes
    // through without a dying animation.
    dying->_defaultDyingState = On<qv::NothingDyingState>(running, "Nothing");
    machine->_dying.MonoState = dying;
    if (creature) {
        // The creature's death loses the level.
        machine->_dead.MonoState = On<qv::BlobDeadState>(running, "Dead");
    } else {
        auto* dead = On<qv::AgentDeadState>(running, "Dead");
        dead->_healthGK = Keys().health;
        machine->_dead.MonoState = dead;
    }
    machine->_revive.MonoState = On<varnel::EmptyState>(running, "Revive");
    return machine;
}

// The grounded body: the desired velocity from the move input, applied to the rigid body.
varnel::MonoStateComponent* Grounded(SceneObject& running) {
    // The movement states sit on a child object with its own multi state, so they form one group
    // that the body machine can enter and leave as a unit. Placed directly on the running object
    // they would join its group and go on during an ability.
    auto* object = SceneObject::Create("Grounded", &running.GetTransform());
    auto* multi = object->AddComponent<varnel::GameObjectMultiState>();
    object->AddComponent<qv::QVMovementHandlingState>();
    // The speed is looked up by key, so the value comes from what Attributes() gave this agent:
    // 300 for the player, 250 for a host.
    object->AddComponent<qv::AgentInputDesiredVelocityState>()->_moveSpeedAttributeKey = Keys().moveSpeed;
    return multi;
}

// The base body machine: grounded, or using the current ability through the handler.
qv::AgentStateMachineCharacterBody* Body(SceneObject& running) {
    auto* machine = running.AddComponent<qv::AgentStateMachineCharacterBody>();
    varnel::MonoStateComponent* grounded = Grounded(running);
    // One state fills the initial, grounded and airborne slots, so an agent moves in the same way
    // whichever of them the machine picks.
    machine->_initialState.MonoState = grounded;
    machine->_grounded.MonoState = grounded;
    machine->_airborne.MonoState = grounded;
    // The handler runs whatever ability is current, and scales cooldowns by the attribute behind
    // this key.
    auto* handler = On<qv::AbilityHandlerState>(running, "Ability");
    handler->_cooldownAttKey = Keys().cooldown;
    machine->_ability.MonoState = handler;
    machine->_disabled.MonoState = On<varnel::EmptyState>(running, "Disabled");
    return machine;
}

}  // namespace

// The agent's eyes near it: a trigger that feeds its proximity list.
void Senses(qv::AgentManifest& manifest, const std::string& name, std::vector<std::string> hostile,
            float radius) {
    // The zone is a child of the agent's own object and so moves with it. The detector goes into
    // the manifest, where the proximity detection states added by Player and Host find it.
    auto* zone = SceneObject::Create(name + " Senses", &manifest.GetSceneObject()->GetTransform());
    auto* sphere = zone->AddComponent<platform::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(radius);
    manifest._proximityDetectionData._triggerDetector = zone->AddComponent<varnel::TriggerDetector>();
    manifest._proximityDetectionData._hostileTags = std::move(hostile);
}

// A state object whose states all run together.
SceneObject* Together(SceneObject& parent, const std::string& name) {
    // Returns the object rather than the state: callers first add the states that belong to the
    // group, then fetch its GameObjectMultiState to put into a machine's slot.
    auto* object = SceneObject::Create(name, &parent.GetTransform());
    object->AddComponent<varnel::GameObjectMultiState>();
    return object;
}

void Attributes(qv::AgentManifest& m, float health, float speed) {
    // Health and speed repeat the given value in the first two numbers and end with 0, so
    // Attributes(m, 100, 300) writes {100, 100, 0} and {300, 300, 0}. Power is the same for each
    // agent and starts at 3, below its second number of 10.
    m._healthData.CopyAllFrom({health, health, 0.0f});
    m._power.CopyAllFrom({3.0f, 10.0f, 0.0f});
    m._moveSpeed.CopyAllFrom({speed, speed, 0.0f});
}

// Sets only the template, range and damage; the remaining fields keep the defaults of qv::Ability.
qv::Ability Skill(platform::Template* prefab, float range, float damage) {
    qv::Ability ability;
    ability.AbilityPrefab = prefab;
    ability.AbilityRange = range;
    ability.AbilityDamage = damage;
    return ability;
}

namespace {

// The running states of an agent: grounded from the start, its body, its living and its mind.
SceneObject* Running(qv::AgentManifest& manifest, bool creature) {
    // The returned tree is deliberately left uninitialized. Player and Host still have to add the
    // mind to it and must then call Initialize, so a state added after that call would be missed
    // by the setup.
    SceneObject* object = manifest.GetSceneObject();
    auto* running = SceneObject::Create(object->Name() + " Running", &object->GetTransform());
    running->AddComponent<varnel::GameObjectMultiState>();
    running->AddComponent<qv::AgentGroundDetectionState>();
    running->AddComponent<qv::TargetableWhenHealthNotMinimumState>()->_healthAttributeKey = Keys().health;
    Body(*running);
    Living(*running, manifest, creature);
    // The agent keeps a pointer to its running state. This relies on the PooledAgent already being
    // on the object, which the scene builder sees to before it calls the setup callback.
    object->GetComponent<PooledAgent>()->_running = running->GetComponent<varnel::GameObjectMultiState>();
    return running;
}

// The ability mode the level's agents start in.
varnel::GenericKey* SkillMode() {
    return OfLevel<varnel::GenericKey>("skill mode", [] { return Key("Skill"); });
}

void Initialize(SceneObject& running) {
    // Takes the state pool from Parts(), so MakeParts has to come first. It is the last step of
    // building an agent, once all machine slots are filled.
    running.GetComponent<varnel::GameObjectMultiState>()->Initialize(Parts().pool);
}

}  // namespace

// The player creature: outside it moves under the joystick and its skill button inhales the host
// its senses picked; inside it rides the host, which the level's requests may kill.
PooledAgent* Player(Vector3 at) {
    LevelParts& parts = Parts();
    LevelKeys& keys = Keys();
    // The setup callback receives the manifest of an object that already carries its PooledAgent
    // and box collider; it only fetches those two and adds the rest.
    PooledAgent* player = parts.scene->Agent("Player", at, "Player", [&](qv::AgentManifest& m) {
        SceneObject* object = m.GetSceneObject();
        auto* main = object->GetComponent<PooledAgent>();
        main->_tagList = {keys.player};
        main->_groupTags = {keys.players};
        object->SetLayer(kPlayerLayer);
        Attributes(m, 100.0f, 300.0f);
        auto* body = object->AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        m._movementData._rigidbody = body;
        m._agentReferenceData.Collider = object->GetComponent<platform::BoxCollider>();
        auto* blob =
            SceneObject::Create("Blob", &object->GetTransform())->AddComponent<platform::ParticleSystem>();
        object->AddComponent<qv::PlayerCharacterManifest>()->_playerCharacterData.BlobParticle = blob;
        // Outside a host the creature inhales; inside one it switches to another.
        m._skillAbilityData._abilities = {Skill(parts.inhale, 3.0f, 0.0f),
                                          Skill(parts.switchHost, 3.0f, 0.0f)};
        m._abilityUsageData._startingAbilityMode = SkillMode();
        // "Enemy" is the tag Host() creates its agents with, which is what lets the creature's
        // senses pick them.
        Senses(m, "Player", {"Enemy"}, 3.0f);

        SceneObject* running = Running(m, true);
        auto* mind = running->AddComponent<qv::PlayerCharacterMind>();
        // Everything in this group works only while the creature is free; the mind swaps it as a
        // whole for the inside group. Detection and target selection therefore appear in both
        // groups.
        SceneObject* outside = Together(*running, "Outside");
        outside->AddComponent<qv::PlayerMindOutsideHost>();
        outside->AddComponent<qv::UseDesireAbilityOnButtonClick>()->_triggerButton = parts.skillButton;
        outside->AddComponent<qv::AgentProximityDetectionState>();
        outside->AddComponent<qv::AgentCurrentTargetProximitySelectionState>();
        SceneObject* inside = Together(*running, "Inside");
        inside->AddComponent<qv::QVPlayerMindInsideHost>()->_spine.Key = keys.spine;
        inside->AddComponent<qv::PlayerForcedKillHostAbility>()->_killHostRequest = parts.killHostRequest;
        // Inside a host the creature listens to the switch button instead. The skill button then
        // belongs to the occupied host, which listens to it in its own occupied group, so one
        // press does not trigger both.
        inside->AddComponent<qv::UseDesireAbilityOnButtonClick>()->_triggerButton = parts.switchButton;
        inside->AddComponent<qv::AgentProximityDetectionState>();
        inside->AddComponent<qv::AgentCurrentTargetProximitySelectionState>();
        // The host starts with the creature's health, and what the host loses the creature loses.
        inside->AddComponent<qv::PlayerSetOccupyEffectsState>();
        inside->AddComponent<qv::PlayerDamagedWhenHostDamagedHandler>();
        // The creature starts outside, so the initial and the outside slot hold the same state.
        mind->_initialState.MonoState = outside->GetComponent<varnel::GameObjectMultiState>();
        mind->_outside.MonoState = outside->GetComponent<varnel::GameObjectMultiState>();
        mind->_insideHost.MonoState = inside->GetComponent<varnel::GameObjectMultiState>();
        Initialize(*running);
    });
    // A live agent, as the hosts are: blasts hit it.
    player->ModifyFlagTag("Living", true);
    return player;
}

// An agent the player may take: its own mind while free; occupied, the joystick steers it, the
// skill button uses its ability on the enemy its senses picked.
PooledAgent* Host(const std::string& name, Vector3 at, const qv::Ability& skill, const OwnMind& mind) {
    LevelParts& parts = Parts();
    LevelKeys& keys = Keys();
    // The callback holds skill and mind by reference, so it has to run before Host returns; it
    // must not be stored for later use.
    PooledAgent* agent = parts.scene->Agent(name, at, "Enemy", [&](qv::AgentManifest& m) {
        SceneObject* object = m.GetSceneObject();
        auto* main = object->GetComponent<PooledAgent>();
        main->_archetypeID = keys.agent;
        // Each host joins both the target group and the normal enemy group, so it counts in either
        // when agents are looked up by group.
        main->_groupTags = {keys.targets, keys.normals};
        Attributes(m, 100.0f, 250.0f);
        auto* body = object->AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        m._movementData._rigidbody = body;
        m._agentReferenceData.Collider = object->GetComponent<platform::BoxCollider>();
        object->AddComponent<qv::MindControllableAIManifest>();
        m._skillAbilityData._abilities = {skill};
        m._abilityUsageData._startingAbilityMode = SkillMode();
        // The senses reach at least 4 and grow with the ability, so a target within range can also
        // be noticed. A range of 1.5 gives a radius of 4, a range of 10 gives 10.
        Senses(m, name, {"Enemy"}, std::max(4.0f, skill.AbilityRange));
        // Shots start from the agent's own transform, as the model made below has no separate
        // muzzle.
        m._agentShootingData.bulletPivot = &object->GetTransform();
        // The model the melee abilities play their strikes on.
        SceneObject* model = SceneObject::Create(name + " Model", &object->GetTransform());
        auto* deck = model->AddComponent<platform::AnimationDeck>();
        model->AddComponent<qv::QVHumanoidCharacter>()->_clipdeckComponent = deck;
        model->AddComponent<qv::QVAnimPlayPivotOffsetKeeper>();
        // The model is handed over complete, with its deck and humanoid character already in
        // place.
        m._agentReferenceData.SetCharacterInstance(model);

        SceneObject* running = Running(m, false);
        auto* branch = running->AddComponent<qv::AgentOccupiedBranchState>();
        // Both an empty mind function and one that returns null end in the empty state, so the
        // branch below never gets a null slot. The mind is called after Running, which lets it
        // build on the finished body and living machines.
        varnel::MonoStateComponent* own = mind ? mind(*running, m) : nullptr;
        if (!own) own = On<varnel::EmptyState>(*running, "Own");
        SceneObject* occupied = Together(*running, "Occupied");
        occupied->AddComponent<qv::QVAgentMindOccupied>();
        occupied->AddComponent<qv::UseDesireAbilityOnButtonClick>()->_triggerButton = parts.skillButton;
        occupied->AddComponent<qv::AgentProximityDetectionState>();
        occupied->AddComponent<qv::AgentCurrentTargetProximitySelectionState>();
        // The free agent's own mind fills the initial, not-occupied and mind-controlled slots, so
        // mind control changes nothing in its behaviour here. Only occupation by the player
        // switches to the joystick group.
        branch->_initial.MonoState = own;
        branch->_notOccupied.MonoState = own;
        branch->_mindControlled.MonoState = own;
        branch->_occupied.MonoState = occupied->GetComponent<varnel::GameObjectMultiState>();
        Initialize(*running);
    });
    // A host's middle spine is its own position.
    agent->GetComponent<varnel::ConfigurableBlackboard>()->SetValueOrCreateNewAndSet(
        *keys.spine, platform::Boxed(platform::Ref<platform::Transform>(agent->GetTransform())));
    agent->ModifyFlagTag("Living", true);
    // What a security camera's alarm turns on the player.
    agent->ModifyFlagTag("NormalEnemy", true);
    return agent;
}

// Shorthand for a close-range host: range 1.5 and damage 40. The senses radius then becomes 4, as
// the range lies below that minimum.
PooledAgent* Host(const std::string& name, Vector3 at, platform::Template* skill, const OwnMind& mind) {
    return Host(name, at, Skill(skill, 1.5f, 40.0f), mind);
}

}  // namespace qvplay::level
