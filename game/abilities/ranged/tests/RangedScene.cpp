/*
 * Builds the world of the ranged ability tests: actors with their records, ability objects and
 * pooled bullets. The constructor makes the keeper and the keys that the later steps use, and
 * Stage creates both actors. FinishAbility makes the shooter the user of the ability, so Stage
 * must run before any ability is built. Hits and finishes arrive through callbacks that write into
 * the scene, and they add up until a test clears them.
 */
#include "game/abilities/ranged/tests/RangedScene.h"

#include "game/abilities/projectiles/ProjectileMover.h"
#include "game/agents/QVAnimPlayPivotOffsetKeeper.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/core/Boxed.h"
#include "platform/objects/DataAsset.h"

namespace qv::testing {

RangedScene::RangedScene() {
    keeper = MakeKeeper();
    pointKey = platform::DataAsset::Create<varnel::TransformCVK>(
        "BodyPoint", [](varnel::TransformCVK& key) { key._id = "BodyPoint"; });
    cooldownKey = AbilityKey("CooldownMultiplier");
    aimingKey = AbilityKey("AimingSpeedMultiplier");
    projectileKey = AbilityKey("ProjectileSpeedMultiplier");
    hitEvent = platform::DataAsset::Create<varnel::MainToMainEventSignalContainer>("PhysicalHit");
    // The callback captures this, so the scene has to stay at the same address once it is built;
    // the fixtures hold it as a plain member.
    hitEvent->Register(varnel::MainToMainEventSignalContainer::Action::FromLambda(
        &token, 1, [this](const varnel::MainToMainInteractionArgs& args) {
            // Both lists grow together, so entry i of each describes the same hit unless a test
            // clears only one of them.
            hits.push_back(args.Target.Get());
            hitArgs.push_back(args);
        }));
}

RangedActor RangedScene::Actor(const std::string& name, platform::Vector3 at, const std::string& tag) {
    RangedActor actor;
    platform::SceneObject* object = platform::SceneObject::Create(name);
    ActorRecords& records = object->AddComponent<ActorRecordsHolder>()->records;
    actor.records = &records;
    object->SetTag(tag);
    object->GetTransform().SetPosition(at);
    actor.collider = object->AddComponent<platform::BoxCollider>();
    actor.body = object->AddComponent<platform::Rigidbody>();
    actor.body->SetUseGravity(false);
    // A kinematic body is not pushed by forces or collisions, so the actor stays where code puts
    // it.
    actor.body->SetIsKinematic(true);
    platform::SceneObject* point = platform::SceneObject::Create(name + " Point", &object->GetTransform());
    point->GetTransform().SetLocalPosition({0, 1, 0});
    actor.point = &point->GetTransform();
    auto* main = object->AddComponent<AbilityUser>();
    main->pool = keeper;
    auto* board = object->AddComponent<varnel::ConfigurableBlackboard>();
    main->SetVariableBlackboard(board);
    main->InitializeIfNot();
    // Each actor publishes its own point under the same key on its own blackboard, so one key
    // gives the shooter's hand or the target's body point depending on whose board is read.
    board->SetValueOrCreateNewAndSet(*pointKey,
                                     platform::Boxed(platform::Ref<platform::Transform>(actor.point)));
    actor.main = main;
    qv::Ability& skill = records.skills._abilities.emplace_back();
    // The gun test expects 0.4 s between shots, and the grenade and bow tests expect 10 damage, so
    // these values and those checks change together.
    skill.AbilityCooldown = 0.4f;
    skill.AbilityDamage = 10.0f;
    records.movement._moveTransform = &object->GetTransform();
    records.movement._rigidbody = actor.body;
    records.character.Collider = actor.collider;
    records.shooting.bulletPivot = actor.point;
    platform::SceneObject* model = platform::SceneObject::Create(name + " Model");
    actor.deck = model->AddComponent<platform::AnimationDeck>();
    model->AddComponent<QVHumanoidCharacter>()->_clipdeckComponent = actor.deck;
    model->AddComponent<QVAnimPlayPivotOffsetKeeper>();
    using varnel::MBDataSetManifest;
    MBDataSetManifest::InstallDictionaryDataElement(*main, "BaseBody", records.usage);
    MBDataSetManifest::InstallDictionaryDataElement(*main, "Skill", records.skills);
    // The three multipliers have the same type, so only the name tells them apart. The names match
    // the strings given to AbilityKey in the constructor; a changed string on one side alone would
    // part a key from its record.
    MBDataSetManifest::InstallDictionaryDataElement(*main, "CooldownMultiplier", records.cooldown);
    MBDataSetManifest::InstallDictionaryDataElement(*main, "AimingSpeedMultiplier", records.aiming);
    MBDataSetManifest::InstallDictionaryDataElement(*main, "ProjectileSpeedMultiplier",
                                                    records.projectileSpeed);
    MBDataSetManifest::InstallData(*main, records.movement);
    MBDataSetManifest::InstallData(*main, records.targeting);
    MBDataSetManifest::InstallData(*main, records.character);
    MBDataSetManifest::InstallData(*main, records.shooting);
    MBDataSetManifest::InstallData(*main, records.disables);
    MBDataSetManifest::InstallData(*main, records.tentacles);
    records.character.SetCharacterInstance(model);
    // Names the entry under which the skills were installed above, so the two strings must stay
    // equal.
    records.usage.SetAbilityMode("Skill");
    return actor;
}

void RangedScene::Stage(platform::Vector3 targetAt) {
    shooter = Actor("Shooter", {0, 0, 0}, "Enemy");
    target = Actor("Target", targetAt, "Enemy");
    shooter.records->targeting.SetCurrentTarget(target.main);
}

platform::SceneObject* RangedScene::AbilityObject() {
    platform::SceneObject* object = platform::SceneObject::Create("Ability");
    // Stays inactive until FinishAbility, so the manifest and state are added and their fields
    // authored before the object wakes.
    object->SetActive(false);
    // Overwritten by every call: abilityMain and General() refer to the ability built last, so a
    // test with several abilities must finish with one before it builds the next.
    abilityMain = object->AddComponent<PooledAbilityMain>();
    abilityMain->pool = keeper;
    abilityMain->_blackboard = object->AddComponent<varnel::ConfigurableBlackboard>();
    abilityMain->_useDataSets = true;
    return object;
}

void RangedScene::FinishAbility(platform::SceneObject& object) {
    object.SetActive(true);
    abilityMain->InitializeIfNot();
    // Running, as the handler leaves it: its frame and physics-step events reach the state.
    abilityMain->BeginIfNot();
    // General() reads a data set from the main, so it is used only once the main is initialised.
    General().SetAbilityUser(shooter.main);
    // The counter belongs to the scene, so it sums the finishes of all abilities built in one
    // test.
    General().onAbilityFinished().Add(&token, 2, [this](varnel::IMainBehaviour*) { ++finished; });
}

platform::Template* RangedScene::Bullet() {
    // Pooled has already added the pool member and the ProjectileMover when this callback runs, so
    // only the body and the collider are left to add.
    return Pooled<ProjectileMover>("Bullet", [](platform::SceneObject& root, ProjectileMover&) {
        auto* body = root.AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        root.AddComponent<platform::SphereCollider>()->SetRadius(0.1f);
    });
}

}  // namespace qv::testing
