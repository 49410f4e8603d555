/*
 * Puts a bare collider on each vertex of the neighbouring mesh and can later thin out those that
 * lie too close together. PlaceColliders appends to PlacedColliders, which lets a later call find
 * and destroy what it made; ClearDuplicates works on the object's children instead and then drops
 * the references that have become empty.
 */
#include "companion/tools/PlaceColliderOnVertices.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Mesh.h"
#include "platform/rendering/Renderer.h"

namespace tavik {

namespace {
constexpr float kDuplicateDistance = 0.05f;
}  // namespace

void PlaceColliderOnVertices::PlaceColliders(bool destroyOld) {
    // This comes before the mesh check, so a call with destroyOld removes the old colliders even
    // when no new ones can be placed.
    if (destroyOld) {
        for (const auto& collider : PlacedColliders) {
            if (collider) platform::Destroy(collider->GetSceneObject());
        }
        PlacedColliders.clear();
    }
    const auto* filter = GetComponent<platform::MeshFilter>();
    const platform::Mesh* mesh = filter ? filter->mesh.Get() : nullptr;
    if (!mesh) {
        platform::Log::Error(kNoMeshError, this);
        return;
    }
    platform::Transform& transform = *GetTransform();
    for (platform::Vector3 vertex : mesh->vertices()) {
        platform::SceneObject* primitive = platform::CreatePrimitive(PrimitiveType);
        // The primitive comes with a renderer; removing it leaves the collider without a visible
        // shape.
        platform::Destroy(primitive->GetComponent<platform::Renderer>());
        platform::Transform& placed = primitive->GetTransform();
        placed.SetParent(&transform, true);
        placed.SetLocalPosition(vertex);
        // The direction needs the final world position, so it is taken after parenting and
        // placing. A vertex at the object's own origin gives a zero vector, which has no
        // direction, and such a primitive keeps its rotation.
        const platform::Vector3 towards = transform.Position() - placed.Position();
        if (towards.SqrMagnitude() > 0.0f) placed.SetRotation(platform::Quaternion::LookRotation(towards));
        placed.SetLocalScale(Scale);
        primitive->SetLayer(GetSceneObject()->Layer());
        PlacedColliders.emplace_back(primitive->GetComponent<platform::Collider>());
    }
}

void PlaceColliderOnVertices::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    for (auto& collider : PlacedColliders) map.RemapInPlace(collider);
}

void PlaceColliderOnVertices::ClearDuplicates() {
    platform::Transform& transform = *GetTransform();
    std::vector<platform::Vector3> accepted;
    std::vector<platform::SceneObject*> marked;
    for (int i = 0; i < transform.ChildCount(); ++i) {
        platform::Transform& child = *transform.GetChild(i);
        const platform::Vector3 position = child.Position();
        // Only kept positions are compared. Of children at 0, 0.04 and 0.08 along a line the
        // second goes, but the third stays, being 0.08 from the first.
        const bool near = std::any_of(accepted.begin(), accepted.end(), [&](platform::Vector3 kept) {
            return platform::Vector3::Distance(position, kept) < kDuplicateDistance;
        });
        if (near) {
            marked.push_back(child.GetSceneObject());
        } else {
            accepted.push_back(position);
        }
    }
    platform::Log::Message("destroy list length " + std::to_string(marked.size()), this);
    // Destruction must be immediate here, because the erase below recognises the removed colliders
    // by their references having become empty.
    for (platform::SceneObject* object : marked) platform::DestroyImmediate(object);
    std::erase_if(PlacedColliders,
                  [](const platform::Ref<platform::Collider>& collider) { return !collider; });
}

}  // namespace tavik
