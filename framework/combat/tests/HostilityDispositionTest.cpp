#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/combat/AIMindStates.h"
#include "framework/combat/HostilityDisposition.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/states/library/VizizozStates.h"
#include "framework/states/library/tests/LibraryFixture.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using Strings = std::vector<std::string>;

// Answers what the test sets and notes when it is entered and left.
class ScriptedConditions : public platform::Cloneable<ScriptedConditions, AIQuestHostilityFearedConditions> {
  public:
    // Keeps the address of the blackboard, so that a test can check which one was handed over.
    void OnEnter(IVariableBlackboard& blackboard) override {
        entered = &blackboard;
        journal.push_back("enter");
    }
    void OnExit() override { journal.push_back("exit"); }
    bool DecideIdle() override { return idle; }
    bool DecideHostile() override { return hostile; }
    bool DecideFeared() override { return feared; }
    bool DecideQuest() override { return quest; }

    // The four answers are independent and several may hold at once, which is how the order
    // between them is tested.
    bool idle = false, hostile = false, feared = false, quest = false;
    IVariableBlackboard* entered = nullptr;
    Strings journal;
};

// Gives an actor a machine whose four states do nothing but carry a name, so a test can tell by
// that name where the machine stands.
class DispositionTest : public testing::LibraryFixture {
  protected:
    DispositionTest() {
        pool = platform::SceneObject::Create("Pools")->AddComponent<GeneralScriptableObjectPool>();
        actor = MakeActor("Grunt");
        machine = actor->GetSceneObject()->AddComponent<AIQuestHostilityFearedFSM>();
        const char* names[] = {"Idle", "Quest", "Hostile", "Feared"};
        // Runs parallel to the names above: entry i of one belongs to entry i of the other, so
        // both must be changed together.
        StateField* fields[] = {&machine->_idle, &machine->_quest, &machine->_hostile, &machine->_feared};
        for (int i = 0; i < 4; ++i) {
            fields[i]->_isEmptyState = true;
            fields[i]->_emptyName = names[i];
        }
    }
    // Empty states answer with the name authored on their field, other states with their own name,
    // and a machine without a current state gives "none".
    static std::string CurrentOf(AIQuestHostilityFearedFSM& fsm) {
        IActorState* state = fsm.StateMachine().CurrentState();
        if (!state) return "none";
        auto* empty = dynamic_cast<VizizozEmptyState*>(state);
        return empty ? empty->EmptyName : state->Name();
    }
    std::string Current() { return CurrentOf(*machine); }
    // The conditions are set before the machine is initialized and entered. Null is accepted and
    // leaves the machine in its initial state.
    void Start(AIQuestHostilityFearedConditions* conditions) {
        machine->_conditions = conditions;
        machine->Initialize(pool);
        machine->CheckoutEnter(actor);
    }

    GeneralScriptableObjectPool* pool;
    testing::TickingActor* actor;
    AIQuestHostilityFearedFSM* machine;
};

