/*
 * Picks a target from a perception list every frame and writes it into the owner's targeting data.
 * Two variants share the base's selection and differ in the list they pass: line of sight or
 * proximity. The base also listens for attacks, which supply the fallback when the list offers
 * nobody. A separate state derives from health the targetable flag that the selection checks on
 * candidates. Each state fetches its data on entry before it subscribes, and removes the same
 * handlers on exit.
 */
#include "game/possession/perception/TargetSelectionStates.h"

#include <limits>

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace qv {

namespace {

// The renderer's first material is the one its sharers draw with.
void SetSharedMaterial(platform::Renderer& renderer, platform::Material* material) {
    // An empty vector has no front to assign to, so the first material is added instead.
    if (renderer.materials.empty())
        renderer.materials.emplace_back(material);
    else
        renderer.materials.front() = material;
}

// A main without a movement transform is treated as standing at the world origin, and distances to
// it are measured from there.
platform::Vector3 PositionOf(varnel::IMainBehaviour& main) {
    platform::Transform* transform = main.MovementTransform();
    return transform ? transform->Position() : platform::Vector3{};
}

}  // namespace

// Every required tag must be present, while a single forbidden one rejects. With both lists empty
// any candidate passes.
bool BaseCurrentTargetSelectionState::EvaluateMainTags(varnel::IMainBehaviour& candidate) const {
    for (const std::string& tag : _targetingData->MustExistTagsOnTarget())
        if (!candidate.Tags().contains(tag)) return false;
    for (const std::string& tag : _targetingData->MustNotExistTagsOnTarget())
        if (candidate.Tags().contains(tag)) return false;
    return true;
}

// A main without targetable data is never acceptable, whatever its tags.
bool BaseCurrentTargetSelectionState::IsAcceptable(varnel::IMainBehaviour& candidate) const {
    const auto* targetable = candidate.TryGetDataSet<AgentTargetableDataSet>();
    return targetable && targetable->IsTargetable() && EvaluateMainTags(candidate);
}

// One pass keeps the nearest acceptable entry: distances of 7, 3 and 3 select the second. The
// choice is made afresh on every call, so the current target gets no preference over a closer one.
void BaseCurrentTargetSelectionState::DefaultSelectFromListAndAttacker(const MainList& candidates) {
    const platform::Vector3 own = PositionOf(*Main());
    varnel::IMainBehaviour* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (varnel::IMainBehaviour* candidate : candidates) {
        if (!candidate || !IsAcceptable(*candidate)) continue;
        const float distance = platform::Vector3::Distance(PositionOf(*candidate), own);
        // Ties keep the earlier entry.
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    // The attacker is used at any distance, but only when the list yields nobody. It is tested
    // again on every call, so one that stops being acceptable is passed over yet stays remembered
    // and can return.
    if (!best) {
        best = _lastHittingAttacker.Get();
        if (!best || !IsAcceptable(*best)) {
            _targetingData->SetCurrentTarget(nullptr);
            return;
        }
    }
    // The position goes in first, so whoever reacts to the change of target already finds the
    // matching position.
    _targetingData->SetTargetPosition(PositionOf(*best));
    _targetingData->SetCurrentTarget(best);
}

void BaseCurrentTargetSelectionState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _disableReceiver = &Main()->GetDataSet<varnel::RodiDisableReceiverDataSet>();
    _targetingData = &Main()->GetDataSet<AgentTargetingDataSet>();
    _hittableData = &Main()->GetDataSet<HittableDataSet>();
    // Attacks are noted only while the state is entered.
    _hittableData->onAttacked().Add<&BaseCurrentTargetSelectionState::OnAttacked>(*this);
}

void BaseCurrentTargetSelectionState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _hittableData->onAttacked().Remove<&BaseCurrentTargetSelectionState::OnAttacked>(*this);
}

void BaseCurrentTargetSelectionState::OnAttacked(varnel::IMainBehaviour* owner,
                                                 const AttackEventArg& attack) {
    (void)owner;
    // Only remembers the attacker; the target itself changes at the next selection.
    _lastHittingAttacker = attack.Attacker;
}

