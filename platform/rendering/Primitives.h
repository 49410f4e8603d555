#pragma once

#include "platform/objects/SceneObject.h"

namespace platform {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// A new root object named after its shape ("Sphere", "Cube", ...) with a mesh filter, a mesh
// renderer and a collider of unit size: a sphere of radius 0.5, a capsule (for the capsule and the
// cylinder) of radius 0.5 and height 2 along y, a cube of edge 1, and for the plane (10 x 10 in x
// and z) and the quad (1 x 1 in x and y) a mesh collider over their corners. The headless platform
// draws nothing, so the filter holds no mesh.
SceneObject* CreatePrimitive(PrimitiveType type);

}  // namespace platform
