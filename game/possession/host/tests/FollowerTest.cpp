/*
 * Checks the followers a player has gained by mind control: where they are sent, what they count
 * as, how they approach a target, and what happens to them and the player's group when they die or
 * the level's free targets run out. The first fixture builds followers with known ranges, and the
 * second adds the state that handles the controlled list, with a counter on its ability request.
 * Tests enter a state by hand, change the data sets and step frames; a check with no step before
 * it means that the effect must come within the call itself.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "framework/character/RodiLivingDataSet.h"
#include "game/agents/AIAgentDataSet.h"
#include "game/agents/QVAttributes.h"
#include "game/possession/host/FollowerStates.h"
#include "game/possession/host/tests/PossessionFixture.h"
#include "platform/math/LayerMask.h"

namespace qv {
namespace {

using platform::Vector3;

// The extra manifest goes on while the agent is being built, and the tests then find the
// follower's mind-control data set on it.
class FollowerTest : public testing::PossessionTest {
  protected:
    // A follower with one skill of range 3 and a path state of its own.
    PooledAgent* Follower(const std::string& name, Vector3 at) {
        // Each follower gets its own path state, so a changed end distance or timer cannot show up
        // on another follower.
        auto* path = Made<QVPathfindingState>(name + " Path");
        return scene.Agent(name, at, "Enemy", [path](AgentManifest& m) {
            m.GetSceneObject()->AddComponent<MindControllableAIManifest>();
            m._skillAbilityData._abilities.emplace_back().AbilityRange = 3.0f;
            m._agentAIData.PathfindingState = path;
            // The maxima of 50 for health and 2 for power differ from the player's 100 and 10, so
            // a value carried over as a share can be told from one copied as it is.
            testing::SetRange(m._healthData, 40, 50, 0);
            testing::SetRange(m._power, 1, 2, 0);
        });
    }
    static varnel::PathfindingCalculatorLite& Path(PooledAgent* follower) {
        return follower->GetDataSet<AIAgentDataSet>().PathfindingState->Pathfinding();
    }
    static MindControllableDataSet& Controllable(PooledAgent* follower) {
        return follower->GetDataSet<MindControllableDataSet>();
    }
};

TEST_F(FollowerTest, FollowersShareTheAnchorsByJoiningOrder) {
    platform::SceneObject* left = platform::SceneObject::Create("Left");
    platform::SceneObject* right = platform::SceneObject::Create("Right");
    left->GetTransform().SetPosition({-1, 0, -1});
    right->GetTransform().SetPosition({1, 0, -1});
    std::vector<PooledAgent*> followers = {Follower("F0", {0, 0.5f, 3}), Follower("F1", {0, 0.5f, 4}),
                                           Follower("F2", {0, 0.5f, 5})};
    // Joining order decides the anchor: with two anchors, followers 0, 1 and 2 take index 0, 1 and
    // 2 mod 2 = 0, so the third shares the left one.
    for (PooledAgent* follower : followers) Player().MindControlledList().Add(follower);
    auto* places = Made<PlayerMindControlledListPositionSetter>("Places");
    places->CheckoutEnter(player);
    Step();
    for (PooledAgent* follower : followers)
        EXPECT_EQ(Vector3(), Controllable(follower).Destination()) << "no anchors";
    // Assigned after the state was entered, so the next frame has to pick the anchors up without a
    // new entry.
    Player()._allyingTransformList = {&left->GetTransform(), &right->GetTransform()};
    Step();
    EXPECT_EQ(Vector3(-1, 0, -1), Controllable(followers[0]).Destination());
    EXPECT_EQ(Vector3(1, 0, -1), Controllable(followers[1]).Destination());
    EXPECT_EQ(Vector3(-1, 0, -1), Controllable(followers[2]).Destination());
}

TEST_F(FollowerTest, AFollowerCountsAsThePlayerAndTakesOnlyMarkedTargetsWhileEntered) {
    // An unknown name gives a negative index. The layer is named only then, because the name table
    // is static and may already hold it; the check below counts on the number 12.
    if (platform::LayerMask::NameToLayer("Player") < 0) platform::LayerMask::SetLayerName(12, "Player");
    PooledAgent* follower = Follower("F", {0, 0.5f, 3});
    auto* mind = Made<AgentMindControlledState>("Mind");
    mind->_groupBossTag = SceneKey("GroupBoss");
    // Values unlike the 0.05 the state imposes, so the checks after leaving prove that the
    // follower's own settings came back and not some default.
    Path(follower).EndReachedDistance = 0.7f;
    Path(follower).PathTimer().SetDuration(0.3f);
    mind->CheckoutEnter(follower);
    auto& targeting = follower->GetDataSet<AgentTargetingDataSet>();
    EXPECT_TRUE(targeting.MustExistTagsOnTarget().contains("GroupBoss"));
    EXPECT_EQ("Player", follower->GetSceneObject()->Tag());
    EXPECT_EQ(12, follower->GetSceneObject()->Layer());
    EXPECT_FLOAT_EQ(0.05f, Path(follower).EndReachedDistance);
    EXPECT_FLOAT_EQ(0.05f, Path(follower).PathTimer().Duration());
    EXPECT_TRUE(follower->GetDataSet<AIAgentDataSet>().PathfindingState->IsRunning());
    // Leaving has to reverse every change checked above: required tag, object tag, layer, end
    // distance, timer and the running path.
    mind->CheckoutExit();
    EXPECT_FALSE(targeting.MustExistTagsOnTarget().contains("GroupBoss"));
    EXPECT_EQ("Enemy", follower->GetSceneObject()->Tag());
    EXPECT_EQ(kBodyLayer, follower->GetSceneObject()->Layer());
    EXPECT_FLOAT_EQ(0.7f, Path(follower).EndReachedDistance);
    EXPECT_FLOAT_EQ(0.3f, Path(follower).PathTimer().Duration());
    EXPECT_FALSE(follower->GetDataSet<AIAgentDataSet>().PathfindingState->IsRunning());
}

TEST_F(FollowerTest, OutOfRangeTheFollowerHeadsToItsTargetAndWithinItHoversTowardsIt) {
    PooledAgent* follower = Follower("F", {0, 0.5f, 0});
    Controllable(follower).SetDestination({0, 0.5f, 0});
    auto* mind = Made<AgentMindControlledState>("Mind");
    mind->CheckoutEnter(follower);
    Step();
    EXPECT_EQ(Vector3(0, 0.5f, 0), Path(follower).destination()) << "no target: its place";

    // The skill's range is 3, so a target at distance 4 is out of reach and the path leads right
    // to it.
    follower->GetDataSet<AgentTargetingDataSet>().SetCurrentTarget(hostB);  // at 4 from the place
    Step();
    EXPECT_EQ(Vector3(4, 0.5f, 0), Path(follower).destination()) << "out of range: the target";

    // At distance 2 the target is within range. With D = 0, T = 2 and a frame of 0.02 s, the
    // factor is 8 x 0.02 = 0.16, so the path's x is 0.32 times the fraction. It is worked out from
    // the place anew each frame and does not add up.
    hostB->GetTransform()->SetPosition({2, 0.5f, 0});
    std::set<float> fractions;
    // 250 frames of 0.02 s make 5 s, with draws at about 0, 2 and 4 s: hence three different
    // fractions.
    for (int frame = 0; frame < 250; ++frame) {
        Step(1, 0.02f);
        const float fraction = mind->RandomPlacePointPercentage();
        fractions.insert(fraction);
        const float expected = 2.0f * fraction * 0.16f;  // D + (T - D) x fraction x clamp01(8 x dt)
        EXPECT_NEAR(expected, Path(follower).destination().x, 1e-4f) << frame;
    }
    EXPECT_EQ(3u, fractions.size()) << "drawn at once and then every 2 s";
}

class FollowerListTest : public FollowerTest {
  protected:
    FollowerListTest() {
        // The player record and the list state share one key, so a single tag on the player
        // switches on the group-boss behaviour in both.
        Player()._groupBossKillerTag = SceneKey("GroupBossKiller");
        list = Made<PlayerHandleMindControlledListAndSize>("List");
        list->_groupBossKiller = Player()._groupBossKillerTag;
        list->_requireAbilitySelect = Counted("ChooseAbility", requests);
    }
    PlayerHandleMindControlledListAndSize* list = nullptr;
    int requests = 0;
};

TEST_F(FollowerListTest, ADyingFollowerLeavesAtOnceWithItsAttributesBackInTheirRanges) {
    Made<PlayerMindControlEffectsState>("Effects")->CheckoutEnter(player);
    list->CheckoutEnter(player);
    // Below the player's maximum on purpose: the follower must still get 100, which shows that its
    // health starts at the top of the range and does not copy the player's current value.
    QVAttributes::GetHealth(*player).SetCurrent(60);
    PooledAgent* follower = Follower("F", {0, 0.5f, 3});
    Player().MindControlledList().Add(follower);
    auto& health = QVAttributes::GetHealth(*follower);
    auto& power = QVAttributes::GetPower(*follower);
    EXPECT_FLOAT_EQ(100, health.CurrentMax());
    EXPECT_FLOAT_EQ(100, health.Current()) << "the player's range, at its maximum";
    EXPECT_FLOAT_EQ(3, power.Current());
    EXPECT_FLOAT_EQ(10, power.CurrentMax());
    // Half of the borrowed range: 50 / 100 of its own maximum 50 gives 25. Power, left at 3 of 10,
    // becomes 0.3 x 2 = 0.6.
    health.SetCurrent(50);
    // No frame is stepped after this, so the removal and the return to the own ranges must both
    // happen inside the call.
    follower->GetDataSet<varnel::RodiLivingDataSet>().SetIsDead(true);
    EXPECT_FALSE(Player().MindControlledList().Contains(follower));
    EXPECT_FLOAT_EQ(50, health.CurrentMax());
    EXPECT_FLOAT_EQ(25, health.Current()) << "half of its own range";
    EXPECT_FLOAT_EQ(0.6f, power.Current()) << "three tenths of its own range";
}

TEST_F(FollowerListTest, TheParticleBodyShowsTheShareOfLevelTargetsStillFree) {
    LevelFlowDataSet& flow = LevelFlow();
    player->AddTag("GroupBossKiller");
    list->CheckoutEnter(player);
    Step();
    // With nobody in the group there is no share to work out, and the scale has to be plain 1.
    EXPECT_EQ(Vector3(1, 1, 1), blob->GetTransform()->LocalScale()) << "an empty group";
    std::vector<PooledAgent*> targets;
    for (int i = 0; i < 4; ++i) {
        targets.push_back(scene.Agent("T" + std::to_string(i), {8.0f + i, 0.5f, 0}, "Enemy"));
        Group("Targets").Add(*targets.back());
    }
    // Two of the four targets are free, a share of one half, which corresponds to a scale of 1.75.
    flow.NotPlayerControlledOrKilledLevelTargets().Add(targets[0]);
    flow.NotPlayerControlledOrKilledLevelTargets().Add(targets[1]);
    Step();
    EXPECT_NEAR(0.0f, Vector3::Distance(Vector3::one * 1.75f, blob->GetTransform()->LocalScale()), 1e-5f);
    player->RemoveTag("GroupBossKiller");
    // A third free target raises the share to three quarters, yet without the tag the scale must
    // stay where it was.
    flow.NotPlayerControlledOrKilledLevelTargets().Add(targets[2]);
    Step();
    EXPECT_NEAR(0.0f, Vector3::Distance(Vector3::one * 1.75f, blob->GetTransform()->LocalScale()), 1e-5f)
        << "only for the group-boss killer";
}

TEST_F(FollowerListTest, TheFirstEmptyingOfTheLevelTargetsAsksAfterTheDelayLaterOnesAFrameLater) {
    LevelFlowDataSet& flow = LevelFlow();
    PooledAgent* target = scene.Agent("T", {8, 0.5f, 0}, "Enemy");
    flow.NotPlayerControlledOrKilledLevelTargets().Add(target);
    player->AddTag("GroupBossKiller");
    Player().AbilitySelectDelay = 0.2f;
    list->CheckoutEnter(player);
    // The emptying starts the 0.2 s wait: nine frames of 0.02 s reach 0.18 s and no request, and
    // two more reach 0.22 s. The check skips the exact 0.2 s, where rounding could decide.
    flow.NotPlayerControlledOrKilledLevelTargets().Remove(target);
    Step(9, 0.02f);
    EXPECT_EQ(0, requests);
    Step(2, 0.02f);
    EXPECT_EQ(1, requests);
    flow.NotPlayerControlledOrKilledLevelTargets().Add(target);
    // The second emptying waits for a single frame, so the delay must have been spent by the
    // first; the count right after the removal shows that the request is still not immediate.
    flow.NotPlayerControlledOrKilledLevelTargets().Remove(target);
    EXPECT_EQ(1, requests);
    Step(1, 0.02f);
    EXPECT_EQ(2, requests);
}

}  // namespace
}  // namespace qv
