/*
 * Checks the states that steer the player's creature outside and inside a host, and the mind that
 * switches between them. Tests put the player's data sets, body and host record into a chosen
 * condition, enter a state with CheckoutEnter(player) and look at what entering, a frame or
 * leaving has changed. Starting values are often the opposite of the expected ones, so a state
 * that writes nothing fails. Where a state reads the host, the record is filled before entering.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/mains/input/Joystick.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/agents/QVAttributes.h"
#include "game/possession/host/PlayerMindStates.h"
#include "game/possession/host/tests/PossessionFixture.h"
#include "platform/core/Boxed.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Renderer.h"

namespace qv {
namespace {

using platform::Vector3;

class PlayerMindTest : public testing::PossessionTest {
  protected:
    AbilityTypeDataSet& Skills() { return QVAttributes::GetSkillData(*player); }
    AgentPlayerInputData& Input() { return player->GetDataSet<AgentPlayerInputData>(); }
    varnel::RodiMovementDataSet& Movement() { return player->GetDataSet<varnel::RodiMovementDataSet>(); }
    platform::Collider& Collider() { return *player->GetComponent<platform::BoxCollider>(); }
    // A main camera looking along +z.
    static void Camera() {
        platform::SceneObject* eye = platform::SceneObject::Create("Camera");
        eye->SetTag(platform::Camera::kMainCameraTag);
        eye->AddComponent<platform::Camera>();
    }
};

// The tag outranks the place: with it the index is 2 both outside and inside, without it 0 outside
// and 1 inside.
TEST_F(PlayerMindTest, TheSkillIndexFollowsThePlaceAndTheGroupBossKillerTag) {
    struct Case {
        bool killer;
        bool inside;
        int index;
    };
    const Case cases[] = {{false, false, 0}, {false, true, 1}, {true, false, 2}, {true, true, 2}};
    auto* outside = Made<PlayerMindOutsideHost>("Outside");
    auto* inside = Made<QVPlayerMindInsideHost>("Inside");
    outside->groupBossKiller = SceneKey("GroupBossKiller");
    // The two states hold the tag in fields of different names, and both must point to the same
    // key.
    inside->groupBossKillerTag = outside->groupBossKiller;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.killer * 10 + c.inside);
        player->ModifyFlagTag("GroupBossKiller", c.killer);
        // 7 is none of the expected indexes, so an untouched value cannot pass.
        Skills().SetCurrentSkillIndex(7);
        // The two pointers have unrelated types to the conditional operator, so one is cast to the
        // common base.
        varnel::MonoStateComponent* state =
            c.inside ? static_cast<varnel::MonoStateComponent*>(inside) : outside;
        state->CheckoutEnter(player);
        EXPECT_EQ(c.index, Skills().CurrentSkillIndex());
        state->CheckoutExit();
    }
}

TEST_F(PlayerMindTest, OutsideTheJoystickMovesAlongTheCameraUnlessTheCreatureMayNotMove) {
    Camera();
    auto* outside = Made<PlayerMindOutsideHost>("Outside");
    outside->CheckoutEnter(player);
    // For a camera looking along +z, right is +x, so a full drag to the right becomes a move of
    // (1, 0, 0).
    varnel::Joystick::Instance()->stick.Drag({64, 0}, 1.0f);
    Step();
    EXPECT_NEAR(0.0f, Vector3::Distance({1, 0, 0}, Input().MoveInput()), 1e-5f);
    Movement().SetCanMove(false);
    // The drag now points forward. The raw input turns to z = 1, while the move stays at (1, 0, 0)
    // from the earlier frame because movement is forbidden.
    varnel::Joystick::Instance()->stick.Drag({0, 64}, 1.0f);
    Step();
    EXPECT_NEAR(1.0f, Input().AnalogInput.z, 1e-5f) << "the raw input still follows";
    EXPECT_NEAR(0.0f, Vector3::Distance({1, 0, 0}, Input().MoveInput()), 1e-5f) << "the move keeps its value";
}

TEST_F(PlayerMindTest, LeavingAHostGivesBackBodyColliderParticleBodyAndMovement) {
    // Puts the creature into the condition of one riding in a host: kinematic, without collider,
    // particles hidden, not moving. Entering alone must undo all four, as no frame is run.
    PlayerBody().SetIsKinematic(true);
    Collider().SetEnabled(false);
    blob->GetSceneObject()->SetActive(false);
    Movement().SetCanMove(false);
    Made<PlayerMindOutsideHost>("Outside")->CheckoutEnter(player);
    EXPECT_FALSE(PlayerBody().IsKinematic());
    EXPECT_TRUE(Collider().Enabled());
    EXPECT_TRUE(blob->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(Movement().CanMove());
}

TEST_F(PlayerMindTest, InsideTheCreatureRidesAtTheHostPlusTheSpinesHeightWithoutPhysicsOrTarget) {
    auto* spineKey = SceneKey<varnel::TransformCVK>("Spine");
    // Local height 1 on a host standing at 0.5 puts the spine at a world height of 1.5.
    platform::SceneObject* spine = platform::SceneObject::Create("Spine", hostA->GetTransform());
    spine->GetTransform().SetLocalPosition({0, 1, 0});
    // The state finds the spine through the host's blackboard, so the transform is stored there
    // under the same key that is given to _spine below.
    hostA->GetComponent<varnel::ConfigurableBlackboard>()->SetValueOrCreateNewAndSet(
        *spineKey, platform::Boxed(platform::Ref<platform::Transform>(&spine->GetTransform())));
    auto* inside = Made<QVPlayerMindInsideHost>("Inside");
    inside->_spine.Key = spineKey;
    Input().SetMoveInput({1, 0, 0});
    player->GetDataSet<AgentTargetingDataSet>().SetCurrentTarget(hostB);
    auto& detected = player->GetDataSet<AgentProximityHostileDetectionData>();
    // hostB is in the list as well, to show that entering removes the occupied host and keeps
    // other detected agents.
    detected.DetectedMainList().push_back(hostB);
    detected.DetectedMainList().push_back(hostA);
    // The host must be known before entering, because entering takes it out of the detected list.
    Player().SetHostMain(hostA);
    player->GetTransform()->SetParent(hostA->GetTransform());
    inside->CheckoutEnter(player);
    EXPECT_EQ(Vector3(), Input().MoveInput());
    EXPECT_TRUE(PlayerBody().IsKinematic());
    EXPECT_EQ(nullptr, player->GetDataSet<AgentTargetingDataSet>().CurrentTarget());
    EXPECT_EQ(std::vector<varnel::IMainBehaviour*>{hostB}, detected.DetectedMainList()) << "the host only";

    // Only x and z change, so the spine keeps its height and y must come out as 0.5 + 1.5 = 2.0.
    hostA->GetTransform()->SetPosition({3, 0.5f, 1});
    Step();
    // The spine stands at 1.5; the creature rides 1.5 above the host's own position.
    EXPECT_NEAR(0.0f, Vector3::Distance({3, 2.0f, 1}, player->GetTransform()->Position()), 1e-5f);

    // The creature is still a child of hostA, though the record is now empty. A frame must leave
    // it in place, and the exit must detach it without a host in the record.
    Player().SetHostMain(nullptr);
    Step();
    EXPECT_NEAR(0.0f, Vector3::Distance({3, 2.0f, 1}, player->GetTransform()->Position()), 1e-5f)
        << "no host, no placement";
    inside->CheckoutExit();
    EXPECT_EQ(nullptr, player->GetTransform()->Parent()) << "detached from the host";
}

// The delay serves the first request only and is 0 afterwards. The wait goes on when the state is
// left, so the request is not lost with a short stay.
TEST_F(PlayerMindTest, TheFirstHostAsksForTheAbilityChoiceAfterTheDelayAndLaterOnesAFrameLater) {
    int requests = 0;
    auto* inside = Made<QVPlayerMindInsideHost>("Inside");
    inside->_requireAbilitySelect = Counted("ChooseAbility", requests);
    Player().AbilitySelectDelay = 0.5f;
    Player().SetHostMain(hostA);
    inside->CheckoutEnter(player);
    // Twenty frames make 0.4 s, short of the 0.5 s delay. The six after the exit bring it to 0.52
    // s.
    Step(20, 0.02f);
    EXPECT_EQ(0, requests);
    inside->CheckoutExit();
    Step(6, 0.02f);
    EXPECT_EQ(1, requests) << "leaving during the wait still asks";
    EXPECT_FLOAT_EQ(0.0f, Player().AbilitySelectDelay);

    // Entering itself asks for nothing even with a delay of 0; the request comes with the next
    // frame.
    inside->CheckoutEnter(player);
    EXPECT_EQ(1, requests);
    Step(1, 0.02f);
    EXPECT_EQ(2, requests);
}

TEST_F(PlayerMindTest, TheMindSwitchesWithTheHostAtItsNextEvaluationAndMarksThePlayer) {
    auto* mind = Made<PlayerCharacterMind>("Mind");
    auto* outside = Made<varnel::EmptyState>("Outside");
    auto* inside = Made<varnel::EmptyState>("Inside");
    // With manual updating the mind changes state when the test calls Evaluate, so the moment of
    // each switch can be checked.
    mind->_isManualUpdate = true;
    mind->_initialState.MonoState = outside;
    mind->_outside.MonoState = outside;
    mind->_insideHost.MonoState = inside;
    // Initialized after its states are assigned and before it is entered.
    mind->Initialize(nullptr);
    mind->CheckoutEnter(player);
    EXPECT_TRUE(player->ContainsTag("Occupied"));
    Player().SetHostMain(hostA);
    EXPECT_TRUE(outside->IsRunning()) << "not inside the setter";
    mind->Evaluate();
    EXPECT_TRUE(inside->IsRunning());
    // Ending the occupation empties the record, and the next evaluation returns to the outside
    // state.
    Player().KillHostIfExists();
    mind->Evaluate();
    EXPECT_TRUE(outside->IsRunning());
    EXPECT_TRUE(player->ContainsTag("Occupied")) << "the player keeps its mark";
}

TEST_F(PlayerMindTest, InsideAHostTheOwnCastingStandsStillUnlessTheLevelAllowsIt) {
    auto* casting = Made<PlayerMindAbilityCasting>("Casting");
    casting->Initialize(nullptr);
    AbilityUsageDataSet& usage = QVAttributes::GetBaseBodyAbilityUsage(*player);
    usage.SetGlobalCooldown(1.0f);
    // No target is set in this test, so the desire survives only as long as casting stands still.
    usage.SetIsDesireUseAbility(true);
    Player().SetHostMain(hostA);
    casting->CheckoutEnter(player);
    Step(5, 0.1f);
    EXPECT_FLOAT_EQ(1.0f, usage.GlobalCooldown());
    Player().SetCanUseAbilitiesInsideHost(true);
    Step(5, 0.1f);
    EXPECT_NEAR(0.5f, usage.GlobalCooldown(), 1e-4f);
    EXPECT_FALSE(usage.IsDesireUseAbility()) << "no target: the check clears the desire";
    // Both are changed together, so the last half second can only come from being outside.
    Player().SetCanUseAbilitiesInsideHost(false);
    Player().SetHostMain(nullptr);
    Step(5, 0.1f);
    EXPECT_NEAR(0.0f, usage.GlobalCooldown(), 1e-4f) << "outside it always runs";
}

TEST_F(PlayerMindTest, TheButtonMakesTheBaseBodyWantItsAbilityWhileEntered) {
    auto* press = Made<UseDesireAbilityOnButtonClick>("Press");
    press->_triggerButton = Made<platform::Button>("Button");
    AbilityUsageDataSet& usage = QVAttributes::GetBaseBodyAbilityUsage(*player);
    press->CheckoutEnter(player);
    press->_triggerButton->onClick().Raise();
    EXPECT_TRUE(usage.IsDesireUseAbility());
    // Cleared by hand, since a flag still true from the first click would hide whether the second
    // one was heard.
    usage.SetIsDesireUseAbility(false);
    press->CheckoutExit();
    press->_triggerButton->onClick().Raise();
    EXPECT_FALSE(usage.IsDesireUseAbility());
}

TEST_F(PlayerMindTest, EnteringWithAHostTellsTheRecord) {
    int told = 0;
    // The listener only counts; the notice is expected from entering, without a frame being run.
    Player().onInsideHost().Add(&token, 1, [&](varnel::IMainBehaviour*) { ++told; });
    Made<QVPlayerNotifyInsideHost>("Notify")->CheckoutEnter(player);
    EXPECT_EQ(1, told);
}

}  // namespace
}  // namespace qv