// The walk asks idle, hostile, feared, quest in that order. With hostile and feared both true it
// ends in Hostile; with all four true it stays Idle, as the current state is also the first in the
// order.
TEST_F(DispositionTest, TheFirstDecisionInTheOrderIdleHostileFearedQuestWins) {
    struct Case {
        const char* name;
        bool idle, hostile, feared, quest;
        const char* expected;
    };
    const Case cases[] = {
        {"nothing holds", false, false, false, false, "Idle"},
        {"only quest", false, false, false, true, "Quest"},
        {"feared before quest", false, false, true, true, "Feared"},
        {"hostile before feared", false, true, true, false, "Hostile"},
        {"idle holds: the current state stops the walk", true, true, true, true, "Idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* object = platform::SceneObject::Create("Mind");
        auto* conditions = object->AddComponent<ScriptedConditions>();
        // Each case has its own actor, blackboard and machine, so no case starts from the state
        // another ended in. Only the authored state fields are borrowed from the fixture's
        // machine, which is not entered here.
        auto* other = platform::SceneObject::Create(std::string("Grunt ") + c.name);
        auto* board = other->AddComponent<ConfigurableBlackboard>();
        auto* grunt = other->AddComponent<testing::TickingActor>();
        grunt->SetVariableBlackboard(board);
        auto* fsm = other->AddComponent<AIQuestHostilityFearedFSM>();
        fsm->_idle = machine->_idle;
        fsm->_quest = machine->_quest;
        fsm->_hostile = machine->_hostile;
        fsm->_feared = machine->_feared;
        fsm->_conditions = conditions;
        fsm->Initialize(pool);
        fsm->CheckoutEnter(grunt);
        EXPECT_EQ(CurrentOf(*fsm), "Idle") << "every begin starts idle";
        // The answers are set only after the entry, so the start in Idle is seen first and the
        // single step below makes the decision.
        conditions->idle = c.idle;
        conditions->hostile = c.hostile;
        conditions->feared = c.feared;
        conditions->quest = c.quest;
        Step();
        EXPECT_EQ(CurrentOf(*fsm), c.expected);
        fsm->CheckoutExit();
    }
}

// Hostile stands before feared in the order, so feared turning true changes nothing while hostile
// holds. Once hostile drops, the feared answer is already waiting and wins on the next step.
TEST_F(DispositionTest, HostileStaysWhileItHoldsEvenWhenFearedHoldsToo) {
    auto* conditions = actor->GetSceneObject()->AddComponent<ScriptedConditions>();
    Start(conditions);
    conditions->hostile = true;
    Step();
    ASSERT_EQ(Current(), "Hostile");
    // Taken before feared turns true, so that the same state object can be asked afterwards
    // whether it is still running.
    IActorState* hostile = machine->StateMachine().CurrentState();
    conditions->feared = true;
    Step(3);
    EXPECT_EQ(Current(), "Hostile");
    EXPECT_TRUE(hostile->IsRunning()) << "not left and entered again";
    conditions->hostile = false;
    Step();
    EXPECT_EQ(Current(), "Feared");
}

// The journal must hold exactly one enter after the start and one exit after the machine is left.
// The blackboard is compared by address, so it has to be the actor's own and not an equal one.
TEST_F(DispositionTest, TheConditionsAreEnteredBeforeTheMachineBeginsAndLeftAfterItFinishes) {
    auto* conditions = actor->GetSceneObject()->AddComponent<ScriptedConditions>();
    conditions->hostile = true;
    Start(conditions);
    EXPECT_EQ(conditions->entered, &actor->VariableBlackboard());
    EXPECT_EQ(conditions->journal, (Strings{"enter"}));
    machine->CheckoutExit();
    EXPECT_EQ(conditions->journal, (Strings{"enter", "exit"}));
    // Leaving the machine also clears its current state.
    EXPECT_EQ(machine->StateMachine().CurrentState(), nullptr);
}

// The whole log is compared after two steps, so the message must come once and not again with each
// step.
TEST_F(DispositionTest, WithoutConditionsTheMachineSaysSoAndStaysIdle) {
    Start(nullptr);
    Step(2);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(log.Errors(), (Strings{"Grunt has no disposition conditions: it stays in its initial state"}));
}

// The default conditions read what the default overrider installs.
class DefaultConditionsTest : public DispositionTest {
  protected:
    // Pairs each value the overrider creates with the field the conditions read it from, by giving
    // both the same key. The twelve entries come in groups of four, quest, hostility, then fear,
    // each holding intensity, low, medium and high.
    DefaultConditionsTest() {
        vbo = platform::SceneObject::Create("Presets")->AddComponent<AIQuestHostilityFearedDefaultVBO>();
        conditions = actor->GetSceneObject()->AddComponent<DefaultAIQuestHostilityFearedConditions>();
        VariableCreateField<floatCVK, float>* creates[] = {
            &vbo->_questIntensity,           &vbo->_questLowThreshold,      &vbo->_questMediumThreshold,
            &vbo->_questHighThreshold,       &vbo->_hostilityIntensity,     &vbo->_hostilityLowThreshold,
            &vbo->_hostilityMediumThreshold, &vbo->_hostilityHighThreshold, &vbo->_fearIntensity,
            &vbo->_fearLowThreshold,         &vbo->_fearMediumThreshold,    &vbo->_fearHighThreshold};
        // Must keep the same order as the list of created fields. A swapped pair would still
        // compile, but the conditions would then read another drive's value.
        VarField<floatCVK, float>* reads[] = {&conditions->_questIntensity,
                                              &conditions->_questLowThreshold,
                                              &conditions->_questMediumThreshold,
                                              &conditions->_questHighThreshold,
                                              &conditions->_hostilityIntensity,
                                              &conditions->_hostilityLowThreshold,
                                              &conditions->_hostilityMediumThreshold,
                                              &conditions->_hostilityHighThreshold,
                                              &conditions->_fearIntensity,
                                              &conditions->_fearLowThreshold,
                                              &conditions->_fearMediumThreshold,
                                              &conditions->_fearHighThreshold};
        // Low, medium and high thresholds 1, 2, 3 for every drive.
        const float initial[] = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3};
        // For example i = 4 makes key k4, creates the hostility intensity with 0 and lets the
        // conditions read it; i = 7 does the same for the high hostility threshold with 3.
        for (int i = 0; i < 12; ++i) {
            keys[i] = MakeKey<floatCVK>("k" + std::to_string(i));
            creates[i]->Key = keys[i];
            creates[i]->InitialValue = initial[i];
            reads[i]->Key = keys[i];
        }
        auto* contributionKey = MakeKey<FloatContributionHandlerCVK>("hostility contribution");
        vbo->_hostilityContribution.Key = contributionKey;
        vbo->_hostilityContribution.InitialValue = std::make_shared<FloatContributionHandler>();
        // Only hostility gets a contribution handler here; the quest and fear fields have no key
        // and are marked as ignorable instead.
        vbo->_questContribution.SetIgnorable(true);
        vbo->_fearContribution.SetIgnorable(true);
        // Comes last, because the keys and initial values have to be in place when they are
        // installed on the blackboard.
        vbo->ApplyOverrides(board());
    }
    // The cast is to a reference, so a blackboard of another type throws instead of giving null.
    BaseVariableBlackboard& board() {
        return dynamic_cast<BaseVariableBlackboard&>(actor->VariableBlackboard());
    }
    // The index is the position in the lists above: 0 to 3 quest, 4 to 7 hostility, 8 to 11 fear.
    void Set(int index, float value) { keys[index]->Get(actor->VariableBlackboard())->SetValue(value); }
    // Writes the three intensities, the first entry of each group of four, and leaves the
    // thresholds alone.
    void SetDrives(float quest, float hostility, float fear) {
        Set(0, quest);
        Set(4, hostility);
        Set(8, fear);
    }

    AIQuestHostilityFearedDefaultVBO* vbo;
    DefaultAIQuestHostilityFearedConditions* conditions;
    std::array<floatCVK*, 12> keys{};
};

