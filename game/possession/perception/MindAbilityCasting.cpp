/*
 * Turns the owner's current target, the part's current ability and one raycast per check into the
 * desire flag of the ability usage data. Entering caches the data sets that the check
 * dereferences, and the updated variant then hooks the check to the owner's update until it
 * leaves. Each check first counts the cooldown down, then decides, so both work on the same usage
 * data in that order.
 */
#include "game/possession/perception/MindAbilityCasting.h"

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "platform/debug/DebugDraw.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/physics/Physics.h"

namespace qv {

// The set drops duplicates. An empty authored list leaves no tag to match, so no line ever counts
// as clear and the part never wants to cast.
void BaseMindAbilityCasting::OnInitialize(varnel::IScriptableObjectPool*) {
    _allowedColliderTagSet =
        std::unordered_set<std::string>(_allowedColliderTags.begin(), _allowedColliderTags.end());
}

void BaseMindAbilityCasting::OnBBMainEnter() {
    InitializedMonoStateComponent::OnBBMainEnter();
    _agentTargetingData = &Main()->GetDataSet<AgentTargetingDataSet>();
    _agentMovementData = &Main()->GetDataSet<varnel::RodiMovementDataSet>();
    _bodyAbilityUsageData =
        &Main()->GetDataSet<AbilityUsageDataSet>(_bodyType ? _bodyType->ID() : std::string(kDefaultBodyType));
}

void BaseMindAbilityCasting::OnBBMainExit() {
    InitializedMonoStateComponent::OnBBMainExit();
    _bodyAbilityUsageData->SetIsDesireUseAbility(false);
}

void BaseMindAbilityCasting::DoAbilityCastingCheck() {
    if (!IsRunning()) return;
    AbilityUsageDataSet& usage = *_bodyAbilityUsageData;
    // Idle, the cooldown keeps falling below zero.
    if (!usage.IsBusyUsingAbility())
        usage.SetGlobalCooldown(usage.GlobalCooldown() - platform::Time::DeltaTime());
    // The countdown has already run, so with 0.01 s left and a 0.02 s frame the cooldown is -0.01
    // and the decision may pass in this same frame.
    varnel::IMainBehaviour* target = _agentTargetingData->CurrentTarget();
    usage.SetIsDesireUseAbility(target && Decide(*target));
}

bool BaseMindAbilityCasting::Decide(varnel::IMainBehaviour& target) {
    AbilityTypeDataSet& type = _bodyAbilityUsageData->GetCurrentAbilityType();
    const int32_t index = type.CurrentSkillIndex();
    if (index < 0 || static_cast<size_t>(index) >= type.Abilities().size()) return false;
    const Ability* ability = type.GetCurrentAbilityData();
    // Body types are compared by identity, not by ID. Without an authored body type, only
    // abilities that have none themselves pass.
    if (!ability || ability->BodyType.Get() != _bodyType.Get()) return false;

    platform::Transform* own = _agentMovementData->MoveTransform();
    platform::Transform* theirs = target.MovementTransform();
    if (!own || !theirs) return false;
    const float distance = platform::Vector3::Distance(own->Position(), theirs->Position());
    const auto* targetable = target.TryGetDataSet<AgentTargetableDataSet>();
    // Tested before the other conditions are weighed, so the last hit and the debug ray stay
    // current even on cooldown or out of range.
    const bool clear = IsLineClear(theirs->Position());
    return _bodyAbilityUsageData->GlobalCooldown() <= 0.0f && targetable && targetable->IsTargetable() &&
           distance < ability->AbilityRange && clear;
}

bool BaseMindAbilityCasting::IsLineClear(platform::Vector3 targetPosition) {
    platform::Transform* own = Main()->MovementTransform();
    const platform::Vector3 from =
        (own ? own->Position() : platform::Vector3{}) + platform::Vector3::up * kLineTestHeight;
    const platform::Vector3 direction = (targetPosition - from).Normalized();
    platform::RaycastHit hit;
    // The first collider hit decides, by its tag alone, so the mask must include the layers of the
    // allowed colliders as well as those of the obstacles.
    if (platform::Physics::Raycast(from, direction, hit, _raycastDistance, LayerMask().Value())) {
        platform::Collider* collider = hit.collider.Get();
        _lastHit = collider ? collider->GetTransform() : nullptr;
        if (_debugDrawRay) platform::DebugDraw::Line(from, hit.point, platform::Color::red);
        return collider && _allowedColliderTagSet.contains(collider->GetSceneObject()->Tag());
    }
    // Hitting nothing counts as not clear. With the default distance of 20, a target 25 away
    // across open ground fails here whatever its ability's range.
    _lastHit = nullptr;
    if (_debugDrawRay) platform::DebugDraw::Ray(from, direction * _raycastDistance, platform::Color::red);
    return false;
}

namespace detail {

void UpdatedMindAbilityCasting::OnBBMainEnter() {
    BaseMindAbilityCasting::OnBBMainEnter();
    // Hooked up after the base has filled the data pointers, which the check uses without testing
    // them.
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->AddOnUpdate(varnel::UpdateAction::Bind<&BaseMindAbilityCasting::DoAbilityCastingCheck>(
            static_cast<BaseMindAbilityCasting&>(*this)));
}

void UpdatedMindAbilityCasting::OnBBMainExit() {
    BaseMindAbilityCasting::OnBBMainExit();
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(varnel::UpdateAction::Bind<&BaseMindAbilityCasting::DoAbilityCastingCheck>(
            static_cast<BaseMindAbilityCasting&>(*this)));
}

}  // namespace detail

}  // namespace qv
