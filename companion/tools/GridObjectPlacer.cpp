/*
 * Computes the cell centres of a box-shaped grid and fills it with template instances in separate
 * steps. InstantiateObjects stores the positions and creates one child for each; SetPositions and
 * SetRotations then pair child i with position i, so they must run after it and rely on the child
 * order staying as created.
 */
#include "companion/tools/GridObjectPlacer.h"

#include "companion/tools/ObjectPlacement.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Transform.h"

namespace tavik {

// A zero or negative dimension gives an empty list, since its loop never runs.
std::vector<platform::Vector3> GridObjectPlacer::LocalPositions(bool jitter) const {
    std::vector<platform::Vector3> result;
    const float w = static_cast<float>(width);
    const float d = static_cast<float>(depth);
    const float h = static_cast<float>(height);
    for (int level = 0; level < height; ++level) {
        for (int row = 0; row < depth; ++row) {
            for (int column = 0; column < width; ++column) {
                // Subtracting half the count centres the grid, and the added half moves from a
                // cell's edge to its middle: with width 3 and gridSize 1 the columns lie at -1, 0
                // and 1.
                platform::Vector3 position{(static_cast<float>(column) - w * 0.5f + 0.5f) * gridSize,
                                           (static_cast<float>(level) - h * 0.5f + 0.5f) * gridSize,
                                           (static_cast<float>(row) - d * 0.5f + 0.5f) * gridSize};
                // A single draw scales the whole vector, so a cell moves along one line rather
                // than freely within a box.
                if (jitter) position += randomizedPositionVector * platform::Random::Range(-1.0f, 1.0f);
                result.push_back(position);
            }
        }
    }
    return result;
}

void GridObjectPlacer::InstantiateObjects() {
    Clear();
    positions = LocalPositions(randomizePosition);
    platform::Transform* transform = GetTransform();
    for (size_t i = 0; i < positions.size(); ++i) {
        platform::Instantiate(ChooseTemplate(), transform);
    }
}

void GridObjectPlacer::SetPositions() {
    platform::Transform& transform = *GetTransform();
    for (size_t i = 0; i < positions.size(); ++i) {
        platform::Transform& child = *transform.GetChild(static_cast<int>(i));
        child.SetPosition(transform.TransformPoint(positions[i]));
        child.SetLocalScale({objectScale, objectScale, objectScale});
    }
}

void GridObjectPlacer::SetRotations() {
    if (!randomizeRotation) return;
    platform::Transform& transform = *GetTransform();
    for (size_t i = 0; i < positions.size(); ++i) {
        // The rotation is set, not added, so a repeated call replaces the earlier turn.
        transform.GetChild(static_cast<int>(i))
            ->SetLocalRotation(
                platform::Quaternion::Euler(randomizedRotationVector * platform::Random::Range(-1.0f, 1.0f)));
    }
}

void GridObjectPlacer::Clear() { detail::DestroyChildren(*GetTransform()); }

}  // namespace tavik
