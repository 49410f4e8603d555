/*
 * Tests for the base, upper and older body state machines and for the body states, run on one
 * agent in a small scene. The fixture builds placeholder states, wires them into a machine, and
 * the tests then change the agent's data sets and look at which state is current. Machines are set
 * to manual update, so they move on entry, on an explicit Evaluate, or inside a setter they listen
 * to. The states that work per frame are driven by Step instead. Where a test sets several
 * conditions before one Evaluate, it is checking which of them wins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/states/StateComponents.h"
#include "game/agents/QVAnimPlayPivotOffsetKeeper.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "game/content/TwoAgentsScene.h"
#include "game/possession/body/BodyStateMachines.h"
#include "game/possession/body/BodyStates.h"
#include "platform/animation/AnimationTransition.h"
#include "platform/animation/Animator.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using varnel::EmptyState;

// Stands in for the ability handler, which marks its part busy the moment it is entered.
class BusyOnEntry : public platform::Cloneable<BusyOnEntry, varnel::MonoStateComponent> {
  public:
    // Key of the ability data set to mark busy. It has to be assigned before the state is entered,
    // since entry looks the data set up by it.
    std::string part;
    // Counts entries so that a test can prove the ability ran even when the machine has already
    // left it by the end of the same evaluation.
    int entries = 0;

  protected:
    void OnBBMainEnter() override {
        MonoStateComponent::OnBBMainEnter();
        ++entries;
        Main()->GetDataSet<AbilityUsageDataSet>(part).SetIsBusyUsingAbility(true);
    }
};

// An agent on the plane with both body machines over four empty states each, evaluated by hand.
class BodyMachinesTest : public platform::testing::WorldFixture {
  protected:
    BodyMachinesTest() {
        agent = scene.Agent("Agent", {0, 1, 0}, "Enemy");
        pool = platform::SceneObject::Create("Pools")->AddComponent<varnel::GeneralScriptableObjectPool>();
        // A template whose root carries a disable object. Tests hand it to the receiver to disable
        // the agent and hand over nullptr to lift that again.
        disable = platform::DataAsset::Create<platform::Template>("Stun");
        disable->Root()->AddComponent<varnel::RodiCharacterDisableObject>()->_priority = 1;
    }
    static EmptyState* Empty(const std::string& name) {
        return platform::SceneObject::Create(name)->AddComponent<EmptyState>();
    }
    static BusyOnEntry* Handler(const std::string& part) {
        auto* handler = platform::SceneObject::Create("Ability")->AddComponent<BusyOnEntry>();
        handler->part = part;
        return handler;
    }
    // One set of target states for a machine. The part name reaches only the ability handler and
    // must equal the name given to Usage, or the busy flag would land in a different data set from
    // the one the test reads.
    struct States {
        explicit States(const std::string& part) : ability(Handler(part)) {}
        EmptyState* grounded = Empty("Grounded");
        EmptyState* airborne = Empty("Airborne");
        BusyOnEntry* ability;
        EmptyState* disabled = Empty("Disabled");
    };
    AgentStateMachineCharacterBody* Base(bool startGrounded = true) {
        auto* machine = platform::SceneObject::Create("Base")->AddComponent<AgentStateMachineCharacterBody>();
        // Manual update keeps Step and the frame loop out of the picture, so a state change can be
        // traced to the call just before it.
        machine->_isManualUpdate = true;
        machine->_initialState.MonoState = startGrounded ? base.grounded : base.airborne;
        machine->_grounded.MonoState = base.grounded;
        machine->_airborne.MonoState = base.airborne;
        machine->_ability.MonoState = base.ability;
        machine->_disabled.MonoState = base.disabled;
        // Initialize follows the wiring, so the machine already has its states when it receives
        // the pool.
        machine->Initialize(pool);
        return machine;
    }
    AgentStateMachineCharacterUpperBody* Upper() {
        auto* machine =
            platform::SceneObject::Create("Upper")->AddComponent<AgentStateMachineCharacterUpperBody>();
        machine->_isManualUpdate = true;
        machine->_initialState.MonoState = upper.grounded;
        machine->_groundedState.MonoState = upper.grounded;
        machine->_airborneState.MonoState = upper.airborne;
        machine->_ability.MonoState = upper.ability;
        machine->_disabledState.MonoState = upper.disabled;
        machine->Initialize(pool);
        return machine;
    }
    // The state the machine is in after the last call. States passed through during one evaluation
    // do not show here.
    static varnel::IActorState* Current(varnel::StateMachineComponent* machine) {
        return machine->StateMachine().CurrentState();
    }
    AbilityUsageDataSet& Usage(const std::string& part) {
        return agent->GetDataSet<AbilityUsageDataSet>(part);
    }
    AgentConditionData& Condition() { return agent->GetDataSet<AgentConditionData>(); }
    varnel::RodiDisableReceiverDataSet& Receiver() {
        return agent->GetDataSet<varnel::RodiDisableReceiverDataSet>();
    }

    TwoAgentsScene scene;
    PooledAgent* agent = nullptr;
    varnel::GeneralScriptableObjectPool* pool = nullptr;
    platform::Template* disable = nullptr;
    // Members are built in declaration order before the constructor body runs, so both sets of
    // states exist before a test calls Base or Upper.
    States base{"BaseBody"};
    States upper{"UpperBody"};
};

TEST_F(BodyMachinesTest, TheBaseBodyPrefersFallingToItsAbility) {
    Condition().SetIsGrounded(true);
    AgentStateMachineCharacterBody* machine = Base();
    machine->CheckoutEnter(agent);
    ASSERT_EQ(base.grounded, Current(machine));
    Usage("BaseBody").SetIsDesireUseAbility(true);
    // Desire and falling are both in place before the one Evaluate, so the result shows the
    // priority: airborne wins although the ability is wanted.
    Condition().SetIsGrounded(false);
    machine->Evaluate();
    EXPECT_EQ(base.airborne, Current(machine)) << "not grounded at the moment of desire";
    machine->Evaluate();
    EXPECT_EQ(base.airborne, Current(machine)) << "no ability while airborne";
    // The desire set earlier still stands. One Evaluate therefore takes two steps, airborne to
    // grounded and grounded to ability.
    Condition().SetIsGrounded(true);
    machine->Evaluate();
    EXPECT_EQ(base.ability, Current(machine)) << "grounded again, then at once its ability";
    EXPECT_TRUE(Usage("BaseBody").IsBusyUsingAbility());
    machine->Evaluate();
    EXPECT_EQ(base.ability, Current(machine)) << "busy";
    // Desire and busy are both still true here, so can-use is the only thing that changed and must
    // be what ends the ability. It also keeps the machine from going straight back into it.
    Usage("BaseBody").SetCanUseAbilities(false);
    machine->Evaluate();
    EXPECT_EQ(base.grounded, Current(machine)) << "no longer usable releases it";
}

TEST_F(BodyMachinesTest, ADisableSwitchesTheBaseBodyInsideTheReceiversSetter) {
    Condition().SetIsGrounded(true);
    AgentStateMachineCharacterBody* machine = Base();
    machine->CheckoutEnter(agent);
    Usage("BaseBody").SetIsDesireUseAbility(true);
    machine->Evaluate();
    ASSERT_EQ(base.ability, Current(machine));
    // The ability is still marked busy at this point, so the switch also shows that a disable does
    // not wait for a busy ability to finish.
    Receiver().SetActiveDisablePrefab(disable);
    EXPECT_EQ(base.disabled, Current(machine)) << "no evaluation was asked for";
    EXPECT_FALSE(base.ability->IsRunning());
    machine->Evaluate();
    EXPECT_EQ(base.disabled, Current(machine)) << "not entered again";
    // Set before the disable is lifted, because the setter on the next line picks the new state
    // during the call. In the other order the machine would choose while the agent still counted
    // as grounded.
    Condition().SetIsGrounded(false);
    Receiver().SetActiveDisablePrefab(nullptr);
    EXPECT_EQ(base.airborne, Current(machine));
    machine->CheckoutExit();
    // The machine has been left, so the same setter that switched it above must now reach nothing.
    Receiver().SetActiveDisablePrefab(disable);
    EXPECT_FALSE(base.disabled->IsRunning()) << "no longer listening";
}

TEST_F(BodyMachinesTest, TheUpperBodyUsesItsAbilityAirborneAndLandsWhereItIs) {
    // The machine's initial state is its grounded one while the condition says otherwise, so
    // falling and the ability are both open to the first evaluation.
    Condition().SetIsGrounded(false);
    AgentStateMachineCharacterUpperBody* machine = Upper();
    machine->CheckoutEnter(agent);
    Usage("UpperBody").SetIsDesireUseAbility(true);
    machine->Evaluate();
    EXPECT_EQ(upper.ability, Current(machine)) << "from grounded it prefers its ability to falling";
    Usage("UpperBody").SetIsBusyUsingAbility(true);
    // With desire cleared, busy alone has to hold the ability through the next evaluation.
    Usage("UpperBody").SetIsDesireUseAbility(false);
    machine->Evaluate();
    EXPECT_EQ(upper.ability, Current(machine));
    // Neither busy nor wanted any more, the ability is released, and the condition, still not
    // grounded, sends the machine to airborne.
    Usage("UpperBody").SetIsBusyUsingAbility(false);
    machine->Evaluate();
    EXPECT_EQ(upper.airborne, Current(machine)) << "finished while airborne";
    Usage("UpperBody").SetIsDesireUseAbility(true);
    machine->Evaluate();
    EXPECT_EQ(upper.ability, Current(machine)) << "airborne to ability";
    // Grounded comes first because the can-use setter evaluates during its own call and there is
    // no Evaluate after it. The ability is left for whatever the condition says at that moment.
    Condition().SetIsGrounded(true);
    Usage("UpperBody").SetCanUseAbilities(false);
    EXPECT_EQ(upper.grounded, Current(machine)) << "a change of can-use evaluates at once";
}

TEST_F(BodyMachinesTest, TheUpperBodyLeavesDisabledStraightForItsAbility) {
    Condition().SetIsGrounded(true);
    AgentStateMachineCharacterUpperBody* machine = Upper();
    machine->CheckoutEnter(agent);
    Receiver().SetActiveDisablePrefab(disable);
    machine->Evaluate();
    ASSERT_EQ(upper.disabled, Current(machine));
    // Can-use is off and desire is on while the machine is disabled. Lifting the disable then
    // leads from disabled into the ability, and from there to grounded, within one Evaluate.
    Usage("UpperBody").SetCanUseAbilities(false);
    Usage("UpperBody").SetIsDesireUseAbility(true);
    Receiver().SetActiveDisablePrefab(nullptr);
    machine->Evaluate();
    // The entry count is the only trace of the ability, since the current state is already
    // grounded when the evaluation returns.
    EXPECT_EQ(1, upper.ability->entries) << "without testing can-use";
    EXPECT_EQ(upper.grounded, Current(machine)) << "and, unable to use, released in the same evaluation";
}

TEST_F(BodyMachinesTest, TheOlderMachineFollowsThePlainEnemyData) {
    auto* data = agent->GetSceneObject()->AddComponent<EnemyData>();
    auto* key = SceneKey<EnemyDataCVK>("Enemy");
    // The machine finds its EnemyData through this key, so the blackboard is filled before the
    // machine is entered.
    agent->VariableBlackboard().SetValueOrCreateNewAndSet(*key,
                                                          platform::Boxed(platform::Ref<EnemyData>(data)));
    auto* machine = platform::SceneObject::Create("Old")->AddComponent<TamsuStateMachineCharacterBody>();
    machine->_isManualUpdate = true;
    machine->_enemyData.Key = key;
    machine->_initialState.MonoState = base.grounded;
    machine->_grounded.MonoState = base.grounded;
    machine->_airborne.MonoState = base.airborne;
    machine->_disabled.MonoState = base.disabled;
    machine->Initialize(pool);
    machine->CheckoutEnter(agent);
    // Nothing has set IsGrounded yet, and entering alone takes the machine from its grounded
    // initial state to airborne, with no Evaluate called.
    EXPECT_EQ(base.airborne, Current(machine));
    data->IsGrounded = true;
    machine->Evaluate();
    EXPECT_EQ(base.grounded, Current(machine));
    // IsGrounded stays true throughout, so disabled wins over grounded, and clearing it brings the
    // machine back to grounded.
    data->SetIsDisabled(true);
    machine->Evaluate();
    EXPECT_EQ(base.disabled, Current(machine));
    data->SetIsDisabled(false);
    machine->Evaluate();
    EXPECT_EQ(base.grounded, Current(machine));
}

TEST_F(BodyMachinesTest, TheGroundRayReachesAsFarAsItsLength) {
    struct Case {
        float length;
        bool grounded;
    };
    // The agent is created at height 1 above the plane. A ray of 1.5 reaches the ground, and one
    // of 0.5 ends halfway down.
    for (const Case& c : {Case{1.5f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.length);
        // The condition starts out as the opposite of the expected result, so a check that wrote
        // nothing would fail.
        Condition().SetIsGrounded(!c.grounded);
        auto* check = platform::SceneObject::Create("Ground")->AddComponent<QVGroundCheckState>();
        // The mask holds one bit per layer, so the layer number is shifted into place and not
        // assigned directly.
        check->GroundLayer = 1 << kGroundLayer;
        check->_maxDistance = c.length;
        check->CheckoutEnter(agent);
        Step();
        EXPECT_EQ(c.grounded, Condition().IsGrounded());
        check->CheckoutExit();
        // Again the opposite value: if the check were still subscribed, the next Step would
        // overwrite it.
        Condition().SetIsGrounded(!c.grounded);
        Step();
        EXPECT_EQ(!c.grounded, Condition().IsGrounded()) << "left, it checks no more";
    }
}

TEST_F(BodyMachinesTest, TheGroundedBranchRunsItsMovementAndTheAdditiveAbilityOnDemand) {
    auto* data = agent->GetSceneObject()->AddComponent<EnemyData>();
    auto* key = SceneKey<EnemyDataCVK>("Enemy");
    agent->VariableBlackboard().SetValueOrCreateNewAndSet(*key,
                                                          platform::Boxed(platform::Ref<EnemyData>(data)));
    auto* branch = platform::SceneObject::Create("Branch")->AddComponent<AgentGroundedBranchState>();
    branch->_enemyData.Key = key;
    // The fixture's base states are borrowed as plain sub-states here; no body machine takes part
    // in this test.
    branch->_movement = base.grounded;
    branch->_additiveAbility = base.ability;
    branch->Initialize(pool);
    branch->CheckoutEnter(agent);
    EXPECT_TRUE(base.grounded->IsRunning());
    // Setting the flag starts nothing by itself. The branch compares it with the running state in
    // its update, hence the Step after each change.
    data->SetUseAdditiveAbility(true);
    Step();
    EXPECT_TRUE(base.ability->IsRunning());
    data->SetUseAdditiveAbility(false);
    Step();
    EXPECT_FALSE(base.ability->IsRunning());
    // The ability is started once more so that it is running when the branch is left. The exit
    // then leaves the movement only.
    data->SetUseAdditiveAbility(true);
    Step();
    branch->CheckoutExit();
    EXPECT_FALSE(base.grounded->IsRunning());
    EXPECT_TRUE(base.ability->IsRunning()) << "a running additive state is not left";
    auto* detect = platform::SceneObject::Create("Landed")->AddComponent<AgentGroundDetectionState>();
    // Cleared first, so the true read below can only come from entering the state. No Step is
    // needed, because the state writes once on entry.
    Condition().SetIsGrounded(false);
    detect->CheckoutEnter(agent);
    EXPECT_TRUE(Condition().IsGrounded());
}

TEST_F(BodyMachinesTest, TheUpperBodyAnimationAlternatesItsPlaybackStatesOnTheMaskedLayer) {
    platform::SceneObject* model = platform::SceneObject::Create("Model");
    auto* deck = model->AddComponent<platform::AnimationDeck>();
    model->AddComponent<QVHumanoidCharacter>()->_clipdeckComponent = deck;
    model->AddComponent<QVAnimPlayPivotOffsetKeeper>();
    // The state gets its deck from CharacterDataSet on entry, so the model that carries the deck
    // is registered there first.
    agent->GetDataSet<CharacterDataSet>().SetCharacterInstance(model);
    auto* clip = platform::DataAsset::Create<platform::AnimationClip>(
        "Aim", [](platform::AnimationClip& c) { c.SetLength(1.0f); });
    auto* setup = platform::DataAsset::Create<varnel::ClipdeckPlayDataSetup>("AimSetup");
    setup->_clipdeckPlayData._clipdeckTransition = platform::DataAsset::Create<platform::ClipTransition>(
        "AimT", [&](platform::ClipTransition& t) { t._clip = clip; });
    auto* mask = platform::DataAsset::Create<platform::AvatarMask>("Upper");
    auto* state = platform::SceneObject::Create("Aiming")->AddComponent<AgentUpperBodyAnimationState>();
    // The setup must be assigned and filled before Initialize, which is when the state makes its
    // own play data from it. The mask is read later, on entry.
    state->_overrideSetup = setup;
    state->_upperBodyMask = mask;
    state->Initialize(pool);
    std::vector<std::string> played;
    // Two rounds cover both values of the swap flag: the first plays under the transition's own
    // key, the second under the swap key.
    for (int i = 0; i < 2; ++i) {
        state->CheckoutEnter(agent);
        EXPECT_EQ(mask, deck->Layer(1).Mask());
        EXPECT_EQ(1.0f, deck->Layer(1).Weight());
        played.push_back(state->OverridePlayData()->PrimeState()->Key());
        state->CheckoutExit();
        EXPECT_EQ(0.0f, deck->Layer(1).Weight());
    }
    EXPECT_EQ((std::vector<std::string>{"AimT", "AimTSwapBased"}), played);
}

TEST_F(BodyMachinesTest, ThePlayClipStatePlaysItsAnimationPlainlyOnLayerZeroOfItsDeck) {
    auto* deck = platform::SceneObject::Create("Deck")->AddComponent<platform::AnimationDeck>();
    auto* clip = platform::DataAsset::Create<platform::AnimationClip>(
        "Roar", [](platform::AnimationClip& c) { c.SetLength(1.0f); });
    auto* state = platform::SceneObject::Create("Roaring")->AddComponent<ClipdeckPlayClipState>();
    state->_abilityAnimPlay._clipdeckTransition = platform::DataAsset::Create<platform::ClipTransition>(
        "RoarT", [&](platform::ClipTransition& t) { t._clip = clip; });
    // The first entry has no deck assigned. It must pass without a crash and leave the play data
    // without a playing state.
    state->CheckoutEnter(agent);
    EXPECT_EQ(nullptr, state->_abilityAnimPlay.PrimeState()) << "no deck, nothing played";
    state->CheckoutExit();
    state->_clipdeck = deck;
    // A second entry would show an alternating key if the state swapped as the upper-body one
    // does. Here the key stays the same both times.
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        state->CheckoutEnter(agent);
        platform::AnimationState* playing = deck->Layer(0).CurrentState();
        ASSERT_NE(nullptr, playing);
        EXPECT_EQ("RoarT", playing->Key()) << "never the swap slot";
        EXPECT_EQ(playing, state->_abilityAnimPlay.PrimeState());
        state->CheckoutExit();
        EXPECT_EQ(playing, deck->Layer(0).CurrentState()) << "leaving stops nothing";
    }
}

}  // namespace
}  // namespace qv
