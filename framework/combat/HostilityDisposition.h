/*
 * Moves an AI actor between idle, quest, hostile and feared, with the judging kept apart from the
 * switching. The state machine holds the four states and their transitions, and asks a replaceable
 * conditions component which state applies. Overriders install the blackboard variables that such
 * components read. The concrete classes inherit their fields from an Authored struct, so copying
 * that one base copies them all.
 */
#pragma once

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/fields/VarField.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/fields/contributions/FloatContributionHandlerVBO.h"
#include "framework/states/StateMachineComponent.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class IVariableBlackboard;

// Decides an AI actor's disposition for AIQuestHostilityFearedFSM. OnEnter comes before the
// machine begins and OnExit after it has finished.
class AIQuestHostilityFearedConditions : public platform::Behaviour {
  public:
    // Does nothing by default, so conditions that read no variables need not override it; the cast
    // silences the unused parameter.
    virtual void OnEnter(IVariableBlackboard& blackboard) { (void)blackboard; }
    virtual void OnExit() {}
    // More than one of the four may hold at once, as the machine's order picks; if none holds, it
    // stays in its state.
    virtual bool DecideIdle() = 0;
    virtual bool DecideHostile() = 0;
    virtual bool DecideFeared() = 0;
    virtual bool DecideQuest() = 0;
};

// The clauses count on low, medium and high rising in that order: with low 2 and medium 1 the band
// between them is empty, and clauses that use it cannot hold.
struct DefaultAIQuestHostilityFearedConditionsAuthored {
    VarField<floatCVK, float> _questIntensity;
    VarField<floatCVK, float> _questLowThreshold;
    VarField<floatCVK, float> _questMediumThreshold;
    VarField<floatCVK, float> _questHighThreshold;
    VarField<floatCVK, float> _hostilityIntensity;
    VarField<floatCVK, float> _hostilityLowThreshold;
    VarField<floatCVK, float> _hostilityMediumThreshold;
    VarField<floatCVK, float> _hostilityHighThreshold;
    VarField<floatCVK, float> _fearIntensity;
    VarField<floatCVK, float> _fearLowThreshold;
    VarField<floatCVK, float> _fearMediumThreshold;
    VarField<floatCVK, float> _fearHighThreshold;
};

// Weighs the quest, hostility and fear intensities against their low, medium and high
// thresholds; the thresholds are read at every decision.
class DefaultAIQuestHostilityFearedConditions
    : public platform::Cloneable<DefaultAIQuestHostilityFearedConditions, AIQuestHostilityFearedConditions>,
      public DefaultAIQuestHostilityFearedConditionsAuthored {
  public:
    void OnEnter(IVariableBlackboard& blackboard) override;
    bool DecideIdle() override;
    bool DecideHostile() override;
    bool DecideFeared() override;
    bool DecideQuest() override;
};

// One drive with one threshold: intensity 2.9 against 3 is idle, 3 is hostile.
struct SimplisticAIQuestHostilityFearedConditionsAuthored {
    VarField<floatCVK, float> _hostilityIntensity;
    VarField<floatCVK, float> _hostilityHighThreshold;
};

// Knows only idle and hostile: hostile from the high threshold on.
class SimplisticAIQuestHostilityFearedConditions
    : public platform::Cloneable<SimplisticAIQuestHostilityFearedConditions,
                                 AIQuestHostilityFearedConditions>,
      public SimplisticAIQuestHostilityFearedConditionsAuthored {
  public:
    void OnEnter(IVariableBlackboard& blackboard) override;
    bool DecideIdle() override;
    bool DecideHostile() override;
    // Always false, as is DecideQuest, so with these conditions the feared and quest transitions
    // do not fire.
    bool DecideFeared() override { return false; }
    bool DecideQuest() override { return false; }
};

// A state added here must also go into ValidateOrGetStates, RemapRefs and OnRequireAddTransitions,
// which each list the four by hand.
struct AIQuestHostilityFearedFSMAuthored {
    StateField _idle;
    StateField _quest;
    StateField _hostile;
    StateField _feared;
    platform::Ref<AIQuestHostilityFearedConditions> _conditions;
};

