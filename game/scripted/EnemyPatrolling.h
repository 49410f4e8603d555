#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace qv {

class Enemy;
class QVAIPath;

struct EnemyPatrollingAuthored {
    struct PatrollingPoint {
        platform::Ref<platform::Transform> Point;
        float WaitTime = 0.0f;
    };
    // Visited in order, then from the start again.
    std::vector<PatrollingPoint> PatrollingPoints;
};

// Walks an enemy from waypoint to waypoint with its agent, waiting at each.
class EnemyPatrolling final : public platform::Cloneable<EnemyPatrolling, platform::Behaviour>,
                              public EnemyPatrollingAuthored {
  public:
    using PatrollingPoint = EnemyPatrollingAuthored::PatrollingPoint;
    static constexpr const char* kNoRoute = " has no patrolling points, so it does not patrol!";

    EnemyPatrolling() = default;
    EnemyPatrolling(const EnemyPatrolling& o) : Cloneable(o), EnemyPatrollingAuthored(o) {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void RemapRefs(const platform::RefMap& map) override;

    void GoToNextPoint();
    void Wait();

    // The patrol may choose its next waypoint.
    bool canMove = false;
    // Time still to wait at the current waypoint; above 0 means waiting.
    float mWaitTime = 0.0f;
    PatrollingPoint mCurrentPoint;
    int mCurrentPointIndex = 0;
    platform::Ref<QVAIPath> AstarAI;
    // The patrol speed the enemy restores its agent to.
    float agentStoreMoveSpeed = 0.0f;

  private:
    platform::Ref<Enemy> _enemy;
    bool _hasRoute = false;
    // Reached a waypoint that asks no wait: move on at the next frame.
    bool _moveOnNextFrame = false;
};

}  // namespace qv
