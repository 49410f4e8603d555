/*
 * Runs a repeating vision pass in one routine started by Start: it calculates the points, waits,
 * then processes the raycast hits. No new pass begins while EnableFOW is off. TargetRay casts
 * against the target mask and stores the player when a ray hits it.
 */
#include "game/scripted/AgentFOW.h"

#include "game/common/Yielders.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Physics.h"

namespace qv {

void AgentFOW::Start() {
    BuildCone();
    StartRoutine(UpdateCoroutine());
}

platform::Routine AgentFOW::UpdateCoroutine() {
    if (updateEveryFrame) {
        while (true) {
            if (EnableFOW) {
                CalculatePoints();
                co_await platform::EndOfFrame();
                ProcessRaycastHits();
            }
            co_await platform::NextFrame();
        }
    }
    // The mode and the interval are picked once, so later changes to updateEveryFrame or
    // updateInterval don't reach a running routine.
    const platform::detail::TimedWait& interval = Yielders::Get(updateInterval);
    while (true) {
        while (!EnableFOW) co_await platform::NextFrame();
        CalculatePoints();
        co_await interval;
        ProcessRaycastHits();
    }
}

void AgentFOW::TargetRay(platform::Vector3 origin, platform::Vector3 direction) {
    if (!_findTargets) return;
    // Cleared before the cast, so a miss while armed leaves the list empty.
    visibleTargets.clear();
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(origin, direction, hit, viewRadius, targetMask.Value())) return;
    platform::Collider* collider = hit.collider.Get();
    if (!collider || !collider->GetSceneObject()->CompareTag(kPlayerTag)) return;
    visibleTargets.emplace_back(collider->GetTransform());
    _findTargets = false;
}

}  // namespace qv
