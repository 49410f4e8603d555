/*
 * Declares state machine templates for activation, a character's body, its mind and its life
 * cycle, each with at least one concrete version driven by bool variables. An abstract template
 * owns the state fields and the transition graph and leaves the conditions to Decide methods; the
 * concrete class answers them from variables found on the blackboard at enter. Authored fields sit
 * in separate structs that the copy constructors copy as a base. To change when a machine moves,
 * override a Decide method; to change where it can go, edit Initialize.
 */
#pragma once

#include <cstdint>

#include "framework/character/templates/StateMachineTemplate.h"
#include "framework/fields/VariableField.h"
#include "framework/states/StateReferences.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Being a base of its own, this struct is copied by one initializer in the machine's copy
// constructor, so a field added here is copied without further changes there.
struct ActivationStateMachineComponentAuthored {
    StateField _optActivatedState;
    StateField _optDeactivatedState;
    StateField _optInitialState;
    StateField _optRevertActivatingState;
    StateField _optActivatingState;
    StateField _optRevertDeactivatingState;
    StateField _optDeactivatingState;
};

// An activation cycle: from the initial state into one of four, then activated and deactivated
// through activating and deactivating, each of which can be reverted.
class ActivationStateMachineComponent : public StateMachineTemplate,
                                        public ActivationStateMachineComponentAuthored {
  public:
    void Initialize(IScriptableObjectPool* pool) override;
    void ValidateOrGetStates() override;
    void RemapRefs(const platform::RefMap& map) override;

    // Asked while activated, whereas DecideBeginActivate is asked while deactivated.
    virtual bool DecideBeginDeactivate() = 0;
    virtual bool DecideBeginActivate() = 0;
    // The four initial decisions are asked in the initial state. Exactly one should hold: if none
    // does, the machine stays there until one changes.
    virtual bool DecideInitiallyActivating() = 0;
    virtual bool DecideInitiallyActivated() = 0;
    virtual bool DecideInitiallyDeactivated() = 0;
    virtual bool DecideInitiallyDeactivating() = 0;
    // Asked while activating. DecideContinueActivating is its counterpart, asked while that revert
    // runs, and should be its opposite, or the two states would keep handing over to each other.
    // The deactivating pair works the same way.
    virtual bool DecideRevertActivating() = 0;
    virtual bool DecideContinueActivating() = 0;
    virtual bool DecideContinueDeactivating() = 0;
    virtual bool DecideRevertDeactivating() = 0;

  protected:
    ActivationStateMachineComponent() = default;
    ActivationStateMachineComponent(const ActivationStateMachineComponent& o)
        : StateMachineTemplate(o), ActivationStateMachineComponentAuthored(o) {}
    // Hands the initial state to the machine data; the four initial decisions apply from that
    // state.
    void OnInitializeWithData(ActorStateMachineData& data) override { SetCodeData(data, _optInitialState); }
};

// Applies when the variable is true at the start: the first value goes directly to activated, the
// second runs the activating state before it.
enum class InitialActivatedShouldBeActiveMode : int32_t {
    ShouldBeActiveMeansActivated = 0,
    ShouldBeActiveMeansActivating = 1
};
// The same choice for a variable that is false at the start: directly deactivated, or by way of
// deactivating.
enum class InitialDeactivatedShouldBeActiveMode : int32_t {
    FalseShouldBeActiveMeansDeactivated = 0,
    FalseShouldBeActiveMeansDeactivating = 1
};

struct BooleanBasedActivationStateMachineComponentAuthored {
    // Key used at enter to find the variable. Left empty, the machine behaves as if the variable
    // were false.
    platform::Ref<boolCVK> _shouldBeActiveCVK;
    InitialActivatedShouldBeActiveMode _initialActivatedMode =
        InitialActivatedShouldBeActiveMode::ShouldBeActiveMeansActivated;
    InitialDeactivatedShouldBeActiveMode _initialDeactivatedMode =
        InitialDeactivatedShouldBeActiveMode::FalseShouldBeActiveMeansDeactivated;
};

