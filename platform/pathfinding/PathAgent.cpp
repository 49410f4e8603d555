/*
 * Walks an object in a straight line to its destination. SetDestination only marks a path as
 * pending; the next Update turns that into a path and may move the object in the same frame.
 */
#include "platform/pathfinding/PathAgent.h"

#include <algorithm>

#include "platform/math/Quaternion.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"

namespace platform {

void PathAgent::SetDestination(Vector3 destination) {
    _destination = destination;
    _pending = true;
}

bool PathAgent::reachedDestination() const {
    return _hasPath && !_pending &&
           Vector3::Distance(GetTransform()->Position(), _destination) <= endReachedDistance;
}

void PathAgent::Update() {
    if (_pending) {
        _pending = false;
        _hasPath = true;
    }
    // Reset before the early returns, so an agent that doesn't move this frame reports no
    // velocity.
    _velocity = Vector3::zero;
    const float dt = Time::DeltaTime();
    if (!canMove || !_hasPath || dt <= 0.0f) return;
    Transform& transform = *GetTransform();
    const Vector3 position = transform.Position();
    const Vector3 offset = _destination - position;
    const float distance = offset.Magnitude();
    if (distance <= 0.0f) return;
    // Never passes the destination: at speed 2 and 0.1 s a step is 0.2, but with 0.05 left it is
    // 0.05 and the velocity 0.5.
    const float step = std::min(distance, std::max(0.0f, maxSpeed) * dt);
    if (step <= 0.0f) return;
    const Vector3 direction = offset / distance;
    transform.SetPosition(position + direction * step);
    _velocity = direction * (step / dt);
    if (updateRotation && (direction.x != 0.0f || direction.z != 0.0f))
        transform.SetRotation(Quaternion::LookRotation(Vector3(direction.x, 0.0f, direction.z)));
}

}  // namespace platform
