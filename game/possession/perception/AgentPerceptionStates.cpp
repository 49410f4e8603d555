/*
 * Two states that keep an agent's record of the hostiles it notices, each working only while
 * entered. The line-of-sight state looks at intervals: it gathers nearby colliders, narrows them
 * by tag, owner, view angle and a ray to the target's look pivot, then drops from the record
 * whoever was not seen in that look. The proximity state leaves the searching to a trigger
 * detector and adds or removes owners as their colliders enter and leave. Both store their results
 * in the agent's data sets, and the pooled list and buffer of the first are valid only between
 * entering and leaving.
 */
#include "game/possession/perception/AgentPerceptionStates.h"

#include <algorithm>
#include <string>

#include "framework/detection/VActorExtension.h"
#include "framework/detection/VDetectionUtil.h"
#include "framework/foundation/collections/VCollectionPool.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "platform/core/CultureText.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"
#include "platform/debug/DebugDraw.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Physics.h"

namespace qv {

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The engine object's text is preferred for logs. A main that is not an engine object gives its
// plain name.
std::string TextOf(varnel::IMainBehaviour& main) {
    const auto* object = platform::InterfaceCast<platform::Object>(&main);
    return object ? object->ToString() : main.Name();
}

}  // namespace

void AgentLineOfSightDetectionState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _lookRayPivot.Get(VariableBlackboard());
    _proximityData = &Main()->GetDataSet<AgentLineOfSightDetectionData>();
    _proximityData->ClearHostiles();
    // Room is made once here, so that recording hostiles during a look need not allocate.
    _proximityData->ReserveHostiles(kColliderBufferSize);
    _detectedThisFrameList = &varnel::VListPool<varnel::IMainBehaviour*>::Get();
    // A pooled list comes back empty but may hold no room: a look adds at most one entry a collider.
    _detectedThisFrameList->reserve(kColliderBufferSize);
    // The buffer's size is also the limit of a look: colliders beyond it are not considered.
    _colliderBuffer = varnel::VArrayPool<platform::Collider*>::Get(kColliderBufferSize);
    // The first look comes a whole interval after the first chance to look.
    _previousEvaluationTime = platform::Time::Time() + _proximityData->HostileDetectionInterval();
    // The detector is optional, and it gets its settings before it begins. It is handed them only
    // here, while Evaluate reads the data set directly at each look and never asks the detector.
    if (varnel::VisualFieldOfView* detector = _proximityData->Detector()) {
        detector->SetObstacleMask(_proximityData->ObstacleLayerMask());
        detector->SetViewAngle(_proximityData->ViewAngle());
        detector->SetViewRadius(_proximityData->ViewRadius());
        detector->BeginIfNot();
    }
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->AddOnUpdate(varnel::UpdateAction::Bind<&AgentLineOfSightDetectionState::Evaluate>(*this));
}

void AgentLineOfSightDetectionState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // Unsubscribed before the list and buffer go back to their pools, as Evaluate uses both
    // without checking them.
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(varnel::UpdateAction::Bind<&AgentLineOfSightDetectionState::Evaluate>(*this));
    _proximityData->ClearHostiles();
    // Each completed look ends by clearing this list, so it goes back without entries.
    varnel::VListPool<varnel::IMainBehaviour*>::Return(*_detectedThisFrameList);
    varnel::VArrayPool<platform::Collider*>::Return(_colliderBuffer);
    _detectedThisFrameList = nullptr;
    _colliderBuffer = {};
    if (varnel::VisualFieldOfView* detector = _proximityData->Detector()) detector->StopIfNot();
}

// One look has two halves: the loop over colliders fills the list of those seen now and adds them
// to the record, then the record is compared with that list to forget the rest.
void AgentLineOfSightDetectionState::Evaluate() {
    AgentLineOfSightDetectionData& data = *_proximityData;
    const float now = platform::Time::Time();
    // Entry sets the previous time one interval ahead. With an interval of 0.5 and entry at 10, it
    // holds 10.5, so looks are skipped until 11, and later ones are at least 0.5 apart.
    if (now - _previousEvaluationTime < data.HostileDetectionInterval()) return;
    platform::Transform* own = Main()->MovementTransform();
    // The evaluation time is left alone here, so the look is tried again at the next update rather
    // than an interval later.
    if (!own) return;
    const platform::Vector3 position = own->Position();
    const bool debug = CanDebug();
    const int count = platform::Physics::OverlapSphereNonAlloc(position, data.ViewRadius(), _colliderBuffer,
                                                               data.HostileLayerMask().Value());
    platform::Vector3 forward = own->Forward();
    // Forward and direction both lose their height, so the view angle is judged on the ground
    // plane and a target on a ledge or in a pit counts by its bearing alone.
    forward.y = 0.0f;
    for (int i = 0; i < count; ++i) {
        platform::Collider& collider = *_colliderBuffer[static_cast<size_t>(i)];
        if (!data.HostileTagSet().contains(collider.GetSceneObject()->Tag())) continue;
        varnel::IMainBehaviour* seen = nullptr;
        platform::Transform* seenTransform = nullptr;
        const bool found =
            varnel::KColliderExtension::GetFinalPointedColliderOwner(collider, seen, seenTransform);
        if (debug) platform::Log::Message(collider.Name() + " found = " + TrueFalse(found));
        // From here on it is the owner that counts, not the collider. Several colliders may belong
        // to one owner, and one of them passing the tests is enough.
        if (!found || !seen) continue;

        platform::Vector3 direction = collider.GetTransform()->Position() - position;
        direction.y = 0.0f;
        const float angle = platform::Vector3::Angle(forward, direction);
        // The view angle is the full width of the cone: with 90, a target may be up to 45 degrees
        // to either side.
        const bool inAngle = angle <= data.ViewAngle() * 0.5f;
        if (debug)
            platform::Log::Message("Fov Angle = " + platform::CultureText::Float(angle) +
                                   " - isInFOVAngle = " + TrueFalse(inAngle));
        // The ray is cast last, only for targets that passed the cheaper tests.
        if (!inAngle || !IsInSight(*seen)) continue;

        if (std::ranges::find(*_detectedThisFrameList, seen) == _detectedThisFrameList->end())
            _detectedThisFrameList->push_back(seen);
        if (data.AddHostile(seen)) {
            if (debug) platform::Log::Message("Detected Hostile - " + TextOf(*seen));
        }
    }

    // This is the live list, so its size is read afresh each time round. The index moves on only
    // when an entry is kept, because a removal puts another entry at i. With A, B, C recorded and
    // A, C seen: A stays, B goes, C is then found at index 1 and stays.
    const MainList& hostiles = data.HostileList();
    for (size_t i = 0; i < hostiles.size();) {
        if (std::erase(*_detectedThisFrameList, hostiles[i]) > 0)
            ++i;
        else
            data.RemoveHostileAt(i);
    }
    // Emptied for the next look, including anyone seen who did not end up in the record.
    _detectedThisFrameList->clear();
    _previousEvaluationTime = now;
}

