#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Primitives.h"

namespace tavik {

struct PlaceColliderOnVerticesAuthored {
    platform::PrimitiveType PrimitiveType = platform::PrimitiveType::Sphere;
    // Local scale of each placed primitive.
    platform::Vector3 Scale;
    // The colliders placed so far.
    std::vector<platform::Ref<platform::Collider>> PlacedColliders;
};

// A level-building tool beside a mesh filter: one collider primitive on every vertex of the mesh,
// each turned towards the object.
class PlaceColliderOnVertices final : public platform::Cloneable<PlaceColliderOnVertices>,
                                      public PlaceColliderOnVerticesAuthored {
  public:
    static constexpr const char* kNoMeshError = "PlaceColliderOnVertices needs a mesh filter with a mesh";

    // With destroyOld the colliders placed before go first (at once in the editor, at the end of the
    // frame in a running game). Without a mesh it logs an error and places nothing.
    void PlaceColliders(bool destroyOld);
    // Destroys at once every child closer than 0.05 to an earlier kept one, and forgets their colliders.
    void ClearDuplicates();
    // Colliders inside a copied hierarchy are the copy's.
    void RemapRefs(const platform::RefMap& map) override;
};

}  // namespace tavik
