/*
 * Tests the phone booth and the vending machine by driving their state machines by hand. A test
 * occupies the prop, raises the button's click and calls Evaluate so that the state machine takes
 * up the changed data, while Step lets time pass for the animations and the rig. The vending tests
 * build a new machine for each case but share one button, so a round leaves its state machine
 * before the next begins. Some listeners act from inside the very change they listen to, to check
 * a throw or a release that is entered again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/events/EventSignalContainer.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "game/abilities/props/PhoneBooth.h"
#include "game/abilities/props/VendingMachine.h"
#include "game/abilities/props/tests/PropsWorld.h"
#include "game/agents/AgentData.h"
#include "game/common/PlayerFollow.h"
#include "platform/animation/Animator.h"
#include "platform/objects/Objects.h"

namespace qv {
namespace {

// Sets up a booth with a ring clip, a tap button that starts hidden, and a state machine that has
// already entered the booth.
class PhoneBoothTest : public testing::PropsWorld {
  protected:
    PhoneBoothTest() {
        auto* clip = platform::DataAsset::Create<platform::AnimationClip>("Ring");
        // The step counts below rest on this one second: 30 steps must fall short of it and 70
        // must pass it.
        clip->SetLength(1.0f);
        ring = platform::DataAsset::Create<platform::ClipTransition>("Ring");
        ring->_clip = clip;
        ring->_fadeDuration = 0.0f;
        deck = Shown("Model")->AddComponent<platform::AnimationDeck>();
        tap = Shown("Tap", false)->AddComponent<platform::Button>();
        booth = Prop<PhoneBoothManifest>("Booth", [this](PhoneBoothManifest& m) {
            m._livingData._clipdeck = deck;
            m._livingData._phoneRingClip = ring;
            m._livingData._tapButton = tap;
        });
        // This manifest is added once Prop has returned the booth, so its data is installed by
        // hand.
        booth->GetSceneObject()->AddComponent<QVBaseOccupiedObjectManifest>()->OnInstallManifestData(*booth);
        notOccupied = State<varnel::EmptyState>("NotOccupied");
        occupied = State<PhoneBoothOccupiedState>("Occupied");
        ringing = State<PhoneRingingState>("Ringing");
        machine = State<PhoneBoothStateMachine>("Machine");
        // With manual updates a test decides when a transition happens and can look at the data
        // between a change and the Evaluate that acts on it.
        machine->_isManualUpdate = true;
        machine->_notOccupied.MonoState = notOccupied;
        machine->_occupied.MonoState = occupied;
        machine->_phoneRinging.MonoState = ringing;
        // The state slots are filled before Initialize, and entering the booth comes last.
        machine->Initialize(nullptr);
        machine->CheckoutEnter(booth);
    }
    void SetOccupied(bool value) { booth->GetDataSet<AgentConditionData>().SetOccupied(value); }
    varnel::IActorState* Current() { return machine->StateMachine().CurrentState(); }
    bool Ringing() { return booth->GetDataSet<PhoneBoothDataSet>().PhoneRinging; }

    platform::ClipTransition* ring;
    platform::AnimationDeck* deck;
    platform::Button* tap;
    QVMain* booth;
    varnel::EmptyState* notOccupied;
    PhoneBoothOccupiedState* occupied;
    PhoneRingingState* ringing;
    PhoneBoothStateMachine* machine;
};

// Each round goes from occupied to ringing and back. The repeats show that the button returns and
// its listener is added again: a listener lost after the first ring would fail the second round.
TEST_F(PhoneBoothTest, ATapRingsWithTheButtonHiddenAndTheEndReturnsToOccupied) {
    SetOccupied(true);
    machine->Evaluate();
    // A booth rings any number of times, every ring as the first.
    for (int ring = 1; ring <= 3; ++ring) {
        SCOPED_TRACE(ring);
        ASSERT_EQ(Current(), occupied);
        EXPECT_TRUE(tap->GetSceneObject()->ActiveSelf());
        tap->onClick().Raise();
        machine->Evaluate();
        ASSERT_EQ(Current(), ringing);
        EXPECT_FALSE(tap->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(tap->onClick().Count(), 0) << "no listener while ringing";
        Step(30);
        machine->Evaluate();
        EXPECT_EQ(Current(), ringing) << "rings until its animation ends";
        // Together with the 30 steps before, this makes 70 and passes the clip's end. The ringing
        // flag drops during the steps, but the state changes only at the next Evaluate.
        Step(40);
        EXPECT_FALSE(Ringing());
        machine->Evaluate();
        EXPECT_EQ(Current(), occupied);
    }
}

TEST_F(PhoneBoothTest, LeavingWhileRingingWaitsForTheEndThenGoesToNotOccupied) {
    SetOccupied(true);
    machine->Evaluate();
    tap->onClick().Raise();
    machine->Evaluate();
    // The booth empties in the middle of the ring. The ringing state must hold until the clip is
    // over, and only then does the missing occupant decide which state follows.
    SetOccupied(false);
    machine->Evaluate();
    EXPECT_EQ(Current(), ringing);
    Step(70);
    machine->Evaluate();
    EXPECT_EQ(Current(), notOccupied);
}

// A soda can's hit information.
class CanManifest : public platform::Cloneable<CanManifest, varnel::MBDataSetManifest> {
  public:
    // Gives a can's main the hit data that a test reads back from the thrown can.
    void OnInstallManifestData(varnel::IMainBehaviour& main) override { InstallData(main, hit); }
    PhysicalHitInfoDataSet hit;
};

// Supplies the parts around a vending machine: the can template, the aim point, the fire button
// and the rig that follows the player. The machine itself is built by each test with its own
// number of cans.
class VendingTest : public testing::PropsWorld {
  protected:
    VendingTest() {
        can = platform::Template::Create("Can");
        can->Root()->AddComponent<QVMain>()->_running = can->Root()->AddComponent<varnel::EmptyState>();
        can->Root()->AddComponent<platform::Rigidbody>();
        can->Root()->AddComponent<varnel::GOPoolMember>();
        point = Shown("Point");
        button = Shown("Fire")->AddComponent<platform::Button>();
        rig = Shown("Rig")->AddComponent<PlayerFollow>();
    }
    // Each call replaces notOccupied, occupied and states, while button and point are shared.
    // Leave the old state machine with CheckoutExit first, or a machine that is still occupied
    // could hear the taps meant for the next.
    QVMain* Machine(int ammo) {
        QVMain* machine = Prop<VendingMachineManifest>("Vending", [&](VendingMachineManifest& m) {
            m._vendingMachineData._sodaCanPrefab = can;
            m._vendingMachineData._firingAimTransform = {&point->GetTransform()};
            m._vendingMachineData.FireButton = button;
            m._vendingMachineData.SodaCanAmmo = ammo;
        });
        notOccupied = State<VendingNotOccupiedState>("NotOccupied");
        occupied = State<VendingMachineOccupiedState>("Occupied");
        // The base must be named, because this fixture's own Machine(int) hides the template it
        // inherits.
        states = PropsWorld::Machine<OccupiableStateMachine>(machine, notOccupied, occupied);
        return machine;
    }
    // Sets both halves of an occupation, the player's host and the machine's occupied flag, before
    // Evaluate moves the machine into its occupied state.
    void Occupy(QVMain* machine) {
        PlayerData().SetHostMain(machine);
        machine->GetDataSet<AgentConditionData>().SetOccupied(true);
        states->Evaluate();
    }

    platform::Template* can;
    platform::SceneObject* point;
    platform::Button* button;
    PlayerFollow* rig;
    VendingNotOccupiedState* notOccupied = nullptr;
    VendingMachineOccupiedState* occupied = nullptr;
    OccupiableStateMachine* states = nullptr;
};

TEST_F(VendingTest, TapsThrowAtMostTheCansLeftAndTheLastReleasesThePlayer) {
    struct Case {
        int ammo;
        int tapsToRelease;
    };
    // One tap throws up to four cans: 4 go in a single tap, 5 as 4 and 1, and 9 as 4, 4 and 1.
    for (const Case c : {Case{4, 1}, Case{5, 2}, Case{9, 3}}) {
        SCOPED_TRACE(c.ammo);
        QVMain* machine = Machine(c.ammo);
        Occupy(machine);
        ASSERT_EQ(states->StateMachine().CurrentState(), occupied);
        auto& data = machine->GetDataSet<VendingMachineDataSet>();
        for (int tap = 1; tap <= c.tapsToRelease; ++tap) {
            // Checked before each tap, so a release by any tap earlier than the last fails here.
            EXPECT_EQ(PlayerData().HostMain(), machine) << "tap " << tap;
            button->onClick().Raise();
        }
        EXPECT_EQ(data.SodaCanAmmo, 0);
        EXPECT_EQ(PlayerData().HostMain(), nullptr);
        // The last can clears the host within the tap itself; the state follows at this Evaluate.
        states->Evaluate();
        EXPECT_EQ(states->StateMachine().CurrentState(), notOccupied);
        EXPECT_FALSE(machine->GetDataSet<AgentTargetableDataSet>().IsTargetable());
        states->CheckoutExit();
    }
}

// A tap from inside a can's fire feedback, mid-throw: the machine never throws more cans than it
// holds, its count never goes below 0, and the player is released once, by the can that empties it.
TEST_F(VendingTest, ATapFromInsideTheFireFeedbackThrowsOnlyTheCansLeft) {
    struct Case {
        int ammo;
        int tapAtCan;
    };
    platform::LifetimeToken token;
    // With 6 cans the two taps want 8 and must share what is there. With 2 tapped at can 2, or 1
    // at can 1, the inner tap comes when nothing is left. With 9, both taps are full and one can
    // remains.
    for (const Case c : {Case{6, 1}, Case{4, 1}, Case{2, 2}, Case{1, 1}, Case{9, 2}}) {
        SCOPED_TRACE(std::to_string(c.ammo) + " cans, tapped at can " + std::to_string(c.tapAtCan));
        QVMain* machine = Machine(c.ammo);
        auto* feedback = platform::DataAsset::Create<varnel::EventSignalContainer>("Fired");
        occupied->_fireFeedback = feedback;
        int thrown = 0;
        feedback->Register(varnel::EventAction::FromLambda(&token, 1, [&] {
            // The equality makes the inner tap happen once; the feedback of the cans it throws in
            // turn doesn't tap again.
            if (++thrown == c.tapAtCan) button->onClick().Raise();
        }));
        int releases = 0;
        PlayerData().onMainHostChanged().Add(
            &token, "released",
            [&](varnel::IMainBehaviour*, varnel::IMainBehaviour* old, varnel::IMainBehaviour* now) {
                // Counts changes from this machine to no host, so taking the machine in Occupy
                // adds nothing.
                if (old == machine && !now) ++releases;
            });
        Occupy(machine);
        button->onClick().Raise();
        // The outer and the inner tap throw at most 4 cans each, 8 together: 9 cans leave 1 and
        // the player stays, 6 leave 0 and the player is released.
        const int left = std::max(0, c.ammo - 8);
        EXPECT_EQ(thrown, c.ammo - left);
        EXPECT_EQ(machine->GetDataSet<VendingMachineDataSet>().SodaCanAmmo, left);
        EXPECT_EQ(releases, left == 0 ? 1 : 0);
        EXPECT_EQ(PlayerData().HostMain(), left == 0 ? nullptr : machine);
        EXPECT_EQ(machine->GetDataSet<AgentConditionData>().Occupied(), left != 0);
        // The lambda refers to locals of this round, so it is removed before the round ends, and
        // before the host is cleared, which with a can left would count as a release.
        PlayerData().onMainHostChanged().Remove(&token, "released");
        PlayerData().SetHostMain(nullptr);
        states->CheckoutExit();
    }
}

// The release of an emptied machine lets the player go from this machine once: a host the player
// takes as it is let go stays the host, whichever tap empties the machine.
TEST_F(VendingTest, AHostTakenAsTheEmptiedMachineLetsGoStaysWhenATapComesFromTheFeedback) {
    struct Case {
        const char* name;
        int ammo;
        bool tapWhenEmpty;  // the feedback of the can that empties the machine taps again
    };
    platform::LifetimeToken token;
    // One can is gone with the first tap; 5 go as 4 and 1, so the second tap empties the machine;
    // 4 go in one tap and serve as the plain case.
    for (const Case c : {Case{"the last can's feedback taps the empty machine", 1, true},
                         Case{"the second tap's last can taps again", 5, true},
                         Case{"no tap from the feedback", 4, false}}) {
        SCOPED_TRACE(c.name);
        QVMain* machine = Machine(c.ammo);
        QVMain* next = Main("Next");
        auto* feedback = platform::DataAsset::Create<varnel::EventSignalContainer>("Fired");
        occupied->_fireFeedback = feedback;
        int thrown = 0;
        feedback->Register(varnel::EventAction::FromLambda(&token, 1, [&] {
            ++thrown;
            // The count is already 0 when the feedback of the emptying can runs, so the inner tap
            // meets a machine with nothing to throw.
            if (machine->GetDataSet<VendingMachineDataSet>().SodaCanAmmo == 0 && c.tapWhenEmpty)
                button->onClick().Raise();
        }));
        int released = 0;
        PlayerData().onMainHostChanged().Add(
            &token, "next",
            [&](varnel::IMainBehaviour*, varnel::IMainBehaviour* old, varnel::IMainBehaviour*) {
                // Takes the next host from inside the release. The counter rises for every change
                // away from the machine, but the host is taken at the first alone, so a second
                // release would show in the count.
                if (old == machine && ++released == 1) PlayerData().SetHostMain(next);
            });
        Occupy(machine);
        // Two taps cover the largest case, and the count check keeps the loop from tapping a
        // machine that is already empty.
        for (int tap = 0; tap < 2 && machine->GetDataSet<VendingMachineDataSet>().SodaCanAmmo > 0; ++tap)
            button->onClick().Raise();
        EXPECT_EQ(thrown, c.ammo);
        EXPECT_EQ(machine->GetDataSet<VendingMachineDataSet>().SodaCanAmmo, 0);
        EXPECT_EQ(released, 1);
        // A tap that went on to clear the host after its listeners had run would leave null here.
        EXPECT_EQ(PlayerData().HostMain(), next) << "the host taken as the machine let go";
        EXPECT_FALSE(machine->GetDataSet<AgentConditionData>().Occupied());
        PlayerData().onMainHostChanged().Remove(&token, "next");
        PlayerData().SetHostMain(nullptr);
        states->CheckoutExit();
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(VendingTest, EveryTapPlaysTheFiringAnimationFromItsStart) {
    auto* clip = platform::DataAsset::Create<platform::AnimationClip>("Fire");
    clip->SetLength(0.5f);
    auto* firing = platform::DataAsset::Create<platform::ClipTransition>("Fire", [&](auto& t) {
        t._clip = clip;
        t._fadeDuration = 0.0f;
    });
    auto* deck = Shown("Model")->AddComponent<platform::AnimationDeck>();
    // Twelve cans make three full taps, so each tap in the loop has cans to throw.
    QVMain* machine = Machine(12);
    auto& data = machine->GetDataSet<VendingMachineDataSet>();
    data._clipdeck = deck;
    data._firingAnimation = firing;
    Occupy(machine);
    for (int tap = 1; tap <= 3; ++tap) {
        SCOPED_TRACE(tap);
        button->onClick().Raise();
        platform::AnimationState* state = deck->FindState("Fire");
        ASSERT_NE(state, nullptr);
        // From the second tap on, the state has already played to its end, so a time of 0 shows
        // that it was rewound and not merely left playing.
        EXPECT_FLOAT_EQ(state->Time(), 0.0f);
        // Enough steps to pass the half-second clip before the next tap.
        Step(40);
        EXPECT_GE(state->NormalizedTime(), 1.0f) << "played to its end";
    }
}

TEST_F(VendingTest, ACanCarriesTheMachineAsSourceAndIgnoresIt) {
    // Changed on the template before the machine is built, so the can made from it has its data
    // sets switched on and its hit data installed.
    can->Root()->GetComponent<QVMain>()->_useDataSets = true;
    can->Root()->AddComponent<CanManifest>();
    QVMain* machine = Machine(4);
    Occupy(machine);
    // Called directly, this throws one can and not a tap's four, so the count goes from 4 to 3.
    occupied->ThrowSodaCan();
    QVMain* thrown = nullptr;
    // Finds the thrown can by the start of its name, whatever a clone's name may have after it.
    for (QVMain* main : platform::FindObjectsOfType<QVMain>())
        if (main->GetSceneObject()->Name().starts_with("Can")) thrown = main;
    ASSERT_NE(thrown, nullptr);
    EXPECT_TRUE(thrown->IsRunning());
    // No Step has run since the throw, so the can must still be exactly at the aim point.
    EXPECT_EQ(thrown->GetTransform()->Position(), point->GetTransform().Position());
    EXPECT_EQ(machine->GetDataSet<VendingMachineDataSet>().SodaCanAmmo, 3);
    auto& hit = thrown->GetDataSet<PhysicalHitInfoDataSet>();
    EXPECT_EQ(hit.SourceMain(), machine);
    EXPECT_EQ(hit.ApplierMain(), machine);
    EXPECT_TRUE(hit.IgnoreSourceMain());
}

TEST_F(VendingTest, AMachineWithoutCansIsNotTargetableAndTheRigFollowsWhileOccupied) {
    QVMain* empty = Machine(0);
    EXPECT_FALSE(empty->GetDataSet<AgentTargetableDataSet>().IsTargetable());
    // Leaves the empty machine before the next Machine call overwrites states.
    states->CheckoutExit();
    QVMain* full = Machine(4);
    EXPECT_TRUE(full->GetDataSet<AgentTargetableDataSet>().IsTargetable());
    Occupy(full);
    EXPECT_TRUE(rig->PositionOverrided);
    // The rig has to move towards the player within one step, but the check asks for some way
    // along x, not for all 10 units.
    player->GetTransform()->SetPosition({10, 0, 0});
    Step();
    EXPECT_GT(rig->GetSceneObject()->GetTransform().Position().x, 0.0f);
    // The flag alone is cleared, without touching the host, and that must be enough for the
    // occupied state to end and give the rig back.
    full->GetDataSet<AgentConditionData>().SetOccupied(false);
    states->Evaluate();
    EXPECT_FALSE(rig->PositionOverrided);
}

}  // namespace
}  // namespace qv