// The ray goes from this agent's look pivot to the one the target publishes on its own blackboard,
// not to the collider that was found. Without either pivot the target counts as unseen.
bool AgentLineOfSightDetectionState::IsInSight(varnel::IMainBehaviour& seen) {
    const platform::Ref<platform::Transform>& pivot = _lookRayPivot.Value();
    const varnel::TransformCVK* key = _targetLookPivot.Get();
    varnel::IVariableBlackboard* board = varnel::VActorExtension::GetBlackboard(seen);
    varnel::IVariable<platform::Ref<platform::Transform>>* aim = nullptr;
    // The tests run left to right and each guards the next: the board is dereferenced only once it
    // is known to exist, and aim only after a successful lookup.
    if (!key || !board || !key->TryGet(*board, aim) || !aim || !aim->Value()) {
        ReportMissingPivot(seen);
        return false;
    }
    if (!pivot) return false;
    const platform::Vector3 from = pivot->Position();
    const platform::Vector3 to = aim->Value()->Position();
    const platform::Vector3 direction = (to - from).Normalized();
    if (CanDebug()) platform::DebugDraw::Line(from, from + direction, platform::Color::red);
    platform::RaycastHit hit;
    // The ray ends at the target, so a wall 7 away does not hide someone 5 away. Only layers in
    // the obstacle mask can block it.
    return !platform::Physics::Raycast(from, direction, hit, platform::Vector3::Distance(from, to),
                                       _proximityData->ObstacleLayerMask().Value());
}

void AgentLineOfSightDetectionState::ReportMissingPivot(varnel::IMainBehaviour& seen) {
    // The same target would fail at each look, so it is reported once. Leaving the state does not
    // empty this list, and entering again does not repeat the error.
    if (std::ranges::find(_reportedWithoutPivot, &seen) != _reportedWithoutPivot.end()) return;
    _reportedWithoutPivot.emplace_back(&seen);
    const varnel::TransformCVK* key = _targetLookPivot.Get();
    platform::Log::Error("AgentLineOfSightDetectionState: " + seen.Name() + " has no look pivot " +
                             (key ? key->ID() : std::string("(no key)")) + ", it is not looked for",
                         this);
}

void AgentProximityDetectionState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _proximityData = &Main()->GetDataSet<AgentProximityHostileDetectionData>();
    if (varnel::TriggerDetector* detector = _proximityData->TriggerDetector()) {
        // The detector's object is active only while this state is entered, so it is switched on
        // before listening starts.
        detector->GetSceneObject()->SetActive(true);
        detector->Listen<&AgentProximityDetectionState::OnEnter, &AgentProximityDetectionState::OnExit>(*this,
                                                                                                        true);
    }
}

void AgentProximityDetectionState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (varnel::TriggerDetector* detector = _proximityData->TriggerDetector()) {
        detector->GetSceneObject()->SetActive(false);
        // The same two methods as on entry, with false to take them off again.
        detector->Listen<&AgentProximityDetectionState::OnEnter, &AgentProximityDetectionState::OnExit>(
            *this, false);
    }
}

// Both callbacks use this one filter, so arrivals and departures are matched to owners by the same
// rules. The tag is checked first, and null means the collider is to be ignored.
varnel::IMainBehaviour* AgentProximityDetectionState::HostileOwner(const platform::Collider& other) const {
    if (!_proximityData->HostileTagSet().contains(other.GetSceneObject()->Tag())) return nullptr;
    varnel::IMainBehaviour* owner = nullptr;
    platform::Transform* ownerTransform = nullptr;
    return varnel::KColliderExtension::GetFinalPointedColliderOwner(other, owner, ownerTransform) ? owner
                                                                                                  : nullptr;
}

void AgentProximityDetectionState::OnEnter(platform::Collider& other) {
    if (varnel::IMainBehaviour* owner = HostileOwner(other)) _proximityData->TryAddDetected(owner);
}

void AgentProximityDetectionState::OnExit(platform::Collider& other) {
    if (varnel::IMainBehaviour* owner = HostileOwner(other)) _proximityData->TryRemoveDetected(owner);
}

}  // namespace qv