// The activation cycle driven by one bool variable of the machine's blackboard.
class BooleanBasedActivationStateMachineComponent
    : public platform::Cloneable<BooleanBasedActivationStateMachineComponent,
                                 ActivationStateMachineComponent>,
      public BooleanBasedActivationStateMachineComponentAuthored {
  public:
    BooleanBasedActivationStateMachineComponent() = default;
    // Leaves _shouldBeActive at its null default, so a clone does not read the source's variable
    // and finds its own when it enters.
    BooleanBasedActivationStateMachineComponent(const BooleanBasedActivationStateMachineComponent& o)
        : Cloneable(o), BooleanBasedActivationStateMachineComponentAuthored(o) {}

    // Apart from the initial ones, the decisions come down to Active or its negation, so one
    // change of the variable can begin, revert or continue a transition, depending on the current
    // state.
    bool DecideBeginDeactivate() override { return !Active(); }
    bool DecideBeginActivate() override { return Active(); }
    // Together with the next three this covers each case once: the variable selects which mode
    // matters and that mode selects the state. True with the default mode gives activated; false
    // with the default mode gives deactivated.
    bool DecideInitiallyActivating() override {
        return Active() &&
               _initialActivatedMode == InitialActivatedShouldBeActiveMode::ShouldBeActiveMeansActivating;
    }
    bool DecideInitiallyActivated() override {
        return Active() &&
               _initialActivatedMode == InitialActivatedShouldBeActiveMode::ShouldBeActiveMeansActivated;
    }
    bool DecideInitiallyDeactivated() override {
        return !Active() && _initialDeactivatedMode ==
                                InitialDeactivatedShouldBeActiveMode::FalseShouldBeActiveMeansDeactivated;
    }
    bool DecideInitiallyDeactivating() override {
        return !Active() && _initialDeactivatedMode ==
                                InitialDeactivatedShouldBeActiveMode::FalseShouldBeActiveMeansDeactivating;
    }
    bool DecideRevertActivating() override { return !Active(); }
    bool DecideContinueActivating() override { return Active(); }
    bool DecideContinueDeactivating() override { return !Active(); }
    bool DecideRevertDeactivating() override { return Active(); }

  protected:
    void OnVariableBlackboardReceivedAtEnter() override;

  private:
    // The null check makes a machine without its variable count as inactive instead of failing.
    bool Active() const { return _shouldBeActive && _shouldBeActive->Value(); }

    // Not owned. Set at enter from the blackboard, so the variable has to outlive the machine's
    // use of it.
    IVariable<bool>* _shouldBeActive = nullptr;
};

struct BasicAbilityCharacterBodySMCAuthored {
    StateField _locomotionState;
    StateField _airborneState;
    StateField _abilityState;
    StateField _disabledState;
};

// A character body: locomotion and airborne, an ability from any state, and a disabled state that a
// new trigger restarts.
class BasicAbilityCharacterBodySMC : public StateMachineTemplate,
                                     public BasicAbilityCharacterBodySMCAuthored {
  public:
    void Initialize(IScriptableObjectPool* pool) override;
    void ValidateOrGetStates() override;
    void RemapRefs(const platform::RefMap& map) override;

    virtual bool DecideIsNotOnGround() = 0;
    virtual bool DecideIsOnGround() = 0;
    virtual bool DecideCanAndShouldUseAbility() = 0;
    // Both defaults wait until the ability condition drops. An override of
    // DecideCanAndShouldUseAbility therefore changes when an ability may start and also when it
    // ends.
    virtual bool DecideAbilityToLocomotion() { return !DecideCanAndShouldUseAbility() && DecideIsOnGround(); }
    virtual bool DecideAbilityToAirborne() {
        return !DecideCanAndShouldUseAbility() && DecideIsNotOnGround();
    }
    // Asked from any state, including disabled itself, so an implementation has to stop answering
    // true once a trigger has been taken.
    virtual bool DecideTriggerDisable() = 0;
    virtual bool DecideIsNotBusyDisabled() = 0;

  protected:
    BasicAbilityCharacterBodySMC() = default;
    BasicAbilityCharacterBodySMC(const BasicAbilityCharacterBodySMC& o)
        : StateMachineTemplate(o), BasicAbilityCharacterBodySMCAuthored(o) {}
    // Hands over locomotion even for a character that starts in the air; the ground check then
    // moves it to airborne.
    void OnInitializeWithData(ActorStateMachineData& data) override { SetCodeData(data, _locomotionState); }
};