void AgentCurrentTargetFieldOfViewSelectionState::OnBBMainEnter() {
    BaseCurrentTargetSelectionState::OnBBMainEnter();
    _lineOfSightDetectionData = &Main()->GetDataSet<AgentLineOfSightDetectionData>();
    varnel::VisualFieldOfView* detector = _lineOfSightDetectionData->Detector();
    // Without a detector there is no cone to colour. The renderer stays empty, ShowTargetState
    // does nothing, and selection works as usual.
    _fieldOfViewRenderer =
        detector ? detector->GetSceneObject()->GetComponent<platform::Renderer>() : nullptr;
    // Shown once by hand, because the event subscribed below reports only later changes and a
    // target may already be held on entry.
    ShowTargetState();
    TargetingData()
        ->onCurrentTargetChanged()
        .Add<&AgentCurrentTargetFieldOfViewSelectionState::OnTargetChanged>(*this);
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->AddOnUpdate(
            varnel::UpdateAction::Bind<&AgentCurrentTargetFieldOfViewSelectionState::OnUpdate>(*this));
}

void AgentCurrentTargetFieldOfViewSelectionState::OnBBMainExit() {
    BaseCurrentTargetSelectionState::OnBBMainExit();
    // The base exit leaves its data pointers in place, so the targeting data can still be reached
    // here.
    TargetingData()
        ->onCurrentTargetChanged()
        .Remove<&AgentCurrentTargetFieldOfViewSelectionState::OnTargetChanged>(*this);
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(
            varnel::UpdateAction::Bind<&AgentCurrentTargetFieldOfViewSelectionState::OnUpdate>(*this));
}

// Runs every frame although the list changes only when the detection state looks, so the target
// can switch between looks as distances change.
void AgentCurrentTargetFieldOfViewSelectionState::OnUpdate() {
    DefaultSelectFromListAndAttacker(_lineOfSightDetectionData->HostileList());
}

void AgentCurrentTargetFieldOfViewSelectionState::ShowTargetState() {
    platform::Renderer* renderer = _fieldOfViewRenderer.Get();
    if (!renderer) return;
    SetSharedMaterial(*renderer, TargetingData()->CurrentTarget()
                                     ? _lineOfSightDetectionData->DetectedMaterial()
                                     : _lineOfSightDetectionData->UndetectedMaterial());
}

void AgentCurrentTargetProximitySelectionState::OnBBMainEnter() {
    BaseCurrentTargetSelectionState::OnBBMainEnter();
    _proximityData = &Main()->GetDataSet<AgentProximityHostileDetectionData>();
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->AddOnUpdate(
            varnel::UpdateAction::Bind<&AgentCurrentTargetProximitySelectionState::OnUpdate>(*this));
}

void AgentCurrentTargetProximitySelectionState::OnBBMainExit() {
    BaseCurrentTargetSelectionState::OnBBMainExit();
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(
            varnel::UpdateAction::Bind<&AgentCurrentTargetProximitySelectionState::OnUpdate>(*this));
}

void AgentCurrentTargetProximitySelectionState::OnUpdate() {
    DefaultSelectFromListAndAttacker(_proximityData->DetectedMainList());
}

void TargetableWhenHealthNotMinimumState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _healthAttribute = &Main()->GetDataSet<varnel::RodiNumericAttributeDataSet>(
        _healthAttributeKey ? _healthAttributeKey->ID() : std::string());
    _targetableData = &Main()->GetDataSet<AgentTargetableDataSet>();
    // Applied before subscribing, as the event tells only of later changes: an owner that enters
    // at minimum health becomes untargetable at once. Apply reads both data pointers, so it must
    // follow their assignment.
    Apply();
    _healthAttribute->onCurrentChanged().Add<&TargetableWhenHealthNotMinimumState::OnHealthChanged>(*this);
}

void TargetableWhenHealthNotMinimumState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _healthAttribute->onCurrentChanged().Remove<&TargetableWhenHealthNotMinimumState::OnHealthChanged>(*this);
}

}  // namespace qv
