/*
 * Casts a fan of rays in each late update and builds a mesh of the area they cover up to the first
 * obstacle. BeginIfNot takes pooled buffers and subscribes DrawFieldOfView, which runs
 * ViewDetection to collect world points, turns them into triangles and then raises the update
 * event; StopIfNot undoes this. ViewCast also fills an optional set of the obstacle colliders hit
 * in the frame, and the detection component at the end feeds its potential detections from that
 * set.
 */
#include "framework/detection/perception/VisualFieldOfView.h"

#include <cmath>
#include <limits>

#include "framework/foundation/collections/VCollectionPool.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Physics.h"

namespace varnel {

using platform::Vector3;

namespace {
// Room for the hits of one ray; RaycastNonAlloc drops those that do not fit.
constexpr size_t kPerHitResults = 500;
constexpr float kDegToRad = 0.017453292f;
}  // namespace

void VisualFieldOfView::Start() {
    if (_beginAtStart) BeginIfNot();
}

void VisualFieldOfView::OnRelease() { StopIfNot(); }

// Buffers and mesh are ready before the late update handler is added, because DrawFieldOfView uses
// the lists without a null check. A second call does nothing, so nothing is taken from the pools
// twice.
void VisualFieldOfView::BeginIfNot() {
    if (_isRunning) return;
    _perHitResults = VArrayPool<platform::RaycastHit>::Get(kPerHitResults);
    _viewPoints = &VListPool<Vector3>::Get();
    _triangleList = &VListPool<int>::Get();
    _vertexList = &VListPool<Vector3>::Get();
    _viewMesh = platform::DataAsset::Create<platform::Mesh>("View Mesh");
    if (platform::MeshFilter* filter = _viewMeshFilter.Get()) filter->mesh = _viewMesh;
    if (_keepHashSetOfObstacles)
        _detectedObstacleColliders = &VHashSetPool<platform::Ref<platform::Collider>>::Get();
    StaticUpdater::onLateUpdate.Add<&VisualFieldOfView::DrawFieldOfView>(*this);
    _isRunning = true;
}

// Gives back what BeginIfNot took and does nothing when already stopped. The pointers are cleared
// because the pools may hand the same collections to another user.
void VisualFieldOfView::StopIfNot() {
    if (!_isRunning) return;
    VArrayPool<platform::RaycastHit>::Return(_perHitResults);
    _perHitResults = {};
    VListPool<Vector3>::Return(*_viewPoints);
    VListPool<int>::Return(*_triangleList);
    VListPool<Vector3>::Return(*_vertexList);
    _viewPoints = _vertexList = nullptr;
    _triangleList = nullptr;
    if (_detectedObstacleColliders) {
        VHashSetPool<platform::Ref<platform::Collider>>::Return(*_detectedObstacleColliders);
        _detectedObstacleColliders = nullptr;
    }
    platform::Destroy(_viewMesh.Get());
    _viewMesh = nullptr;
    StaticUpdater::onLateUpdate.Remove<&VisualFieldOfView::DrawFieldOfView>(*this);
    _isRunning = false;
}

// While running, the set is taken or returned at once; while stopped only the flag changes, and
// BeginIfNot acts on it later.
void VisualFieldOfView::SetKeepHashSetOfObstacles(bool value) {
    if (_isRunning) {
        if (value && !_detectedObstacleColliders) {
            _detectedObstacleColliders = &VHashSetPool<platform::Ref<platform::Collider>>::Get();
        } else if (!value && _detectedObstacleColliders) {
            VHashSetPool<platform::Ref<platform::Collider>>::Return(*_detectedObstacleColliders);
            _detectedObstacleColliders = nullptr;
        }
    }
    _keepHashSetOfObstacles = value;
}

float VisualFieldOfView::Yaw() const { return GetTransform()->EulerAngles().y; }

// Angle 0 points along +z and 90 along +x, since sin 90 is 1 and cos 90 is 0. The result is always
// level; a local angle is first turned by the yaw.
Vector3 VisualFieldOfView::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
    if (!angleIsGlobal) angleInDegrees += Yaw();
    return {std::sin(angleInDegrees * kDegToRad), 0.0f, std::cos(angleInDegrees * kDegToRad)};
}

