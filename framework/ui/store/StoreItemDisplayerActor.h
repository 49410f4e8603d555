/*
 * Declares a store tile whose look is decided by boolean variables in its blackboard and by
 * virtual tests that read them. Authored references sit in a struct of their own, apart from the
 * runtime part made of machines, variable pointers and the hover subscription. Initialisation has
 * to come before the flags are of use: until then the pointers are null, reads give false and
 * writes are dropped. Outside code can steer a tile through the flags, which the tests pick up
 * later, or through the Set methods, which change the look at once.
 */
#pragma once

#include <vector>

#include "framework/mains/OwnUpdateEvents.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/keys/ActionKey.h"
#include "framework/states/ActorStateMachine.h"
#include "framework/states/StateReferences.h"
#include "framework/states/library/VizizozStates.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// An actor whose look follows whether its item can be bought, is owned and is in use.
class IObtainableActor {
  public:
    PLATFORM_INTERFACE(IObtainableActor);
    virtual ~IObtainableActor() = default;
    virtual bool IsObtained() const = 0;
    virtual void IsObtained(bool value) = 0;
    virtual bool IsObtainable() const = 0;
    virtual void IsObtainable(bool value) = 0;
    // In StoreItemDisplayerActor these four change the look and leave the flags as they were,
    // while the IsObtained and IsObtainable setters write a flag and leave the look to the tests.
    virtual void SetObtainable() = 0;
    virtual void SetObtained() = 0;
    virtual void SetNotObtainable() = 0;
    virtual void SetSelected() = 0;
};

// Copied whole by the tile's copy constructor, so it holds references and slots and no running
// state.
struct StoreItemDisplayerActorAuthored {
    platform::Ref<ActionKey<>> _initializeKey;
    platform::Ref<ActionKey<>> _beginKey;
    platform::Ref<ActionKey<>> _stopKey;
    // Entered by InitializeAction and left by FinishAction, so it runs beside the root machine
    // whatever the activated flag says.
    StateField _parallelAlwaysState;
    StateField _initializeState;
    StateField _disabledState;
    // Where the item machine starts, before one of the four looks is chosen.
    StateField _activateState;
    StateField _notObtainableState;
    StateField _obtainableState;
    StateField _obtainedState;
    StateField _selectedState;
    StateField _parallelHoverState;
    StateField _parallelNotHoverState;
    // Keys, not values: InitializeAction looks each one up in the tile's own blackboard, so tiles
    // sharing a key can still hold different flags.
    platform::Ref<boolCVK> _isObtainableCVK;
    platform::Ref<boolCVK> _isObtainedCVK;
    platform::Ref<boolCVK> _isActivatedCVK;
    platform::Ref<boolCVK> _isSelectedCVK;
    platform::Ref<boolCVK> _isHoveredCVK;
};

// One tile of the store. Its root machine runs initialise, then disabled while not activated and
// the item machine while activated; the item machine moves between the four looks (not
// obtainable, obtainable, obtained, selected) by the tile's flags. The hovered flag switches the
// hover and not-hover states beside them.
class StoreItemDisplayerActor : public platform::Cloneable<StoreItemDisplayerActor, Actor>,
                                public StoreItemDisplayerActorAuthored,
                                public OwnUpdateEvents,
                                public IActionKeyInvokable,
                                public IObtainableActor {
  public:
    StoreItemDisplayerActor() = default;
    // Copies the base and the authored part alone. Machines and variable pointers start fresh,
    // because the source's transitions are bound to the source and its pointers lead into the
    // source's blackboard; the copy makes its own in InitializeAction.
    StoreItemDisplayerActor(const StoreItemDisplayerActor& o)
        : Cloneable(o), StoreItemDisplayerActorAuthored(o) {}

    void Begin() override;
    void Stop() override;

    bool IsObtained() const override { return Flag(_isObtained); }
    void IsObtained(bool value) override { SetFlag(_isObtained, value); }
    bool IsObtainable() const override { return Flag(_isObtainable); }
    void IsObtainable(bool value) override { SetFlag(_isObtainable, value); }
    bool IsActivated() const { return Flag(_isActivated); }
    // A missing variable counts as not activated, so such a tile does not pass this class's test
    // for leaving the disabled state.
    bool IsNotActivated() const { return !Flag(_isActivated); }
    bool IsSelected() const { return Flag(_isSelected); }
    bool IsHovered() const { return Flag(_isHovered); }
    // Straight to the look, without a transition or a flag test.
    void SetObtainable() override { SetLook(_obtainableState); }
    void SetObtained() override { SetLook(_obtainedState); }
    void SetNotObtainable() override { SetLook(_notObtainableState); }
    // The flags still rule the next evaluation of the item machine: after SetSelected with
    // obtained true and selected false, EvaluateSelectedToObtained passes and the look returns to
    // obtained.
    void SetSelected() override { SetLook(_selectedState); }

    // The initialise key first, then stop, then begin.
    void Invoke(ActionKey<>& key) override;

    ActorStateMachine& RootStateMachine() { return _rootStateMachine; }
    VizizozSubStateMachineState& ActiveSubState() { return _activeSubState; }

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void InitializeAction() override;
    void FinishAction() override;

    // Adds disabled -> item machine while activated and back while not.
    virtual void OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings);
    // The default tests use the flags alone. For example, an item with obtainable true and
    // obtained false moves from not obtainable to obtainable; once obtained turns true as well,
    // EvaluateObtainableToObtained passes and the look moves on.
    virtual bool EvaluateNotObtainableToObtainable() { return IsObtainable() && !IsObtained(); }
    virtual bool EvaluateObtainableToNotObtainable() { return !IsObtainable() && !IsObtained(); }
    virtual bool EvaluateObtainableToObtained() { return IsObtainable() && IsObtained(); }
    virtual bool EvaluateObtainedToObtainable() { return IsObtainable() && !IsObtained(); }
    virtual bool EvaluateObtainedToSelected() { return IsObtained() && IsSelected(); }
    virtual bool EvaluateSelectedToObtained() { return IsObtained() && !IsSelected(); }
    // Bound to every transition that Code builds, in both machines; empty here for subclasses to
    // fill.
    virtual void OnTransition(IMainBehaviour*, IActorState*, IActorState*) {}

  private:
    static bool Flag(IVariable<bool>* flag) { return flag && flag->Value(); }
    static void SetFlag(IVariable<bool>* flag, bool value) {
        if (flag) flag->SetValue(value);
    }
    void SetLook(StateField& look) { _activeSubState.StateMachine().SetState(look.State()); }
    IVariable<bool>* Resolve(const platform::Ref<boolCVK>& key);
    void BuildItemMachine();
    CallbackTransitionInfo Code(IActorState* from, IActorState* to, const TransitionCondition& decide);
    void OnHoverFlagChanged(const bool& hovered);
    void ApplyHover(bool hovered);

    // The root transitions hold this member's address, so it has to stay in place for as long as
    // the root machine is used.
    VizizozSubStateMachineState _activeSubState;
    ActorStateMachine _rootStateMachine;
    // These point at variables reached through the blackboard; the tile does not delete them.
    IVariable<bool>* _isObtained = nullptr;
    IVariable<bool>* _isObtainable = nullptr;
    IVariable<bool>* _isActivated = nullptr;
    IVariable<bool>* _isSelected = nullptr;
    IVariable<bool>* _isHovered = nullptr;
    // The variable that OnHoverFlagChanged is registered with, or null while there is no
    // subscription.
    IVariable<bool>* _hoverSubscribed = nullptr;
};

}  // namespace varnel
