/*
 * Checks the objects that CreatePrimitive builds: a table pairs each shape with its expected name
 * and collider type, and a second test measures the plane's collider bounds.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/Collider.h"
#include "platform/rendering/Mesh.h"
#include "platform/rendering/Primitives.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

class PrimitivesTest : public testing::WorldFixture {};

TEST_F(PrimitivesTest, EachShapeComesWithItsNameRendererAndCollider) {
    struct Case {
        PrimitiveType type;
        std::string name;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // each one looks for a single collider type, and the cylinder expects a capsule like the
        // capsule itself.
        bool (*hasCollider)(const SceneObject&);
    };
    const Case cases[] = {
        {PrimitiveType::Sphere, "Sphere",
         [](const SceneObject& o) { return o.GetComponent<SphereCollider>() != nullptr; }},
        {PrimitiveType::Capsule, "Capsule",
         [](const SceneObject& o) { return o.GetComponent<CapsuleCollider>() != nullptr; }},
        {PrimitiveType::Cylinder, "Cylinder",
         [](const SceneObject& o) { return o.GetComponent<CapsuleCollider>() != nullptr; }},
        {PrimitiveType::Cube, "Cube",
         [](const SceneObject& o) { return o.GetComponent<BoxCollider>() != nullptr; }},
        {PrimitiveType::Plane, "Plane",
         [](const SceneObject& o) { return o.GetComponent<MeshCollider>() != nullptr; }},
        {PrimitiveType::Quad, "Quad",
         [](const SceneObject& o) { return o.GetComponent<MeshCollider>() != nullptr; }},
    };
    for (const Case& c : cases) {
        // Adds the shape's name to a failure message, since the checks below are shared by all
        // rows.
        SCOPED_TRACE(c.name);
        SceneObject* object = CreatePrimitive(c.type);
        EXPECT_EQ(object->Name(), c.name);
        EXPECT_NE(object->GetComponent<MeshFilter>(), nullptr);
        EXPECT_NE(object->GetComponent<MeshRenderer>(), nullptr);
        EXPECT_TRUE(c.hasCollider(*object));
        // Looking up the base type counts colliders of every kind, so an extra one of another type
        // fails here even though the check above passes.
        EXPECT_EQ(object->GetComponents<Collider>().size(), 1u);
    }
}

TEST_F(PrimitivesTest, APlaneSpansTenUnitsFlatOnTheGround) {
    // The bounds come from the collider, not the renderer, so this measures the surface physics
    // sees.
    const Bounds bounds = CreatePrimitive(PrimitiveType::Plane)->GetComponent<Collider>()->WorldBounds();
    EXPECT_FLOAT_EQ(bounds.Size().x, 10.0f);
    // Zero height: the plane has no thickness.
    EXPECT_FLOAT_EQ(bounds.Size().y, 0.0f);
    EXPECT_FLOAT_EQ(bounds.Size().z, 10.0f);
}

}  // namespace
}  // namespace platform
