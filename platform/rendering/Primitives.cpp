/*
 * Builds ready-made shape objects: CreatePrimitive names the object, adds the mesh filter and
 * renderer each shape shares, then picks the collider by type. The two flat shapes go through
 * AddFlatCollider, which turns four corners into a mesh collider.
 */
#include "platform/rendering/Primitives.h"

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/rendering/Mesh.h"
#include "platform/rendering/Renderer.h"

namespace platform {

namespace {

const char* PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Capsule:
            return "Capsule";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Cube:
            return "Cube";
        case PrimitiveType::Plane:
            return "Plane";
        case PrimitiveType::Quad:
            return "Quad";
    }
    // Reached only for a value outside the enumerators; without a default case the compiler can
    // warn when a new shape is not handled.
    return "Primitive";
}

// Two triangles over the corners, wound to face +y (plane) or -z (quad).
void AddFlatCollider(SceneObject& object, std::vector<Vector3> corners) {
    // Expects exactly four corners in order around the edge; both triangles share the diagonal
    // from corner 0 to corner 2.
    object.AddComponent<MeshCollider>()->SetMesh(std::move(corners), {0, 1, 2, 0, 2, 3});
}

}  // namespace

SceneObject* CreatePrimitive(PrimitiveType type) {
    SceneObject* object = SceneObject::Create(PrimitiveName(type));
    object->AddComponent<MeshFilter>();
    object->AddComponent<MeshRenderer>();
    switch (type) {
        case PrimitiveType::Sphere:
            object->AddComponent<SphereCollider>();
            break;
        case PrimitiveType::Capsule:
        case PrimitiveType::Cylinder:
            object->AddComponent<CapsuleCollider>();
            break;
        case PrimitiveType::Cube:
            object->AddComponent<BoxCollider>();
            break;
        case PrimitiveType::Plane:
            // The corner order sets the facing: (0, 0, 10) × (10, 0, 10) = (0, 100, 0), which
            // points up. Reversing it would turn the plane over.
            AddFlatCollider(*object, {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}});
            break;
        case PrimitiveType::Quad:
            AddFlatCollider(*object,
                            {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
            break;
    }
    return object;
}

}  // namespace platform
