/*
 * Tests the cannon from occupation through launch to flight. Occupy sets the player's host and the
 * cannon's flag and evaluates the state machine, a click on the launch button then fires, and the
 * next Evaluate takes the machine back to its unoccupied state. The flight is checked by computing
 * where the launch velocity leads under the cannon's own gravity, not by simulating it. One long
 * test has listeners interfere during the launch and checks that the player still leaves exactly
 * once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/abilities/props/Cannon.h"
#include "game/abilities/props/tests/PropsWorld.h"
#include "platform/core/LifetimeToken.h"
#include "platform/physics/Physics.h"

namespace qv {
namespace {

using platform::Vector3;

// Builds the cannon with round numbers so that flights can be worked out by hand: the muzzle is at
// height 2, the apex 3 above it, gravity is -10, and the target lies 10 units away along the
// ground (6 and 8) and 1 below the muzzle.
class CannonTest : public testing::PropsWorld {
  protected:
    CannonTest() {
        canvas = Shown("Canvas");
        tap = Shown("Tap", false);
        muzzle = Shown("Muzzle");
        muzzle->GetTransform().SetPosition({0, 2, 0});
        landing = Shown("Landing");
        landing->GetTransform().SetPosition({6, 1, 8});
        button = Shown("Launch")->AddComponent<platform::Button>();
        source = Shown("Audio")->AddComponent<platform::AudioSource>();
        mesh = Shown("Mesh")->AddComponent<platform::MeshRenderer>();
        gold = platform::DataAsset::Create<platform::Material>("Gold");
        flight = platform::Template::Create("Flight");
        flight->Root()->AddComponent<varnel::RodiCharacterDisableObject>();
        cannon = Prop<CannonManifest>("Cannon", [this](CannonManifest& m) {
            CannonDataSet& data = m._cannonData;
            data._cannonCanvas = canvas;
            data._tapVisual = tap;
            // The cannon holds pointers to the transforms, so a test can move the landing target
            // later and the launch uses the new place.
            data._cannonAimTransform = &muzzle->GetTransform();
            data._landingTarget = &landing->GetTransform();
            data.LaunchButton = button;
            data._audioSource = source;
            data._gravity = -10.0f;
            data._height = 3.0f;
            data._launchDisablePrefab = flight;
            if (withMesh) data.CannonMeshes = {mesh};
            data.OccupiedMaterial = gold;
        });
        notOccupied = State<CannonNotOccupiedState>("NotOccupied");
        occupied = State<CannonOccupiedState>("Occupied");
    }
    // Kept out of the constructor so that a test can put another cannon in place before the state
    // machine takes it.
    void Build() { machine = Machine<OccupiableStateMachine>(cannon, notOccupied, occupied); }
    // Needs Build first, since it evaluates the state machine. The flag makes the machine change
    // state, and the host is what the launch later releases.
    void Occupy() {
        PlayerData().SetHostMain(cannon);
        cannon->GetDataSet<AgentConditionData>().SetOccupied(true);
        machine->Evaluate();
    }
    // Where a body launched from the muzzle with the velocity is after t seconds of the flight.
    Vector3 At(Vector3 velocity, float t) const {
        // The start point and the gravity repeat the muzzle position and _gravity from the
        // constructor; change them together.
        return Vector3(0, 2, 0) + velocity * t + Vector3(0, -10.0f, 0) * (0.5f * t * t);
    }

    bool withMesh = true;
    platform::SceneObject *canvas, *tap, *muzzle, *landing;
    platform::Button* button;
    platform::AudioSource* source;
    platform::MeshRenderer* mesh;
    platform::Material* gold;
    platform::Template* flight;
    QVMain* cannon = nullptr;
    CannonNotOccupiedState* notOccupied;
    CannonOccupiedState* occupied;
    OccupiableStateMachine* machine = nullptr;
};

TEST_F(CannonTest, OccupyingShowsTheCanvasAndALaunchReleasesThePlayerOntoTheTarget) {
    Build();
    EXPECT_TRUE(cannon->GetDataSet<AgentTargetableDataSet>().IsTargetable());
    EXPECT_FALSE(canvas->ActiveSelf());
    Occupy();
    EXPECT_EQ(machine->StateMachine().CurrentState(), occupied);
    EXPECT_TRUE(canvas->ActiveSelf() && tap->ActiveSelf());
    EXPECT_FALSE(JoystickShown());
    EXPECT_EQ(mesh->materials.at(0).Get(), gold);

    // The body starts kinematic, so the later check shows that the launch itself gave it back to
    // physics.
    playerBody->SetIsKinematic(true);
    // Remembered to show that the launch leaves the world's gravity alone, although this flight
    // falls at -10.
    const Vector3 worldGravity = platform::Physics::Gravity();
    button->onClick().Raise();
    EXPECT_EQ(source->OneShotCount(), 1);
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_EQ(player->GetDataSet<varnel::RodiDisableReceiverDataSet>().ActiveDisablePrefab(), flight);
    // The player is moved to the muzzle at the click, before any step, so the flight starts from a
    // known point.
    EXPECT_EQ(player->GetTransform()->Position(), Vector3(0, 2, 0));
    EXPECT_FALSE(playerBody->IsKinematic());
    EXPECT_FLOAT_EQ(PlayerData().AbilitySelectDelay, 0.5f);
    EXPECT_EQ(PlayerData().HostMain(), nullptr);
    // Host and flag are both cleared within the click; the state machine still has to be evaluated
    // before it leaves its occupied state.
    EXPECT_FALSE(cannon->GetDataSet<AgentConditionData>().Occupied());
    EXPECT_EQ(platform::Physics::Gravity(), worldGravity) << "the flight has its own gravity";
    EXPECT_FALSE(playerBody->UseGravity());

    // Up to the apex 3 above the muzzle, then down onto the target.
    const Vector3 v = playerBody->Velocity();
    // The speed needed to rise 3 under a gravity of 10 is the root of 2 * 10 * 3, so the root of
    // 60, about 7.75.
    EXPECT_NEAR(v.y, std::sqrt(60.0f), 1e-4f);
    // The rise of 3 takes the root of 2 * 3 / 10, about 0.77 s. The fall from height 5 to the
    // target at 1 is 4 and takes the root of 2 * 4 / 10, about 0.89 s. Together that is about 1.67
    // s.
    const float flightTime = std::sqrt(0.6f) + std::sqrt(0.8f);
    const Vector3 end = At(v, flightTime);
    EXPECT_NEAR(end.x, 6.0f, 1e-4f);
    EXPECT_NEAR(end.y, 1.0f, 1e-4f);
    EXPECT_NEAR(end.z, 8.0f, 1e-4f);

    machine->Evaluate();
    EXPECT_EQ(machine->StateMachine().CurrentState(), notOccupied);
    EXPECT_TRUE(JoystickShown());
    EXPECT_EQ(mesh->materials.at(0).Get(), gold) << "the occupied material stays";
}

// The shot count adds up over both rounds, so it equals the round number if each occupation fired
// once. The click after Evaluate must add nothing, and the second round shows that the button
// works again after the first.
TEST_F(CannonTest, EachOccupationLaunchesOncePerClick) {
    Build();
    for (int round = 1; round <= 2; ++round) {
        Occupy();
        button->onClick().Raise();
        machine->Evaluate();
        button->onClick().Raise();
        EXPECT_EQ(source->OneShotCount(), round) << "a click after leaving launches nothing";
    }
}

// A listener of the launch's own changes (the flight disable given to the player, an earlier
// listener of the release, the cannon's "Occupied" tag going) releases the player, takes another
// host or taps launch again: the player leaves the cannon once, a host taken stays the host, and a
// player no longer in the cannon is not flung from it.
TEST_F(CannonTest, ALaunchChangedByItsOwnListenersReleasesThePlayerOnceAndLeavesAHostTakenStanding) {
    // The hook is the moment at which the listener interferes. At Disable the cannon is still the
    // host, so releasing the player or taking another host there calls off the fling. At Release
    // and Tag the player is already being let go, and the body flies whatever the listener does.
    enum class Hook { Disable, Release, Tag };
    // TapAndTakeAsLetGo taps at the hook, while the host is taken by the separate counting
    // listener when it first sees the player leave the cannon.
    enum class Act { Release, Take, Tap, TapAndTakeAsLetGo };
    struct Case {
        const char* name;
        Hook hook;
        Act act;
        bool flung;  // the player's body leaves the cannon on the flight
    };
    const Case cases[] = {
        {"the flight disable releases the player", Hook::Disable, Act::Release, false},
        {"the flight disable takes another host", Hook::Disable, Act::Take, false},
        {"the flight disable taps launch again", Hook::Disable, Act::Tap, true},
        {"the flight disable taps again and a host is taken as it lets go", Hook::Disable,
         Act::TapAndTakeAsLetGo, true},
        {"an earlier listener of the release releases the player", Hook::Release, Act::Release, true},
        {"an earlier listener of the release takes another host", Hook::Release, Act::Take, true},
        {"an earlier listener of the release taps launch again", Hook::Release, Act::Tap, true},
        {"an earlier listener of the release taps again and a host is taken", Hook::Release,
         Act::TapAndTakeAsLetGo, true},
        {"the occupied tag going releases the player", Hook::Tag, Act::Release, true},
        {"the occupied tag going takes another host", Hook::Tag, Act::Take, true},
        {"the occupied tag going taps launch again", Hook::Tag, Act::Tap, true},
        {"the occupied tag going taps again after a host was taken", Hook::Tag, Act::TapAndTakeAsLetGo, true},
    };
    Build();
    QVMain* next = Main("Next");
    platform::LifetimeToken token;
    auto& disable = player->GetDataSet<varnel::RodiDisableReceiverDataSet>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Occupy();
        // Kinematic again in each round, because a body that was flung in the round before is no
        // longer so.
        playerBody->SetIsKinematic(true);
        bool acted = false;
        const std::function<void()> act = [&] {
            // The acts can raise the hooked event again, for example a host set from inside the
            // host listener, so the guard lets each case act once and stops the recursion.
            if (acted) return;
            acted = true;
            if (c.act == Act::Release) PlayerData().SetHostMain(nullptr);
            if (c.act == Act::Take) PlayerData().SetHostMain(next);
            if (c.act == Act::Tap || c.act == Act::TapAndTakeAsLetGo) button->onClick().Raise();
        };
        switch (c.hook) {
            case Hook::Disable:
                disable.onActiveDisableChanged().Add(&token, "hook", [&](auto&&...) { act(); });
                break;
            case Hook::Release:
                // Added before the counting listener below, which makes this the earlier listener
                // that the case names speak of.
                PlayerData().onMainHostChanged().Add(
                    &token, "hook",
                    [&](varnel::IMainBehaviour*, varnel::IMainBehaviour* old, varnel::IMainBehaviour*) {
                        if (old == cannon) act();
                    });
                break;
            case Hook::Tag:
                cannon->onTagRemoved().Add(&token, "hook",
                                           [&](varnel::MainBehaviour&, const std::string& tag) {
                                               // Other tags may go as well; the act belongs to the
                                               // moment the cannon stops being occupied.
                                               if (tag == "Occupied") act();
                                           });
                break;
        }
        int released = 0;
        PlayerData().onMainHostChanged().Add(
            &token, "released",
            [&](varnel::IMainBehaviour*, varnel::IMainBehaviour* old, varnel::IMainBehaviour*) {
                if (old != cannon) return;
                // Changes that don't leave the cannon were dropped above, so the counter holds the
                // number of times the player left it. The host is taken at the first, so a further
                // clearing by the launch would lose it.
                if (++released == 1 && c.act == Act::TapAndTakeAsLetGo) PlayerData().SetHostMain(next);
            });
        button->onClick().Raise();
        // Without this, a hook that never fired would let the case pass without testing anything.
        EXPECT_TRUE(acted);
        EXPECT_EQ(released, 1);
        const bool taken = c.act == Act::Take || c.act == Act::TapAndTakeAsLetGo;
        // A host taken during the launch must still stand at the end; in the other cases the
        // player ends with none.
        EXPECT_EQ(PlayerData().HostMain(), taken ? next : nullptr);
        EXPECT_FALSE(cannon->GetDataSet<AgentConditionData>().Occupied());
        // The launch clears the kinematic flag, so a body that is still kinematic was not flung.
        // When the flight disable releases the player, both sides are false.
        EXPECT_EQ(!playerBody->IsKinematic(), c.flung);
        machine->Evaluate();
        EXPECT_EQ(machine->StateMachine().CurrentState(), notOccupied);
        // The listeners refer to locals of this round and are removed before the host is reset, so
        // that the reset doesn't reach them.
        disable.onActiveDisableChanged().Remove(&token, "hook");
        PlayerData().onMainHostChanged().Remove(&token, "hook");
        PlayerData().onMainHostChanged().Remove(&token, "released");
        cannon->onTagRemoved().Remove(&token, "hook");
        PlayerData().SetHostMain(nullptr);
        // Cleared so that the next round's launch again changes the active disable and raises the
        // event its hook waits for.
        disable.SetActiveDisablePrefab(nullptr);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CannonTest, ACannonWithoutMeshesLeavesTheJoystickPanel) {
    withMesh = false;
    // Replaces the fixture's cannon before Build. This one has a canvas but no meshes, and without
    // them occupying it leaves the joystick panel up, while the full cannon in the first test
    // hides it.
    cannon =
        Prop<CannonManifest>("Bare", [this](CannonManifest& m) { m._cannonData._cannonCanvas = canvas; });
    Build();
    Occupy();
    EXPECT_TRUE(JoystickShown());
}

TEST_F(CannonTest, ATargetAboveTheApexRaisesTheApexAndTheFlightStaysReal) {
    Build();
    // The target is 7 above the muzzle, beyond the apex of 3. With that apex the fall time would
    // be the root of 2 * (3 - 7) / 10, a negative number, and the velocity would not be a number.
    landing->GetTransform().SetPosition({4, 9, 0});
    Occupy();
    button->onClick().Raise();
    const Vector3 v = playerBody->Velocity();
    ASSERT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
    // The apex is raised to the target's own height, so the flight is all rise: the root of 2 * 7
    // / 10, about 1.18 s, ends on the target at x 4 and height 9.
    const float rise = std::sqrt(2.0f * 7.0f / 10.0f);
    const Vector3 apex = At(v, rise);
    EXPECT_NEAR(apex.x, 4.0f, 1e-4f);
    EXPECT_NEAR(apex.y, 9.0f, 1e-4f);
}

TEST_F(CannonTest, TheBodysOwnGravityPullsItUntilItTouchesSomething) {
    Build();
    Occupy();
    button->onClick().Raise();
    // The launch leaves this component on the player's object; it pulls the body while the world's
    // gravity is switched off for it.
    auto* own = player->GetSceneObject()->GetComponent<QVOwnGravity>();
    ASSERT_NE(own, nullptr);
    const float before = playerBody->Velocity().y;
    // Five steps of 0.02 s make 0.1 s, which at a gravity of -10 takes about 1 off the upward
    // speed.
    Step(5, 0.02f);
    EXPECT_LT(playerBody->Velocity().y, before);
    // The first contact ends the flight and hands the body back to the world's gravity; the
    // collision is raised by hand and carries no data.
    own->OnCollisionEnter(platform::Collision{});
    EXPECT_FALSE(own->IsFlying());
    EXPECT_TRUE(playerBody->UseGravity());
}

}  // namespace
}  // namespace qv