void VisualFieldOfView::DrawFieldOfView() {
    // Halves go to the even neighbour.
    const float stepCount = std::nearbyint(_viewAngle * _meshResolution);
    _viewPoints->clear();
    // Emptied before the casts so that it holds this frame's obstacles only.
    if (_keepHashSetOfObstacles && _detectedObstacleColliders) _detectedObstacleColliders->Clear();
    ViewDetection(stepCount);
    // One more than the view points, for the apex at the local origin that is pushed first.
    _vertexCount = static_cast<int>(_viewPoints->size()) + 1;
    _vertexList->clear();
    _triangleList->clear();
    _vertexList->push_back(Vector3());
    const platform::Transform& self = *GetTransform();
    for (int i = 0; i < _vertexCount - 1; ++i) {
        // The shift is applied after the change to local space, so it runs along the component's
        // own forward axis.
        _vertexList->push_back(self.InverseTransformPoint((*_viewPoints)[static_cast<size_t>(i)]) +
                               Vector3::forward * _maskCutawayDst);
    }
    // Each triangle joins the apex to two neighbouring points: 4 view points make 5 vertices and
    // the triangles 0-1-2, 0-2-3 and 0-3-4. A single view point makes none.
    for (int i = 0; i < _vertexCount - 2; ++i) {
        _triangleList->push_back(0);
        _triangleList->push_back(i + 1);
        _triangleList->push_back(i + 2);
    }
    if (platform::Mesh* mesh = _viewMesh.Get()) {
        // The old triangles go first, as they could index past the end of a shorter vertex list.
        mesh->Clear();
        mesh->SetVertices(*_vertexList);
        mesh->SetTriangles(*_triangleList, 0);
        mesh->RecalculateNormals();
    }
    _onDetectionUpdate.Raise();
}

// Both ends of the fan are cast: an angle of 90 at resolution 0.5 gives 45 steps of 2 degrees,
// thus 46 rays from yaw - 45 to yaw + 45.
void VisualFieldOfView::ViewDetection(float stepCount) {
    if (stepCount < 0.0f) return;
    // A fan that rounds to no step is one ray straight ahead of its left edge.
    const float stepAngle = stepCount > 0.0f ? _viewAngle / stepCount : 0.0f;
    const float yaw = Yaw();
    ViewCastInfo previous;
    for (int i = 0; static_cast<float>(i) <= stepCount; ++i) {
        const float angle = yaw - _viewAngle / 2.0f + stepAngle * static_cast<float>(i);
        const ViewCastInfo cast = ViewCast(angle);
        if (i > 0) {
            // Two hits at very different distances count as an edge too, since the rays probably
            // met different obstacles.
            const bool thresholdExceeded = std::abs(previous.Dst - cast.Dst) > _edgeDstThreshold;
            if (previous.Hit != cast.Hit || (previous.Hit && cast.Hit && thresholdExceeded)) {
                const EdgeInfo edge = FindEdge(previous, cast);
                // A zero point means FindEdge found nothing on that side. A goes before B, and
                // both before the current cast, because the triangles rely on points in order of
                // angle.
                if (edge.PointA != Vector3::zero) _viewPoints->push_back(edge.PointA);
                if (edge.PointB != Vector3::zero) _viewPoints->push_back(edge.PointB);
            }
        }
        _viewPoints->push_back(cast.Point);
        previous = cast;
    }
}

