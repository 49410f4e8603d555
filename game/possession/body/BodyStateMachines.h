/*
 * Holds the tests that move a body between grounded, airborne, disabled and ability states. The
 * two agent machines share a base that caches pointers to the main's data sets and turns them into
 * small yes-or-no helpers; each derived machine supplies its body part name and combines the
 * helpers into its own tests. The source file binds those tests to transitions by member pointer.
 * The third machine reads a single enemy component instead and has no ability state.
 */
#pragma once

#include <string>

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/fields/VarField.h"
#include "framework/states/StateMachineComponent.h"
#include "framework/states/StateReferences.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/AgentConditionData.h"
#include "game/possession/AgentVariableVBOs.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

namespace detail {

// What both agent body machines read: the grounded condition, the disable receiver and the usage
// of their body part, fetched on entry.
class AgentBodyMachine : public varnel::MoldedStateMachineComponent {
  public:
    const std::string& HandledBodyPart() const { return _handledBodyPart; }

  protected:
    // The name is the key FetchData uses for the usage set, so a set must exist under it on the
    // main.
    explicit AgentBodyMachine(std::string bodyPart) : _handledBodyPart(std::move(bodyPart)) {}
    // Only the name is carried over. The data pointers start as null in the copy, since the
    // source's belong to the source's main, and the copy's own entry fills them.
    AgentBodyMachine(const AgentBodyMachine& o)
        : MoldedStateMachineComponent(o), _handledBodyPart(o._handledBodyPart) {}

    void FetchData();
    // Evaluates at once, whatever changed.
    void OnCanUseAbilitiesChanged(varnel::IMainBehaviour*, bool, bool) { Evaluate(); }

    // These helpers answer false while their pointer is null, as before the first FetchData. So
    // !Grounded() is also true without data, not only in the air.
    bool Grounded() const { return _agentConditionData && _agentConditionData->IsGrounded(); }
    bool Disabled() const { return _disableReceiver && _disableReceiver->IsDisabled(); }
    bool Busy() const { return _abilityUsageData && _abilityUsageData->IsBusyUsingAbility(); }
    bool Desire() const { return _abilityUsageData && _abilityUsageData->IsDesireUseAbility(); }
    bool CanUse() const { return _abilityUsageData && _abilityUsageData->CanUseAbilities(); }
    // True when the ability has ended or the part has lost its permission: Busy true with CanUse
    // false gives true, which cuts a running ability short. It is also true without usage data.
    bool AbilityReleased() const { return !Busy() || !CanUse(); }

    std::string _handledBodyPart;
    // The three pointers are borrowed from the main's data sets and set again on each entry; the
    // machine does not own them.
    AgentConditionData* _agentConditionData = nullptr;
    varnel::RodiDisableReceiverDataSet* _disableReceiver = nullptr;
    AbilityUsageDataSet* _abilityUsageData = nullptr;
};

}  // namespace detail

// RemapRefs lists these fields by hand, so a state added here has to be added there and to the
// transitions as well.
struct AgentStateMachineCharacterBodyAuthored {
    varnel::StateField _initialState;
    varnel::StateField _airborne;
    varnel::StateField _grounded;
    varnel::StateField _ability;
    varnel::StateField _disabled;
};

// The base body of an agent: grounded, airborne, disabled or using its ability. A disable switches
// it in the very call that sets it.
class AgentStateMachineCharacterBody
    : public platform::Cloneable<AgentStateMachineCharacterBody, detail::AgentBodyMachine>,
      public AgentStateMachineCharacterBodyAuthored {
  public:
    // The upper body passes another name, so an ability on one part does not make the other busy.
    AgentStateMachineCharacterBody() : Cloneable("BaseBody") {}
    AgentStateMachineCharacterBody(const AgentStateMachineCharacterBody& o)
        : Cloneable(o), AgentStateMachineCharacterBodyAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

    bool ConditionToDisabled() const { return Disabled(); }
    // This test and the next differ only in Grounded(), so exactly one holds once the disable
    // ends.
    bool ConditionFromDisabledToAirborne() const { return !Disabled() && !Grounded(); }
    bool ConditionFromDisabledToGrounded() const { return !Disabled() && Grounded(); }
    // Leaves out Disabled(), which the transition from any state covers.
    bool ConditionAirborneToGrounded() const { return Grounded(); }
    bool ConditionGroundedToAirborne() const { return !Grounded(); }
    // Wanting an ability is not enough: with Desire and CanUse true but Busy still true the answer
    // is false, so a second ability waits until the first is over.
    bool ConditionGroundedToAbility() const {
        return Grounded() && !Disabled() && !Busy() && Desire() && CanUse();
    }
    bool ConditionAbilityToGrounded() const { return Grounded() && AbilityReleased(); }
    // While Busy and CanUse are both true neither exit holds, so a body that leaves the ground in
    // mid-ability stays in _ability. Once released in the air, it goes straight to _airborne.
    bool ConditionAbilityToAirborne() const { return !Grounded() && AbilityReleased(); }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
    varnel::StateField& InitialState() override { return _initialState; }
    void OnRequireAddTransitions() override;
};

