#pragma once

#include <vector>

#include "framework/mains/OwnUpdateEvents.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/keys/ActionKey.h"
#include "framework/states/ActorStateMachine.h"
#include "framework/states/StateReferences.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class ActorStateTransition;

struct FSMActorAuthored {
    // Inspector only.
    bool _fsmActorInfo = false;
    platform::Ref<ActionKey<>> _initializeKey;
    platform::Ref<ActionKey<>> _beginKey;
    platform::Ref<ActionKey<>> _stopKey;
    StateField _initializeState;
    StateField _beginningState;
    StateField _stoppingState;
    StateField _inactiveState;
    StateField _activeState;
};

// An actor run by a root state machine: initialise, then inactive; a begin moves the machine to
// its beginning state and the running states follow once it reaches the active state; a stop
// moves it to its stopping state and the running states are left once it reaches the inactive
// state. The machine is evaluated and the update events raised every frame while initialised.
class FSMActor : public platform::Cloneable<FSMActor, Actor>,
                 public FSMActorAuthored,
                 public OwnUpdateEvents,
                 public IActionKeyInvokable {
  public:
    FSMActor() = default;
    FSMActor(const FSMActor& o) : Cloneable(o), FSMActorAuthored(o) {}

    // The initialise key first, then stop, then begin.
    void Invoke(ActionKey<>& key) override;
    void Begin() override;
    void Stop() override;

    ActorStateMachine& RootStateMachine() { return _rootStateMachine; }

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // Slot states inside the template point into the copy.
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void InitializeAction() override;
    void FinishAction() override;

    // Adds the code-condition transitions inactive -> beginning and active -> stopping.
    virtual void OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings);
    virtual bool OnEvaluateBegin() { return false; }
    virtual bool OnEvaluateStop() { return false; }
    virtual void OnTransitionToBeginning(IMainBehaviour* actor, IActorState* from, IActorState* to) {
        (void)actor, (void)from, (void)to;
    }
    virtual void OnTransitionToStopping(IMainBehaviour* actor, IActorState* from, IActorState* to) {
        (void)actor, (void)from, (void)to;
    }

    // A binding from one slot to another on its finish, with no asset transition.
    static ActorStateBinding FinishBinding(StateField& from, StateField& to);

  private:
    std::vector<ActorStateBinding> PrepareBindings();
    void OnTransitionWhileBeginning(IActorState* from, IActorState* to, IActorStateTransition* transition);
    void OnTransitionWhileStopping(IActorState* from, IActorState* to, IActorStateTransition* transition);
    // Leaves the running states of a stop still waiting for its phase.
    void CompleteCutShortStop();

    ActorStateMachine _rootStateMachine;
    bool _isTrackingForActiveAfterBeginning = false;
    bool _isTrackingForInactiveAfterStopping = false;
};

struct AutoFSMActorAuthored {
    platform::Ref<ActorStateTransition> _inactiveToBeginningTransition;
    platform::Ref<ActorStateTransition> _activeToStoppingTransition;
};

// An FSMActor whose machine leaves inactive for beginning and active for stopping on authored
// asset transitions instead of code conditions.
class AutoFSMActor : public platform::Cloneable<AutoFSMActor, FSMActor>, public AutoFSMActorAuthored {
  public:
    AutoFSMActor() = default;
    AutoFSMActor(const AutoFSMActor& o) : Cloneable(o), AutoFSMActorAuthored(o) {}

  protected:
    void OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings) override;
};

}  // namespace varnel
