/*
 * Runs the agents under the player's mind control, from both sides. On the player, one state gives
 * each follower with the needed data an anchor position as its destination, one watches for deaths
 * and drives the blob's size, and one lends out the player's attributes. On the follower,
 * AgentMindControlledState reads that destination each frame and steers its pathfinding between it
 * and the current target. The player's MindControlledList links them: its added and removed events
 * trigger the bookkeeping. Each state subscribes or starts its frame updates on entry and undoes
 * that on exit.
 */
#include "game/possession/host/FollowerStates.h"

#include <algorithm>

#include "framework/character/RodiLivingDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/mains/datasets/UniqueMainListDataSet.h"
#include "game/abilities/FrameFollowing.h"
#include "game/agents/QVAttributes.h"
#include "game/common/LevelFlowDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/common/Yielders.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/particles/ParticleSystem.h"

namespace qv {

namespace {

// A main without a movement transform counts as standing at the origin.
platform::Vector3 PositionOf(varnel::IMainBehaviour& main) {
    const platform::Transform* own = main.MovementTransform();
    return own ? own->Position() : platform::Vector3{};
}

// Points at the live list inside the level flow data, or is null when there is no such data, so
// callers have to check it.
LevelFlowDataSet::TargetList* FreeLevelTargets() {
    LevelFlowDataSet* flow = QVMainGroups::LevelFlowData();
    return flow ? &flow->NotPlayerControlledOrKilledLevelTargets() : nullptr;
}

}  // namespace

// Looked up again on each call instead of being cached. It is null before the state has been
// entered and while the agent has no pathfinding state.
varnel::PathfindingCalculatorLite* AgentMindControlledState::Calculator() const {
    QVPathfindingState* state = _aiData ? _aiData->PathfindingState.Get() : nullptr;
    return state ? &state->Pathfinding() : nullptr;
}

// Turns the agent into a follower: it takes the player's tag and layer and tighter path settings.
// The old values are saved before they are overwritten, because the exit has no other source for
// them.
void AgentMindControlledState::OnBBMainEnter() {
    InitializedMonoStateComponent::OnBBMainEnter();
    varnel::IMainBehaviour& follower = *Main();
    _targetingData = &follower.GetDataSet<AgentTargetingDataSet>();
    _agentTargetingData = _targetingData;
    _mindControllable = &follower.GetDataSet<MindControllableDataSet>();
    _skillData = &QVAttributes::GetSkillData(follower);
    _aiData = &follower.GetDataSet<AIAgentDataSet>();
    if (_groupBossTag) _targetingData->AddMustExistTag(*_groupBossTag);
    if (platform::SceneObject* object = follower.GetSceneObject()) {
        _defaultTag = object->Tag();
        object->SetTag("Player");
        _defaultLayer = object->Layer();
        object->SetLayer(platform::LayerMask::NameToLayer("Player"));
    }
    if (varnel::PathfindingCalculatorLite* calculator = Calculator()) {
        _defaultPathTimerDuration = calculator->PathTimer().Duration();
        _defaultEndReachedDistance = calculator->EndReachedDistance;
        // Under control both the reach distance and the path timer are 0.05. They are set before
        // the pathfinding state is entered, so it starts with them.
        calculator->EndReachedDistance = 0.05f;
        calculator->PathTimer().SetDuration(0.05f);
    }
    if (QVPathfindingState* path = _aiData->PathfindingState.Get()) path->CheckoutEnter(&follower);
    // The timer starts out finished, so the first frame within range draws a new random fraction
    // at once.
    _randomPlaceTimer.SetFinishedForward();
    detail::FollowFrames<&AgentMindControlledState::OnUpdate>(*this, true);
}

// Puts back what the entry changed. Main() is still used after the base class has exited, so the
// base exit must leave it usable.
void AgentMindControlledState::OnBBMainExit() {
    InitializedMonoStateComponent::OnBBMainExit();
    if (platform::SceneObject* object = Main()->GetSceneObject()) {
        object->SetTag(_defaultTag);
        object->SetLayer(_defaultLayer);
    }
    if (varnel::PathfindingCalculatorLite* calculator = Calculator()) {
        calculator->PathTimer().SetDuration(_defaultPathTimerDuration);
        calculator->EndReachedDistance = _defaultEndReachedDistance;
    }
    if (_groupBossTag) _targetingData->RemoveMustExistTag(*_groupBossTag);
    if (QVPathfindingState* path = _aiData->PathfindingState.Get()) path->CheckoutExit();
    detail::FollowFrames<&AgentMindControlledState::OnUpdate>(*this, false);
}

// Chooses a destination by priority. The assigned place is set first and stands if there is no
// target or ability; a target out of range is walked to; within range the follower moves about
// between its place and the target.
void AgentMindControlledState::OnUpdate() {
    varnel::PathfindingCalculatorLite* calculator = Calculator();
    if (!calculator) return;
    const platform::Vector3 place = _mindControllable->Destination();
    calculator->SetDestination(place);
    varnel::IMainBehaviour* target = _targetingData->CurrentTarget();
    if (!target) return;
    const platform::Vector3 at = PositionOf(*target);
    const Ability* ability = _skillData->SelectedAbilityData();
    // Without range data the follower stays on its place.
    if (!ability) return;
    // The comparison includes the limit: with a range of 4, a target exactly 4 away is still
    // approached, and one at 3.9 is in range.
    if (platform::Vector3::Distance(PositionOf(*Main()), at) >= ability->AbilityRange) {
        calculator->SetDestination(at);
        return;
    }
    _randomPlaceTimer.Tick(1.0f);
    // The fraction is kept until the timer runs out again, so the follower does not get a new spot
    // each frame.
    if (_randomPlaceTimer.IsFinished()) {
        _randomPlacePointPercentage = platform::Random::Range(0.0f, 1.0f);
        _randomPlaceTimer.Reset();
    }
    // The fraction picks a point on the line from the place to the target. With the place at x 0,
    // the target at x 10 and a fraction of 0.3, the point is at x 3.
    const platform::Vector3 from = calculator->destination();
    const platform::Vector3 point =
        place + (at - place) * platform::Mathf::Clamp01(_randomPlacePointPercentage);
    // The blend weight follows the frame time: a 0.02 s frame gives 0.16, and from 0.125 s on the
    // clamp holds it at 1, so a slow frame cannot overshoot the point.
    calculator->SetDestination(
        platform::Vector3::Lerp(from, point, platform::Mathf::Clamp01(8.0f * platform::Time::DeltaTime())));
}

// Reads the key from the player data, so that pointer has to be set first. No key counts as not
// carrying the tag. OnUpdate tests a different key, the state's own _groupBossKiller.
bool PlayerHandleMindControlledListAndSize::CarriesGroupBossKillerTag() const {
    const varnel::GenericKey* key = _playerCharacterData->GroupBossKillerTag();
    return key && Main()->Tags().contains(key->ID());
}

int PlayerHandleMindControlledListAndSize::CurrentEnemyCount() const {
    const LevelFlowDataSet::TargetList* free = FreeLevelTargets();
    return free ? static_cast<int>(free->Elements().size()) : 0;
}

// Returns 0 without a group, which OnUpdate has to catch before it divides.
int PlayerHandleMindControlledListAndSize::TargetEnemyCount() const {
    const varnel::UniqueMainListDataSet* group = QVMainGroups::LevelTargetEnemyGroup();
    return group ? group->Count() : 0;
}

// One method adds and removes the same handler, which keeps the two in step. Without level flow
// data there is nothing to follow and it does nothing.
void PlayerHandleMindControlledListAndSize::FollowLevelTargets(bool on) {
    LevelFlowDataSet::TargetList* free = FreeLevelTargets();
    if (!free) return;
    if (on)
        free->onChanged().Add<&PlayerHandleMindControlledListAndSize::OnLevelTargetsChanged>(*this);
    else
        free->onChanged().Remove<&PlayerHandleMindControlledListAndSize::OnLevelTargetsChanged>(*this);
}

void PlayerHandleMindControlledListAndSize::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    // The player data comes first, since the tag check and the handlers subscribed below all read
    // it. A missing blob leaves its transform null, and OnUpdate then skips the scaling.
    _playerCharacterData = &Main()->GetDataSet<QVPlayerDataSet>();
    platform::ParticleSystem* blob = _playerCharacterData->BlobParticle.Get();
    _blobTransform = blob ? blob->GetTransform() : nullptr;
    MainList& followers = _playerCharacterData->MindControlledList();
    followers.onAdded().Add<&PlayerHandleMindControlledListAndSize::OnFollowerAdded>(*this);
    if (CarriesGroupBossKillerTag()) FollowLevelTargets(true);
    followers.onRemoved().Add<&PlayerHandleMindControlledListAndSize::OnFollowerRemoved>(*this);
    detail::FollowFrames<&PlayerHandleMindControlledListAndSize::OnUpdate>(*this, true);
}

