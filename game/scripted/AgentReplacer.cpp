/*
 * Rebuilds EnemyList from scratch with the scene object of each Enemy that FindObjectsOfType
 * returns.
 */
#include "game/scripted/AgentReplacer.h"

#include "game/scripted/Enemy.h"
#include "platform/objects/Objects.h"

namespace qv {

void AgentReplacer::Replace() {
    EnemyList.clear();
    for (Enemy* enemy : platform::FindObjectsOfType<Enemy>()) EnemyList.emplace_back(enemy->GetSceneObject());
}

}  // namespace qv
