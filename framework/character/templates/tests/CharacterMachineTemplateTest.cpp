/*
 * These tests drive four ready-made character machines by setting bool variables and evaluating by
 * hand, then compare the states they reach. Each fixture builds a machine, gives it keys and named
 * placeholder states, initializes it and lets a trace follow it. A test enters the machine,
 * changes flags, evaluates, and checks either the current state's name or the comma-separated
 * trace of states entered. Because the machines are updated manually, flags can be changed
 * together and take effect at one evaluation.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/character/templates/CharacterStateMachineTemplates.h"
#include "framework/character/templates/tests/TemplateMachineWorld.h"

namespace varnel {
namespace {

// Covers the machine that follows a single should-be-active flag through activating, deactivating
// and their reverts.
class ActivationTemplateTest : public testing::TemplateMachineWorld {
  protected:
    // The flag below is ready here although it is declared later, because default member
    // initializers run before the constructor body.
    ActivationTemplateTest() {
        machine = State<BooleanBasedActivationStateMachineComponent>("Activation");
        machine->_isManualUpdate = true;
        machine->_shouldBeActiveCVK = active;
        // The first element spells out std::pair to fix the element type; the braced ones after it
        // rely on that, so all the fields must share one type.
        for (auto [field, name] : {std::pair{&machine->_optInitialState, "initial"},
                                   {&machine->_optActivatedState, "activated"},
                                   {&machine->_optDeactivatedState, "deactivated"},
                                   {&machine->_optActivatingState, "activating"},
                                   {&machine->_optDeactivatingState, "deactivating"},
                                   {&machine->_optRevertActivatingState, "revertActivating"},
                                   {&machine->_optRevertDeactivatingState, "revertDeactivating"}})
            Place(*field, name);
        // Comes after the keys and states are in place, and the trace is attached last.
        machine->Initialize(pool);
        trace.Follow(machine->StateMachine());
    }
    // Dereferences the current state without a check, so call it only while the machine is
    // entered.
    std::string Current() { return machine->StateMachine().CurrentState()->Name(); }
    // Finishes the state but does not move the machine; the transition that follows a finish is
    // taken at the next Evaluate. The cast relies on every placed state being a
    // MonoStateComponent.
    void FinishCurrent() {
        static_cast<MonoStateComponent*>(machine->StateMachine().CurrentState())->FinishIfNot();
    }

    boolCVK* active = Flag("ShouldBeActive");
    BooleanBasedActivationStateMachineComponent* machine = nullptr;
    testing::MachineTrace trace;
};

TEST_F(ActivationTemplateTest, TheInitialModesPickWhereTheCycleStarts) {
    struct Case {
        bool active;
        InitialActivatedShouldBeActiveMode activatedMode;
        InitialDeactivatedShouldBeActiveMode deactivatedMode;
        const char* first;
    };
    using AM = InitialActivatedShouldBeActiveMode;
    using DM = InitialDeactivatedShouldBeActiveMode;
    // The first two cases hold the flag true and vary only the activated mode; the last two hold
    // it false and vary only the deactivated mode. So each result is due to the mode that belongs
    // to the flag's value.
    for (const Case& c :
         {Case{true, AM::ShouldBeActiveMeansActivated, DM::FalseShouldBeActiveMeansDeactivated, "activated"},
          Case{true, AM::ShouldBeActiveMeansActivating, DM::FalseShouldBeActiveMeansDeactivated,
               "activating"},
          Case{false, AM::ShouldBeActiveMeansActivated, DM::FalseShouldBeActiveMeansDeactivated,
               "deactivated"},
          Case{false, AM::ShouldBeActiveMeansActivated, DM::FalseShouldBeActiveMeansDeactivating,
               "deactivating"}}) {
        SetFlag(active, c.active);
        machine->_initialActivatedMode = c.activatedMode;
        machine->_initialDeactivatedMode = c.deactivatedMode;
        trace.passed.clear();
        machine->CheckoutEnter(main);
        // Entry alone passes the initial state and moves on, with no Evaluate. The first case, for
        // example, gives "initial,activated".
        EXPECT_EQ(trace.passed, std::string("initial,") + c.first) << c.first;
        machine->CheckoutExit();
    }
}

TEST_F(ActivationTemplateTest, TurningTheFlagWhileActivatingRevertsAndAFinishedRevertEndsOpposite) {
    machine->CheckoutEnter(main);
    // The flag starts false and the modes are left at their defaults, which lead to the resting
    // state and not to deactivating.
    ASSERT_EQ(Current(), "deactivated");
    SetFlag(active, true);
    machine->Evaluate();
    EXPECT_EQ(Current(), "activating");
    SetFlag(active, false);
    machine->Evaluate();
    EXPECT_EQ(Current(), "revertActivating");
    SetFlag(active, true);
    machine->Evaluate();
    EXPECT_EQ(Current(), "activating") << "turning back first returns to activating";
    // This evaluation goes back to revertActivating, so the finish that follows ends the revert.
    // Without it, FinishCurrent would finish activating instead.
    SetFlag(active, false);
    machine->Evaluate();
    FinishCurrent();
    machine->Evaluate();
    EXPECT_EQ(Current(), "deactivated") << "a finished revert of activating ends deactivated";
}

TEST_F(ActivationTemplateTest, TurningTheFlagWhileDeactivatingRevertsToActivated) {
    SetFlag(active, true);
    machine->CheckoutEnter(main);
    ASSERT_EQ(Current(), "activated");
    SetFlag(active, false);
    machine->Evaluate();
    EXPECT_EQ(Current(), "deactivating");
    // Finishing first and then raising the flag makes two ways out possible at the same
    // evaluation: following the finish, or reverting. The check below settles which one wins.
    FinishCurrent();
    SetFlag(active, true);
    machine->Evaluate();
    EXPECT_EQ(Current(), "revertDeactivating") << "the revert is decided before the finish is followed";
    FinishCurrent();
    machine->Evaluate();
    EXPECT_EQ(Current(), "activated");
}

// Covers the body machine: locomotion or airborne by the ground flag, an ability, and a disabled
// state started by a trigger.
class BodyTemplateTest : public testing::TemplateMachineWorld {
  protected:
    BodyTemplateTest() {
        machine = State<VariableBasedAbilityCharacterBodySMC>("Body");
        machine->_isManualUpdate = true;
        machine->_isOnGround.Key = onGround;
        machine->_canAndShouldUseAbility.Key = useAbility;
        machine->_disableTrigger.Key = trigger;
        machine->_isBusyDisabled.Key = busyDisabled;
        Place(machine->_locomotionState, "locomotion");
        Place(machine->_airborneState, "airborne");
        Place(machine->_abilityState, "ability");
        Place(machine->_disabledState, "disabled");
        machine->Initialize(pool);
        trace.Follow(machine->StateMachine());
    }
    std::string Current() { return machine->StateMachine().CurrentState()->Name(); }

    // Starts true, so a fresh machine begins on the ground; the other three flags start false.
    boolCVK* onGround = Flag("OnGround", true);
    boolCVK* useAbility = Flag("UseAbility");
    boolCVK* trigger = Flag("DisableTrigger");
    boolCVK* busyDisabled = Flag("BusyDisabled");
    VariableBasedAbilityCharacterBodySMC* machine = nullptr;
    testing::MachineTrace trace;
};

TEST_F(BodyTemplateTest, ANewDisableTriggerIsConsumedAndRestartsTheDisabledState) {
    machine->CheckoutEnter(main);
    // The trigger only starts the disabled state and is reset at once. The busy flag is what holds
    // the machine there afterwards, so it is set before the evaluation.
    SetFlag(busyDisabled, true);
    SetFlag(trigger, true);
    machine->Evaluate();
    EXPECT_EQ(Current(), "disabled");
    // The machine itself resets the variable, which is why the test can raise it again below as a
    // new request.
    EXPECT_FALSE(FlagValue(trigger));
    SetFlag(trigger, true);
    trace.passed.clear();
    machine->Evaluate();
    // The trace was cleared after the first entry, so this single name proves that the state was
    // entered a second time while already current.
    EXPECT_EQ(trace.passed, "disabled") << "entered again";
    EXPECT_FALSE(FlagValue(trigger));
    SetFlag(useAbility, true);
    machine->Evaluate();
    EXPECT_EQ(Current(), "disabled") << "no ability while busy disabled";
    // Withdraws the ability request, so that once the busy flag drops only the ground decides
    // where the machine goes.
    SetFlag(useAbility, false);
    SetFlag(busyDisabled, false);
    SetFlag(onGround, false);
    trace.passed.clear();
    machine->Evaluate();
    // One Evaluate follows two transitions in a row: disabled leads to locomotion, and the missing
    // ground leads straight on to airborne.
    EXPECT_EQ(trace.passed, "locomotion,airborne");
}

TEST_F(BodyTemplateTest, LeavingTheAbilityFollowsTheGround) {
    for (auto [grounded, expected] : {std::pair{true, "locomotion"}, {false, "airborne"}}) {
        // Puts the ground back for every round, so both start from the same place and differ only
        // in what is true when the ability ends.
        SetFlag(onGround, true);
        machine->CheckoutEnter(main);
        SetFlag(useAbility, true);
        machine->Evaluate();
        ASSERT_EQ(Current(), "ability");
        SetFlag(onGround, grounded);
        SetFlag(useAbility, false);
        machine->Evaluate();
        EXPECT_EQ(Current(), expected);
        machine->CheckoutExit();
    }
}

// Covers the mind machine: nothing, move, ability and an optional disabled state with an optional
// way back.
class MindTemplateTest : public testing::TemplateMachineWorld {
  protected:
    // A method and not a constructor, because the two optional states must be chosen before
    // Initialize and differ between tests. It may be called again in one test: it requests a
    // machine anew, while the three flags keep the values they had.
    void Build(bool withDisabled, bool withDisabledToNothing) {
        machine = State<VariableBasedAbilityCharacterMindSMC>("Mind");
        machine->_isManualUpdate = true;
        machine->_hasMoveTarget.Key = hasTarget;
        machine->_canAndShouldUseAbility.Key = useAbility;
        machine->_isDisabled.Key = disabled;
        Place(machine->_nothingState, "nothing");
        Place(machine->_moveState, "move");
        Place(machine->_abilityState, "ability");
        if (withDisabled) Place(machine->_disabledState, "disabled");
        if (withDisabledToNothing) Place(machine->_disabledToNothing, "disabledToNothing");
        machine->Initialize(pool);
        // Drops what an earlier build left in the trace, so the expected text covers the new
        // machine alone.
        trace.passed.clear();
        trace.Follow(machine->StateMachine());
    }
    std::string Current() { return machine->StateMachine().CurrentState()->Name(); }

    boolCVK* hasTarget = Flag("HasMoveTarget");
    boolCVK* useAbility = Flag("UseAbility");
    boolCVK* disabled = Flag("Disabled");
    VariableBasedAbilityCharacterMindSMC* machine = nullptr;
    testing::MachineTrace trace;
};

TEST_F(MindTemplateTest, WithoutADisabledStateTheFlagChangesNothing) {
    Build(false, false);
    SetFlag(hasTarget, true);
    machine->CheckoutEnter(main);
    SetFlag(disabled, true);
    machine->Evaluate();
    // The move target holds the machine in move, and with no disabled state placed the raised flag
    // has nowhere to lead.
    EXPECT_EQ(Current(), "move");
}

TEST_F(MindTemplateTest, DisabledReturnsToNothingDirectlyOrThroughItsWayBack) {
    // Both traces begin with "move,nothing" because entry goes to move first and, with no move
    // target, on to nothing. The way back adds one state, which is passed within the same
    // evaluation and without being finished by the test.
    for (auto [withWayBack, expected] : {std::pair{false, "move,nothing,disabled,nothing"},
                                         {true, "move,nothing,disabled,disabledToNothing,nothing"}}) {
        Build(true, withWayBack);
        machine->CheckoutEnter(main);
        SetFlag(disabled, true);
        machine->Evaluate();
        SetFlag(disabled, false);
        machine->Evaluate();
        EXPECT_EQ(trace.passed, expected);
        machine->CheckoutExit();
    }
}

TEST_F(MindTemplateTest, LeavingTheAbilityGoesToMoveOnlyWithMoveTargets) {
    Build(false, false);
    for (auto [targets, expected] : {std::pair{false, "nothing"}, {true, "move"}}) {
        // Starts each round without a target, so the machine is not resting in move before the
        // ability and a final "move" must come from leaving it.
        SetFlag(hasTarget, false);
        machine->CheckoutEnter(main);
        SetFlag(useAbility, true);
        machine->Evaluate();
        ASSERT_EQ(Current(), "ability");
        SetFlag(hasTarget, targets);
        SetFlag(useAbility, false);
        machine->Evaluate();
        EXPECT_EQ(Current(), expected);
        machine->CheckoutExit();
    }
}

// Covers the life cycle machine, whose five flags choose between living, dying, being dead,
// reviving and the afterlife variants of the start.
class LivingTemplateTest : public testing::TemplateMachineWorld {
  protected:
    LivingTemplateTest() {
        machine = State<VariableBasedLivingSMC>("Living");
        machine->_isManualUpdate = true;
        machine->_shouldDie.Key = shouldDie;
        machine->_isDead.Key = dead;
        machine->_isBusyReviving.Key = busyReviving;
        machine->_isAfterlife.Key = afterlife;
        machine->_isBusyDying.Key = busyDying;
        for (auto [field, name] : {std::pair{&machine->_initialState, "initial"},
                                   {&machine->_startFromAfterlifeAliveState, "fromAfterlifeAlive"},
                                   {&machine->_startFromAfterlifeDeadState, "fromAfterlifeDead"},
                                   {&machine->_aliveState, "alive"},
                                   {&machine->_dyingState, "dying"},
                                   {&machine->_deadState, "dead"},
                                   {&machine->_reviveState, "revive"},
                                   {&machine->_startAfterlifeState, "startAfterlife"}})
            Place(*field, name);
        machine->Initialize(pool);
        trace.Follow(machine->StateMachine());
    }

    boolCVK* shouldDie = Flag("ShouldDie");
    boolCVK* dead = Flag("IsDead");
    boolCVK* busyReviving = Flag("BusyReviving");
    boolCVK* afterlife = Flag("Afterlife");
    boolCVK* busyDying = Flag("BusyDying");
    VariableBasedLivingSMC* machine = nullptr;
    testing::MachineTrace trace;
};

// Each case is decided on entry alone, without an Evaluate, so the trace shows the full chain the
// flags allow.
TEST_F(LivingTemplateTest, TheStartDependsOnTheAfterlifeAndTheFlags) {
    struct Case {
        bool afterlife, dead, shouldDie, busyReviving;
        const char* passed;
    };
    // The first case runs through to startAfterlife, since the character is dead in the afterlife.
    // The third goes straight to dead and skips dying, because the death request was already there
    // at the start.
    for (const Case& c : {Case{true, true, true, false, "initial,fromAfterlifeDead,dead,startAfterlife"},
                          Case{true, false, false, true, "initial,fromAfterlifeAlive,revive"},
                          Case{false, false, true, false, "initial,dead"},
                          Case{false, false, false, false, "initial,alive"}}) {
        // All four flags are written in every case, so nothing carries over from the one before.
        SetFlag(afterlife, c.afterlife);
        SetFlag(dead, c.dead);
        SetFlag(shouldDie, c.shouldDie);
        SetFlag(busyReviving, c.busyReviving);
        trace.passed.clear();
        machine->CheckoutEnter(main);
        EXPECT_EQ(trace.passed, c.passed);
        machine->CheckoutExit();
    }
}

TEST_F(LivingTemplateTest, DyingWaitsForItsBusyFlagAndRevivalForItsOwn) {
    machine->CheckoutEnter(main);
    SetFlag(shouldDie, true);
    // Holds the machine in dying; the next evaluation, with the flag lowered, moves it on to dead.
    SetFlag(busyDying, true);
    machine->Evaluate();
    SetFlag(busyDying, false);
    machine->Evaluate();
    SetFlag(busyReviving, true);
    // Dropping the death request while the reviving flag is up leads to revive, and lowering that
    // flag then leads to alive.
    SetFlag(shouldDie, false);
    machine->Evaluate();
    SetFlag(busyReviving, false);
    machine->Evaluate();
    // The trace is not cleared after entry, so it begins with "initial,alive" and then shows one
    // new state for each of the four evaluations.
    EXPECT_EQ(trace.passed, "initial,alive,dying,dead,revive,alive");
}

}  // namespace
}  // namespace varnel
