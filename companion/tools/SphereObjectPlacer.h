#pragma once

#include <vector>

#include "companion/tools/ObjectPlacement.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"

namespace tavik {

struct SphereObjectPlacerAuthored : detail::PlacerTemplates {
    // Number of circles and of points per circle.
    int SliceCount = 5;
    float Radius = 5.0f;
    // The arc the points of one circle cover.
    float HorizontalDegree = 360.0f;
    // The arc over which the circles are turned about the vertical axis.
    float DepthDegree = 360.0f;
    // Start angle, on the circle and for the turn.
    float Offset = 0.0f;
    platform::Vector3 Scale = platform::Vector3::one;
    // The last computed local positions.
    std::vector<platform::Vector3> positions;
    bool drawOnlyOnSelected = true;
};

// A level-building tool: places template instances on vertical circles around the object, a
// sphere-like shell, each standing on it facing outwards.
class SphereObjectPlacer final : public platform::Cloneable<SphereObjectPlacer>,
                                 public SphereObjectPlacerAuthored {
  public:
    static constexpr const char* kSliceCountMessage = "Slice count must be bigger than 1";

    // Replaces the children by one instance per shell position, at the authored scale.
    void InstantiateObjects();
    // Child i goes to position i through the placer's transform.
    void SetPositions();
    // Every child's up axis points along its local position.
    void SetRotations();
    void Clear();

    // The shell's local positions; a SliceCount of 1 or less is raised to 2 (and stays so), with
    // a log line. Positions closer than 0.1 to one of an earlier circle are left out.
    std::vector<platform::Vector3> LocalPositions();
};

}  // namespace tavik
