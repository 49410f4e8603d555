// The scripted path's fixture, compiled once for every test file that uses it.
#include "game/scripted/tests/ScriptedWorld.h"

#include <string>
#include <utility>

#include "game/meta/CoinPickUp.h"
#include "platform/animation/Animator.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Mesh.h"
#include "platform/rendering/Renderer.h"

namespace qv::testing {

namespace {
// Registers the name only when no layer has it yet. A name already registered elsewhere keeps its
// old index, so the code below looks layers up by name and never relies on 8 to 11.
void NameLayer(int index, const char* name) {
    if (platform::LayerMask::NameToLayer(name) < 0) platform::LayerMask::SetLayerName(index, name);
}
}  // namespace

ScriptedWorld::ScriptedWorld() {
    NameLayer(8, "Obstacle");
    NameLayer(9, "Player");
    NameLayer(10, "Enemy");
    NameLayer(11, "Boss");
    setup = platform::SceneObject::Create("Setup")->AddComponent<LevelSetup>();
    Authored()._levelSetup = setup;
    MakeFlow();
    MakePlayer();
    // The body is read from player, so this has to follow MakePlayer.
    playerBody = player->GetSceneObject();
    playerBody->SetTag("Player");
    playerBody->SetLayer(platform::LayerMask::NameToLayer("Player"));
    playerBody->AddComponent<platform::SphereCollider>();
    pool = platform::SceneObject::Create("Pool")->AddComponent<ObjectPool>();
    bulletPrefab = platform::Template::Create("Bullet");
    coinPrefab = platform::Template::Create("Coin");
    // Without gravity a coin made from this template does not drop away while a test runs its
    // frames.
    coinPrefab->Root()->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
    coinPrefab->Root()->AddComponent<CoinPickUp>();
    coneMaterial = platform::DataAsset::Create<platform::Material>("Cone");
}

Enemy* ScriptedWorld::MakeEnemy(const EnemyOptions& options) {
    platform::SceneObject* root = platform::SceneObject::Create("Enemy");
    // The root stays inactive while it is put together, so the fields filled after each
    // AddComponent are in place when Begin activates it and the components wake.
    root->SetActive(false);
    root->SetTag("Enemy");
    root->SetLayer(platform::LayerMask::NameToLayer("Enemy"));
    root->GetTransform().SetPosition(options.at);
    platform::Transform* parent = &root->GetTransform();

    auto* route = platform::SceneObject::Create(Enemy::kPatrollingPoints, parent);
    auto* patrol = root->AddComponent<EnemyPatrolling>();
    // An empty route becomes one waypoint at the enemy's own position with a wait of 1, so
    // PatrollingPoints has at least one entry.
    const auto waypoints = options.route.empty()
                               ? std::vector<std::pair<platform::Vector3, float>>{{options.at, 1.0f}}
                               : options.route;
    for (const auto& [position, wait] : waypoints) {
        auto* point = platform::SceneObject::Create("Point", &route->GetTransform());
        // SetPosition takes world coordinates although the point hangs below the enemy: with the
        // enemy at {2, 0, 0}, a waypoint of {5, 0, 0} stays at 5 and gets the local x 3.
        point->GetTransform().SetPosition(position);
        patrol->PatrollingPoints.push_back({&point->GetTransform(), wait});
    }

    auto* cone = platform::SceneObject::Create(Enemy::kConeOfSight, parent);
    cone->AddComponent<platform::MeshFilter>();
    auto* coneRenderer = cone->AddComponent<platform::MeshRenderer>();
    // Every enemy of this world is given the same material asset.
    coneRenderer->materials.emplace_back(coneMaterial);
    auto* fow = cone->AddComponent<FieldOfView>();
    fow->viewRadius = options.viewRadius;
    fow->viewAngle = 90.0f;
    // Rays per degree: 0.1 times 90 degrees makes a fan of 9 rays.
    fow->meshResolution = 0.1f;
    // Obstacles are left out of the target mask, so a wall shortens the drawn cone but does not by
    // itself keep the player from being found.
    fow->targetMask = platform::LayerMask::GetMask({"Player"});
    fow->obstacleMask = platform::LayerMask::GetMask({"Obstacle"});

    auto* body = platform::SceneObject::Create("Body", parent);
    auto* animator = body->AddComponent<platform::Animator>();
    auto* limb = platform::SceneObject::Create("Limb", &body->GetTransform());
    // A kinematic body is not moved by forces, and with its collider off the limb takes no hits;
    // the capsule on the root takes them at first.
    limb->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
    limb->AddComponent<platform::BoxCollider>()->SetEnabled(false);
    auto* eyes = platform::SceneObject::Create("Eyes", parent);
    // Eyes and muzzle are offsets from the root: an enemy at {2, 0, 0} has its muzzle at {2, 1,
    // 0.5}.
    eyes->GetTransform().SetLocalPosition({0, 1, 0});
    auto* muzzle = platform::SceneObject::Create("Muzzle", parent);
    muzzle->GetTransform().SetLocalPosition({0, 1, 0.5f});

    auto* agent = root->AddComponent<QVAIPath>();
    agent->maxSpeed = 3.0f;
    root->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
    root->AddComponent<platform::CapsuleCollider>();
    auto* materials = root->AddComponent<EnemyMatCtrl>();
    materials->ConeMesh = coneRenderer;
    materials->DefaultConeMatColor = platform::Color(1, 1, 1, 1);
    materials->EnemyDetectedMatColor = platform::Color(1, 0, 0, 1);
    // The patrol, added before the enemy, finds it when it wakes.
    auto* enemy = root->AddComponent<Enemy>();
    enemy->anim = animator;
    enemy->eyesPivot = &eyes->GetTransform();
    enemy->bulletPivot = &muzzle->GetTransform();
    enemy->bulletPrefab = bulletPrefab;
    enemy->dropCoinPf = coinPrefab;
    enemy->shootRange = options.shootRange;
    enemy->shootDelay = 1.0f;
    enemy->IsBoss = options.isBoss;
    return enemy;
}

void ScriptedWorld::Begin(Enemy& enemy) {
    enemy.GetSceneObject()->SetActive(true);
    // A frame of zero length lets the woken components start before the game mode does, without
    // using up any patrol wait or shoot delay.
    Step(1, 0.0f);
    enemy.OnGameModeStart(false);
}

platform::SceneObject* ScriptedWorld::Wall(platform::Vector3 at, platform::Vector3 size) {
    auto* wall = platform::SceneObject::Create("Wall");
    wall->SetLayer(platform::LayerMask::NameToLayer("Obstacle"));
    // The position is the middle of the box: a wall at z 3 that is 1 deep has its near face at z
    // 2.5.
    wall->GetTransform().SetPosition(at);
    wall->AddComponent<platform::BoxCollider>()->SetSize(size);
    return wall;
}

varnel::RodiLivingDataSet& ScriptedWorld::PlayerLiving() {
    return player->GetDataSet<varnel::RodiLivingDataSet>();
}

std::vector<platform::SceneObject*> ScriptedWorld::Named(const std::string& name) {
    // The list is a snapshot of exact name matches, empty when there are none. Its pointers do not
    // follow later destruction, so call again after running frames.
    std::vector<platform::SceneObject*> found;
    platform::World::Current()->Scenes().ForEachObject([&](platform::SceneObject& object) {
        if (object.Name() == name) found.push_back(&object);
    });
    return found;
}

}  // namespace qv::testing