void PlayerHandleMindControlledListAndSize::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    MainList& followers = _playerCharacterData->MindControlledList();
    followers.onAdded().Remove<&PlayerHandleMindControlledListAndSize::OnFollowerAdded>(*this);
    if (CarriesGroupBossKillerTag()) FollowLevelTargets(false);
    followers.onRemoved().Remove<&PlayerHandleMindControlledListAndSize::OnFollowerRemoved>(*this);
    detail::FollowFrames<&PlayerHandleMindControlledListAndSize::OnUpdate>(*this, false);
}

// Watches the new follower for its death. One without living data stays in the list but is not
// watched.
void PlayerHandleMindControlledListAndSize::OnFollowerAdded(MainList&,
                                                            varnel::IMainBehaviour* const& follower) {
    if (auto* living = follower->TryGetDataSet<varnel::RodiLivingDataSet>())
        living->onIsDeadChanged().Add<&PlayerHandleMindControlledListAndSize::OnFollowerDeadChanged>(*this);
}

void PlayerHandleMindControlledListAndSize::OnFollowerRemoved(MainList&,
                                                              varnel::IMainBehaviour* const& follower) {
    if (auto* living = follower->TryGetDataSet<varnel::RodiLivingDataSet>())
        living->onIsDeadChanged().Remove<&PlayerHandleMindControlledListAndSize::OnFollowerDeadChanged>(
            *this);
}

