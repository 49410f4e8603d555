#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "framework/detection/perception/DetectionComponent.h"
#include "framework/mains/IMainBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/OrderedSet.h"
#include "platform/core/Ref.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Mesh.h"

namespace varnel {

// One ray of a sweep.
struct ViewCastInfo {
    bool Hit = false;
    platform::Vector3 Point;
    float Dst = 0.0f;
    // World yaw in degrees.
    float Angle = 0.0f;
    platform::RaycastHit RaycastHit;
};

// The last points found on either side of an obstacle's border; a side no step reached stays zero.
struct EdgeInfo {
    platform::Vector3 PointA;
    platform::Vector3 PointB;
};

struct VisualFieldOfViewAuthored {
    bool _beginAtStart = true;
    bool _useNonAllocatedRaycast = false;
    bool _fullDetectionEnabled = true;
    bool _keepHashSetOfObstacles = false;
    float _viewRadius = 10.0f;
    // Full width of the fan, degrees.
    float _viewAngle = 60.0f;
    platform::LayerMask _obstacleMask = platform::LayerMask(0);
    // Rays per degree.
    float _meshResolution = 0.4f;
    int _edgeResolveIterations = 3;
    float _edgeDstThreshold = 0.1f;
    float _maskCutawayDst = 0.1f;
    platform::Ref<platform::MeshFilter> _viewMeshFilter;
};

// Sweeps a horizontal fan of rays after every frame, refines it at the borders of obstacles,
// builds the flat view mesh from the points reached and, when asked, records the colliders hit.
class VisualFieldOfView final : public platform::Cloneable<VisualFieldOfView>,
                                public VisualFieldOfViewAuthored {
  public:
    using ColliderSet = platform::OrderedSet<platform::Ref<platform::Collider>>;

    VisualFieldOfView() = default;
    VisualFieldOfView(const VisualFieldOfView& o) : Cloneable(o), VisualFieldOfViewAuthored(o) {}

    void BeginIfNot();
    void StopIfNot();
    bool IsRunning() const { return _isRunning; }

    float ViewRadius() const { return _viewRadius; }
    void SetViewRadius(float v) { _viewRadius = v; }
    float ViewAngle() const { return _viewAngle; }
    void SetViewAngle(float v) { _viewAngle = v; }
    platform::LayerMask ObstacleMask() const { return _obstacleMask; }
    void SetObstacleMask(platform::LayerMask v) { _obstacleMask = v; }
    bool FullDetectionEnabled() const { return _fullDetectionEnabled; }
    void SetFullDetectionEnabled(bool v) { _fullDetectionEnabled = v; }
    bool KeepHashSetOfObstacles() const { return _keepHashSetOfObstacles; }
    // While running, switching on takes a pooled set and switching off gives it back.
    void SetKeepHashSetOfObstacles(bool value);
    // None while not kept.
    ColliderSet* DetectedObstacleColliders() const { return _detectedObstacleColliders; }
    platform::Event<>& onDetectionUpdate() { return _onDetectionUpdate; }

    // (sin a, 0, cos a); a local angle gets the world yaw added first.
    platform::Vector3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;
    const std::vector<platform::Vector3>* ViewPoints() const { return _viewPoints; }
    int VertexCount() const { return _vertexCount; }
    platform::Mesh* ViewMesh() const { return _viewMesh.Get(); }

    void Start() override;
    // Gives the pooled lists back even when it never woke.
    void OnRelease() override;

  private:
    void DrawFieldOfView();
    void ViewDetection(float stepCount);
    ViewCastInfo ViewCast(float globalAngle);
    EdgeInfo FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast);
    float Yaw() const;

    bool _isRunning = false;
    std::vector<platform::Vector3>* _viewPoints = nullptr;
    platform::Ref<platform::Mesh> _viewMesh;
    std::span<platform::RaycastHit> _perHitResults;
    int _vertexCount = 0;
    std::vector<int>* _triangleList = nullptr;
    std::vector<platform::Vector3>* _vertexList = nullptr;
    ColliderSet* _detectedObstacleColliders = nullptr;
    platform::Event<> _onDetectionUpdate;
};

struct VisualFieldOfViewDetectionAuthored {
    platform::Ref<VisualFieldOfView> _visualFieldOfView;
    // Begin and stop the view with the detection.
    bool _controlVisualFieldOfViewStartAndStops = true;
};

// Senses the colliders that the rays of a field of view hit, as of the view's last sweep.
class VisualFieldOfViewDetection final
    : public platform::Cloneable<VisualFieldOfViewDetection, DetectionComponent>,
      public VisualFieldOfViewDetectionAuthored {
  public:
    VisualFieldOfViewDetection() = default;
    VisualFieldOfViewDetection(const VisualFieldOfViewDetection& o)
        : Cloneable(o), VisualFieldOfViewDetectionAuthored(o) {}

  protected:
    void OnBegin() override;
    void OnStop() override;
    void OnRequirePotentialDetected() override;

  private:
    ColliderSet* _exitedVisualSet = nullptr;
};

// A sighting of one main, as the field-of-view detection state records it.
struct FieldOfViewData {
    platform::InterfaceRef<IMainBehaviour> Detected;
    platform::Vector3 DirectionToDetected;
    float AngleBetweenLookDirToDetectedDir = 0.0f;
    float DotLookDirToDetectedDir = 0.0f;
    float DistanceToTarget = 0.0f;
    platform::Ref<platform::Transform> DetectedMoveTransform;

    bool operator==(const FieldOfViewData&) const = default;
};

class FieldOfViewDataDictionary
    : public std::unordered_map<platform::InterfaceRef<IMainBehaviour>, FieldOfViewData> {};

}  // namespace varnel
