#pragma once

#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace tavik {

struct CenterPivotAuthored {
    // The lowest local height LimitY leaves a child at.
    float minY = 0.0f;
};

// A level-building tool run by hand on a parent of visible pieces: moves the parent's pivot to its
// children without moving them in the world, clamps their height, orders them by position and
// normalises the parent's scale.
class CenterPivot final : public platform::Cloneable<CenterPivot>, public CenterPivotAuthored {
  public:
    static constexpr const char* kNoChildrenWarning = "CenterPivot has no children to centre on";
    static constexpr const char* kNoRendererWarning = "CenterPivot needs a renderer on its first child";

    CenterPivot() = default;
    CenterPivot(const CenterPivot& o) : Cloneable(o), CenterPivotAuthored(o) {}

    // The pivot goes to the average of the children's positions.
    void CenterUsingPivots();
    // As CenterUsingPivots, with the centre of a child's renderer bounds where it has a renderer.
    void CenterUsingRenderers();
    // The pivot goes to the bottom centre of the first child's renderer bounds.
    void CenterUsingRenderersYBottom();
    void LimitY();
    // Sibling order ascending by world x (y); nothing moves.
    void SortByX();
    void SortByY();
    // The parent's scale becomes 1, each child takes its world scale as its own.
    void UniformScale();

  private:
    // Rebuilds `children` from every child in order; false (with a warning) when there is none.
    bool CollectChildren();
    // Moves the object to `currentCenter`, every handled child keeping its world position.
    void MovePivot();
    void Center(bool useRenderers);
    void SortBy(int axis);

    std::vector<std::pair<platform::Ref<platform::Transform>, platform::Vector3>> children;
    platform::Vector3 currentCenter;
};

}  // namespace tavik
