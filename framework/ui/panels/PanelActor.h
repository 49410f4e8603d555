#pragma once

#include <vector>

#include "framework/mains/OwnUpdateEvents.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/keys/ActionKey.h"
#include "framework/states/ActorStateMachine.h"
#include "framework/states/StateReferences.h"
#include "framework/ui/panels/PanelInterfaces.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct PanelActorAuthored {
    platform::Ref<UIPanelKey> _panelKey;
    // Inspector only.
    bool _fsmActorInfo = false;
    platform::Ref<ActionKey<>> _initializeKey;
    platform::Ref<ActionKey<>> _beginKey;
    platform::Ref<ActionKey<>> _stopKey;
    // Entered at initialisation and left at finish, beside the machine.
    StateField _parallelAlwaysState;
    StateField _initializeState;
    StateField _hiddenState;
    StateField _showingState;
    StateField _hidingState;
    StateField _visibleState;
    StateField _immediateHidingState;
    StateField _immediateShowingState;
};

// A keyed panel whose show and hide are phases of its root state machine: initialise, then
// hidden; a show runs the showing state and the actor's begin completes once the machine reaches
// the visible state; a hide runs the hiding state and the stop completes at the hidden state. It
// hears no panel commands itself: a command handler state running on it does.
class PanelActor : public platform::Cloneable<PanelActor, Actor>,
                   public PanelActorAuthored,
                   public OwnUpdateEvents,
                   public IActionKeyInvokable,
                   public IAppearableActor,
                   public IPanelKeyOwner {
  public:
    PanelActor() = default;
    PanelActor(const PanelActor& o) : Cloneable(o), PanelActorAuthored(o) {}

    // The initialise key first, then stop, then begin.
    void Invoke(ActionKey<>& key) override;
    // Refused only in the visible state; a show while showing restarts the showing state.
    void Show() override;
    void ImmediateShow() override;
    // Refused only in the hidden state.
    void Hide() override;
    void ImmediateHide() override;
    UIPanelKey* PanelKey() const override { return _panelKey.Get(); }
    void Begin() override;
    void Stop() override;

    ActorStateMachine& RootStateMachine() { return _rootStateMachine; }

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void InitializeAction() override;
    void FinishAction() override;

    // Adds the four code transitions hidden -> showing, visible -> hiding, visible -> immediate
    // hiding and hidden -> immediate showing, decided by the evaluation hooks.
    virtual void OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings);
    virtual bool OnEvaluateBegin() { return false; }
    virtual bool OnEvaluateStop() { return false; }
    virtual bool OnEvaluateImmediateBegin() { return false; }
    virtual bool OnEvaluateImmediateStop() { return false; }
    virtual void OnTransitionToBeginning(IMainBehaviour*, IActorState*, IActorState*) {}
    virtual void OnTransitionToStopping(IMainBehaviour*, IActorState*, IActorState*) {}
    virtual void OnTransitionToImmediateBeginning(IMainBehaviour*, IActorState*, IActorState*) {}
    virtual void OnTransitionToImmediateStopping(IMainBehaviour*, IActorState*, IActorState*) {}

  private:
    std::vector<ActorStateBinding> PrepareBindings();
    bool IsIn(StateField& slot) const;
    void OnTransitionWhileBeginning(IActorState* from, IActorState* to, IActorStateTransition* transition);
    void OnTransitionWhileStopping(IActorState* from, IActorState* to, IActorStateTransition* transition);
    // Leaves the running states of a stop still waiting for its phase.
    void CompleteCutShortStop();

    ActorStateMachine _rootStateMachine;
    bool _isTrackingForActiveAfterBeginning = false;
    bool _isTrackingForInactiveAfterStopping = false;
};

}  // namespace varnel
