#pragma once

#include "framework/foundation/math/VectorExtensions.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/pathfinding/PathAgent.h"

namespace qv {

// The game's path-following agent of the scripted enemies.
class QVAIPath final : public platform::Cloneable<QVAIPath, platform::PathAgent> {
  public:
    // The move in the ground plane as a vector with no height.
    platform::Vector3 GroundVelocity() const { return varnel::VectorExtensions::ToVector3OnXZ(velocity2D()); }
};

}  // namespace qv
