/*
 * Prepares a level's tags and end-of-level fields, then answers questions about the level and
 * turns the player's position into course progress. OnInitializeData has to run before the tag
 * checks and the end-point getters give useful answers. Course progress depends on the chosen
 * method and on a start position or spline that other code sets beforehand.
 */
#include "game/common/LevelFlowDataSet.h"

#include <algorithm>

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "game/common/LevelSetup.h"
#include "game/common/QVMainGroups.h"
#include "game/meta/UIManager.h"

namespace qv {

void LevelFlowDataSet::OnInitializeData(varnel::IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    // Collects the key IDs in a set that HasTag searches; empty slots are skipped and repeated IDs
    // collapse into one.
    for (const platform::Ref<varnel::GenericKey>& key : _levelTagSetup)
        if (key) _levelTagSet.insert(key->ID());
    // The three fields are looked up here, and their getters below only read the stored value.
    _levelEndPoint.Get(nullptr, nullptr, false, false);
    _doorEndTrigger.Get(nullptr, nullptr, false, false);
    _endAreaTrigger.Get(nullptr, nullptr, false, false);
}

platform::Transform* LevelFlowDataSet::LevelEndPoint() { return _levelEndPoint.Value().Get(); }
varnel::BaseTriggerDetector* LevelFlowDataSet::EndDoorTrigger() { return _doorEndTrigger.Value().Get(); }
varnel::BaseTriggerDetector* LevelFlowDataSet::EndAreaTrigger() { return _endAreaTrigger.Value().Get(); }

// Without a level setup, this and the following setup getters answer false, null or empty instead
// of failing.
bool LevelFlowDataSet::BonusLevel() const { return _levelSetup && _levelSetup->BonusLevel; }
bool LevelFlowDataSet::BossLevel() const { return _levelSetup && _levelSetup->BossLevel; }
bool LevelFlowDataSet::TutorialLevel() const { return _levelSetup && _levelSetup->TutorialLevel; }
platform::Transform* LevelFlowDataSet::LevelParentTransform() const {
    return _levelSetup ? _levelSetup->GlobalParent.Get() : nullptr;
}
std::string LevelFlowDataSet::LevelStartAnnounce() const {
    return _levelSetup ? _levelSetup->levelStartAnnounce : std::string();
}
std::vector<std::string> LevelFlowDataSet::KilledAllEnemiesAnnounce() const {
    return _levelSetup ? _levelSetup->killedAllEnemiesAnnounce : std::vector<std::string>();
}
platform::Text* LevelFlowDataSet::AnnouncerText() const {
    return _levelSetup ? _levelSetup->announcerTxt.Get() : nullptr;
}
platform::SceneObject* LevelFlowDataSet::KillHostButtonTutorialPointer() const {
    return _uiManager ? _uiManager->KillHostButtonTutorialPointer() : nullptr;
}

bool LevelFlowDataSet::KillLastHostIfLastEnemyCondition() const {
    // An unset tag key counts as a tag the level does not have, so it does not block the result.
    return _notPlayerControlledOrKilledLevelTargets.Elements().empty() && !HasTag(_groupBossTag) &&
           !HasTag(_chaseBossTag) && !HasTag(_goldenBonusTag);
}

bool LevelFlowDataSet::ExhaleAfterTwoKills() const {
    if (!Main()) return false;
    const varnel::UniqueMainListDataSet* targets = QVMainGroups::LevelTargetEnemyGroup();
    // A missing group counts as 0 targets and so answers false. With targets present, 3 gives
    // false, 4 and 7 give true, and 8 gives false.
    const int count = targets ? targets->Count() : 0;
    return count > 3 && count <= 7;
}

void LevelFlowDataSet::SetPlayerTravelledCoursePercentage(float value) {
    const float old = _playerTravelledCoursePercentage;
    _playerTravelledCoursePercentage = value;
    // The best value only moves up from here: 0.4, 0.3, 0.6 leaves it at 0.4, 0.4, 0.6. The
    // current value is stored first, so listeners to the new best already see it.
    if (old != value && value > _highestPlayerTravelledCoursePercentage)
        SetHighestPlayerTravelledCoursePercentage(value);
}

void LevelFlowDataSet::SetPlayerTravelledCourseDistance(float value) {
    const float old = _playerTravelledCourseDistance;
    _playerTravelledCourseDistance = value;
    // The best distance follows the same rule but is written directly, without a change event.
    if (old != value && value > _highestPlayerTravelledCourseDistance)
        _highestPlayerTravelledCourseDistance = value;
}

std::pair<float, float> LevelFlowDataSet::CalculateCoursePercentage(platform::Vector3 position) {
    switch (_courseTravelHandleMethod) {
        case CourseHandleMethod::DistanceFromEndPoint: {
            const platform::Transform* end = LevelEndPoint();
            if (!end) return {0.0f, 0.0f};
            const platform::Vector3 endPosition = end->Position();
            const float total = platform::Vector3::Distance(endPosition, _playerStartedPosition);
            const float remaining = platform::Vector3::Distance(position, endPosition);
            // A player who started at the end point has no course to travel: no progress.
            if (total <= 0.0f) return {0.0f, total - remaining};
            // Both lengths are straight lines to the end point. Starting 100 away and now 25 away
            // gives 0.75 and 75; moving back to 130 away gives 0 and -30, since only the progress
            // is clamped.
            return {std::clamp(1.0f - remaining / total, 0.0f, 1.0f), total - remaining};
        }
        case CourseHandleMethod::Spline: {
            const platform::SplineContainer* container = _levelCourseSpline.Get();
            if (!container) return {0.0f, 0.0f};
            const platform::Spline& spline = container->GetSpline();
            // The position is first brought into the container's local space, where the spline's
            // own points lie.
            const float t = spline.NearestParameter(
                container->GetSceneObject()->GetTransform().InverseTransformPoint(position));
            return {t, spline.DistanceAt(t)};
        }
        case CourseHandleMethod::Nothing:
            break;
    }
    return {0.0f, 0.0f};
}

varnel::RodiNumericAttributeDataSet* LevelFlowDataSet::GetHealth(varnel::IMainBehaviour& main) const {
    // Without a health key there is no ID to search by, so the answer is null.
    if (!_healthAttKey) return nullptr;
    return main.TryGetDataSet<varnel::RodiNumericAttributeDataSet>(_healthAttKey->ID());
}

}  // namespace qv
