/*
 * Declares two states that keep a child main running through the delegated runner, and a data set
 * that holds two locomotion templates and raises events when they change. The first state picks
 * between two template variables by the ground and tracks which one it wants; the second follows a
 * single variable. In each class the configured values sit in an "Authored" base that the copy
 * constructor passes on, while subscriptions, desired templates and events are left at their
 * defaults in a copy. A new configured field therefore belongs in the base, and runtime state in
 * the class.
 */
#pragma once

#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/data/CharacterManifests.h"
#include "framework/character/runner/RodiDelegatedMainRunnerDataSet.h"
#include "framework/character/slots/SlotDataSets.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

using TemplateRef = platform::Ref<platform::SceneObject>;

// The configured part of the rule state, copied as a whole. The getters name where the data sets
// are found, and the two relation lists are sent along with each start request.
struct RodiLocomotionBaseBodyRuleStateAuthored {
    KespDataSetGetter<SceneObjectDataSet> _airborneLocomotion;
    KespDataSetGetter<SceneObjectDataSet> _groundedLocomotion;
    KespDataSetGetter<RodiMovementDataSet> _movement;
    KespDataSetGetter<RodiOccupiableSlotDataSet> _occupiableSlot;
    KespDataSetGetter<RodiDelegatedMainRunnerDataSet> _runnerData;
    RelationKeyList _userToUsedRelations;
    RelationKeyList _usedToUserRelations;
};

// Keeps the locomotion for walkable ground or for the air running as a child main: starts it on
// entry, switches with the ground, restarts it when a displacing child gives its slots back, and
// follows changes of the two templates.
class RodiLocomotionBaseBodyRuleState
    : public platform::Cloneable<RodiLocomotionBaseBodyRuleState, MonoStateComponent>,
      public RodiLocomotionBaseBodyRuleStateAuthored {
  public:
    // The helper that builds start requests is shared, so the requests of
    // RodiDMRRunGameObjectMainState carry this identifier too; changing it affects both states.
    static constexpr const char* kRequestID = "RodiLocomotionBodyRuleState";

    RodiLocomotionBaseBodyRuleState() = default;
    // Leaves out the members declared below on purpose: a copy that took over the subscription
    // pointers would, on exit, try to leave data sets it had not subscribed to.
    RodiLocomotionBaseBodyRuleState(const RodiLocomotionBaseBodyRuleState& o)
        : Cloneable(o), RodiLocomotionBaseBodyRuleStateAuthored(o) {}

    // Null until a template has been requested, and again after the state was asked to follow an
    // empty template variable. It tells what is wanted, not that the child is running.
    platform::SceneObject* DesiredPrefab() const { return _desiredPrefab.Get(); }

  protected:
    void OnGetVariablesFromAny() override;
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;

  private:
    void InitialRule();
    void Ensure(platform::SceneObject* prefab);
    // The former ground value is ignored, because Ensure compares with the desired template and so
    // copes with repeated notices of the same ground.
    void OnWalkableChanged(IMainBehaviour*, bool, bool isWalkable) {
        Ensure(isWalkable ? Grounded() : Airborne());
    }
    void OnReleaseSlot(IMainBehaviour*, const OccupationInfo& released);
    // Passes the ground test as the condition, and OnAirborneChanged passes its negation, so at
    // any moment one of the two handlers acts. On walkable ground a change of the grounded
    // template has an effect now, while one of the airborne template has none.
    void OnGroundedChanged(IMainBehaviour*, const TemplateRef& oldValue, const TemplateRef& newValue) {
        OnTemplateChanged(oldValue.Get(), newValue.Get(), IsWalkable());
    }
    void OnAirborneChanged(IMainBehaviour*, const TemplateRef& oldValue, const TemplateRef& newValue) {
        OnTemplateChanged(oldValue.Get(), newValue.Get(), !IsWalkable());
    }
    void OnTemplateChanged(platform::SceneObject* oldPrefab, platform::SceneObject* newPrefab,
                           bool condition);
    void RequestStart(platform::SceneObject* prefab);
    void RequestCancel(platform::SceneObject* prefab);
    bool HoldsSlot(platform::SceneObject* prefab) const;
    bool IsWalkable() const;
    platform::SceneObject* Grounded() const;
    platform::SceneObject* Airborne() const;

    // Used as an identity: it is compared and tested for null, but not dereferenced by this state.
    // Null means that nothing is wanted, that the wanted template has no occupier data, or that a
    // cancel is under way.
    RodiSlotOccupierDataSet* _desiredPrefabOccupier = nullptr;
    // Kept beside the occupier because requests need the template itself, and because it must
    // still name the old child after the occupier has been cleared for a cancel.
    TemplateRef _desiredPrefab;
    // What the entry subscribed to, so that the exit leaves it.
    SceneObjectDataSet* _airborneSubscribed = nullptr;
    SceneObjectDataSet* _groundedSubscribed = nullptr;
    RodiMovementDataSet* _movementSubscribed = nullptr;
    RodiOccupiableSlotDataSet* _slotsSubscribed = nullptr;
};

