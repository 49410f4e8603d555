/*
 * Turns ray hits into a lasting list of visible targets with enter and exit events. A pass opens
 * by clearing its own record, rays add what they hit, and the close drops kept targets that the
 * record lacks. Id vectors run parallel to the reference lists, so both must be changed at the
 * same index.
 */
#include "game/scripted/FieldOfView.h"

#include "platform/objects/SceneObject.h"
#include "platform/physics/Physics.h"

namespace qv {

namespace {
// The id comes from the object behind the interface; a main that does not cast to an object gets
// 0.
int64_t IdOf(const varnel::IMainBehaviour* main) {
    const auto* object = platform::InterfaceCast<const platform::Object>(main);
    return object ? object->GetInstanceID() : 0;
}
}  // namespace

void FieldOfView::Start() {
    // Copied once into a set for quick lookup per hit, so tags added to the list after Start are
    // not seen.
    for (const std::string& tag : _allowedColliderTags) _allowedColliderTagSet.insert(tag);
    BuildCone();
}

void FieldOfView::Update() {
    CalculatePoints();
    ProcessRaycastHits();
}

platform::Routine FieldOfView::UpdateCoroutine() {
    // Read once: neither loop ends, so a later change of the flag has no effect on a running
    // routine.
    if (updateEveryFrame) {
        while (true) {
            CalculatePoints();
            co_await platform::EndOfFrame();
            ProcessRaycastHits();
            co_await platform::NextFrame();
        }
    }
    CalculatePoints();
    while (true) {
        co_await platform::Seconds(updateInterval);
        // Hits are processed before new points are calculated: with an interval of 0.2, points
        // from time 0 are used at 0.2.
        ProcessRaycastHits();
        CalculatePoints();
    }
}

void FieldOfView::BeginTargetPass() {
    detectedThisFrameList.clear();
    detectedThisFrameSet.clear();
}

void FieldOfView::TargetRay(platform::Vector3 origin, platform::Vector3 direction) {
    platform::RaycastHit hit;
    if (platform::Physics::Raycast(origin, direction, hit, viewRadius, targetMask.Value()))
        HandleRaycastHit(hit);
}

void FieldOfView::HandleRaycastHit(const platform::RaycastHit& hit) {
    platform::Collider* collider = hit.collider.Get();
    if (!collider || !_allowedColliderTagSet.contains(collider->GetSceneObject()->Tag())) return;
    platform::Transform* target = collider->GetTransform();
    const int64_t id = target->GetInstanceID();
    // Stops further rays in the same pass; the check on visibleTargetSet below stops a second
    // enter event in later passes.
    if (!detectedThisFrameSet.insert(id).second) return;
    detectedThisFrameList.emplace_back(target);
    if (!visibleTargetSet.insert(id).second) return;
    visibleTargets.emplace_back(target);
    _visibleTargetIds.push_back(id);
    if (auto* main = target->GetSceneObject()->GetComponent<varnel::IMainBehaviour>()) {
        const int64_t mainId = IdOf(main);
        if (_visibleMainSet.insert(mainId).second) {
            visibleMains.emplace_back(main);
            _visibleMainIds.push_back(mainId);
        }
    }
    // Raised last, so a listener already finds the target in the lists.
    _onEnter.Raise(target);
}

void FieldOfView::EndTargetPass() {
    // The index moves on only past a kept entry. If entry 1 of three is erased, the old entry 2
    // slides into place 1 and is tested next.
    for (size_t i = 0; i < visibleTargets.size();) {
        const int64_t id = _visibleTargetIds[i];
        if (detectedThisFrameSet.contains(id)) {
            ++i;
            continue;
        }
        platform::Transform* target = visibleTargets[i].Get();
        visibleTargetSet.erase(id);
        visibleTargets.erase(visibleTargets.begin() + static_cast<std::ptrdiff_t>(i));
        _visibleTargetIds.erase(_visibleTargetIds.begin() + static_cast<std::ptrdiff_t>(i));
        // A destroyed target has left the set by its stored id, but there is no object to pass to
        // the exit event.
        if (!target) continue;
        if (auto* main = target->GetSceneObject()->GetComponent<varnel::IMainBehaviour>()) {
            const int64_t mainId = IdOf(main);
            if (_visibleMainSet.erase(mainId) > 0) {
                for (size_t m = 0; m < _visibleMainIds.size(); ++m) {
                    if (_visibleMainIds[m] != mainId) continue;
                    _visibleMainIds.erase(_visibleMainIds.begin() + static_cast<std::ptrdiff_t>(m));
                    visibleMains.erase(visibleMains.begin() + static_cast<std::ptrdiff_t>(m));
                    break;
                }
            }
        }
        _onExit.Raise(target);
    }
}

}  // namespace qv
