/*
 * Holds everything the level-flow code shares about one level: authored settings that are only
 * read here, and runtime values that change during play. Writers use the setters, and for most
 * phase flags, the kill count and the best course percentage a setter also raises an event when
 * the value really changes. Listeners can therefore react without polling. Values without such an
 * event have to be read when needed. Copying takes over the authored part alone, so a copy starts
 * its runtime state afresh.
 */
#pragma once

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/detection/DetectionKeys.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/collections/UniqueList.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/ui/ItemKeyEventSignals.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/PostProcessVolume.h"
#include "platform/splines/Spline.h"
#include "platform/ui/UIComponents.h"

namespace varnel {
// Forward declarations are enough here, since these types appear only behind pointers and
// references.
class BaseTriggerDetector;
class RodiNumericAttributeDataSet;
}  // namespace varnel

namespace qv {

class LevelSetup;
class UIManager;

// How the player's progress along the level course is measured.
enum class CourseHandleMethod : int { Nothing = 0, DistanceFromEndPoint = 1, Spline = 2 };

// Kept apart from the runtime fields so that the copy constructor can take over all the settings
// in one step. A new setting added here is copied without further work.
struct LevelFlowDataSetAuthored {
    bool _dontKillHostHalfWay = false;
    bool _killHostButtonDisabled = false;
    bool _neverEnableAutoKillHostTimer = false;
    // Read once, when OnInitializeData turns the keys into _levelTagSet; keys added after that do
    // not count in the tag checks.
    std::vector<platform::Ref<varnel::GenericKey>> _levelTagSetup;
    platform::Ref<UIManager> _uiManager;
    platform::Ref<varnel::EventSignalContainer> _announceEnemiesLeftEvent;
    platform::Ref<varnel::EventSignalContainer> _createDeckOpenedEvent;
    platform::Ref<varnel::EventSignalContainer> _createDeckClosedEvent;
    platform::Ref<varnel::EventSignalContainer> _chooseAbilityEvent;
    platform::Ref<varnel::ItemKeyEventSignalContainer> _powerSelectedEvent;
    bool _isKillHostButtonTutorial = false;
    // Its ID is the name under which GetHealth searches a main's data sets.
    platform::Ref<varnel::GenericKey> _healthAttKey;
    // May be left unset: the getters that depend on it then fall back to false, null or empty
    // values.
    platform::Ref<LevelSetup> _levelSetup;
    platform::Ref<varnel::GenericKey> _dontSelectAbilityEnemyTag;
    platform::Ref<varnel::GenericKey> _occupiedTag;
    platform::Ref<varnel::GenericKey> _agentArchetype;
    platform::Ref<varnel::GenericKey> _playerTag;
    platform::Ref<varnel::EventSignalContainer> _killHostEvent;
    platform::Ref<varnel::EventSignalContainer> _forceKillHostEvent;
    platform::Ref<varnel::MBEventSignalContainer> _agentKilledEvent;
    platform::Ref<varnel::EventSignalContainer> _openLevelEndDoorEvent;
    platform::Ref<varnel::EventSignalContainer> _closeLevelEndDoorEvent;
    platform::Ref<varnel::EventSignalContainer> _winEvent;
    platform::Ref<varnel::EventSignalContainer> _loseEvent;
    platform::Ref<varnel::EventSignalContainer> _allEnemiesKilledEvent;
    // This tag and the two after it mark levels where KillLastHostIfLastEnemyCondition stays false
    // even with no targets left.
    platform::Ref<varnel::GenericKey> _groupBossTag;
    platform::Ref<varnel::GenericKey> _goldenBonusTag;
    platform::Ref<varnel::GenericKey> _chaseBossTag;
    // This field and the two triggers below are looked up in OnInitializeData; LevelEndPoint,
    // EndDoorTrigger and EndAreaTrigger read the results.
    varnel::VarField<varnel::TransformCVK, platform::Ref<platform::Transform>> _levelEndPoint;
    varnel::VarField<varnel::BaseTriggerDetectorCVK, platform::Ref<varnel::BaseTriggerDetector>>
        _doorEndTrigger;
    varnel::VarField<varnel::BaseTriggerDetectorCVK, platform::Ref<varnel::BaseTriggerDetector>>
        _endAreaTrigger;
};

// The shared record of one level's flow: its authored settings, the targets still to be killed or
// occupied, the player's course progress and the phase flags the level-flow states write.
class LevelFlowDataSet : public varnel::MBDataSet<LevelFlowDataSet>, public LevelFlowDataSetAuthored {
  public:
    // Listeners receive the main, the old value and the new value, in that order.
    template <class T>
    using ChangeEvent = platform::Event<varnel::IMainBehaviour*, T, T>;
    using TargetList = varnel::UniqueList<varnel::IMainBehaviour*>;