struct VariableBasedAbilityCharacterBodySMCAuthored {
    VariableField<boolCVK, bool> _isOnGround;
    VariableField<boolCVK, bool> _canAndShouldUseAbility;
    // Written as well as read by the machine: taking the trigger sets it back to false.
    VariableField<boolCVK, bool> _disableTrigger;
    // Keeps the disabled state going. If it is still false when the way out is evaluated, the
    // character leaves disabled at once, so set it together with the trigger.
    VariableField<boolCVK, bool> _isBusyDisabled;
};

// The body template driven by bool variables; a field without a variable reads its default.
class VariableBasedAbilityCharacterBodySMC
    : public platform::Cloneable<VariableBasedAbilityCharacterBodySMC, BasicAbilityCharacterBodySMC>,
      public VariableBasedAbilityCharacterBodySMCAuthored {
  public:
    VariableBasedAbilityCharacterBodySMC() = default;
    VariableBasedAbilityCharacterBodySMC(const VariableBasedAbilityCharacterBodySMC& o)
        : Cloneable(o), VariableBasedAbilityCharacterBodySMCAuthored(o) {}

    bool DecideIsNotOnGround() override { return !_isOnGround.Value(); }
    bool DecideIsOnGround() override { return _isOnGround.Value(); }
    // Being disabled overrides a wish to use an ability. With both variables true this is false,
    // which keeps abilities from breaking into the disabled state and also ends one that is
    // running.
    bool DecideCanAndShouldUseAbility() override {
        return _canAndShouldUseAbility.Value() && !_isBusyDisabled.Value();
    }
    // The trigger is consumed by the decision that takes it.
    bool DecideTriggerDisable() override;
    bool DecideIsNotBusyDisabled() override { return !_isBusyDisabled.Value(); }

  protected:
    void OnVariableBlackboardReceivedAtEnter() override;
};

struct BasicAbilityCharacterMindSMCAuthored {
    StateField _nothingState;
    StateField _moveState;
    StateField _abilityState;
    // Optional: without it Initialize registers none of the disabled transitions and
    // DecideIsDisabled is not bound to one.
    StateField _disabledState;
    // Matters only together with _disabledState. Without it, disabled leads directly to nothing.
    StateField _disabledToNothing;
};

// A character mind: nothing, move, ability and, when authored, disabled with an optional way back
// through disabled-to-nothing.
class BasicAbilityCharacterMindSMC : public StateMachineTemplate,
                                     public BasicAbilityCharacterMindSMCAuthored {
  public:
    void Initialize(IScriptableObjectPool* pool) override;
    void ValidateOrGetStates() override;
    void RemapRefs(const platform::RefMap& map) override;

    virtual bool DecideIsDetectingMoveTargets() = 0;
    virtual bool DecideCanAndShouldUseAbility() = 0;
    // Asked in the ability state, as is the next one. The two should not hold together, because
    // they lead to different states.
    virtual bool DecideAbilityFinishedButHasMoveTargets() = 0;
    virtual bool DecideAbilityFinishedHasNoMoveTargets() = 0;
    virtual bool DecideIsDisabled() = 0;
    // Bound to a transition only when both _disabledState and _disabledToNothing are authored.
    virtual bool DecideDisableToNothing() = 0;
    // Not virtual, so the two directions between nothing and move cannot be made to disagree by an
    // override; change DecideIsDetectingMoveTargets instead.
    bool DecideIsNotDetectingMoveTargets() { return !DecideIsDetectingMoveTargets(); }
    bool DecideIsNotDisabled() { return !DecideIsDisabled(); }

  protected:
    BasicAbilityCharacterMindSMC() = default;
    BasicAbilityCharacterMindSMC(const BasicAbilityCharacterMindSMC& o)
        : StateMachineTemplate(o), BasicAbilityCharacterMindSMCAuthored(o) {}
    // Hands over move, not nothing. Without a move target, DecideIsNotDetectingMoveTargets leads
    // on to nothing.
    void OnInitializeWithData(ActorStateMachineData& data) override { SetCodeData(data, _moveState); }
};

