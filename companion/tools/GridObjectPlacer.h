#pragma once

#include <vector>

#include "companion/tools/ObjectPlacement.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"

namespace tavik {

struct GridObjectPlacerAuthored : detail::PlacerTemplates {
    int width = 1;
    int depth = 1;
    int height = 1;
    float gridSize = 1.0f;
    float objectScale = 1.0f;
    bool randomizePosition = false;
    platform::Vector3 randomizedPositionVector;
    bool randomizeRotation = false;
    // Euler degrees.
    platform::Vector3 randomizedRotationVector;
    // The last computed local positions.
    std::vector<platform::Vector3> positions;
    bool drawOnlyOnSelected = true;
};

// A level-building tool: fills a box-shaped grid centred on the object with template instances,
// placed and turned by separate steps run while authoring.
class GridObjectPlacer final : public platform::Cloneable<GridObjectPlacer>, public GridObjectPlacerAuthored {
  public:
    // Replaces the children by one instance per grid cell; SetPositions places them.
    void InstantiateObjects();
    // Child i goes to position i (through the placer's transform) at the uniform object scale;
    // expects at least as many children as positions.
    void SetPositions();
    // With randomizeRotation, each child takes a random share in [-1, 1] of the rotation jitter.
    void SetRotations();
    void Clear();

    // width x depth x height cell centres in local space, level by level, row by row; with jitter
    // each moves by randomizedPositionVector times its own draw in [-1, 1].
    std::vector<platform::Vector3> LocalPositions(bool jitter) const;
};

}  // namespace tavik