    LevelFlowDataSet() = default;
    // Only the base and the authored settings are copied. The flags, counters, tag set, target
    // list and listeners begin at their defaults, so a copy needs its own OnInitializeData call to
    // fill the tags. A runtime field added to the class is not copied either unless it is named
    // here.
    LevelFlowDataSet(const LevelFlowDataSet& o) : MBDataSet(o), LevelFlowDataSetAuthored(o) {}

    bool DontKillHostHalfWay() const { return _dontKillHostHalfWay; }
    bool KillHostButtonDisabled() const { return _killHostButtonDisabled; }
    bool NeverEnableAutoKillHostTimer() const { return _neverEnableAutoKillHostTimer; }
    // Empty until OnInitializeData has run.
    const std::unordered_set<std::string>& LevelTagSet() const { return _levelTagSet; }
    // This and the event getters below hand out the plain pointer from an authored reference. It
    // is null when the field was left unset, so callers check it before use, and they do not own
    // the object.
    UIManager* GetUIManager() const { return _uiManager.Get(); }
    varnel::EventSignalContainer* AnnounceEnemiesLeftEvent() const { return _announceEnemiesLeftEvent.Get(); }
    varnel::EventSignalContainer* CreateDeckOpenedEvent() const { return _createDeckOpenedEvent.Get(); }
    varnel::EventSignalContainer* CreateDeckClosedEvent() const { return _createDeckClosedEvent.Get(); }
    varnel::EventSignalContainer* ChooseAbilityEvent() const { return _chooseAbilityEvent.Get(); }
    varnel::ItemKeyEventSignalContainer* PowerSelectedEvent() const { return _powerSelectedEvent.Get(); }
    bool IsKillHostButtonTutorial() const { return _isKillHostButtonTutorial; }
    varnel::EventSignalContainer* KillHostEvent() const { return _killHostEvent.Get(); }
    varnel::EventSignalContainer* ForceKillHostEvent() const { return _forceKillHostEvent.Get(); }
    varnel::MBEventSignalContainer* AgentKilledEvent() const { return _agentKilledEvent.Get(); }
    varnel::EventSignalContainer* OpenLevelEndDoorEvent() const { return _openLevelEndDoorEvent.Get(); }
    varnel::EventSignalContainer* CloseLevelEndDoorEvent() const { return _closeLevelEndDoorEvent.Get(); }
    varnel::EventSignalContainer* WinEvent() const { return _winEvent.Get(); }
    varnel::EventSignalContainer* LoseEvent() const { return _loseEvent.Get(); }
    varnel::EventSignalContainer* AllEnemiesKilledEvent() const { return _allEnemiesKilledEvent.Get(); }
    // Gives out the list itself, so callers add and remove targets directly and no change event is
    // raised from here. Once it is empty, KillLastHostIfLastEnemyCondition can become true.
    TargetList& NotPlayerControlledOrKilledLevelTargets() { return _notPlayerControlledOrKilledLevelTargets; }

    bool HasExhaledAfterTwoKills() const { return _hasExhaledAfterTwoKills; }
    // Writes the flag without an event, so code that depends on it has to ask for it.
    void SetHasExhaledAfterTwoKills(bool value) { _hasExhaledAfterTwoKills = value; }
    CourseHandleMethod CourseTravelHandleMethod() const { return _courseTravelHandleMethod; }
    // Set this before asking for course progress: under the default, Nothing, both progress and
    // distance are 0. The other two methods need their own data too, an end point with a start
    // position or a spline.
    void SetCourseTravelHandleMethod(CourseHandleMethod value) { _courseTravelHandleMethod = value; }
    float HighestPlayerTravelledCourseDistance() const { return _highestPlayerTravelledCourseDistance; }
    // Writes the value as given, even a lower one, which allows a reset. The rule that the best
    // only goes up is kept in SetPlayerTravelledCourseDistance.
    void SetHighestPlayerTravelledCourseDistance(float value) {
        _highestPlayerTravelledCourseDistance = value;
    }
    platform::Vector3 PlayerStartedPosition() const { return _playerStartedPosition; }
    // The distance from here to the end point is the whole course for DistanceFromEndPoint, so
    // changing it during play shifts the progress of every later position.
    void SetPlayerStartedPosition(platform::Vector3 value) { _playerStartedPosition = value; }
    platform::SplineContainer* LevelCourseSpline() const { return _levelCourseSpline.Get(); }
    // Used by the Spline method alone; without a spline that method reports 0 for both values.
    void SetLevelCourseSpline(platform::SplineContainer* spline) { _levelCourseSpline = spline; }
    platform::Vignette* Vignette() const { return _vignette.Get(); }
    void SetVignette(platform::Vignette* vignette) { _vignette = vignette; }
    platform::PostProcessVolume* PostProcessing() const { return _postProcessing.Get(); }
    void SetPostProcessing(platform::PostProcessVolume* volume) { _postProcessing = volume; }

