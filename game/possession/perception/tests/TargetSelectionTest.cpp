/*
 * Target choice is exercised from input to event: a test fills the proximity or line of sight list
 * or reports an attack, steps a frame, and reads the current target from the targeting data set.
 * The fixture's journal collects the target changes over a whole test, which makes the order of
 * cases part of the expectation. Other tests cover the tag conditions, the view cone's material
 * and the targetable flag that follows health. The selection states act between CheckoutEnter and
 * CheckoutExit, so several tests leave and enter again on purpose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/TwoAgentsScene.h"
#include "game/possession/perception/TargetSelectionStates.h"
#include "game/possession/perception/tests/TargetSelectionFixture.h"
#include "platform/objects/Objects.h"
#include "platform/rendering/Renderer.h"

namespace qv {
namespace {

using varnel::IMainBehaviour;

using TargetSelectionTest = testing::TargetSelectionFixture;

// East and West are both 3 units from the chooser, which sets up the tie. Close, Occupied and
// Ghost stand 1 unit away and each fails a different condition, so if one filter stopped working
// the nearer agent would win over East.
TEST_F(TargetSelectionTest, TheNearestAcceptableCandidateElseAnAcceptableAttackerElseNone) {
    PooledAgent* east = Candidate("East", {3, 0.5f, 0});
    PooledAgent* west = Candidate("West", {-3, 0.5f, 0});
    PooledAgent* close = Candidate("Close", {1, 0.5f, 0}, false);
    PooledAgent* occupied = Candidate("Occupied", {0, 0.5f, 1});
    occupied->AddTag("Occupied");
    PooledAgent* ghost = Candidate("Ghost", {0, 0.5f, -1});
    // Candidate() adds "Living" to each agent it makes, so the missing tag case has to take it
    // away again.
    ghost->RemoveTag("Living");
    struct Case {
        const char* name;
        MainList list;
        IMainBehaviour* attacker;
        IMainBehaviour* expected;
    };
    // The cases share one state and run in order, and the attacker is remembered between them. A
    // new attacker replaces the old one even when it is unacceptable: after East has attacked, an
    // attack by Close leaves no target instead of falling back to East.
    const Case cases[] = {
        {"equal distances keep the earlier", {west, east}, nullptr, west},
        {"equal distances, other order", {east, west}, nullptr, east},
        {"untargetable, forbidden tag and missing tag are passed over",
         {close, occupied, ghost, east},
         nullptr,
         east},
        {"nothing acceptable: the acceptable attacker", {close}, west, west},
        {"empty list: the attacker", {}, east, east},
        {"empty list, untargetable attacker: none", {}, close, nullptr},
        {"empty list, attacker with a forbidden tag: none", {}, occupied, nullptr},
        {"a candidate beats the attacker", {west}, east, west},
    };
    auto* state = Selection();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Near() = c.list;
        if (c.attacker) Attack(c.attacker);
        // A marker position that no agent occupies. A chosen target must overwrite it even when it
        // is the same target as before, as East is in the second and third cases, while a frame
        // without a target must leave it alone.
        Targeting().SetTargetPosition({9, 9, 9});
        Step();
        EXPECT_EQ(c.expected, Targeting().CurrentTarget());
        const platform::Vector3 expectedPosition =
            c.expected ? c.expected->MovementTransform()->Position() : platform::Vector3{9, 9, 9};
        EXPECT_EQ(expectedPosition, Targeting().TargetPosition()) << "none keeps the position";
    }
    // The attacker of the last case is remembered although the candidate West won that case.
    EXPECT_EQ(state->LastHittingAttacker(), east);
    const std::string w = west->Name(), e = east->Name();
    // Eight cases give six entries. The choices run West, East, East, West, East, none, none,
    // West, and the repeated East and the repeated none add nothing.
    EXPECT_EQ((std::vector<std::string>{"none>" + w, w + ">" + e, e + ">" + w, w + ">" + e, e + ">none",
                                        "none>" + w}),
              journal)
        << "a target chosen again, or none again, raises nothing";
}

TEST_F(TargetSelectionTest, TheAttackerOutlivesLeavingAndTheTargetStaysAfterLeaving) {
    PooledAgent* attacker = Candidate("Attacker", {2, 0.5f, 0});
    auto* state = Selection();
    state->CheckoutExit();
    Attack(attacker);
    EXPECT_EQ(nullptr, state->LastHittingAttacker()) << "not listening while out";
    state->CheckoutEnter(chooser);
    // This attack arrives while the state is entered, so it is remembered. The proximity list is
    // empty, so after the exit and the second entry the target can come from that memory alone.
    Attack(attacker);
    state->CheckoutExit();
    state->CheckoutEnter(chooser);
    Step();
    EXPECT_EQ(attacker, Targeting().CurrentTarget());
    state->CheckoutExit();
    Near() = {};
    Step();
    EXPECT_EQ(attacker, Targeting().CurrentTarget()) << "no selection while out";
}

TEST_F(TargetSelectionTest, TagConditionsChangeOnlyOnANewOrPresentId) {
    int changes = 0;
    Targeting().onTargetingConditionsChanged().Add(&token, "conditions", [&](IMainBehaviour*) { ++changes; });
    EXPECT_TRUE(Targeting().MustExistTagsOnTarget().contains("Living")) << "from the setup list";
    // The setup list already put this id in, so adding it must not raise the event.
    Targeting().AddMustExistTag(*SceneKey("Living"));
    EXPECT_EQ(0, changes) << "already there";
    Targeting().AddMustExistTag(*SceneKey("Awake"));
    Targeting().RemoveMustExistTag(*SceneKey("Awake"));
    Targeting().RemoveMustExistTag(*SceneKey("Awake"));
    Targeting().AddMustNotExistTag(*SceneKey("Occupied"));
    Targeting().AddMustNotExistTag(*SceneKey("Burning"));
    Targeting().RemoveMustNotExistTag(*SceneKey("Burning"));
    // The four are Awake added, Awake removed, Burning added and Burning removed. The second
    // removal of Awake and the adding of Occupied, present from the setup, change nothing.
    EXPECT_EQ(4, changes);
    // The fixture sets no angle, so this is the value the data set starts with.
    EXPECT_EQ(180.0f, Targeting().TargetingAngle());
}

TEST_F(TargetSelectionTest, TheViewConeShowsWhetherATargetIsHeld) {
    auto* detected = platform::DataAsset::Create<platform::Material>("Detected");
    auto* undetected = platform::DataAsset::Create<platform::Material>("Undetected");
    platform::SceneObject* cone = platform::SceneObject::Create("Cone");
    auto* renderer = cone->AddComponent<platform::MeshRenderer>();
    // A separate agent is needed because the detector and both materials go in through the
    // manifest while the agent is being built, and the fixture's chooser was built without them.
    PooledAgent* looker = scene.Agent("Looker", {0, 0.5f, 0}, "Enemy", [&](AgentManifest& m) {
        m._lineOfSightDetectionData._detector = cone->AddComponent<varnel::VisualFieldOfView>();
        m._lineOfSightDetectionData._detectedMaterial = detected;
        m._lineOfSightDetectionData._undetectedMaterial = undetected;
    });
    PooledAgent* seen = Candidate("Seen", {0, 0.5f, 4});
    auto* state =
        platform::SceneObject::Create("Choose")->AddComponent<AgentCurrentTargetFieldOfViewSelectionState>();
    state->CheckoutEnter(looker);
    // Checked before any frame is stepped: entry itself puts the undetected material on the cone.
    EXPECT_EQ(undetected, renderer->materials.front());
    // The hostile is added to the data set by hand, so the test covers the choice and the
    // material, not what the cone's shape would detect.
    looker->GetDataSet<AgentLineOfSightDetectionData>().AddHostile(seen);
    Step();
    EXPECT_EQ(seen, looker->GetDataSet<AgentTargetingDataSet>().CurrentTarget());
    EXPECT_EQ(detected, renderer->materials.front());
    looker->GetDataSet<AgentLineOfSightDetectionData>().ClearHostiles();
    Step();
    EXPECT_EQ(undetected, renderer->materials.front());
}

TEST_F(TargetSelectionTest, AnAgentIsTargetableExactlyWhileItsHealthIsAboveTheMinimum) {
    // Starts untargetable, so the true seen after entry must have been written by the state.
    PooledAgent* agent = Candidate("Agent", {2, 0.5f, 0}, false);
    auto& health = agent->GetDataSet<varnel::RodiNumericAttributeDataSet>("Health");
    health.SetAll(10, 0);
    health.SetCurrent(5);
    auto* state = platform::SceneObject::Create("Alive")->AddComponent<TargetableWhenHealthNotMinimumState>();
    state->_healthAttributeKey = SceneKey("Health");
    state->CheckoutEnter(agent);
    auto& targetable = agent->GetDataSet<AgentTargetableDataSet>();
    EXPECT_TRUE(targetable.IsTargetable());
    // No frame is stepped between the health change and this check: the flag follows the change at
    // once.
    health.SetCurrent(0);
    EXPECT_FALSE(targetable.IsTargetable());
    health.SetCurrent(1);
    EXPECT_TRUE(targetable.IsTargetable());
    state->CheckoutExit();
    // At the minimum a running state would clear the flag, so its staying true shows that the
    // state stopped following health on exit.
    health.SetCurrent(0);
    EXPECT_TRUE(targetable.IsTargetable()) << "the flag keeps its last value";
}

}  // namespace
}  // namespace qv
