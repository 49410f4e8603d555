#pragma once

#include <vector>

#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Behaviour.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastBatch.h"
#include "platform/rendering/Mesh.h"
#include "platform/routines/Routine.h"

namespace qv {

struct ViewConeAuthored {
    // Length of every ray, in world units, and width of the fan, in degrees.
    float viewRadius = 0.0f;
    float viewAngle = 0.0f;
    // What the immediate target rays and the batched mesh rays can hit.
    platform::LayerMask targetMask;
    platform::LayerMask obstacleMask;
    // Rays per degree.
    float meshResolution = 0.0f;
    // Kept for authored content; nothing reads them.
    int edgeResolveIterations = 0;
    float edgeDstThreshold = 0.0f;
    float maskCutawayDst = 0.1f;
    bool EnableFOW = false;
    int minCommandPerJob = 4;
    bool debugLogHit = false;
    bool updateEveryFrame = true;
    float updateInterval = 0.1f;
};

// A view cone on the ground: a fan of horizontal rays from the object whose mesh is cut short at
// obstacles. The mesh rays go to the job system in one batch; the kinds of cone differ in what
// their immediate target rays look for.
class ViewCone : public platform::Behaviour, public ViewConeAuthored {
  public:
    using CollidersCallback = platform::Delegate<void(const std::vector<platform::Ref<platform::Collider>>&)>;
    static constexpr const char* kMeshNamePrefix = "LineOfSight-";
    static constexpr const char* kHitsTo = "Hits to : ";
    static constexpr const char* kHitPoint = " point : ";

    // Sets the fan width and rebuilds the mesh arrays and the ray buffers; the next processing pass
    // is skipped.
    void SetViewAngle(float angle);
    // Casts the target rays at once and schedules the mesh rays.
    void CalculatePoints();
    // Reads the scheduled mesh rays back into the mesh.
    void ProcessRaycastHits();
    // Re-arms the target search after `delay` seconds.
    void FindTargetsWithDelayM(float delay);
    // (sin r, 0, cos r) of the angle; a local angle is first turned by the object's yaw.
    platform::Vector3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;

    bool IsHitting() const { return _isHitting; }
    void SetIsHitting(bool hitting) { _isHitting = hitting; }
    const std::vector<platform::Ref<platform::Collider>>& HittingColliders() const {
        return _hittingColliders;
    }
    CollidersCallback& OnRaycastHitColliders() { return _onRaycastHitColliders; }

    int StepCount() const { return stepCount; }
    platform::Mesh* ViewMesh() const { return viewMesh.Get(); }
    bool FindTargets() const { return _findTargets; }

    void OnDestroy() override;

  protected:
    ViewCone() = default;
    ViewCone(const ViewCone& o) : platform::Behaviour(o), ViewConeAuthored(o) {}

    // The mesh and buffers, the armed search, then the fan.
    void BuildCone();
    platform::Routine FindTargetsWithDelay(float delay);

    virtual void BeginTargetPass() {}
    virtual void TargetRay(platform::Vector3 origin, platform::Vector3 direction) = 0;
    virtual void EndTargetPass() {}

    bool _findTargets = false;

  private:
    void ReleaseBuffers();

    platform::Ref<platform::MeshFilter> viewMeshFilter;
    platform::Ref<platform::Mesh> viewMesh;
    platform::JobHandle raycastJobHandle;
    std::vector<platform::RaycastCommand> raycastCommands;
    std::vector<platform::RaycastHit> raycastHits;
    std::vector<platform::Vector3> raycastDirections;
    int stepCount = 0;
    float stepAngleSize = 0.0f;
    int vertexCount = 0;
    bool meshChanged = false;
    std::vector<platform::Vector3> vertices;
    std::vector<platform::Vector3> normals;
    std::vector<platform::Vector2> uvs;
    std::vector<int> triangles;
    bool viewAngleChanged = false;
    bool _isHitting = false;
    std::vector<platform::Ref<platform::Collider>> _hittingColliders;
    CollidersCallback _onRaycastHitColliders;
};

}  // namespace qv
