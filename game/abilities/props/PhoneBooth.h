/*
 * Declares the phone booth's data, the manifest that installs it, and the three-state machine with
 * its occupied and ringing states. The machine and both states look up the same booth data on
 * their main, and its ringing flag is the only thing they pass to each other: the occupied state
 * raises it, the ringing state lowers it and the machine reads it. Authored fields sit in separate
 * base structs, which the copy constructors hand on, while run-time fields start afresh in a copy.
 */
#pragma once

#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/states/MonoStateComponent.h"
#include "game/abilities/props/OccupiableProps.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/AnimationTransition.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/UIComponents.h"

namespace qv {

// These references may be empty or outlive their objects, so the accessors below return raw
// pointers that callers test before use.
struct PhoneBoothDataSetAuthored {
    platform::Ref<platform::AnimationDeck> _clipdeck;
    platform::Ref<platform::ClipTransition> _phoneRingClip;
    platform::Ref<platform::SceneObject> _canvas;
    platform::Ref<platform::SceneObject> _tapVisualObject;
    platform::Ref<platform::SceneObject> _exitButton;
    platform::Ref<platform::Button> _tapButton;
};

class PhoneBoothDataSet : public varnel::MBDataSet<PhoneBoothDataSet>, public PhoneBoothDataSetAuthored {
  public:
    PhoneBoothDataSet() = default;
    // The ringing flag is not in this list, so a copy begins with false even when its source is
    // ringing.
    PhoneBoothDataSet(const PhoneBoothDataSet& o) : MBDataSet(o), PhoneBoothDataSetAuthored(o) {}
    platform::AnimationDeck* Clipdeck() const { return _clipdeck.Get(); }
    platform::ClipTransition* PhoneRingClip() const { return _phoneRingClip.Get(); }
    platform::SceneObject* Canvas() const { return _canvas.Get(); }
    platform::SceneObject* TapVisualObject() const { return _tapVisualObject.Get(); }
    platform::SceneObject* ExitButton() const { return _exitButton.Get(); }
    platform::Button* TapButton() const { return _tapButton.Get(); }

    // Raised by a tap and lowered at the end of the clip; the state machine polls it, so setting
    // it changes no state at once.
    bool PhoneRinging = false;
};

struct PhoneBoothManifestAuthored {
    // The manifest owns the data set, and the states reach it through their getters.
    PhoneBoothDataSet _livingData;
};

class PhoneBoothManifest : public platform::Cloneable<PhoneBoothManifest, varnel::MBDataSetManifest>,
                           public PhoneBoothManifestAuthored {
  public:
    PhoneBoothManifest() = default;
    PhoneBoothManifest(const PhoneBoothManifest& o) : Cloneable(o), PhoneBoothManifestAuthored(o) {}
    void OnInstallManifestData(varnel::IMainBehaviour& main) override { InstallData(main, _livingData); }
};

struct PhoneBoothStateMachineAuthored {
    varnel::StateField _occupied;
    varnel::StateField _notOccupied;
    // Entered from the occupied state alone; there is no transition from not-occupied to ringing.
    varnel::StateField _phoneRinging;
    varnel::KespDataSetGetter<AgentConditionData> _agentConditionData;
    varnel::KespDataSetGetter<PhoneBoothDataSet> _phoneBoothData;
};

// Not-occupied, occupied and ringing; the ringing ends with its animation.
class PhoneBoothStateMachine
    : public platform::Cloneable<PhoneBoothStateMachine, varnel::MoldedStateMachineComponent>,
      public PhoneBoothStateMachineAuthored {
  public:
    PhoneBoothStateMachine() = default;
    // Copies the state fields and getters but not the two cached pointers, which stay null until
    // the copy enters its own main.
    PhoneBoothStateMachine(const PhoneBoothStateMachine& o)
        : Cloneable(o), PhoneBoothStateMachineAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnBBMainEnter() override;
    varnel::StateField& InitialState() override { return _notOccupied; }
    void OnRequireAddTransitions() override;

  private:
    // Missing condition data reads as not occupied, which holds the machine in its initial state.
    bool Occupied() const { return _condition && _condition->Occupied(); }
    // Without booth data nothing rings, so the machine works as a plain occupied and not-occupied
    // pair.
    bool Ringing() const { return _booth && _booth->PhoneRinging; }
    AgentConditionData* _condition = nullptr;
    PhoneBoothDataSet* _booth = nullptr;
};

struct PhoneBoothStateAuthored {
    // Shared by the occupied and ringing states, each of which resolves it again on entry.
    varnel::KespDataSetGetter<PhoneBoothDataSet> _phoneBoothData;
};

// Occupied: the tap button makes the phone ring.
class PhoneBoothOccupiedState
    : public platform::Cloneable<PhoneBoothOccupiedState, varnel::MonoStateComponent>,
      public PhoneBoothStateAuthored {
  public:
    PhoneBoothOccupiedState() = default;
    PhoneBoothOccupiedState(const PhoneBoothOccupiedState& o) : Cloneable(o), PhoneBoothStateAuthored(o) {}
    // Bound to the button's click between entry and exit of this state.
    void OnTapAction();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    // Set on entry and null if the main has no booth data; the exit and the tap test it for that
    // reason.
    PhoneBoothDataSet* _booth = nullptr;
};

// Plays the ringing; its end clears the ringing flag.
class PhoneRingingState : public platform::Cloneable<PhoneRingingState, varnel::MonoStateComponent>,
                          public PhoneBoothStateAuthored {
  public:
    PhoneRingingState() = default;
    PhoneRingingState(const PhoneRingingState& o) : Cloneable(o), PhoneBoothStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;

  private:
    void OnRingingEnd();

    PhoneBoothDataSet* _booth = nullptr;
    // Kept from entry so that the end handler can be removed from the very animation state it was
    // added to; held as a reference because that state may be gone by then.
    platform::Ref<platform::AnimationState> _animState;
};

}  // namespace qv
