// The host abilities' fixture, compiled once for every test file that uses it.
#include "game/scripted/tests/HostWorld.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace qv::testing {

// The host gets its pivots before Begin, and its eyes are read after it. The hub sits on a child
// object, so it moves with the host.
HostWorld::HostWorld() {
    host = MakeEnemy({.at = kHostAt});
    AddPivots(*host);
    // The host's own body would stand in the way of the sight rays from its eyes.
    host->GetSceneObject()->GetComponent<platform::CapsuleCollider>()->SetEnabled(false);
    Begin(*host);
    auto* creature = platform::SceneObject::Create("Creature", host->GetTransform());
    hub = creature->AddComponent<Abilities>();
    // A frame of zero length lets the hub start without time passing; its fields are assigned
    // afterwards, so starting cannot overwrite them.
    Step(1, 0.0f);
    hub->hostEnemySc = host;
    eyes = host->eyesPivot.Get();
    hub->hostEyesPivot = eyes;
}

EnemyAbilitiesPivotHolder& HostWorld::AddPivots(Enemy& enemy) {
    auto* pivots = enemy.GetSceneObject()->AddComponent<EnemyAbilitiesPivotHolder>();
    platform::Transform* root = enemy.GetTransform();
    // Makes a child of the enemy's root, so the pivots follow the enemy and are destroyed with it.
    auto pivot = [&](const char* name) { return &platform::SceneObject::Create(name, root)->GetTransform(); };
    pivots->leftFistPivot = pivot("LeftFist");
    pivots->rightFistPivot = pivot("RightFist");
    pivots->stabPivot = pivot("StabPivot");
    pivots->TentaclePivot = pivot("TentaclePivot");
    pivots->RightHandPivot = pivot("RightHand");
    pivots->GrenadeLauncherPivot = pivot("LauncherPivot");
    pivots->SpikeGauntletPivot = pivot("GauntletPivot");
    platform::Transform* spine = pivot("Spine");
    spine->SetLocalPosition({0.0f, 0.5f, 0.0f});
    // Without gravity the spine's body does not fall away from the enemy as frames run.
    spine->GetSceneObject()->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
    pivots->middleSpine = spine;
    return *pivots;
}

Enemy* HostWorld::Target(platform::Vector3 at, bool isBoss) {
    Enemy* enemy = MakeEnemy({.at = at, .isBoss = isBoss});
    AddPivots(*enemy);
    Begin(*enemy);
    return enemy;
}

// The object and its Enemy component are stored separately and must belong to the same enemy, so
// set them together here.
void HostWorld::Aim(Enemy& target) {
    hub->targetToHit = target.GetSceneObject();
    hub->targetToHitSc = &target;
}

}  // namespace qv::testing