// In each row exactly one predicate holds. With quest 2.5, hostility 2.5 and fear 3.5, fear alone
// is over its high threshold of 3 and wins; with hostility and fear both at 2.5 neither is, and
// hostility wins.
TEST_F(DefaultConditionsTest, ThePredicatesWeighTheDrivesAgainstTheirThresholds) {
    struct Case {
        float quest, hostility, fear;
        bool idle, hostile, feared, questing;
    };
    // Thresholds 1, 2, 3 everywhere.
    const Case cases[] = {
        {0, 0, 0, true, false, false, false},        // nothing at all
        {0, 0.5f, 0, false, true, false, false},     // a little hostility, no fear, no quest
        {1, 2.5f, 2.5f, false, true, false, false},  // hostility over medium beats fear under high
        {0, 0, 3.5f, false, false, true, false},     // fear over high
        {2.5f, 2.5f, 3.5f, false, false, true, false},
        {0, 0, 1.5f, false, false, true, false},  // some fear, no hostility
        {3.5f, 0, 0, false, false, false, true},  // quest over high
        {1.5f, 0.5f, 0.5f, false, false, false, true},
        {-1, -1, -1, true, false, false, false},
    };
    // Entered by hand, since no machine runs in this test. The drives change afterwards, so the
    // predicates must read the current values and not ones taken on entry.
    conditions->OnEnter(actor->VariableBlackboard());
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "quest " << c.quest << " hostility " << c.hostility << " fear " << c.fear);
        SetDrives(c.quest, c.hostility, c.fear);
        EXPECT_EQ(conditions->DecideIdle(), c.idle);
        EXPECT_EQ(conditions->DecideHostile(), c.hostile);
        EXPECT_EQ(conditions->DecideFeared(), c.feared);
        EXPECT_EQ(conditions->DecideQuest(), c.questing);
    }
}