// A miss still yields a point, at full radius, so the fan has no gaps. With full detection off,
// every ray is such a miss and no collider is recorded.
ViewCastInfo VisualFieldOfView::ViewCast(float globalAngle) {
    const Vector3 dir = DirFromAngle(globalAngle, true);
    const Vector3 origin = GetTransform()->Position();
    const ViewCastInfo miss{false, origin + dir * _viewRadius, _viewRadius, globalAngle, {}};
    if (!_fullDetectionEnabled) return miss;
    platform::RaycastHit hit;
    bool found = false;
    if (_useNonAllocatedRaycast) {
        const int n = platform::Physics::RaycastNonAlloc(origin, dir, _perHitResults, _viewRadius,
                                                         _obstacleMask.Value());
        // RaycastNonAlloc returns hits in no set order, so the nearest is searched for here.
        float best = std::numeric_limits<float>::infinity();
        for (int i = 0; i < n; ++i) {
            const platform::RaycastHit& candidate = _perHitResults[static_cast<size_t>(i)];
            if (!candidate.collider.Get()) continue;
            const float d = Vector3::Distance(candidate.point, origin);
            if (d <= best) {
                best = d;
                hit = candidate;
                found = true;
            }
        }
    } else {
        found = platform::Physics::Raycast(origin, dir, hit, _viewRadius, _obstacleMask.Value());
    }
    if (!found) return miss;
    if (_keepHashSetOfObstacles && _detectedObstacleColliders) _detectedObstacleColliders->Add(hit.collider);
    return {true, hit.point, hit.distance, globalAngle, hit};
}

// Halves the angle between two differing casts, each time comparing with the original min cast.
// From 10 and 12, a match at 11 raises the lower bound to 11; a mismatch at 11.5 then lowers the
// upper one to 11.5. A bound that never moves leaves its point at zero.
EdgeInfo VisualFieldOfView::FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast) {
    float minAngle = minViewCast.Angle;
    float maxAngle = maxViewCast.Angle;
    Vector3 minPoint;
    Vector3 maxPoint;
    for (int i = 0; i < _edgeResolveIterations; ++i) {
        const float angle = (minAngle + maxAngle) / 2.0f;
        const ViewCastInfo cast = ViewCast(angle);
        const bool thresholdExceeded = std::abs(minViewCast.Dst - cast.Dst) > _edgeDstThreshold;
        if (cast.Hit == minViewCast.Hit && !thresholdExceeded) {
            minAngle = angle;
            minPoint = cast.Point;
        } else {
            maxAngle = angle;
            maxPoint = cast.Point;
        }
    }
    return {minPoint, maxPoint};
}

// ---- VisualFieldOfViewDetection

void VisualFieldOfViewDetection::OnBegin() {
    _exitedVisualSet = &VHashSetPool<platform::Ref<platform::Collider>>::Get();
    if (VisualFieldOfView* view = _visualFieldOfView.Get()) {
        // Asked for before BeginIfNot, which then takes the set; a view already running takes it
        // at once.
        view->SetKeepHashSetOfObstacles(true);
        if (_controlVisualFieldOfViewStartAndStops) view->BeginIfNot();
    }
    DetectionComponent::OnBegin();
}

void VisualFieldOfViewDetection::OnStop() {
    DetectionComponent::OnStop();
    // Returned only after the base class has stopped, and cleared so that
    // OnRequirePotentialDetected does nothing from then on.
    if (_exitedVisualSet) VHashSetPool<platform::Ref<platform::Collider>>::Return(*_exitedVisualSet);
    _exitedVisualSet = nullptr;
    VisualFieldOfView* view = _visualFieldOfView.Get();
    if (view && _controlVisualFieldOfViewStartAndStops) view->StopIfNot();
}

void VisualFieldOfViewDetection::OnRequirePotentialDetected() {
    VisualFieldOfView* view = _visualFieldOfView.Get();
    ColliderSet* seen = view ? view->DetectedObstacleColliders() : nullptr;
    // Without a set to compare with, the potential detections are left untouched rather than
    // emptied.
    if (!seen || !_exitedVisualSet) return;
    SyncPotentialWith(*seen, *_exitedVisualSet);
}

}  // namespace varnel