// Reacts to dying and ignores a return to life. Taking the follower off the list also triggers the
// removal handlers, which stop watching it here and give it back its own attributes in
// PlayerMindControlEffectsState.
void PlayerHandleMindControlledListAndSize::OnFollowerDeadChanged(varnel::IMainBehaviour* follower, bool,
                                                                  bool value) {
    if (value) _playerCharacterData->MindControlledList().Remove(follower);
}

// Acts when the last free level target is gone, that is, when each one is controlled or killed.
// Other changes to the list are ignored.
void PlayerHandleMindControlledListAndSize::OnLevelTargetsChanged(MainList& list) {
    if (list.Elements().empty()) StartRoutine(InvokeAbilitySelect());
}

platform::Routine PlayerHandleMindControlledListAndSize::InvokeAbilitySelect() {
    co_await Yielders::Get(_playerCharacterData->AbilitySelectDelay);
    if (varnel::EventSignalContainer* request = _requireAbilitySelect.Get()) request->Raise();
    // The delay counts for one request. Later requests wait for a delay of 0 unless the player
    // data is given a new one.
    _playerCharacterData->AbilitySelectDelay = 0.0f;
}

void PlayerHandleMindControlledListAndSize::OnUpdate() {
    if (!_groupBossKiller || !Main()->Tags().contains(_groupBossKiller->ID())) return;
    platform::Transform* blob = _blobTransform.Get();
    if (!blob) return;
    const int target = TargetEnemyCount();
    // An empty group shows the smallest size.
    const float fraction =
        target > 0
            ? platform::Mathf::Clamp01(static_cast<float>(CurrentEnemyCount()) / static_cast<float>(target))
            : 0.0f;
    // The blob grows with the share of targets still free, from scale 1 to 2.5. With 3 of 12 free
    // the fraction is 0.25 and the scale is 1 + 0.25 * 1.5 = 1.375. The clamp keeps it at 2.5 if
    // more are free than the group counts.
    blob->SetLocalScale(platform::Vector3::one * platform::Mathf::Lerp(1.0f, 2.5f, fraction));
}

