#pragma once

#include <string>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastBatch.h"
#include "platform/rendering/Mesh.h"
#include "platform/routines/Routine.h"

namespace tavik {

struct LineOfSightCasterAuthored {
    // Ray length, and the distance of a fan point whose ray hits nothing.
    float viewRadius = 5.0f;
    // The fan's opening, in degrees.
    float viewAngle = 120.0f;
    platform::LayerMask layerMask;
    // Rays per degree.
    float meshResolution = 0.5f;
    int minCommandPerJob = 4;
    bool updateEveryFrame = true;
    float updateInterval = 0.1f;
    bool debugLogHit = false;
};

// A horizontal field of view: a fan of rays about the object's facing, cast as one batch, whose end
// points make a flat fan mesh and whose hits tell which colliders are in sight. A batch is scheduled
// in one frame phase and read in a later one; its buffers are touched only once it is complete.
class LineOfSightCaster final : public platform::Cloneable<LineOfSightCaster>,
                                public LineOfSightCasterAuthored {
  public:
    using HitCallback = platform::Delegate<void(const std::vector<platform::Ref<platform::Collider>>&)>;

    LineOfSightCaster() = default;
    LineOfSightCaster(const LineOfSightCaster& o) : Cloneable(o), LineOfSightCasterAuthored(o) {}

    void Start() override;
    void OnDestroy() override;

    // Rebuilds the fan for a new angle; a batch scheduled before it is not read.
    void SetViewAngle(float angle);
    platform::Vector3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;

    float ViewRadius() const { return viewRadius; }
    void ViewRadius(float radius) { viewRadius = radius; }
    float ViewAngle() const { return viewAngle; }
    bool IsHitting() const { return isHitting; }
    void IsHitting(bool hitting) { isHitting = hitting; }
    // The distinct colliders hit in the last processing, in ray order; the same list every time.
    const std::vector<platform::Ref<platform::Collider>>& HittingColliders() const {
        return hittingColliders;
    }
    const HitCallback& OnRaycastHitColliders() const { return onRaycastHitColliders; }
    void OnRaycastHitColliders(HitCallback callback) { onRaycastHitColliders = std::move(callback); }

    int StepCount() const { return stepCount; }
    float StepAngleSize() const { return stepAngleSize; }
    int VertexCount() const { return vertexCount; }
    const std::vector<platform::Vector3>& Vertices() const { return vertices; }
    const std::vector<platform::Vector3>& Normals() const { return normals; }
    const std::vector<int>& Triangles() const { return triangles; }
    platform::Mesh* GetMesh() const { return mesh.Get(); }
    // Times the mesh was handed new points.
    int MeshUpdates() const { return meshUpdates; }

    // The two halves of a cast, which the casting routine runs; open for a caller that drives them.
    void CalculatePoints();
    void ProcessRaycastHits();

  private:
    platform::Routine Cast();

    int stepCount = 0;
    float stepAngleSize = 0.0f;
    int vertexCount = 0;
    std::vector<platform::RaycastCommand> raycastCommands;
    std::vector<platform::RaycastHit> raycastHits;
    std::vector<platform::Vector3> raycastDirections;
    platform::JobHandle raycastJobHandle;
    platform::Ref<platform::Mesh> mesh;
    std::vector<platform::Vector3> vertices;
    std::vector<platform::Vector3> normals;
    std::vector<int> triangles;
    std::vector<platform::Ref<platform::Collider>> hittingColliders;
    HitCallback onRaycastHitColliders;
    bool meshChanged = false;
    bool viewAngleChanged = false;
    bool isHitting = false;
    int meshUpdates = 0;
};

}  // namespace tavik