struct AgentStateMachineCharacterUpperBodyAuthored {
    varnel::StateField _initialState;
    varnel::StateField _groundedState;
    varnel::StateField _airborneState;
    varnel::StateField _disabledState;
    varnel::StateField _ability;
};

// The upper body of an agent: it may use its ability while airborne, and prefers its ability to
// falling; it re-evaluates at once when its part may or may not use abilities.
class AgentStateMachineCharacterUpperBody
    : public platform::Cloneable<AgentStateMachineCharacterUpperBody, detail::AgentBodyMachine>,
      public AgentStateMachineCharacterUpperBodyAuthored {
  public:
    AgentStateMachineCharacterUpperBody() : Cloneable("UpperBody") {}
    AgentStateMachineCharacterUpperBody(const AgentStateMachineCharacterUpperBody& o)
        : Cloneable(o), AgentStateMachineCharacterUpperBodyAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

    bool ConditionFromGroundedToAirborne() const { return !Grounded(); }
    bool ConditionFromAirborneToGrounded() const { return Grounded(); }
    bool ConditionFromDisabledToAirborne() const { return !Disabled() && !Grounded(); }
    bool ConditionFromDisabledToGrounded() const { return !Disabled() && Grounded(); }
    // The handler releases a part that may not use abilities at once.
    bool ConditionFromDisabledToAbility() const { return !Disabled() && !Busy() && Desire(); }
    // Lacks the Grounded() check of the base body's counterpart. That is what lets the airborne
    // test below reuse it unchanged and start an ability in mid-air.
    bool ConditionFromGroundedToAbility() const { return !Disabled() && !Busy() && Desire() && CanUse(); }
    bool ConditionFromAirborneToAbility() const { return ConditionFromGroundedToAbility(); }
    bool ConditionFromAbilityToGrounded() const { return Grounded() && AbilityReleased(); }
    // Chooses the state after a release by the ground as it is then, not as it was when the
    // ability began: started on the ground and released in the air, it leads to _airborneState.
    bool ConditionFromAbilityToAirborne() const { return !Grounded() && AbilityReleased(); }
    bool ConditionToDisabled() const { return Disabled(); }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
    varnel::StateField& InitialState() override { return _initialState; }
    void OnRequireAddTransitions() override;
};

using EnemyDataField = varnel::VarField<EnemyDataCVK, platform::Ref<EnemyData>>;

struct TamsuStateMachineCharacterBodyAuthored {
    // The enemy's plain data component, from the state's blackboard.
    EnemyDataField _enemyData;
    // As in the agent machines, RemapRefs names each of these fields, the initial one included.
    varnel::StateField _initialState;
    varnel::StateField _airborne;
    varnel::StateField _grounded;
    varnel::StateField _disabled;
};

// The older body machine: grounded, airborne and disabled from an enemy's plain data component.
class TamsuStateMachineCharacterBody
    : public platform::Cloneable<TamsuStateMachineCharacterBody, varnel::MoldedStateMachineComponent>,
      public TamsuStateMachineCharacterBodyAuthored {
  public:
    TamsuStateMachineCharacterBody() = default;
    TamsuStateMachineCharacterBody(const TamsuStateMachineCharacterBody& o)
        : Cloneable(o), TamsuStateMachineCharacterBodyAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

    // Each test checks Data() first, so without an enemy component all five are false and no
    // transition fires. The agent machines differ: there, missing data reads as not grounded.
    bool ConditionToDisabled() { return Data() && Data()->IsDisabled(); }
    bool ConditionFromDisabledToAirborne() { return Data() && !Data()->IsDisabled() && !Data()->IsGrounded; }
    bool ConditionFromDisabledToGrounded() { return Data() && !Data()->IsDisabled() && Data()->IsGrounded; }
    bool ConditionAirborneToGrounded() { return Data() && Data()->IsGrounded; }
    bool ConditionGroundedToAirborne() { return Data() && !Data()->IsGrounded; }

  protected:
    // There is no exit override to match, as the entry adds no handler that would have to be
    // removed.
    void OnBBMainEnter() override;
    varnel::StateField& InitialState() override { return _initialState; }
    void OnRequireAddTransitions() override;

  private:
    // Not const, so the tests that call it cannot be const either, unlike those of the agent
    // machines. It may return null.
    EnemyData* Data() { return _enemyData.Value().Get(); }
};

}  // namespace qv