// The drives and a threshold are changed while the machine runs, and each following step has to
// pick up the change: Idle, Hostile, Feared, then Hostile again.
TEST_F(DefaultConditionsTest, TheMachineFollowsTheContributionsAndThresholdsChangedOnTheWay) {
    Start(conditions);
    Step();
    EXPECT_EQ(Current(), "Idle") << "all drives at 0, whatever the thresholds";
    auto* contributionKey = dynamic_cast<FloatContributionHandlerCVK*>(vbo->_hostilityContribution.Key.Get());
    std::shared_ptr<FloatContributionHandler> handler =
        contributionKey->Get(actor->VariableBlackboard())->Value();
    ASSERT_EQ(handler, vbo->_hostilityContribution.InitialValue)
        << "the overrider's own handler is installed";
    // Points the handler at the hostility intensity, the very variable the conditions read, so the
    // contribution of 2.5 arrives there and lifts hostility above 0.
    handler->Variable = keys[4]->Get(actor->VariableBlackboard());
    handler->SetContribution("seen the player", 2.5f);
    Step();
    EXPECT_EQ(Current(), "Hostile");
    SetDrives(0, 2.5f, 3.5f);
    Step();
    EXPECT_EQ(Current(), "Feared") << "fear over its high threshold";
    // Fear stays at 3.5 and is now under its high threshold of 4. Both it and hostility at 2.5 are
    // over their medium threshold of 2, and in that case hostility wins.
    Set(11, 4.0f);  // the fear threshold rises past the fear
    Step();
    EXPECT_EQ(Current(), "Hostile");
}

// One machine goes through all the values in turn with a threshold of 5: 4.9 stays idle, 5.0 is
// enough for hostile, and 4.0 brings it back to idle. Feared and quest are never chosen.
TEST_F(DispositionTest, TheSimplisticConditionsSwitchAtTheHighThresholdOnly) {
    auto* intensity = Bind<floatCVK>(actor->VariableBlackboard(), "hostility", 0.0f);
    auto* high = Bind<floatCVK>(actor->VariableBlackboard(), "hostility high", 5.0f);
    auto* conditions = actor->GetSceneObject()->AddComponent<SimplisticAIQuestHostilityFearedConditions>();
    conditions->_hostilityIntensity.Key = intensity;
    conditions->_hostilityHighThreshold.Key = high;
    Start(conditions);
    struct Case {
        float hostility;
        const char* expected;
    };
    for (const Case& c :
         {Case{4.9f, "Idle"}, Case{5.0f, "Hostile"}, Case{100.0f, "Hostile"}, Case{4.0f, "Idle"}}) {
        SCOPED_TRACE(c.hostility);
        intensity->Get(actor->VariableBlackboard())->SetValue(c.hostility);
        Step();
        EXPECT_EQ(Current(), c.expected);
        EXPECT_FALSE(conditions->DecideFeared());
        EXPECT_FALSE(conditions->DecideQuest());
    }
}