    // Derived from the tag keys, the end fields and the level setup.
    std::string DisallowAbilitySelectWhenInhaleTag() const { return IdOf(_dontSelectAbilityEnemyTag); }
    // An unset key gives an empty string here and in the other tag getters, not an error.
    std::string OccupiedTag() const { return IdOf(_occupiedTag); }
    std::string AgentArchetypeID() const { return IdOf(_agentArchetype); }
    std::string PlayerTag() const { return IdOf(_playerTag); }
    platform::Transform* LevelEndPoint();
    varnel::BaseTriggerDetector* EndDoorTrigger();
    varnel::BaseTriggerDetector* EndAreaTrigger();
    bool BonusLevel() const;
    bool BossLevel() const;
    bool TutorialLevel() const;
    platform::Transform* LevelParentTransform() const;
    std::string LevelStartAnnounce() const;
    std::vector<std::string> KilledAllEnemiesAnnounce() const;
    platform::Text* AnnouncerText() const;
    platform::SceneObject* KillHostButtonTutorialPointer() const;
    // The last target is gone and the level is no group-boss, chase-boss or golden-bonus level.
    bool KillLastHostIfLastEnemyCondition() const;
    // Levels of 4 to 7 targets.
    bool ExhaleAfterTwoKills() const;

    bool IsPlaying() const { return _isPlaying; }
    // Raises the event only on a real change: setting true twice from false notifies listeners
    // once, with false as the old value and true as the new one. The other setters that go through
    // Store behave the same way.
    void SetIsPlaying(bool value) { Store(_isPlaying, value, _onIsPlayingChanged); }
    bool ShouldEndTrigger() const { return _shouldEndTrigger; }
    void SetShouldEndTrigger(bool value) { Store(_shouldEndTrigger, value, _onShouldEndTriggerChanged); }
    bool IsChoosingAbility() const { return _isChoosingAbility; }
    void SetIsChoosingAbility(bool value) { Store(_isChoosingAbility, value, _onIsChoosingAbilityChanged); }
    bool LevelEndDoorIsOpened() const { return _levelEndDoorIsOpened; }
    void SetLevelEndDoorIsOpened(bool value) {
        Store(_levelEndDoorIsOpened, value, _onLevelEndDoorIsOpenedChanged);
    }
    bool IsEnding() const { return _isEnding; }
    void SetIsEnding(bool value) { Store(_isEnding, value, _onIsEndingChanged); }
    bool IsEnded() const { return _isEnded; }
    void SetIsEnded(bool value) { Store(_isEnded, value, _onIsEndedChanged); }
    bool IsCreatingDeck() const { return _isCreatingDeck; }
    void SetIsCreatingDeck(bool value) { Store(_isCreatingDeck, value, _onIsCreatingDeckChanged); }
    int KilledLevelTargetCount() const { return _killedLevelTargetCount; }
    // Takes the new total, not an increase: to count one more kill after 3, pass 4, and listeners
    // get 3 and 4.
    void SetKilledLevelTargetCount(int value) {
        Store(_killedLevelTargetCount, value, _onKilledEnemyCountChanged);
    }
    float HighestPlayerTravelledCoursePercentage() const { return _highestPlayerTravelledCoursePercentage; }
    // Accepts lower values as well, so a reset from 0.8 to 0 is stored and announced like any
    // other change. Keeping the highest value is the work of SetPlayerTravelledCoursePercentage.
    void SetHighestPlayerTravelledCoursePercentage(float value) {
        Store(_highestPlayerTravelledCoursePercentage, value,
              _onHighestPlayerTravelledCoursePercentageChanged);
    }
    float PlayerTravelledCoursePercentage() const { return _playerTravelledCoursePercentage; }
    // Raises no event for the current percentage itself; listeners hear only about a new best.
    void SetPlayerTravelledCoursePercentage(float value);
    float PlayerTravelledCourseDistance() const { return _playerTravelledCourseDistance; }
    void SetPlayerTravelledCourseDistance(float value);

    // The course progress (0 to 1) of a position, and the travelled course distance.
    std::pair<float, float> CalculateCoursePercentage(platform::Vector3 position);
    // Does the whole progress calculation and keeps the second half. A caller that needs both
    // values should call CalculateCoursePercentage once.
    float CalculateCourseTravelledDistance(platform::Vector3 position) {
        return CalculateCoursePercentage(position).second;
    }
    // The main's health attribute under the health key; none when it has none.
    varnel::RodiNumericAttributeDataSet* GetHealth(varnel::IMainBehaviour& main) const;

