#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace platform {

struct PathAgentAuthored {
    // Units per second along the path.
    float maxSpeed = 1.0f;
    // Whether the agent moves its object at all; a stopped agent keeps its destination and path.
    bool canMove = true;
    // Whether the object turns (about y) to face the way it moves.
    bool updateRotation = true;
    // How near the destination counts as there.
    float endReachedDistance = 0.2f;
};

// A path-following agent: it is given a destination, has its path calculated at its next frame
// and then walks its object straight along it at up to maxSpeed, once a frame.
class PathAgent : public Cloneable<PathAgent>, public PathAgentAuthored {
  public:
    PathAgent() = default;
    PathAgent(const PathAgent& o) : Cloneable(o), PathAgentAuthored(o) {}

    Vector3 destination() const { return _destination; }
    // A new destination makes a new path pending.
    void SetDestination(Vector3 destination);
    // A path to the current destination is being calculated.
    bool pathPending() const { return _pending; }
    bool hasPath() const { return _hasPath; }
    // A path is there and the object stands within endReachedDistance of its end.
    bool reachedDestination() const;
    // World units per second of the last frame's move.
    Vector3 velocity() const { return _velocity; }
    // The move in the ground plane: (x, z) of the velocity.
    Vector2 velocity2D() const { return {_velocity.x, _velocity.z}; }

    void Update() override;

  private:
    Vector3 _destination;
    Vector3 _velocity;
    bool _pending = false;
    bool _hasPath = false;
};

}  // namespace platform
