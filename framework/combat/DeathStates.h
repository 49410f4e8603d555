#pragma once

#include <tuple>
#include <utility>
#include <vector>

#include "framework/events/EventDelegation.h"
#include "framework/fields/VariableField.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"

namespace platform {
class Rigidbody;
}

namespace varnel {

class ActorGroup;
class EventDelegationContainer;

struct GeneralDeadStateAuthored {
    VariableField<boolCVK, bool> _isDead;
    VariableField<boolCVK, bool> _isAfterlife;
};

// Marks the actor dead at once and in the afterlife one second later, unless the state is left
// first: a revived actor is never flagged by a death it has left behind.
class GeneralDeadState : public platform::Cloneable<GeneralDeadState, MonoStateComponent>,
                         public GeneralDeadStateAuthored {
  public:
    GeneralDeadState() = default;
    GeneralDeadState(const GeneralDeadState& o) : Cloneable(o), GeneralDeadStateAuthored(o) {}

  protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    platform::Routine SetAfterlifeLater();
    std::vector<platform::RoutineHandle> _pending;
};

// Stops the actor; the afterlife itself is kept in the flags.
class GeneralLivingStartAfterlife
    : public platform::Cloneable<GeneralLivingStartAfterlife, MonoStateComponent> {
  protected:
    void OnActorEnter() override;
};

struct GeneralLivingStartFromAfterlifeAuthored {
    VariableField<boolCVK, bool> _isAfterlife;
    VariableField<boolCVK, bool> _shouldDie;
    VariableField<RigidbodyCVK, platform::Ref<platform::Rigidbody>> _rigidbody;
};

// Leaves the afterlife into the alive or the dead branch: clears the afterlife and should-die flags
// and makes the body dynamic (alive) or kinematic (dead).
class GeneralLivingStartFromAfterlife : public MonoStateComponent,
                                        public GeneralLivingStartFromAfterlifeAuthored {
  protected:
    GeneralLivingStartFromAfterlife() = default;
    GeneralLivingStartFromAfterlife(const GeneralLivingStartFromAfterlife& o)
        : MonoStateComponent(o), GeneralLivingStartFromAfterlifeAuthored(o) {}
    void OnGetVariablesFromActor() override;
    void Leave(bool kinematic, const char* debugLine);
};

class GeneralLivingStartFromAfterlifeAlive
    : public platform::Cloneable<GeneralLivingStartFromAfterlifeAlive, GeneralLivingStartFromAfterlife> {
  protected:
    void OnActorEnter() override { Leave(false, "Start from afterlife Alive..."); }
};

class GeneralLivingStartFromAfterlifeDead
    : public platform::Cloneable<GeneralLivingStartFromAfterlifeDead, GeneralLivingStartFromAfterlife> {
  protected:
    void OnActorEnter() override { Leave(true, "Start from afterlife Dead..."); }
};

// Finishes at once, so its state machine moves on at the next evaluation.
class CharacterStoppingState : public platform::Cloneable<CharacterStoppingState, MonoStateComponent> {
  protected:
    void OnActorEnter() override { FinishIfNot(); }
};

struct InstantDyingType1Authored {
    platform::Ref<ListRendererCVK> _renderersOptCVK;
    platform::Ref<ListColliderCVK> _allCollidersOptCVK;
    platform::Ref<ColliderCVK> _characterColliderCVK;
    platform::Ref<RendererCVK> _rendererCVK;
    std::vector<platform::Ref<ActorCVK>> _usedActors;
    platform::Ref<boolCVK> _isBusyDyingCVK;
};

// Hides the actor and the actors it uses at once: their renderers and colliders go off (a collider
// with a handler takes its whole group along) and the busy-dying flag pulses. Nothing comes back on
// exit: whoever reuses the actor switches them on again.
class InstantDyingType1 : public platform::Cloneable<InstantDyingType1, MonoStateComponent>,
                          public InstantDyingType1Authored {
  public:
    InstantDyingType1() = default;
    InstantDyingType1(const InstantDyingType1& o) : Cloneable(o), InstantDyingType1Authored(o) {}

    bool RenderersUseVar() const { return _renderersUseVar; }
    bool AllCollidersUseVar() const { return _allCollidersUseVar; }

  protected:
    void OnActorEnter() override;

  private:
    // Switches off what `blackboard` names; returns whether the two lists were found there.
    std::pair<bool, bool> Hide(IVariableBlackboard& blackboard) const;

    bool _renderersUseVar = false;
    bool _allCollidersUseVar = false;
};

struct FinalizeActorsInActorGroupAuthored {
    platform::Ref<ActorGroup> _actorGroup;
    platform::Ref<EventDelegationContainer> _delegation;
};

// A participant of a delegation that stops every actor of a group when the delegation begins and
// reports done one frame later.
class FinalizeActorsInActorGroup
    : public platform::Cloneable<FinalizeActorsInActorGroup, platform::Behaviour>,
      public FinalizeActorsInActorGroupAuthored,
      public IEventDelegator {
  public:
    FinalizeActorsInActorGroup() = default;
    FinalizeActorsInActorGroup(const FinalizeActorsInActorGroup& o)
        : Cloneable(o), FinalizeActorsInActorGroupAuthored(o) {}

    void Start() override;
    void OnDestroy() override;
    void RemapRefs(const platform::RefMap& map) override;

    void OnDelegationBegin() override;
    void OnDelegationCompleted() override {}
    void OnDelegationCancelled() override {}

  private:
    platform::Routine StopAndReport();
    bool _registered = false;
};

}  // namespace varnel
