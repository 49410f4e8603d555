/*
 * Gives a state machine small states that do one job as they are entered or left: raise an event,
 * edit a list, switch scene objects, write or copy a variable. Authored settings sit in plain base
 * structs that cloning copies, while held variables and remembered values belong to one run.
 * Fields are bound to a blackboard in an OnGetVariables hook or at the start of the entry hook,
 * and that binding has to come before the write. The entry bodies written out here end with
 * FinishIfNot, whether or not there was anything to do. The trigger states differ: they stay
 * registered from entry to exit.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/events/AdSignalArgs.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/events/LocalEventKeeper.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/fields/VarField.h"
#include "framework/fields/VariableField.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/mains/keys/MainListKeys.h"
#include "framework/states/library/LibraryStateSupport.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/EngineEvent.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// An event asset and the authored callbacks it runs.
struct LocalEventTriggerSetup {
    platform::Ref<EventSignalContainer> Key;
    platform::EngineEvent<> Event;
};

namespace detail {

// Runs each setup's callbacks on its event while the state runs; the two trigger states differ in
// where they register.
struct EventTriggerStateAuthored {
    // A setup's position here is the index that tells its action apart, so the order and size must
    // hold still between entry and exit, or an action could no longer be matched to the one
    // registered.
    std::vector<LocalEventTriggerSetup> _triggers;
};

class EventTriggers : public MonoStateComponent, public EventTriggerStateAuthored {
  protected:
    // Protected constructors keep this a pure base: it can be created or copied only as part of a
    // concrete trigger state.
    EventTriggers() = default;
    EventTriggers(const EventTriggers& o) : MonoStateComponent(o), EventTriggerStateAuthored(o) {}

    // One action per setup, owned by this state and told apart by the setup's index.
    EventAction ActionOf(size_t index);
};

}  // namespace detail

// While running, every raise of a setup's event asset runs its callbacks.
class GlobalEventTriggerState : public platform::Cloneable<GlobalEventTriggerState, detail::EventTriggers> {
  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;
};

struct LocalEventTriggerStateAuthored {
    // The keeper narrows the trigger: a raise of the same event asset through another keeper does
    // not run the callbacks.
    platform::Ref<LocalEventKeeper> _eventKeeper;
};

// As the global trigger state, for raises through one local event keeper only.
class LocalEventTriggerState : public platform::Cloneable<LocalEventTriggerState, detail::EventTriggers>,
                               public LocalEventTriggerStateAuthored {
  public:
    LocalEventTriggerState() = default;
    LocalEventTriggerState(const LocalEventTriggerState& o)
        : Cloneable(o), LocalEventTriggerStateAuthored(o) {}

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;
};

struct OnEnterRaiseEventSignalStateAuthored {
    platform::Ref<EventSignalContainer> _event;
};

class OnEnterRaiseEventSignalState
    : public platform::Cloneable<OnEnterRaiseEventSignalState, MonoStateComponent>,
      public OnEnterRaiseEventSignalStateAuthored {
  protected:
    void OnAnyEnter() override {
        // An unset event skips the raise but still reaches FinishIfNot, so a state with nothing to
        // raise does not hold up its machine.
        if (_event) _event->Raise();
        FinishIfNot();
    }
};

struct OnEnterRaiseAdEventSignalStateAuthored {
    platform::Ref<AdRequestSignalContainer> _adRequest;
    AdRequestArgs _args;
};

class OnEnterRaiseAdEventSignalState
    : public platform::Cloneable<OnEnterRaiseAdEventSignalState, MonoStateComponent>,
      public OnEnterRaiseAdEventSignalStateAuthored {
  protected:
    // Hooked to actor entry, unlike the plain event state above, which also raises when it is
    // entered without an actor.
    void OnActorEnter() override {
        // Raises with a temporary copy, so the authored _args object itself is not handed out and
        // serves again at the next entry.
        if (_adRequest) _adRequest->Raise(AdRequestArgs(_args));
        FinishIfNot();
    }
};

struct OnEnterDebugStateAuthored {
    std::string _message;
    bool _finishAfterMessage = false;
};

class OnEnterDebugState : public platform::Cloneable<OnEnterDebugState, MonoStateComponent>,
                          public OnEnterDebugStateAuthored {
  protected:
    void OnAnyEnter() override;
};

struct ActorListStateAuthored {
    // Shared by the add and remove states below; each inherits its own field, so the two meet in
    // one list only if both fields are set to the same variable.
    VariableField<ListActorCVK, ListActorCVK::TList> _actorList;
};

// Appends this actor to a list, duplicates allowed, then finishes.
class OnEnterAddActorToListState : public platform::Cloneable<OnEnterAddActorToListState, MonoStateComponent>,
                                   public ActorListStateAuthored {
  protected:
    void OnActorEnter() override;
};

// Removes the first occurrence of this actor from a list, then finishes.
class OnEnterRemoveActorFromListState
    : public platform::Cloneable<OnEnterRemoveActorFromListState, MonoStateComponent>,
      public ActorListStateAuthored {
  protected:
    void OnActorEnter() override;
};

struct OnEnterAddRemoveFromSignalingListAuthored {
    VarField<SignalingListIMainBehaviourCVK, SignalingListIMainBehaviourCVK::TList> _list;
    bool _isRemove = false;
};

// Adds this main to an observable list, or removes it.
class OnEnterAddRemoveFromSignalingList
    : public platform::Cloneable<OnEnterAddRemoveFromSignalingList, MonoStateComponent>,
      public OnEnterAddRemoveFromSignalingListAuthored {
  protected:
    void OnActorEnter() override;
};

struct OnEnterAddColliderStateAuthored {
    platform::Ref<HashSetColliderCVK> _colliderSetCVK;
    std::vector<platform::Ref<platform::Collider>> _colliders;
};

class OnEnterAddColliderState : public platform::Cloneable<OnEnterAddColliderState, MonoStateComponent>,
                                public OnEnterAddColliderStateAuthored {
  protected:
    void OnActorEnter() override;
};

struct OnEnterSetLayerGameObjectListStateAuthored {
    VariableField<IListGameObjectCVK, IListGameObjectCVK::TList> _list;
    std::vector<platform::Ref<platform::SceneObject>> _gameObjects;
};

// Makes a list variable an exact copy of its objects, then finishes.
class OnEnterSetLayerGameObjectListState
    : public platform::Cloneable<OnEnterSetLayerGameObjectListState, MonoStateComponent>,
      public OnEnterSetLayerGameObjectListStateAuthored {
  protected:
    // Binds the list to the blackboard in the variable hook, apart from the entry hook that fills
    // it.
    void OnGetVariablesFromActor() override { _list.Get(VariableBlackboard()); }
    void OnActorEnter() override;
};

struct OnEnterSetActiveGameObjectAuthored {
    platform::Ref<platform::SceneObject> _gameObject;
    bool _isActive = false;
    bool _onExitReturnDefaultValue = false;
};

// Switches an object on or off on entry; left by an actor, it can restore the object's own flag.
class OnEnterSetActiveGameObject : public platform::Cloneable<OnEnterSetActiveGameObject, MonoStateComponent>,
                                   public OnEnterSetActiveGameObjectAuthored {
  public:
    OnEnterSetActiveGameObject() = default;
    OnEnterSetActiveGameObject(const OnEnterSetActiveGameObject& o)
        : Cloneable(o), OnEnterSetActiveGameObjectAuthored(o) {}

  protected:
    void OnAnyEnter() override;
    // Entry is handled with or without an actor but the exit only with one, so a run without an
    // actor leaves the object as this state switched it.
    void OnActorExit() override;

  private:
    // Belongs to one run and is left out of the copy constructor, so a clone starts at false
    // instead of taking over a flag remembered by its source.
    bool _defaultValue = false;
};

struct OnEnterSetActiveGameObjectListAuthored {
    std::vector<platform::Ref<platform::SceneObject>> _gameObjects;
    bool _isActive = false;
};

// Has no exit hook and keeps no earlier flags, so the objects stay switched after the state is
// left.
class OnEnterSetActiveGameObjectList
    : public platform::Cloneable<OnEnterSetActiveGameObjectList, MonoStateComponent>,
      public OnEnterSetActiveGameObjectListAuthored {
  protected:
    void OnAnyEnter() override;
};

struct OnEnterSetActiveGameObjectVariableAuthored {
    VarField<GameObjectCVK, platform::Ref<platform::SceneObject>> _gameObject;
    bool _isActive = false;
};

// Takes its object from a variable field instead of a fixed reference, so one authored state can
// act on a different object for each blackboard. Nothing is restored on exit.
class OnEnterSetActiveGameObjectVariable
    : public platform::Cloneable<OnEnterSetActiveGameObjectVariable, MonoStateComponent>,
      public OnEnterSetActiveGameObjectVariableAuthored {
  protected:
    void OnAnyEnter() override;
};

// Shared by the entry and exit writers below, which differ in when they write and in whether they
// need an actor.
struct BoolKeyValueStateAuthored {
    platform::Ref<boolCVK> _booleanCVK;
    bool _value = false;
};

// Writes a bool on entry, then finishes; the variable is taken when a main is inserted.
class OnEnterSetBoolState : public platform::Cloneable<OnEnterSetBoolState, MonoStateComponent>,
                            public BoolKeyValueStateAuthored {
  public:
    OnEnterSetBoolState() = default;
    // Copies the authored key and value but not _boolean: a clone has to bind its own variable, or
    // it would write to the one held by its source.
    OnEnterSetBoolState(const OnEnterSetBoolState& o) : Cloneable(o), BoolKeyValueStateAuthored(o) {}

  protected:
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;

  private:
    HeldVariable<bool> _boolean;
};

// Writes a bool when left by an actor.
class OnExitSetBoolState : public platform::Cloneable<OnExitSetBoolState, MonoStateComponent>,
                           public BoolKeyValueStateAuthored {
  public:
    OnExitSetBoolState() = default;
    OnExitSetBoolState(const OnExitSetBoolState& o) : Cloneable(o), BoolKeyValueStateAuthored(o) {}

  protected:
    // Binds through the actor hook, matching OnActorExit; the entry writer uses the Any hooks for
    // both steps.
    void OnGetVariablesFromActor() override;
    void OnActorExit() override;

  private:
    // Bound ahead of the exit and kept until then, so leaving the state needs no new lookup. Like
    // its twin above, it is not copied to clones.
    HeldVariable<bool> _boolean;
};

struct OnEnterSetBoolVariableFieldStateAuthored {
    VarField<boolCVK, bool> boolVariable;
    bool value = false;
};

class OnEnterSetBoolVariableFieldState
    : public platform::Cloneable<OnEnterSetBoolVariableFieldState, MonoStateComponent>,
      public OnEnterSetBoolVariableFieldStateAuthored {
  protected:
    void OnActorEnter() override {
        // Binds at each entry, so the write goes to the blackboard in use now, not to one from an
        // earlier run. It must stay ahead of SetValue.
        boolVariable.Get(VariableBlackboard());
        boolVariable.SetValue(value);
        FinishIfNot();
    }
};

struct OnEnterSetFloatStateAuthored {
    VarField<floatCVK, float> _floatValue;
    float _value = 0.0f;
};

// Writes a float on entry, then finishes; the field is resolved against the main's own blackboard.
class OnEnterSetFloatState : public platform::Cloneable<OnEnterSetFloatState, MonoStateComponent>,
                             public OnEnterSetFloatStateAuthored {
  protected:
    void OnGetVariablesFromAny() override { _floatValue.Get(MainOwnBlackboard(Main())); }
    // Does not bind the field itself: it relies on OnGetVariablesFromAny having run for the
    // current main.
    void OnAnyEnter() override {
        _floatValue.SetValue(_value);
        FinishIfNot();
    }
};

struct OnEnterSetFloatListStateAuthored {
    std::vector<floatCVK::Field> _floats;
};

class OnEnterSetFloatListState : public platform::Cloneable<OnEnterSetFloatListState, MonoStateComponent>,
                                 public OnEnterSetFloatListStateAuthored {
  protected:
    void OnActorEnter() override;
};

struct OnEnterSetGenericKeyStateAuthored {
    VariableField<GenericKeyCVK, platform::Ref<GenericKey>> _key;
    platform::Ref<GenericKey> _value;
};

class OnEnterSetGenericKeyState : public platform::Cloneable<OnEnterSetGenericKeyState, MonoStateComponent>,
                                  public OnEnterSetGenericKeyStateAuthored {
  protected:
    void OnActorEnter() override {
        _key.Get(VariableBlackboard());
        // Written without a check, so an unset _value is stored as an empty key and replaces
        // whatever key was there.
        _key.SetValue(_value);
        FinishIfNot();
    }
};

namespace detail {

// Copies each setup's Target into its Set on actor entry, then finishes.
template <class TKey, class T>
struct RelationListStateAuthored {
    // Mind the direction: Target is the source that is read and Set is the destination that is
    // written.
    struct Setup {
        RelationVariableField<TKey, T> Set;
        RelationVariableField<TKey, T> Target;
    };
    // Copied in order, so a later setup sees what an earlier one wrote. With a = 1, b = 2, c = 3
    // and the setups a from b, then c from a, both a and c end at 2.
    std::vector<Setup> _setups;
};

// Holds the copying for any key and value type; the concrete states below merely choose the types,
// so a change here reaches them all.
template <class TKey, class T>
class RelationCopies : public MonoStateComponent, public RelationListStateAuthored<TKey, T> {
  protected:
    RelationCopies() = default;
    RelationCopies(const RelationCopies& o) : MonoStateComponent(o), RelationListStateAuthored<TKey, T>(o) {}

    void OnActorEnter() override {
        // The base struct depends on the template parameters, so _setups must be reached through
        // this-> for the compiler to look it up there.
        for (auto& setup : this->_setups) {
            // Both fields are bound before the copy, since Value and SetValue act on whatever the
            // fields are bound to.
            setup.Set.Get(VariableBlackboard());
            setup.Target.Get(VariableBlackboard());
            setup.Set.SetValue(setup.Target.Value());
        }
        // Stands after the loop, so all copies are done before the finish is signalled; an empty
        // list finishes at once.
        FinishIfNot();
    }
};

}  // namespace detail

class OnEnterSetRelationFloatListState
    : public platform::Cloneable<OnEnterSetRelationFloatListState, detail::RelationCopies<floatCVK, float>> {
};
class OnEnterSetRelationIntListState
    : public platform::Cloneable<OnEnterSetRelationIntListState, detail::RelationCopies<intCVK, int>> {};

}  // namespace varnel