struct VariableBasedAbilityCharacterMindSMCAuthored {
    VariableField<boolCVK, bool> _hasMoveTarget;
    VariableField<boolCVK, bool> _canAndShouldUseAbility;
    VariableField<boolCVK, bool> _isDisabled;
};

// The mind template driven by bool variables, all three of which must exist.
class VariableBasedAbilityCharacterMindSMC
    : public platform::Cloneable<VariableBasedAbilityCharacterMindSMC, BasicAbilityCharacterMindSMC>,
      public VariableBasedAbilityCharacterMindSMCAuthored {
  public:
    VariableBasedAbilityCharacterMindSMC() = default;
    VariableBasedAbilityCharacterMindSMC(const VariableBasedAbilityCharacterMindSMC& o)
        : Cloneable(o), VariableBasedAbilityCharacterMindSMCAuthored(o) {}

    // A usable ability hides the move target: with both variables true this is false, so its
    // negation, the condition from move to nothing, holds as well as the one for the ability.
    bool DecideIsDetectingMoveTargets() override { return HasMoveTarget() && !CanAndShouldUse(); }
    bool DecideCanAndShouldUseAbility() override { return CanAndShouldUse(); }
    // With the ability no longer usable, the move target alone decides: true leads to move, false
    // to nothing.
    bool DecideAbilityFinishedButHasMoveTargets() override { return !CanAndShouldUse() && HasMoveTarget(); }
    bool DecideAbilityFinishedHasNoMoveTargets() override { return !CanAndShouldUse() && !HasMoveTarget(); }
    bool DecideIsDisabled() override { return Read(_isDisabled); }
    // The same test as leaving disabled, so the step through disabled-to-nothing is open as soon
    // as it is evaluated, unless the variable has turned true again.
    bool DecideDisableToNothing() override { return !Read(_isDisabled); }

  protected:
    void OnVariableBlackboardReceivedAtEnter() override;

  private:
    // Throws a NullReferenceError when the field has no variable, so a missing one is not mistaken
    // for false.
    static bool Read(const VariableField<boolCVK, bool>& field);
    bool HasMoveTarget() const { return Read(_hasMoveTarget); }
    bool CanAndShouldUse() const { return Read(_canAndShouldUseAbility); }
};

struct BasicLivingSMCAuthored {
    StateField _initialState;
    StateField _startFromAfterlifeAliveState;
    StateField _startFromAfterlifeDeadState;
    StateField _aliveState;
    StateField _dyingState;
    StateField _deadState;
    StateField _reviveState;
    StateField _startAfterlifeState;
};

// A living cycle: alive, dying, dead and revive, with starts from an afterlife.
class BasicLivingSMC : public StateMachineTemplate, public BasicLivingSMCAuthored {
  public:
    void Initialize(IScriptableObjectPool* pool) override;
    void ValidateOrGetStates() override;
    void RemapRefs(const platform::RefMap& map) override;