// Two overriders, one instantiated from the other, are applied to two blackboards. The plain
// values match, but the handlers must be different objects, or the contributions made for one
// actor would also count for the other.
TEST_F(DispositionTest, EachOverriderCopyInstallsAHandlerOfItsOwn) {
    auto* vbo = platform::SceneObject::Create("Presets")->AddComponent<HostileOnlyBehaviourVBO>();
    vbo->_isMindHostile.Key = MakeKey<boolCVK>("hostile mind");
    vbo->_isMindIdle.Key = MakeKey<boolCVK>("idle mind");
    vbo->_isMindIdle.InitialValue = true;
    vbo->_hostilityIntensity.Key = MakeKey<floatCVK>("hostility");
    vbo->_hostilityHighThreshold.Key = MakeKey<floatCVK>("hostility high");
    vbo->_hostilityHighThreshold.InitialValue = 5.0f;
    auto* handlerKey = MakeKey<FloatContributionHandlerCVK>("contribution");
    vbo->_hostilityContribution.Key = handlerKey;
    vbo->_hostilityContribution.InitialValue = std::make_shared<FloatContributionHandler>();
    // Copied only after the fields are filled in, so the copy carries the same keys and initial
    // values; the threshold of 5 read from the second blackboard below depends on that.
    auto* copy = platform::Instantiate(vbo->GetSceneObject())->GetComponent<HostileOnlyBehaviourVBO>();

    auto& first = dynamic_cast<BaseVariableBlackboard&>(actor->VariableBlackboard());
    auto* second = platform::SceneObject::Create("Other")->AddComponent<ConfigurableBlackboard>();
    vbo->ApplyOverrides(first);
    copy->ApplyOverrides(*second);
    EXPECT_TRUE(vbo->_isMindIdle.Key->Get(first)->Value());
    EXPECT_EQ(vbo->_hostilityHighThreshold.Key->Get(*second)->Value(), 5.0f);
    auto firstHandler = handlerKey->Get(first)->Value();
    auto secondHandler = handlerKey->Get(*second)->Value();
    // Both must exist before they are compared, since a null and a real handler would also count
    // as different.
    ASSERT_TRUE(firstHandler && secondHandler);
    EXPECT_NE(firstHandler, secondHandler);
}

// Holds three flags on the actor's blackboard that the ability states under test share: they read
// desire and busy, and write can.
class AIMindStatesTest : public testing::LibraryFixture {
  protected:
    AIMindStatesTest() {
        actor = MakeActor("Grunt");
        can = Bind<boolCVK>(actor->VariableBlackboard(), "can", false);
        desire = Bind<boolCVK>(actor->VariableBlackboard(), "desire", false);
        busy = Bind<boolCVK>(actor->VariableBlackboard(), "busy", false);
    }
    // Works for any state type with these three key fields. The keys are set here, before the
    // caller enters the state.
    template <class S>
    S* AbilityState() {
        auto* state = actor->GetSceneObject()->AddComponent<S>();
        state->_canAndShouldUseAbility.Key = can;
        state->_isDesireUseAbility.Key = desire;
        state->_isBusyUsingAbility.Key = busy;
        return state;
    }
    // Gives the live variable on the actor's blackboard, so a write through it is seen by an
    // entered state at once.
    IVariable<bool>& Var(boolCVK* key) { return *key->Get(actor->VariableBlackboard()); }

    testing::TickingActor* actor;
    boolCVK* can;
    boolCVK* desire;
    boolCVK* busy;
};

// The velocity starts at (1, 2, 3), so a zero afterwards can only have been written by the entry.
TEST_F(AIMindStatesTest, TheMindThatDoesNotMoveZeroesItsVelocityOnEntry) {
    auto* key = Bind<Vector3CVK>(actor->VariableBlackboard(), "velocity", platform::Vector3(1, 2, 3));
    auto* mind = actor->GetSceneObject()->AddComponent<NoMoveMind>();
    mind->_calculatedVelocityCVK = key;
    mind->CheckoutEnter(actor);
    EXPECT_EQ(key->Get(actor->VariableBlackboard())->Value(), platform::Vector3());
}