    // The events are returned by reference so that listeners register on the record's own event
    // and not on a copy.
    ChangeEvent<float>& onHighestPlayerTravelledCoursePercentageChanged() {
        return _onHighestPlayerTravelledCoursePercentageChanged;
    }
    ChangeEvent<bool>& onIsPlayingChanged() { return _onIsPlayingChanged; }
    ChangeEvent<bool>& onShouldEndTriggerChanged() { return _onShouldEndTriggerChanged; }
    ChangeEvent<bool>& onIsChoosingAbilityChanged() { return _onIsChoosingAbilityChanged; }
    ChangeEvent<bool>& onLevelEndDoorIsOpenedChanged() { return _onLevelEndDoorIsOpenedChanged; }
    ChangeEvent<bool>& onIsEndingChanged() { return _onIsEndingChanged; }
    ChangeEvent<bool>& onIsEndedChanged() { return _onIsEndedChanged; }
    ChangeEvent<int>& onKilledEnemyCountChanged() { return _onKilledEnemyCountChanged; }
    ChangeEvent<bool>& onIsCreatingDeckChanged() { return _onIsCreatingDeckChanged; }

  protected:
    // Fills the tag set and looks up the end-of-level fields, so it comes before any tag check or
    // end-point getter.
    void OnInitializeData(varnel::IMainBehaviour* main) override;

  private:
    template <class T>
    void Store(T& field, T value, ChangeEvent<T>& changed) {
        // The old value is saved before the write because listeners receive both. The field is
        // written before the event goes out, so a listener that calls the getter already reads the
        // new value. A listener may also call a setter again; the inner change is then announced
        // before the outer call returns.
        const T old = field;
        field = value;
        if (old != value) changed.Raise(Main(), old, value);
    }
    // Turns an unset key into an empty string so that the tag getters need no check of their own.
    static std::string IdOf(const platform::Ref<varnel::GenericKey>& key) {
        return key ? key->ID() : std::string();
    }
    // False for an unset key, and for every key before OnInitializeData has filled the set.
    bool HasTag(const platform::Ref<varnel::GenericKey>& key) const {
        return key && _levelTagSet.contains(key->ID());
    }

    // Holds IDs instead of keys, so two different key assets with the same ID count as the same
    // tag.
    std::unordered_set<std::string> _levelTagSet;
    // The best values are stored beside the current ones because a player who moves back lowers
    // the current value but must not lose the best.
    float _highestPlayerTravelledCoursePercentage = 0.0f;
    float _playerTravelledCoursePercentage = 0.0f;
    float _highestPlayerTravelledCourseDistance = 0.0f;
    float _playerTravelledCourseDistance = 0.0f;
    // Until a method is chosen, course progress reads as 0.
    CourseHandleMethod _courseTravelHandleMethod = CourseHandleMethod::Nothing;
    // Starts true, unlike the other flags, so the step counts as already done until a caller sets
    // it to false.
    bool _hasExhaledAfterTwoKills = true;
    // The setter is the only place in this class that writes this flag. A direct write would
    // change the value without telling listeners, and the same holds for the other fields that
    // have a change event.
    bool _isPlaying = false;
    bool _shouldEndTrigger = false;
    bool _isChoosingAbility = false;
    bool _levelEndDoorIsOpened = false;
    bool _isEnding = false;
    bool _isEnded = false;
    // Starts at the zero vector, which the DistanceFromEndPoint method takes as the start until a
    // real position is set.
    platform::Vector3 _playerStartedPosition{};
    platform::Ref<platform::SplineContainer> _levelCourseSpline;
    // Holds plain pointers and does not own the mains, so an entry has to be removed before its
    // main is destroyed.
    TargetList _notPlayerControlledOrKilledLevelTargets;
    // Kept separately from the target list: removing a target does not raise this count, and
    // raising the count does not remove a target.
    int _killedLevelTargetCount = 0;
    bool _isCreatingDeck = false;
    platform::Ref<platform::Vignette> _vignette;
    platform::Ref<platform::PostProcessVolume> _postProcessing;

    // One event for each value written through Store. A new value of this kind needs a field, an
    // event, a setter that calls Store and a getter for the event.
    ChangeEvent<float> _onHighestPlayerTravelledCoursePercentageChanged;
    ChangeEvent<bool> _onIsPlayingChanged;
    ChangeEvent<bool> _onShouldEndTriggerChanged;
    ChangeEvent<bool> _onIsChoosingAbilityChanged;
    ChangeEvent<bool> _onLevelEndDoorIsOpenedChanged;
    ChangeEvent<bool> _onIsEndingChanged;
    ChangeEvent<bool> _onIsEndedChanged;
    ChangeEvent<int> _onKilledEnemyCountChanged;
    ChangeEvent<bool> _onIsCreatingDeckChanged;
};

}  // namespace qv