    // This and the next one answer true by default, so the two afterlife start states are passed
    // through at the first evaluation. Override them to hold the character there for longer.
    virtual bool DecideStartFromAfterlifeDeadToDead() { return true; }
    virtual bool DecideStartFromAfterlifeAliveToAlive() { return true; }
    virtual bool DecideInitialToStartFromAfterlifeAlive() = 0;
    virtual bool DecideInitialToStartFromAfterlifeDead() = 0;
    virtual bool DecideShouldDie() = 0;
    virtual bool DecideIsDyingFinished() = 0;
    // Dead has two ways out, this one and DecideDeadToStartAfterlife; an implementation decides
    // whether both may hold at once.
    virtual bool DecideShouldReviveFromDead() = 0;
    virtual bool DecideRevivalFinished() = 0;
    virtual bool DecideDeadToStartAfterlife() = 0;
    // Together with DecideImmediateDeadAfterInitial this covers starts that do not come from an
    // afterlife.
    virtual bool DecideImmediateAliveAfterInitial() = 0;
    virtual bool DecideImmediateDeadAfterInitial() = 0;

  protected:
    BasicLivingSMC() = default;
    BasicLivingSMC(const BasicLivingSMC& o) : StateMachineTemplate(o), BasicLivingSMCAuthored(o) {}
    void OnInitializeWithData(ActorStateMachineData& data) override { SetCodeData(data, _initialState); }
};

struct VariableBasedLivingSMCAuthored {
    // Drives both directions of the cycle: true sends alive to dying, and false sends dead to
    // revive.
    VariableField<boolCVK, bool> _shouldDie;
    // Read by the two afterlife starts alone; a start outside the afterlife goes by _shouldDie.
    VariableField<boolCVK, bool> _isDead;
    // Holds the revive state while true. Left false, revive is passed through at once, and
    // _isBusyDying does the same for dying.
    VariableField<boolCVK, bool> _isBusyReviving;
    VariableField<boolCVK, bool> _isAfterlife;
    VariableField<boolCVK, bool> _isBusyDying;
};

// The living template driven by bool variables; a field without a variable reads its default.
class VariableBasedLivingSMC : public platform::Cloneable<VariableBasedLivingSMC, BasicLivingSMC>,
                               public VariableBasedLivingSMCAuthored {
  public:
    VariableBasedLivingSMC() = default;
    VariableBasedLivingSMC(const VariableBasedLivingSMC& o)
        : Cloneable(o), VariableBasedLivingSMCAuthored(o) {}

    // The four initial decisions split the cases without overlap. Afterlife true and dead false
    // gives this one, and dead true gives the next; afterlife false leaves it to _shouldDie, where
    // true means dead and false means alive.
    bool DecideInitialToStartFromAfterlifeAlive() override {
        return !_isDead.Value() && _isAfterlife.Value();
    }
    bool DecideInitialToStartFromAfterlifeDead() override { return _isDead.Value() && _isAfterlife.Value(); }
    bool DecideShouldDie() override { return _shouldDie.Value(); }
    bool DecideIsDyingFinished() override { return !_isBusyDying.Value(); }
    // Revival needs no signal of its own: a character that is dead while _shouldDie is false meets
    // this condition at once.
    bool DecideShouldReviveFromDead() override { return !_shouldDie.Value(); }
    bool DecideRevivalFinished() override { return !_isBusyReviving.Value(); }
    // The same variable that selects an afterlife start. A character that starts from the
    // afterlife as dead reaches dead and, if the variable is still true there, also meets this
    // condition.
    bool DecideDeadToStartAfterlife() override { return _isAfterlife.Value(); }
    bool DecideImmediateAliveAfterInitial() override { return !_shouldDie.Value() && !_isAfterlife.Value(); }
    bool DecideImmediateDeadAfterInitial() override { return _shouldDie.Value() && !_isAfterlife.Value(); }

  protected:
    void OnVariableBlackboardReceivedAtEnter() override;
};

}  // namespace varnel