// A change to desire while free sets can. Without the window, busy and desire together later leave
// can as it was; the windowed state then sets it back to false. Desire turning false writes
// nothing in either state.
TEST_F(AIMindStatesTest, TheDesireStatesAllowTheAbilityByDesireAndBusiness) {
    // Each step sets busy, then desire (whose change is what the states follow), and reads `can`.
    struct Step {
        bool busy, desire, can;
    };
    struct Case {
        const char* name;
        bool windowed;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"desire while free allows", false, {{false, true, true}}},
        {"desire while busy does not", false, {{true, true, false}}},
        {"busy later does not take it back",
         false,
         {{false, true, true}, {true, false, true}, {true, true, true}}},
        {"windowed: busy with desire takes it back",
         true,
         {{false, true, true}, {true, false, true}, {true, true, false}}},
        {"windowed: no desire writes nothing", true, {{false, true, true}, {false, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags outlive each case because they sit on the shared actor, so they are reset
        // before the new state is entered and can react to them.
        Var(can).SetValue(false);
        Var(desire).SetValue(false);
        Var(busy).SetValue(false);
        // The two branches give unrelated pointer types, so one is cast to the common base and the
        // other converts to it.
        MonoStateComponent* state = c.windowed
                                        ? static_cast<MonoStateComponent*>(
                                              AbilityState<AbilityOwnerContinueAbilityOnWindowedInputState>())
                                        : AbilityState<CanAndShouldUseAbilityOnDesireState>();
        state->CheckoutEnter(actor);
        for (const Step& step : c.steps) {
            // Busy goes first, because the states act when desire changes and would otherwise
            // decide on the busy value of the step before.
            Var(busy).SetValue(step.busy);
            Var(desire).SetValue(step.desire);
            EXPECT_EQ(Var(can).Value(), step.can);
        }
        state->CheckoutExit();
        Var(can).SetValue(false);
        Var(busy).SetValue(false);
        // The toggle makes sure that desire really changes, whatever the last step left. In the
        // last case it goes from false to true while free, which an entered state would answer by
        // setting can.
        Var(desire).SetValue(!Var(desire).Value());
        EXPECT_FALSE(Var(can).Value()) << "left, it no longer follows the desire";
        // The next case adds its state to the same actor, so the old component is removed first.
        platform::DestroyImmediate(state);
    }
}

// Health starts at 12, already over the overcharge value of 10, and still nothing happens on
// entry: only a change is tested. Then 9 does not mark the actor and 10 does.
TEST_F(AIMindStatesTest, TheOverchargeStateMarksForDeathAtAChangeToTheOverchargeValue) {
    auto* health = Bind<floatCVK>(actor->VariableBlackboard(), "health", 12.0f);
    auto* overcharge = Bind<floatCVK>(actor->VariableBlackboard(), "overcharge", 10.0f);
    auto* shouldDie = Bind<boolCVK>(actor->VariableBlackboard(), "should die", false);
    auto* state = actor->GetSceneObject()->AddComponent<EnemyOverchargeRequirementState>();
    state->_healthDefinerCVK = health;
    state->_overchargeValueCVK = overcharge;
    state->_shouldDieCVK = shouldDie;
    IVariable<float>& value = *health->Get(actor->VariableBlackboard());
    IVariable<bool>& dies = *shouldDie->Get(actor->VariableBlackboard());

    state->CheckoutEnter(actor);
    EXPECT_FALSE(dies.Value()) << "nothing is tested on entry";
    value.SetValue(9.0f);
    EXPECT_FALSE(dies.Value());
    value.SetValue(10.0f);
    EXPECT_TRUE(dies.Value()) << "equal counts";
    // Put back by hand, so that the last check shows whether the change to 11 after the exit is
    // still heard.
    dies.SetValue(false);
    state->CheckoutExit();
    value.SetValue(11.0f);
    EXPECT_FALSE(dies.Value()) << "left, it no longer listens";
}

}  // namespace
}  // namespace varnel
