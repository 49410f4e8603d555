#pragma once

#include <unordered_set>
#include <vector>

#include "framework/fields/FieldLines.h"
#include "framework/fields/VariableField.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/mains/relations/IRelationObject.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class ActorGroup;

struct ActorActivatorStateAuthored {
    platform::Ref<ActorCVK> _actorCVK;
};

// Runs the actor held in a variable for as long as this state runs.
class ActorActivatorState : public platform::Cloneable<ActorActivatorState, MonoStateComponent>,
                            public ActorActivatorStateAuthored {
  public:
    ActorActivatorState() = default;
    ActorActivatorState(const ActorActivatorState& o) : Cloneable(o), ActorActivatorStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    HeldVariable<platform::Ref<varnel::Actor>> _actor;
};

struct ActorGroupActivationStateAuthored {
    platform::Ref<ActorGroupCVK> _actorGroupCVK;
};

// Runs every actor of a group for as long as this state runs.
class ActorGroupActivationState : public platform::Cloneable<ActorGroupActivationState, MonoStateComponent>,
                                  public ActorGroupActivationStateAuthored {
  public:
    ActorGroupActivationState() = default;
    ActorGroupActivationState(const ActorGroupActivationState& o)
        : Cloneable(o), ActorGroupActivationStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    HeldVariable<platform::Ref<ActorGroup>> _actorGroup;
};

struct ActorGroupThresholdSetBoolStateAuthored {
    enum class CompareMode : int {
        LessThan = 0,
        LessThanOrEqual = 1,
        Equal = 2,
        MoreThan = 3,
        MoreThanOrEqual = 4
    };
    platform::Ref<ActorGroupCVK> _actorGroupCVK;
    platform::Ref<boolCVK> _booleanCVK;
    CompareMode _compareMode = CompareMode::LessThanOrEqual;
    int _checkedCount = 0;
    bool _inverse = false;
};

// Turns each change of a group's size into a bool: the count tested against a threshold.
class ActorGroupThresholdSetBoolState
    : public platform::Cloneable<ActorGroupThresholdSetBoolState, MonoStateComponent>,
      public ActorGroupThresholdSetBoolStateAuthored {
  public:
    ActorGroupThresholdSetBoolState() = default;
    ActorGroupThresholdSetBoolState(const ActorGroupThresholdSetBoolState& o)
        : Cloneable(o), ActorGroupThresholdSetBoolStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnCountChanged();

    platform::Ref<ActorGroup> _actorGroup;
    HeldVariable<bool> _boolean;
};

struct RelationActivationStateAuthored {
    // Only the keys of _activatedKeys are followed; otherwise every key but _ignoredKeys.
    bool _onlyWithKeys = false;
    std::vector<platform::Ref<RelationKey>> _activatedKeys;
    std::vector<platform::Ref<RelationKey>> _ignoredKeys;
};

// Runs the mains related to this main under the selected keys while it is entered: those present
// at entry (all initialised before any begins) and those added meanwhile; a selected relation
// removed meanwhile, and every selected one at exit, is stopped. The key sets are taken from the
// lists at the first entry.
class RelationActivationState : public platform::Cloneable<RelationActivationState, MonoStateComponent>,
                                public RelationActivationStateAuthored {
  public:
    RelationActivationState() = default;
    RelationActivationState(const RelationActivationState& o)
        : Cloneable(o), RelationActivationStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    bool Selected(const RelationKey& key) const;
    // Calls `act` on the owner main of every selected relation, each once (see the source). False
    // when the relations' owner or this state went on the way.
    template <class F>
    bool ForEachSelected(F&& act);
    void OnRelationAdded(const RelationKey& key, IRelationObject* relation);
    void OnRelationRemoved(const RelationKey& key, IRelationObject* relation);

    platform::InterfaceRef<IRelationObject> _owned;
    bool _wasInitialized = false;
    std::unordered_set<const RelationKey*> _activatedKeySet;
    std::unordered_set<const RelationKey*> _ignoredKeySet;
};

struct RelationKeysStateAuthored {
    std::vector<platform::Ref<RelationKey>> _relationKeys;
};

// Initialises the related mains with this main's update lists, all of them before it begins any,
// then finishes.
class BeginRelationsOnEnterState : public platform::Cloneable<BeginRelationsOnEnterState, MonoStateComponent>,
                                   public RelationKeysStateAuthored {
  public:
    BeginRelationsOnEnterState() = default;
    BeginRelationsOnEnterState(const BeginRelationsOnEnterState& o)
        : Cloneable(o), RelationKeysStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

// Stops the related mains, then finishes.
class StopRelationsOnEnterState : public platform::Cloneable<StopRelationsOnEnterState, MonoStateComponent>,
                                  public RelationKeysStateAuthored {
  public:
    StopRelationsOnEnterState() = default;
    StopRelationsOnEnterState(const StopRelationsOnEnterState& o)
        : Cloneable(o), RelationKeysStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

struct InitializeMainsStateAuthored {
    std::vector<VariableField<GameObjectCVK, platform::Ref<platform::SceneObject>>>
        _gameObjectVariablesWithMain;
};

// Initialises the mains of scene objects held in variables, sharing this main's update lists;
// they are not begun. Finishes.
class InitializeMainsState : public platform::Cloneable<InitializeMainsState, MonoStateComponent>,
                             public InitializeMainsStateAuthored {
  public:
    InitializeMainsState() = default;
    InitializeMainsState(const InitializeMainsState& o) : Cloneable(o), InitializeMainsStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

struct InitializeMainsOnListStateAuthored {
    VariableField<IListGameObjectCVK, IListGameObjectCVK::TList> _gameObjectsWithMain;
};

// As InitializeMainsState for a list of scene objects; templates outside a scene are skipped.
class InitializeMainsOnListState : public platform::Cloneable<InitializeMainsOnListState, MonoStateComponent>,
                                   public InitializeMainsOnListStateAuthored {
  public:
    InitializeMainsOnListState() = default;
    InitializeMainsOnListState(const InitializeMainsOnListState& o)
        : Cloneable(o), InitializeMainsOnListStateAuthored(o) {}

  protected:
    void OnGetVariablesFromActor() override { _gameObjectsWithMain.Get(VariableBlackboard()); }
    void OnActorEnter() override;
};

}  // namespace varnel