void PlayerMindControlledListPositionSetter::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _playerCharacterData = &Main()->GetDataSet<QVPlayerDataSet>();
    detail::FollowFrames<&PlayerMindControlledListPositionSetter::OnUpdate>(*this, true);
}

void PlayerMindControlledListPositionSetter::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    detail::FollowFrames<&PlayerMindControlledListPositionSetter::OnUpdate>(*this, false);
}

// Writes the destinations that AgentMindControlledState reads. This runs every frame, so followers
// keep up with anchors that move.
void PlayerMindControlledListPositionSetter::OnUpdate() {
    const auto& anchors = _playerCharacterData->AllyingTransformList();
    // This check also protects the remainder below, which is undefined for a divisor of zero.
    if (anchors.empty()) return;
    const auto& followers = _playerCharacterData->MindControlledList().Elements();
    for (size_t i = 0; i < followers.size(); ++i) {
        // Anchors are shared in turn when there are more followers than anchors: with 3 anchors,
        // five followers get 0, 1, 2, 0, 1. The index is the position in the list, so a removal
        // can move later followers to another anchor.
        const platform::Transform* anchor = anchors[i % anchors.size()].Get();
        // A missing anchor leaves its follower with the destination it had before.
        if (!anchor) continue;
        if (auto* controllable = followers[i]->TryGetDataSet<MindControllableDataSet>())
            controllable->SetDestination(anchor->Position());
    }
}

void PlayerMindControlEffectsState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _playerCharacterData = &Main()->GetDataSet<QVPlayerDataSet>();
    MainList& followers = _playerCharacterData->MindControlledList();
    followers.onAdded().Add<&PlayerMindControlEffectsState::OnFollowerAdded>(*this);
    followers.onRemoved().Add<&PlayerMindControlEffectsState::OnFollowerRemoved>(*this);
}

void PlayerMindControlEffectsState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    MainList& followers = _playerCharacterData->MindControlledList();
    followers.onAdded().Remove<&PlayerMindControlEffectsState::OnFollowerAdded>(*this);
    followers.onRemoved().Remove<&PlayerMindControlEffectsState::OnFollowerRemoved>(*this);
}

// Gives a new follower the player's power and health. Health is filled up after the copy; the
// other way round, the copy would overwrite the full value with the health the player has at that
// moment.
void PlayerMindControlEffectsState::OnFollowerAdded(MainList&, varnel::IMainBehaviour* const& follower) {
    varnel::IMainBehaviour& player = *Main();
    QVAttributes::GetPower(*follower).CopyCurrentFrom(QVAttributes::GetPower(player));
    auto& health = QVAttributes::GetHealth(*follower);
    health.CopyCurrentFrom(QVAttributes::GetHealth(player));
    health.SetCurrentMaximum();
}

// Undoes the loan when a follower leaves the list, by death or otherwise. Going by percentage
// carries its present condition over to its own base values, so leaving control does not heal it.
void PlayerMindControlEffectsState::OnFollowerRemoved(MainList&, varnel::IMainBehaviour* const& follower) {
    QVAttributes::GetPower(*follower).ReturnToBaseValuesByCurrentPercentage();
    QVAttributes::GetHealth(*follower).ReturnToBaseValuesByCurrentPercentage();
}

}  // namespace qv