struct RodiDMRRunGameObjectMainStateAuthored {
    KespDataSetGetter<SceneObjectDataSet> _gameObject;
    KespDataSetGetter<RodiOccupiableSlotDataSet> _occupiableSlot;
    KespDataSetGetter<RodiDelegatedMainRunnerDataSet> _runnerData;
    RelationKeyList _userToUsedRelations;
    RelationKeyList _usedToUserRelations;
};

// Keeps the child of one template variable running while it is entered.
class RodiDMRRunGameObjectMainState
    : public platform::Cloneable<RodiDMRRunGameObjectMainState, MonoStateComponent>,
      public RodiDMRRunGameObjectMainStateAuthored {
  public:
    RodiDMRRunGameObjectMainState() = default;
    RodiDMRRunGameObjectMainState(const RodiDMRRunGameObjectMainState& o)
        : Cloneable(o), RodiDMRRunGameObjectMainStateAuthored(o) {}

  protected:
    void OnGetVariablesFromAny() override;
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;

  private:
    void OnChanged(IMainBehaviour*, const TemplateRef& oldValue, const TemplateRef& newValue) {
        Change(oldValue.Get(), newValue.Get());
    }
    void Change(platform::SceneObject* oldPrefab, platform::SceneObject* newPrefab);

    // The variable subscribed to on entry, null while not entered or when there was none. The exit
    // also reads the template to cancel from it.
    SceneObjectDataSet* _subscribed = nullptr;
};

struct RodiDefaultLocomotionBodyRuleDataSetAuthored {
    TemplateRef _airborneLocomotionPrefab;
    TemplateRef _groundedPrefabLocomotionPrefab;
};

// An airborne and a grounded locomotion template, with change events.
class RodiDefaultLocomotionBodyRuleDataSet : public MBDataSet<RodiDefaultLocomotionBodyRuleDataSet>,
                                             public RodiDefaultLocomotionBodyRuleDataSetAuthored {
  public:
    using PrefabEvent = platform::Event<IMainBehaviour*, const TemplateRef&, const TemplateRef&>;
    using AnyEvent = platform::Event<IMainBehaviour*>;

    RodiDefaultLocomotionBodyRuleDataSet() = default;
    // The events are not passed on, so listeners of the source hear nothing of changes made to the
    // copy.
    RodiDefaultLocomotionBodyRuleDataSet(const RodiDefaultLocomotionBodyRuleDataSet& o)
        : MBDataSet(o), RodiDefaultLocomotionBodyRuleDataSetAuthored(o) {}

    platform::SceneObject* AirborneLocomotionPrefab() const { return _airborneLocomotionPrefab.Get(); }
    void SetAirborneLocomotionPrefab(platform::SceneObject* value) {
        Set(_airborneLocomotionPrefab, value, _onAirborneLocomotionPrefabChanged);
    }
    platform::SceneObject* GroundedLocomotionPrefab() const { return _groundedPrefabLocomotionPrefab.Get(); }
    void SetGroundedLocomotionPrefab(platform::SceneObject* value) {
        Set(_groundedPrefabLocomotionPrefab, value, _onGroundedLocomotionPrefabChanged);
    }
    PrefabEvent& onAirborneLocomotionPrefabChanged() { return _onAirborneLocomotionPrefabChanged; }
    PrefabEvent& onGroundedLocomotionPrefabChanged() { return _onGroundedLocomotionPrefabChanged; }
    AnyEvent& onAnyPrefabChanged() { return _onAnyPrefabChanged; }

  private:
    // Shared by both setters. Setting the template already held raises nothing. Otherwise the
    // field is written first, so a listener that reads the data set sees the new value, and the
    // template's own event comes before the general one. Example: going from null to A raises the
    // first event with (null, A) and then the general one; setting A again is silent.
    void Set(TemplateRef& field, platform::SceneObject* value, PrefabEvent& changed) {
        if (field.Get() == value) return;
        // A copy and not a reference, as the next line overwrites the field and the event still
        // has to report the former template.
        const TemplateRef old = field;
        field = value;
        changed.Raise(Main(), old, field);
        _onAnyPrefabChanged.Raise(Main());
    }

    PrefabEvent _onAirborneLocomotionPrefabChanged;
    PrefabEvent _onGroundedLocomotionPrefabChanged;
    AnyEvent _onAnyPrefabChanged;
};

}  // namespace varnel
