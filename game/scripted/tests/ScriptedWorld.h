#pragma once

#include <vector>

#include "game/common/LevelSetup.h"
#include "game/scripted/Abilities.h"
#include "game/scripted/Enemy.h"
#include "game/scripted/EnemyMatCtrl.h"
#include "game/scripted/EnemyPatrolling.h"
#include "game/scripted/FieldOfView.h"
#include "game/scripted/ObjectPool.h"
#include "game/scripted/QVAIPath.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/math/Vector3.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"

namespace qv::testing {

// What an enemy of these tests is made of beyond the defaults.
struct EnemyOptions {
    platform::Vector3 at{};
    // Waypoints of the route with their waits; none gives a route at the enemy's place.
    std::vector<std::pair<platform::Vector3, float>> route{};
    float viewRadius = 6.0f;
    float shootRange = 10.0f;
    bool isBoss = false;
};

// A level with the scripted path's pieces: layers "Obstacle", "Player", "Enemy" and "Boss", a
// level-flow main with its setup, a player with a body at the origin, an object pool, a bullet and a
// coin template, and enemies built whole (agent, patrol, materials, view cone, route, body).
class ScriptedWorld : public LevelFlowWorld {
  public:
    ScriptedWorld();

    Enemy* MakeEnemy(const EnemyOptions& options);
    // Runs the enemy's start and its game-mode start.
    void Begin(Enemy& enemy);
    static platform::SceneObject* Wall(platform::Vector3 at, platform::Vector3 size);
    // Seconds of frames at a tenth of a second.
    void Tenths(int frames) { Step(frames, 0.1f); }
    void Place(platform::Vector3 at) { player->GetTransform()->SetPosition(at); }
    varnel::RodiLivingDataSet& PlayerLiving();
    // Scene objects named like the template, active or not.
    static std::vector<platform::SceneObject*> Named(const std::string& name);

    LevelSetup* setup = nullptr;
    ObjectPool* pool = nullptr;
    platform::Template* bulletPrefab = nullptr;
    platform::Template* coinPrefab = nullptr;
    platform::Material* coneMaterial = nullptr;
    platform::SceneObject* playerBody = nullptr;
};

}  // namespace qv::testing
