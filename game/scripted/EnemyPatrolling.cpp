/*
 * Drives an agent round a closed list of waypoints, pausing at each for that point's own time.
 * Start places the enemy on the first point and sends it to the next, and Update then watches for
 * arrival. Arrival and departure fall in different frames, linked by mWaitTime and
 * _moveOnNextFrame.
 */
#include "game/scripted/EnemyPatrolling.h"

#include <string>

#include "game/scripted/Enemy.h"
#include "game/scripted/QVAIPath.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace qv {

void EnemyPatrolling::Awake() {
    AstarAI = GetSceneObject()->GetComponent<QVAIPath>();
    _enemy = GetSceneObject()->GetComponent<Enemy>();
    // Taken before any start, so an enemy starting first cannot hand its agent a speed not yet stored.
    if (QVAIPath* agent = AstarAI.Get()) agentStoreMoveSpeed = agent->maxSpeed;
}

void EnemyPatrolling::Start() {
    // Has to be true before GoToNextPoint below, which otherwise returns without a destination.
    canMove = true;
    mCurrentPointIndex = 0;
    _hasRoute = !PatrollingPoints.empty();
    if (!_hasRoute) {
        platform::Log::Error(GetSceneObject()->Name() + kNoRoute, GetSceneObject());
        return;
    }
    mCurrentPoint = PatrollingPoints.front();
    // The enemy begins on point 0 and heads for the next at once, so point 0's wait first applies
    // when the route comes round.
    GetTransform()->SetPosition(mCurrentPoint.Point->Position());
    GoToNextPoint();
}

void EnemyPatrolling::Update() {
    if (!_hasRoute) return;
    QVAIPath& agent = *AstarAI;
    agent.updateRotation = !agent.reachedDestination();
    if (Enemy* enemy = _enemy.Get()) {
        if (platform::Animator* anim = enemy->anim.Get())
            anim->SetFloat("Velocity", agent.GroundVelocity().Magnitude());
    }
    if (_moveOnNextFrame) {
        _moveOnNextFrame = false;
        GoToNextPoint();
        return;
    }
    if (mWaitTime > 0.0f) {
        Wait();
        return;
    }
    // A pending path does not count as arrival, even if the agent reports its destination reached.
    if (agent.pathPending() || !agent.reachedDestination()) return;
    // A WaitTime of 2 starts the countdown in the next frame; a WaitTime of 0 sets the flag
    // instead, and the enemy leaves in the next frame.
    mWaitTime = mCurrentPoint.WaitTime;
    if (mWaitTime <= 0.0f) _moveOnNextFrame = true;
}

void EnemyPatrolling::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    for (PatrollingPoint& point : PatrollingPoints) map.RemapInPlace(point.Point);
}

void EnemyPatrolling::GoToNextPoint() {
    // With canMove false the destination stays, so an enemy still at its waypoint begins that wait
    // again.
    if (!canMove || PatrollingPoints.empty()) return;
    // With three points, index 2 is followed by 0; a single point is followed by itself.
    mCurrentPointIndex =
        mCurrentPointIndex + 1 >= static_cast<int>(PatrollingPoints.size()) ? 0 : mCurrentPointIndex + 1;
    mCurrentPoint = PatrollingPoints[static_cast<size_t>(mCurrentPointIndex)];
    AstarAI->SetDestination(mCurrentPoint.Point->Position());
}

// A wait that has run out, to the last fraction of a frame, moves on.
void EnemyPatrolling::Wait() {
    mWaitTime -= platform::Time::DeltaTime();
    if (mWaitTime <= 0.0f) GoToNextPoint();
}

}  // namespace qv
