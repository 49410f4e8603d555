#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"

namespace platform {

// The local-avoidance agent of a body. The headless platform has no avoidance simulator, so the
// movement it hands out goes straight to its target at the speed it was given.
class RVOController final : public Cloneable<RVOController> {
  public:
    int AgentIndex() const { return _agentIndex; }
    void SetTarget(Vector3 target, float speed, float maxSpeed) {
        _target = target;
        _speed = speed < maxSpeed ? speed : maxSpeed;
    }
    Vector3 CalculateMovementDelta(Vector3 position, float deltaTime) const {
        Vector3 offset = _target - position;
        offset.y = 0.0f;
        return Vector3::ClampMagnitude(offset, _speed * deltaTime);
    }

    float priorityMultiplier = 1.0f;
    float flowFollowingStrength = 0.0f;

  private:
    int _agentIndex = -1;
    Vector3 _target;
    float _speed = 0.0f;
};

// Whether a crowd at the destination counts as arrival (a value record of each mover).
struct RVODestinationCrowdedBehavior {
    bool enabled = true;
    float densityThreshold = 0.5f;
    bool returnAfterBeingPushedAway = false;
    float progressAverage = 0.0f;
    bool reachedDestination = false;

    RVODestinationCrowdedBehavior() = default;
    RVODestinationCrowdedBehavior(bool enabled, float densityThreshold, bool returnAfterBeingPushedAway)
        : enabled(enabled),
          densityThreshold(densityThreshold),
          returnAfterBeingPushedAway(returnAfterBeingPushedAway) {}

    void ClearDestinationReached() { reachedDestination = false; }
    void OnDestinationChanged(Vector3 destination, bool reached) {
        (void)destination;
        reachedDestination = reached;
    }
    // Without crowd densities the only arrival is the mover's own.
    void Update(bool reached, bool& stop, float& priorityMultiplier, float& flowFollowingStrength) {
        if (!enabled) return;
        reachedDestination = reachedDestination || reached;
        stop = stop || reachedDestination;
        priorityMultiplier = 1.0f;
        flowFollowingStrength = 0.0f;
    }
};

}  // namespace platform