// Switches between four disposition states, from any state, asking its conditions in the order
// idle, hostile, feared, quest; the first that holds decides, and when it names the current state
// the machine stays. Starts idle.
class AIQuestHostilityFearedFSM
    : public platform::Cloneable<AIQuestHostilityFearedFSM, MoldedStateMachineComponent>,
      public AIQuestHostilityFearedFSMAuthored {
  public:
    AIQuestHostilityFearedFSM() = default;
    // Both bases must be named: a base left out of a copy constructor's list is
    // default-constructed, which would drop the states and the conditions. The copied references
    // are those of the source until RemapRefs exchanges them.
    AIQuestHostilityFearedFSM(const AIQuestHostilityFearedFSM& o)
        : Cloneable(o), AIQuestHostilityFearedFSMAuthored(o) {}

    void ValidateOrGetStates() override;
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    // The machine begins in the state that the default conditions pick when all three intensities
    // are zero.
    StateField& InitialState() override { return _idle; }
    void OnRequireAddTransitions() override;
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;

  private:
    // Bound to this instance as transition conditions; each turns a null _conditions into false
    // before forwarding.
    bool IdleDecided();
    bool HostileDecided();
    bool FearedDecided();
    bool QuestDecided();
};

// The twelve floats match the fields of the default conditions one for one; both sides must refer
// to the same variables for an installed value to be read.
struct AIQuestHostilityFearedDefaultVBOAuthored {
    VariableCreateField<floatCVK, float> _hostilityIntensity;
    VariableCreateField<floatCVK, float> _hostilityLowThreshold;
    VariableCreateField<floatCVK, float> _hostilityMediumThreshold;
    VariableCreateField<floatCVK, float> _hostilityHighThreshold;
    VariableCreateField<floatCVK, float> _questIntensity;
    VariableCreateField<floatCVK, float> _questLowThreshold;
    VariableCreateField<floatCVK, float> _questMediumThreshold;
    VariableCreateField<floatCVK, float> _questHighThreshold;
    VariableCreateField<floatCVK, float> _fearIntensity;
    VariableCreateField<floatCVK, float> _fearLowThreshold;
    VariableCreateField<floatCVK, float> _fearMediumThreshold;
    VariableCreateField<floatCVK, float> _fearHighThreshold;
    FloatContributionCreateField _questContribution;
    FloatContributionCreateField _hostilityContribution;
    FloatContributionCreateField _fearContribution;
};

// Installs what the default conditions read, and the three contribution handlers.
class AIQuestHostilityFearedDefaultVBO final
    : public platform::Cloneable<AIQuestHostilityFearedDefaultVBO, VariableBlackboardOverrider>,
      public AIQuestHostilityFearedDefaultVBOAuthored {
  public:
    AIQuestHostilityFearedDefaultVBO() = default;
    AIQuestHostilityFearedDefaultVBO(const AIQuestHostilityFearedDefaultVBO& o)
        : Cloneable(o), AIQuestHostilityFearedDefaultVBOAuthored(o) {}
    // An override hides the base's other ApplyOverrides overloads; the using-declaration brings
    // them back for callers holding this type.
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
};

// The two bools and the contribution come on top of the two floats that the simplistic conditions
// read.
struct HostileOnlyBehaviourVBOAuthored {
    VariableCreateField<boolCVK, bool> _isMindHostile;
    VariableCreateField<boolCVK, bool> _isMindIdle;
    VariableCreateField<floatCVK, float> _hostilityIntensity;
    VariableCreateField<floatCVK, float> _hostilityHighThreshold;
    FloatContributionCreateField _hostilityContribution;
};

// Installs what the simplistic conditions read.
class HostileOnlyBehaviourVBO final
    : public platform::Cloneable<HostileOnlyBehaviourVBO, VariableBlackboardOverrider>,
      public HostileOnlyBehaviourVBOAuthored {
  public:
    HostileOnlyBehaviourVBO() = default;
    HostileOnlyBehaviourVBO(const HostileOnlyBehaviourVBO& o)
        : Cloneable(o), HostileOnlyBehaviourVBOAuthored(o) {}
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
};

struct PlayerOrientedAIVBOAuthored {
    VariableCreateField<boolCVK, bool> _isStrongestEnemyPlayer;
};

// Installs one bool, passing false as its value. It declares no constructors, so the implicit ones
// copy the authored field.
class PlayerOrientedAIVBO final
    : public platform::Cloneable<PlayerOrientedAIVBO, VariableBlackboardOverrider>,
      public PlayerOrientedAIVBOAuthored {
  public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
};

}  // namespace varnel
