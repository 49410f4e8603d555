/*
 * Casts a fan of rays centred on the object's yaw and rebuilds a mesh from where they end.
 * SetViewAngle sizes the buffers, CalculatePoints fills the commands and schedules the batch, and
 * ProcessRaycastHits waits for it and writes the vertices. The batch works on the command and hit
 * vectors, so raycastJobHandle must be completed before those are changed, cleared or read. Ray i
 * belongs to vertex i + 1, because vertex 0 is the tip of the fan.
 */
#include "game/scripted/ViewCone.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/debug/DebugDraw.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace qv {

// Needs a MeshFilter on the object and runs before the passes, since it creates the mesh they
// write to.
void ViewCone::BuildCone() {
    viewMeshFilter = GetSceneObject()->GetComponent<platform::MeshFilter>();
    viewMesh = platform::DataAsset::Create<platform::Mesh>(kMeshNamePrefix + GetSceneObject()->Name());
    viewMeshFilter->mesh = viewMesh;
    _findTargets = true;
    SetViewAngle(viewAngle);
}

void ViewCone::SetViewAngle(float angle) {
    viewAngle = angle;
    // Halves go to the even neighbour; a fan of no width (or a negative one) casts nothing.
    stepCount = std::max(0, static_cast<int>(std::nearbyint(meshResolution * angle)));
    vertexCount = stepCount + 1;
    // Resolution 0.5 with an angle of 5 gives 2.5, so 2 rays 2.5 degrees apart. With no rays the
    // quotient is not finite, but only the per-ray loop uses it.
    stepAngleSize = angle / static_cast<float>(stepCount);

    vertices.assign(static_cast<size_t>(vertexCount), platform::Vector3::zero);
    normals.assign(static_cast<size_t>(vertexCount), platform::Vector3::zero);
    uvs.assign(static_cast<size_t>(vertexCount), platform::Vector2());
    // The triples of vertices 0 and 1 stay 0, 0, 0 and cover no area; three rays give 2, 0, 1 and
    // 3, 0, 2 after them.
    triangles.assign(static_cast<size_t>(vertexCount) * 3, 0);
    for (int b = 1; b < vertexCount; ++b) {
        normals[static_cast<size_t>(b)] = platform::Vector3::up;
        if (b >= 2) {
            triangles[static_cast<size_t>(3 * b)] = b;
            triangles[static_cast<size_t>(3 * b + 1)] = 0;
            triangles[static_cast<size_t>(3 * b + 2)] = b - 1;
        }
    }

    ReleaseBuffers();
    raycastCommands.assign(static_cast<size_t>(stepCount), platform::RaycastCommand{});
    raycastHits.assign(static_cast<size_t>(stepCount), platform::RaycastHit{});
    raycastDirections.assign(static_cast<size_t>(stepCount), platform::Vector3::zero);
    // The new hit buffer is blank, and processing it would read every ray as a miss.
    viewAngleChanged = true;
}

void ViewCone::ReleaseBuffers() {
    raycastJobHandle.Complete();
    raycastCommands.clear();
    raycastHits.clear();
    raycastDirections.clear();
}

void ViewCone::CalculatePoints() {
    // An earlier batch may still be reading the commands that the loop overwrites.
    raycastJobHandle.Complete();
    BeginTargetPass();
    const platform::Transform& transform = *GetTransform();
    const platform::Vector3 origin = transform.Position();
    const float yaw = transform.EulerAngles().y;
    for (int i = 0; i < stepCount; ++i) {
        const float angle = yaw - viewAngle * 0.5f + stepAngleSize * static_cast<float>(i);
        const float r = angle * (platform::Mathf::PI / 180.0f);
        const platform::Vector3 direction(std::sin(r), 0.0f, std::cos(r));
        raycastDirections[static_cast<size_t>(i)] = direction;
        raycastCommands[static_cast<size_t>(i)] = {origin, direction, viewRadius, obstacleMask.Value(), 1};
        TargetRay(origin, direction);
    }
    EndTargetPass();
    raycastJobHandle = platform::ScheduleRaycastBatch(raycastCommands, raycastHits, minCommandPerJob);
}

void ViewCone::ProcessRaycastHits() {
    // The skipped pass leaves the mesh, the hit flag and the collider list as they were; a batch
    // in flight is completed by a later call.
    if (viewAngleChanged) {
        viewAngleChanged = false;
        return;
    }
    raycastJobHandle.Complete();
    meshChanged = false;
    _isHitting = false;
    _hittingColliders.clear();
    const platform::Transform& transform = *GetTransform();
    const platform::Vector3 origin = transform.Position();
    // One inverse for the pass, not one per vertex.
    const platform::Matrix4x4 toLocal = transform.WorldToLocalMatrix();
    for (int i = 1; i < vertexCount; ++i) {
        const platform::RaycastHit& hit = raycastHits[static_cast<size_t>(i - 1)];
        platform::Collider* collider = hit.collider.Get();
        platform::Vector3 end;
        if (collider) {
            _isHitting = true;
            end = hit.point;
            if (std::find(_hittingColliders.begin(), _hittingColliders.end(), hit.collider) ==
                _hittingColliders.end())
                _hittingColliders.push_back(hit.collider);
        } else {
            end = origin + raycastDirections[static_cast<size_t>(i - 1)] * viewRadius;
        }
        if (debugLogHit) {
            if (collider)
                platform::Log::Message(kHitsTo + collider->ToString() + kHitPoint + hit.point.ToString());
            platform::DebugDraw::Line(origin, end);
        }
        const platform::Vector3 local = toLocal.MultiplyPoint3x4(end);
        platform::Vector3& vertex = vertices[static_cast<size_t>(i)];
        if (vertex != local) {
            vertex = local;
            meshChanged = true;
        }
        uvs[static_cast<size_t>(i)] = platform::Vector2(vertex.x, vertex.z);
    }
    // Not called on a pass without hits, so a listener has to ask IsHitting to learn that the hits
    // have ended.
    if (_isHitting && _onRaycastHitColliders) _onRaycastHitColliders(_hittingColliders);
    if (meshChanged) {
        platform::Mesh& mesh = *viewMesh;
        mesh.SetVertices(vertices);
        mesh.SetTriangles(triangles, 0);
        mesh.SetNormals(normals);
        mesh.SetUVs(uvs);
    }
}

// Each call runs its own routine, so overlapping delays do not cancel each other.
void ViewCone::FindTargetsWithDelayM(float delay) { StartRoutine(FindTargetsWithDelay(delay)); }

platform::Routine ViewCone::FindTargetsWithDelay(float delay) {
    co_await platform::Seconds(delay);
    _findTargets = true;
}

platform::Vector3 ViewCone::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
    // With a yaw of 90, a local angle of 0 becomes 90 and gives (1, 0, 0); a global 0 stays (0, 0,
    // 1).
    if (!angleIsGlobal) angleInDegrees += GetTransform()->EulerAngles().y;
    const float r = angleInDegrees * platform::Mathf::Deg2Rad;
    return {std::sin(r), 0.0f, std::cos(r)};
}

void ViewCone::OnDestroy() {
    if (!viewMesh) return;
    raycastJobHandle.Complete();
    platform::Destroy(viewMesh.Get());
    ReleaseBuffers();
}

}  // namespace qv
