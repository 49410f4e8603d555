/*
 * Casts a flat fan of rays around the object's up-facing view and turns the end points into a mesh
 * in the object's local space. A routine alternates two steps: one fills the ray commands and
 * schedules them as a batch, the other waits for that batch, collects the colliders hit and
 * updates the mesh if a point moved. Both share the command, hit and direction arrays with the
 * running job, so the job must be completed before they are touched. Changing the view angle
 * rebuilds all arrays and makes the next processing step skip its results.
 */
#include "companion/lineofsight/LineOfSightCaster.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/debug/DebugDraw.h"
#include "platform/math/Mathf.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace tavik {

namespace {
constexpr float kRadiansPerDegree = 0.017453292f;
}

// The arrays must be sized before the routine starts, because its first act is to fill and
// schedule them.
void LineOfSightCaster::Start() {
    auto* filter = GetComponent<platform::MeshFilter>();
    if (!filter) throw platform::NullReferenceError("LineOfSightCaster needs a mesh filter on its object");
    mesh = platform::DataAsset::Create<platform::Mesh>("LineOfSight-" + GetSceneObject()->Name());
    filter->mesh = mesh;
    SetViewAngle(viewAngle);
    StartRoutine(Cast());
}

void LineOfSightCaster::OnDestroy() {
    if (!mesh) return;
    // The job may still be using the arrays released below, so it has to end first.
    raycastJobHandle.Complete();
    platform::Destroy(mesh.Get());
    mesh = nullptr;
    raycastCommands = {};
    raycastHits = {};
    raycastDirections = {};
}

// Derives all sizes from the angle: at 90 degrees and a resolution of 0.5 there are 45 rays, 2
// degrees apart, and 46 vertices, one of them the shared centre.
void LineOfSightCaster::SetViewAngle(float angle) {
    viewAngle = angle;
    stepCount = std::max(0, platform::Mathf::RoundToInt(meshResolution * viewAngle));
    stepAngleSize = stepCount > 0 ? viewAngle / static_cast<float>(stepCount) : 0.0f;
    vertexCount = stepCount + 1;
    const auto count = static_cast<size_t>(vertexCount);
    vertices.assign(count, platform::Vector3::zero);
    normals.assign(count, platform::Vector3::zero);
    for (size_t i = 1; i < count; ++i) normals[i] = platform::Vector3::up;
    triangles.assign(count * 3, 0);
    // Each triangle joins the centre, vertex 0, to two neighbouring ray ends: t = 2 writes 2, 0, 1
    // at indices 6 to 8. The slots for t = 0 and 1 stay zero and so have no area.
    for (int t = 2; t <= stepCount; ++t) {
        const auto at = static_cast<size_t>(t) * 3;
        triangles[at] = t;
        triangles[at + 1] = 0;
        triangles[at + 2] = t - 1;
    }
    raycastJobHandle.Complete();
    const auto rays = static_cast<size_t>(stepCount);
    raycastCommands.assign(rays, platform::RaycastCommand{});
    raycastHits.assign(rays, platform::RaycastHit{});
    raycastDirections.assign(rays, platform::Vector3::zero);
    // The hit array is now blank and belongs to no cast, so reading it would show every ray as a
    // miss.
    viewAngleChanged = true;
}

// Angles run from +z towards +x: 0 gives (0, 0, 1) and 90 gives (1, 0, 0). A local angle first
// gets the object's yaw added.
platform::Vector3 LineOfSightCaster::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
    if (!angleIsGlobal) angleInDegrees += GetTransform()->EulerAngles().y;
    const float a = angleInDegrees * kRadiansPerDegree;
    return {std::sin(a), 0.0f, std::cos(a)};
}

void LineOfSightCaster::CalculatePoints() {
    raycastJobHandle.Complete();
    const platform::Transform& transform = *GetTransform();
    for (int i = 0; i < stepCount; ++i) {
        // Ray i points at yaw - half the view angle + i steps: with 90 degrees and 45 rays, ray 0
        // is at -45 and ray 44 at +43 from the yaw.
        const float a =
            (transform.EulerAngles().y - viewAngle * 0.5f + stepAngleSize * static_cast<float>(i)) *
            kRadiansPerDegree;
        const platform::Vector3 direction{std::sin(a), 0.0f, std::cos(a)};
        const auto at = static_cast<size_t>(i);
        raycastDirections[at] = direction;
        raycastCommands[at] =
            platform::RaycastCommand{transform.Position(), direction, viewRadius, layerMask, 1};
    }
    // From here until Complete the job owns both arrays; they must not be resized or written.
    raycastJobHandle = platform::ScheduleRaycastBatch(raycastCommands, raycastHits, minCommandPerJob);
    viewAngleChanged = false;
}

// Turns the finished batch into vertices, colliders and the callback. It relies on a
// CalculatePoints call having scheduled that batch.
void LineOfSightCaster::ProcessRaycastHits() {
    if (viewAngleChanged) {
        viewAngleChanged = false;
        return;
    }
    raycastJobHandle.Complete();
    hittingColliders.clear();
    meshChanged = false;
    isHitting = false;
    const platform::Transform& transform = *GetTransform();
    const platform::Vector3 origin = transform.Position();
    for (int i = 0; i < stepCount; ++i) {
        const auto at = static_cast<size_t>(i);
        const platform::RaycastHit& hit = raycastHits[at];
        platform::Vector3 point;
        if (platform::Collider* collider = hit.collider.Get()) {
            isHitting = true;
            point = hit.point;
            // Neighbouring rays often hit the same collider, so each is listed once.
            if (std::none_of(hittingColliders.begin(), hittingColliders.end(),
                             [&](const auto& known) { return known.Get() == collider; })) {
                hittingColliders.emplace_back(collider);
            }
            if (debugLogHit)
                platform::Log::Message("Hits to : " + collider->ToString() + " point : " + point.ToString());
        } else {
            // Without a collider the ray ends at full radius along the direction saved when it was
            // cast.
            point = origin + raycastDirections[at] * viewRadius;
        }
        if (debugLogHit) platform::DebugDraw::Line(origin, point);
        const platform::Vector3 local = transform.InverseTransformPoint(point);
        // Vertex 0 is the centre and stays at zero, so ray i owns vertex i + 1. Comparing first
        // spares the upload when nothing moved.
        if (local != vertices[at + 1]) {
            vertices[at + 1] = local;
            meshChanged = true;
        }
    }
    // Not called on a pass without hits. The list is cleared at the start of the next pass.
    if (isHitting && onRaycastHitColliders) onRaycastHitColliders(hittingColliders);
    if (meshChanged && mesh) {
        // Normals stay with the caster: the platform's mesh derives its own.
        mesh->SetVertices(vertices);
        mesh->SetTriangles(triangles, 0);
        ++meshUpdates;
    }
}

// The update mode is read once, when the routine starts, while the interval is read again before
// each wait. In both modes the wait between scheduling and processing gives the batch time to run.
platform::Routine LineOfSightCaster::Cast() {
    CalculatePoints();
    if (updateEveryFrame) {
        for (;;) {
            co_await platform::EndOfFrame();
            ProcessRaycastHits();
            co_await platform::NextFrame();
            CalculatePoints();
        }
    }
    for (;;) {
        co_await platform::Seconds(updateInterval);
        ProcessRaycastHits();
        CalculatePoints();
    }
}

}  // namespace tavik
