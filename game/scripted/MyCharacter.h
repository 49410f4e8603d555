/*
 * Declares a small character state machine: an abstract state, a character that owns the
 * transition table and three events, and two concrete states for movement and a single ability
 * clip. The character calls Enter and Exit; a state takes a reference to the character on entry
 * and hears from it through the events. A new state therefore has to subscribe in OnEnter,
 * unsubscribe in OnExit and get an entry in the character's table. The authored structs hold the
 * settings that a clone copies, while runtime fields start fresh.
 */
#pragma once

#include <string>
#include <unordered_map>

#include "framework/animation/ClipdeckPlayDataSetup.h"
#include "framework/mains/input/Joystick.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/AnimationTransition.h"
#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

class MyCharacter;

// A state of the prototype character: entered and left by the character as its transitions decide.
class MyBaseState : public platform::Behaviour {
  public:
    // Changes after the hook has returned, so it is still false inside OnEnter and still true
    // inside OnExit.
    bool IsEntered = false;

    virtual std::string StateName() const = 0;
    virtual void OnEnter(MyCharacter& myCharacter) = 0;
    virtual void OnExit() = 0;

    // Call Enter and Exit rather than the virtual hooks, so that IsEntered keeps step with the
    // state.
    void Enter(MyCharacter& myCharacter) {
        OnEnter(myCharacter);
        IsEntered = true;
    }
    void Exit() {
        OnExit();
        IsEntered = false;
    }

  protected:
    MyBaseState() = default;
    // IsEntered is not copied: a clone of a running state starts as not entered.
    MyBaseState(const MyBaseState& o) : platform::Behaviour(o) {}
};

// Declared ahead because the authored struct refers to both states before their definitions.
class MovementState;
class AbilityState;

struct MyCharacterAuthored {
    // Needed by Start and by both states on entry, which play their animations through it.
    platform::Ref<platform::AnimationDeck> _clipdeck;
    platform::Ref<platform::AvatarMask> _upperMask;
    platform::Ref<MovementState> _movementState;
    platform::Ref<AbilityState> _abilityState;
};

// The prototype character: runs its movement state until the ability is asked for, then the ability
// state until its clip ends or the ask is withdrawn, and relays its callbacks to the running state.
class MyCharacter final : public platform::Cloneable<MyCharacter>, public MyCharacterAuthored {
  public:
    using Transition = MyBaseState* (MyCharacter::*)();

    MyCharacter() = default;
    // Takes over the authored part alone. The current state, the table and the events start empty,
    // so a clone does not hold its source's states or subscribers; its own Start fills them.
    MyCharacter(const MyCharacter& o) : Cloneable(o), MyCharacterAuthored(o) {}

    platform::AnimationDeck* Clipdeck() const { return _clipdeck.Get(); }
    platform::AvatarMask* UpperMask() const { return _upperMask.Get(); }
    bool UseAbility() const { return _useAbility; }
    // True asks for the ability, which the next Update takes up from movement. False during the
    // ability ends it before its clip does.
    void UseAbility(bool value) { _useAbility = value; }
    bool CanUseAbility() const { return _useAbility; }
    MyBaseState* CurrentState() const { return _currentState.Get(); }

    // The decision methods return the state to run next; returning the current one means no
    // switch.
    MyBaseState* DecideTransitionFromMovementState();
    MyBaseState* DecideTransitionFromAbilityState();

    void Awake() override;
    void Start() override;
    void Update() override;
    // Relayed at the fixed step, where MovementState feeds its blend and reads the joystick.
    void FixedUpdate() override { _onFixedUpdate.Raise(); }
    // The animator's root-motion callback.
    void OnAnimatorMove() { _onAnimatorMove.Raise(); }
    void RemapRefs(const platform::RefMap& map) override;

    platform::Event<>& onUpdate() { return _onUpdate; }
    platform::Event<>& onFixedUpdate() { return _onFixedUpdate; }
    platform::Event<>& onAnimatorMove() { return _onAnimatorMove; }

    // Set from outside through UseAbility and cleared by AbilityState when its clip ends.
    bool _useAbility = false;

  private:
    platform::Ref<MyBaseState> _currentState;
    // Raw pointers serve as keys for lookup and own nothing; the states are referenced from the
    // authored struct.
    std::unordered_map<const MyBaseState*, Transition> _stateTransitionDictionary;
    platform::Event<> _onUpdate;
    platform::Event<> _onFixedUpdate;
    platform::Event<> _onAnimatorMove;
};

struct MovementStateAuthored {
    // Its transition has to play a cartesian mixer; otherwise entry logs kNoMixerState and the
    // blend gets no parameter.
    platform::Ref<varnel::ClipdeckPlayDataSetup> _cartesian;
    // Kept for content; not played.
    platform::Ref<varnel::ClipdeckPlayDataSetup> _aiming;
    platform::Ref<platform::Rigidbody> _rigidbody;
    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::Transform> target;
    float moveSpeed = 0.0f;
    float turnSpeed = 0.0f;
};

// Plays the locomotion blend fed by the body's local velocity and reads the joystick.
class MovementState final : public platform::Cloneable<MovementState, MyBaseState>,
                            public MovementStateAuthored {
  public:
    static constexpr const char* kNoMixerState =
        "The movement state's transition plays no cartesian mixer; the blend is not fed";

    MovementState() = default;
    MovementState(const MovementState& o) : Cloneable(o), MovementStateAuthored(o) {}

    std::string StateName() const override { return "MovementState"; }
    void OnEnter(MyCharacter& myCharacter) override;
    void OnExit() override;
    void OnFixedUpdate();
    void OnAnimatorMoveWithCharacter();
    void RemapRefs(const platform::RefMap& map) override;

    platform::Vector3 _rbVelInput;
    platform::Vector3 _animatorAngularVelocity;
    // Joystick horizontal in x and vertical in z, with y at 0; refreshed at each fixed step while
    // the state runs.
    platform::Vector3 analogInput;
    platform::Ref<varnel::Joystick> joystick;
    // Null when entry found no mixer, and OnFixedUpdate then writes no parameter.
    platform::Ref<platform::CartesianMixerState> _state;
    platform::Ref<MyCharacter> _myCharacter;
    // The animator's velocity as of the last root-motion callback received while this state was
    // running.
    platform::Vector3 _animatorVelocity;
};

struct AbilityStateAuthored {
    platform::Ref<platform::AnimationTransition> _myAnimation;
    // Returned by StateName, so an ability is named by its settings, whereas MovementState has a
    // fixed name.
    std::string _stateName;
};

// Plays one clip from its start and finishes when it ends.
class AbilityState final : public platform::Cloneable<AbilityState, MyBaseState>,
                           public AbilityStateAuthored {
  public:
    AbilityState() = default;
    AbilityState(const AbilityState& o) : Cloneable(o), AbilityStateAuthored(o) {}

    std::string StateName() const override { return _stateName; }
    void OnEnter(MyCharacter& myCharacter) override;
    void OnExit() override;
    void OnUpdate() {}
    void OnEndAnimation();

    // Set when the clip ends and reset on the next entry; an ability withdrawn early leaves it
    // false.
    bool IsFinished = false;
    platform::Ref<MyCharacter> _myCharacter;
    // The playing clip, kept so that OnExit can clear its end callback; null if nothing was
    // played.
    platform::Ref<platform::AnimationState> _state;
};

}  // namespace qv
