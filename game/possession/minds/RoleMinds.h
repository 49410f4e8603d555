/*
 * Declares the states and state machines for the chicken, the suicide bomber and the escaping
 * boss, plus the data set and manifest behind the boss's escape. Most types split their authored
 * values into a base struct, which their copy constructors pass on, while runtime members start
 * from their defaults in the copy. The machines choose between states through StateField
 * references, and the states find their data sets on the main when entered. The boss's decider,
 * branch and run states do not call each other: they communicate through EscapingBossDataSet and
 * the run state's finished flag.
 */
#pragma once

#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/states/StateComponents.h"
#include "framework/states/StateMachineComponent.h"
#include "framework/states/StateReferences.h"
#include "framework/variables/GenericKey.h"
#include "game/possession/minds/EnemyMinds.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"
#include "platform/routines/Routine.h"

namespace varnel {
class RodiMovementDataSet;
class RodiNumericAttributeDataSet;
}  // namespace varnel

namespace qv {

class AIAgentDataSet;
class AIBehaviourData;
class AbilityTypeDataSet;
class AgentConditionData;
class AgentTargetingDataSet;
class EscapingBossDataSet;

struct AgentStateMachineChickenMindAuthored {
    // The transition added by this machine leaves _patrollingState, so the escape can be reached
    // from the start when both fields hold the same state.
    varnel::StateField _initialState;
    varnel::StateField _patrollingState;
    varnel::StateField _escapingState;
};

// The chicken patrols until it has a target, then escapes for good.
class AgentStateMachineChickenMind
    : public platform::Cloneable<AgentStateMachineChickenMind, detail::TargetingMindMachine>,
      public AgentStateMachineChickenMindAuthored {
  public:
    AgentStateMachineChickenMind() = default;
    AgentStateMachineChickenMind(const AgentStateMachineChickenMind& o)
        : Cloneable(o), AgentStateMachineChickenMindAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    varnel::StateField& InitialState() override { return _initialState; }
    void OnRequireAddTransitions() override;
};

struct ChickenMindEscapeStateAuthored {
    // The key's ID selects the numeric attribute that scales how fast the chicken turns to its
    // chaser.
    platform::Ref<varnel::GenericKey> _turnSpeedAttributeKey;
    // World units; the chaser distance below which the chicken flees (0: never).
    float _escapeTriggerDistance = 0.0f;
};

// Stands and faces its chaser; when the chaser comes close, flees to the level's end point for 3 s
// while asking for its base-body ability.
class ChickenMindEscapeState : public platform::Cloneable<ChickenMindEscapeState, detail::ChaserState>,
                               public ChickenMindEscapeStateAuthored {
  public:
    ChickenMindEscapeState() = default;
    // Names just the base and the authored values, so a copy starts with null data pointers, no
    // flee under way and _firstCastedBombs false, whatever the source was doing.
    ChickenMindEscapeState(const ChickenMindEscapeState& o)
        : Cloneable(o), ChickenMindEscapeStateAuthored(o) {}

    void PickRandomDestination();
    bool GoToDestination() const { return _goToDestination; }
    bool FirstCastedBombs() const { return _firstCastedBombs; }
    platform::Vector3 MoveDestination() const { return _moveDestination; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
    void OnChaseUpdate() override;

  private:
    void DesireBaseBodyAbility();
    // A coroutine that spans three one-second waits; it touches members after each wait, so it
    // must be stopped when the state is left.
    platform::Routine Flee();

    varnel::RodiNumericAttributeDataSet* _turnSpeedData = nullptr;
    AbilityTypeDataSet* _abilityTypeData = nullptr;
    varnel::RodiMovementDataSet* _movementData = nullptr;
    // Rewritten on every chase update while the level has an end point, and otherwise left as it
    // was.
    platform::Vector3 _moveDestination;
    // True from the start of a flee until its three seconds are over; it both steers the mover and
    // blocks a second flee.
    bool _goToDestination = false;
    // Turns true at the end of the first flee that runs its full time and is not reset by entry or
    // exit.
    bool _firstCastedBombs = false;
};

struct AgentStateMachineSuicideBomberMindAuthored {
    // As with the chicken, the chase is entered from _patrollingState, so a different initial
    // state does not lead to it through this machine's own transition.
    varnel::StateField _initialState;
    varnel::StateField _patrollingState;
    varnel::StateField _chasingState;
};

// The suicide bomber patrols until it has a target and is alive, then chases for good.
class AgentStateMachineSuicideBomberMind
    : public platform::Cloneable<AgentStateMachineSuicideBomberMind, detail::TargetingMindMachine>,
      public AgentStateMachineSuicideBomberMindAuthored {
  public:
    AgentStateMachineSuicideBomberMind() = default;
    AgentStateMachineSuicideBomberMind(const AgentStateMachineSuicideBomberMind& o)
        : Cloneable(o), AgentStateMachineSuicideBomberMindAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

    // Reads the target and the living data afresh at each call and caches nothing, so a death is
    // noticed at the next evaluation.
    bool ShouldChase() const;

  protected:
    varnel::StateField& InitialState() override { return _initialState; }
    void OnRequireAddTransitions() override;
};

struct EscapingBossDataSetAuthored {
    // Health units.
    float _requiredDamageToEscape = 3.0f;
    // Visited in list order. An entry that yields no transform ends the run at once, as an empty
    // list does, but without the logged error.
    std::vector<platform::Ref<platform::Transform>> _points;
};

// How much damage sends the escaping boss away and the points it runs to in turn.
class EscapingBossDataSet : public varnel::MBDataSet<EscapingBossDataSet>,
                            public EscapingBossDataSetAuthored {
  public:
    using IndexEvent = platform::Event<varnel::IMainBehaviour*, int, int>;

    EscapingBossDataSet() = default;
    // A copy keeps the required damage and the points but starts at index 0, with the trigger off.
    EscapingBossDataSet(const EscapingBossDataSet& o) : MBDataSet(o), EscapingBossDataSetAuthored(o) {}

    float RequiredDamageToEscape() const { return _requiredDamageToEscape; }
    bool ShouldEscapeTrigger() const { return _shouldEscapeTrigger; }
    // Has two callers with opposite roles: the decider writes the result of its countdown at each
    // health change, and the branch writes false when it takes the trigger.
    void SetShouldEscapeTrigger(bool value) { _shouldEscapeTrigger = value; }
    int CurrentPointIndex() const { return _currentPointIndex; }
    void SetCurrentPointIndex(int index);
    IndexEvent& onCurrentPointIndexChanged() { return _onCurrentPointIndexChanged; }
    // The points repeat cyclically; without points there is none, reported once per call.
    platform::Transform* GetCurrentPoint() const;

  private:
    bool _shouldEscapeTrigger = false;
    // Not wrapped here: it counts runs left so far, and GetCurrentPoint() maps it onto the list.
    // Listeners to the change event therefore receive unwrapped values, such as 2 to 3 with three
    // points.
    int _currentPointIndex = 0;
    IndexEvent _onCurrentPointIndexChanged;
};

struct EscapingBossManifestAuthored {
    // Held by value, so copying the manifest goes through the data set's own copy constructor.
    EscapingBossDataSet _escapingBossData;
};

// Installs the escaping boss's data set.
class EscapingBossManifest : public platform::Cloneable<EscapingBossManifest, varnel::MBDataSetManifest>,
                             public EscapingBossManifestAuthored {
  public:
    EscapingBossManifest() = default;
    EscapingBossManifest(const EscapingBossManifest& o) : Cloneable(o), EscapingBossManifestAuthored(o) {}
    void OnInstallManifestData(varnel::IMainBehaviour& main) override;
    void RemapRefs(const platform::RefMap& map) override;
};

struct AgentStateMachineBossEscapeBranchAuthored {
    // Used by no transition.
    varnel::StateField _chaseState;
    // Doubles as the initial state, and is where the machine returns after a run.
    varnel::StateField _notEscape;
    // Has to hold a state that eventually finishes; the way back tests nothing else.
    varnel::StateField _escapeState;
};

// The boss's escape branch: away after the required damage, back when the run ends.
class AgentStateMachineBossEscapeBranch
    : public platform::Cloneable<AgentStateMachineBossEscapeBranch, varnel::MoldedStateMachineComponent>,
      public AgentStateMachineBossEscapeBranchAuthored {
  public:
    AgentStateMachineBossEscapeBranch() = default;
    AgentStateMachineBossEscapeBranch(const AgentStateMachineBossEscapeBranch& o)
        : Cloneable(o), AgentStateMachineBossEscapeBranchAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
    varnel::StateField& InitialState() override { return _notEscape; }
    void OnRequireAddTransitions() override;

  private:
    // Null until the first entry. The escape condition checks for that and answers false.
    EscapingBossDataSet* _escapingBossData = nullptr;
    AgentTargetingDataSet* _targetingData = nullptr;
};

// Counts the boss's damage since entry and sets the escape trigger once it reaches the required.
class BossEscapeDeciderState
    : public platform::Cloneable<BossEscapeDeciderState, varnel::MonoStateComponent> {
  public:
    float RemainingHealthToEscape() const { return _remainingHealthToEscape; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    // Receives the health before and after the change, so a loss comes in as old greater than now.
    void OnHealthChanged(varnel::IMainBehaviour*, float old, float now);

    EscapingBossDataSet* _escapingBossData = nullptr;
    // Also tells the exit whether there is a subscription to remove.
    varnel::RodiNumericAttributeDataSet* _health = nullptr;
    // May fall below 0 when a single hit exceeds what was left; the trigger test accepts that.
    float _remainingHealthToEscape = 0.0f;
};

struct BossEscapeStateAuthored {
    platform::Ref<varnel::EventSignalContainer> _killPlayerHostEvent;
    varnel::Timer _timeOutTimer{10.0f, false};
};

// The boss's run to its current escape point, untargetable, until it arrives or times out.
class BossEscapeState : public platform::Cloneable<BossEscapeState, varnel::MonoStateComponent>,
                        public BossEscapeStateAuthored {
  public:
    BossEscapeState() = default;
    // The authored event and timer are passed on, while the data pointers and the subscription
    // flag start empty, so a copy does not believe it is subscribed to a mover.
    BossEscapeState(const BossEscapeState& o) : Cloneable(o), BossEscapeStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();
    // Arrival and timeout can both occur in one run, so both go through FinishIfNot(), which
    // leaves an already finished state alone.
    void OnTargetReached() { FinishIfNot(); }

    AIAgentDataSet* _aiData = nullptr;
    EscapingBossDataSet* _escapingBossData = nullptr;
    // The same handle must be given to FollowUpdate when starting and stopping, so it is kept for
    // the whole stay.
    platform::InterfaceRef<varnel::IUpdateBehaviour> _update;
    // True between a subscription in entry and its removal in exit. An entry without a point
    // leaves it false, and exit then does not touch the mover.
    bool _followsMover = false;
};

}  // namespace qv
