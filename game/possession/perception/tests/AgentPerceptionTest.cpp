/*
 * Drives the two detection states in a stepped world and checks the lists they leave in the
 * agents' data sets. The sight tests place agents and walls, enter the state and step whole frames
 * up to the looks they want to examine. The proximity tests add an owner with a trigger zone and
 * call the trigger's callbacks directly, so they need no stepping. Both fixtures build their
 * agents through the same scene helper, with the manifest adjusted per agent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/TwoAgentsScene.h"
#include "game/possession/perception/AgentPerceptionStates.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Collider.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using varnel::IMainBehaviour;

// Two frames make one detection interval of 0.5 s. A quarter is exact in binary, so the summed
// frame times meet the looks without rounding drift.
constexpr float kFrame = 0.25f;

// A watcher at the origin looking along +z through a 90 degree cone, hostile to bodies tagged
// "Player", behind walls on their own layer.
class AgentPerceptionTest : public platform::testing::WorldFixture {
  protected:
    // Detection radius is not set here and keeps the manifest's default. The masks are single bits
    // made from layer numbers, so bodies are searched for and only walls can hide them.
    PooledAgent* Watcher(float viewAngle = 90.0f) {
        return scene.Agent("Watcher", {0, 0.5f, 0}, "Enemy", [&](AgentManifest& m) {
            m._lineOfSightDetectionData._hostileDetectionInterval = 0.5f;
            m._lineOfSightDetectionData._hostileLayerMask = 1 << kBodyLayer;
            m._lineOfSightDetectionData._obstacleLayerMask = 1 << kWallLayer;
            m._lineOfSightDetectionData._viewAngle = viewAngle;
            m._lineOfSightDetectionData._hostileTags = {"Player"};
        });
    }
    // Carries the tag the watcher is hostile to, so it is detected wherever radius, cone and walls
    // allow.
    PooledAgent* Dummy(const std::string& name, platform::Vector3 position) {
        return scene.Agent(name, position, "Player");
    }
    // One key serves both ends of the ray: it is looked up in the watcher's blackboard for the
    // start and in the seen main's for the aim.
    AgentLineOfSightDetectionState* Sight() {
        auto* sight = platform::SceneObject::Create("Sight")->AddComponent<AgentLineOfSightDetectionState>();
        sight->_lookRayPivot.Key = scene.lookPivot;
        sight->_targetLookPivot = scene.lookPivot;
        return sight;
    }
    // Refers to the live list, not a copy, so each call after a step shows the latest look.
    static const MainList& Seen(PooledAgent* watcher) {
        return watcher->GetDataSet<AgentLineOfSightDetectionData>().HostileList();
    }

    TwoAgentsScene scene;
};

// With an interval of 0.5 s the looks fall at 1.0 s and 1.5 s after entry, which is after the
// fourth and the sixth frame.
TEST_F(AgentPerceptionTest, TheFirstLookComesTwoIntervalsAfterEntryThenEveryInterval) {
    PooledAgent* watcher = Watcher();
    PooledAgent* dummy = Dummy("Dummy", {0, 0.5f, 5});
    platform::BoxCollider* wall = TwoAgentsScene::Wall(2.5f);
    wall->SetEnabled(false);
    Sight()->CheckoutEnter(watcher);
    Step(3, kFrame);
    EXPECT_TRUE(Seen(watcher).empty()) << "0.75 s after entry";
    Step(1, kFrame);
    EXPECT_EQ(MainList{dummy}, Seen(watcher)) << "1 s after entry";
    // The wall rises between two looks. At 1.25 s the list still shows the result from 1.0 s, and
    // the look at 1.5 s drops the dummy.
    wall->SetEnabled(true);
    Step(1, kFrame);
    EXPECT_EQ(MainList{dummy}, Seen(watcher)) << "no look half an interval later";
    Step(1, kFrame);
    EXPECT_TRUE(Seen(watcher).empty()) << "hidden at the next look";
    EXPECT_TRUE(watcher->GetDataSet<AgentLineOfSightDetectionData>().HostileSet().empty());
}

// The dummy stands about 36.87 degrees off the forward axis. A view angle of twice that has it
// exactly on the edge, which counts as inside; taking 0.01 off the full angle moves the edge in by
// 0.005 and leaves it out.
TEST_F(AgentPerceptionTest, AHostileExactlyAtHalfTheViewAngleIsInside) {
    // Computed rather than typed in, since a rounded constant could fall on either side of the
    // edge.
    const float angle = platform::Vector3::Angle({0, 0, 1}, {3, 0, 4});
    struct Case {
        float viewAngle;
        bool seen;
    };
    for (const Case& c : {Case{2.0f * angle, true}, Case{2.0f * angle - 0.01f, false}}) {
        SCOPED_TRACE(c.viewAngle);
        PooledAgent* watcher = Watcher(c.viewAngle);
        PooledAgent* dummy = Dummy("Dummy", {3, 0.5f, 4});
        auto* sight = Sight();
        sight->CheckoutEnter(watcher);
        Step(4, kFrame);
        EXPECT_EQ(c.seen ? MainList{dummy} : MainList{}, Seen(watcher));
        // The state leaves while its watcher still exists, and both agents go before the next
        // case, so that case sees only its own pair.
        sight->CheckoutExit();
        platform::DestroyImmediate(watcher->GetSceneObject());
        platform::DestroyImmediate(dummy->GetSceneObject());
    }
}

// Left is created first but seen second, so the expected order of right before left can only come
// from the order of sight.
TEST_F(AgentPerceptionTest, TheListKeepsTheOrderOfFirstSightAndDropsWhatIsHidden) {
    PooledAgent* watcher = Watcher();
    PooledAgent* left = Dummy("Left", {-2, 0.5f, 6});
    PooledAgent* right = Dummy("Right", {2, 0.5f, 6});
    platform::BoxCollider* leftWall = TwoAgentsScene::Wall(4, "Wall", -2);
    platform::BoxCollider* rightWall = TwoAgentsScene::Wall(4, "Wall", 2);
    rightWall->SetEnabled(false);
    Sight()->CheckoutEnter(watcher);
    Step(4, kFrame);
    EXPECT_EQ(MainList{right}, Seen(watcher));
    leftWall->SetEnabled(false);
    Step(2, kFrame);
    EXPECT_EQ((MainList{right, left}), Seen(watcher)) << "the later sight comes later";
    rightWall->SetEnabled(true);
    Step(2, kFrame);
    EXPECT_EQ(MainList{left}, Seen(watcher));
}

// The bodies at 9 and 10.6 lie on either side of the default radius. The friend at 4 stands on the
// line to the near one, but carries no hostile tag and, not being a wall, does not hide it.
TEST_F(AgentPerceptionTest, OnlyHostileTagsInsideTheRadiusCount) {
    PooledAgent* watcher = Watcher();
    Dummy("Far", {0, 0.5f, 10.6f});
    scene.Agent("Friend", {0, 0.5f, 4}, "Enemy");
    PooledAgent* near = Dummy("Near", {0, 0.5f, 9});
    Sight()->CheckoutEnter(watcher);
    Step(4, kFrame);
    EXPECT_EQ(MainList{near}, Seen(watcher));
}

TEST_F(AgentPerceptionTest, ADebuggingWatcherTellsWhatItFoundAndSaw) {
    PooledAgent* watcher = Watcher();
    watcher->_canDebug = true;
    const std::string name = Dummy("Dummy", {0, 0.5f, 5})->GetSceneObject()->Name();
    Sight()->CheckoutEnter(watcher);
    // Six frames cover two looks, at 1.0 s and 1.5 s. The dummy is in sight at both, yet the
    // detection message must appear only for the first.
    Step(6, kFrame);
    EXPECT_TRUE(log.Contains(name + " found = True"));
    EXPECT_TRUE(log.Contains("Fov Angle = 0 - isInFOVAngle = True"));
    std::vector<std::string> detected;
    for (const std::string& text : log.Messages())
        if (text.starts_with("Detected Hostile - ")) detected.push_back(text);
    EXPECT_EQ(std::vector<std::string>{"Detected Hostile - " + name + " (PooledAgent)"}, detected) << "once";
}

TEST_F(AgentPerceptionTest, AHostileWithoutALookPivotIsSkippedWithOneError) {
    PooledAgent* watcher = Watcher();
    // The last argument leaves out the look pivot, so the sight ray has nothing to aim at even
    // though the body is in range and in the cone.
    PooledAgent* blind = scene.Agent("Blind", {0, 0.5f, 5}, "Player", {}, false);
    PooledAgent* seen = Dummy("Seen", {1, 0.5f, 5});
    Sight()->CheckoutEnter(watcher);
    // Eight frames are 2 s, with looks at 1.0, 1.5 and 2.0 s: three chances to repeat the error.
    // The second hostile shows that the one skipped does not end the look.
    Step(8, kFrame);
    EXPECT_EQ(MainList{seen}, Seen(watcher));
    EXPECT_EQ(std::vector<std::string>{"AgentLineOfSightDetectionState: " + blind->Name() +
                                       " has no look pivot LookPivot, it is not looked for"},
              log.Errors())
        << "once over three looks";
}

TEST_F(AgentPerceptionTest, LeavingTheSightEmptiesTheListAndStopsLooking) {
    PooledAgent* watcher = Watcher();
    Dummy("Dummy", {0, 0.5f, 5});
    auto* sight = Sight();
    sight->CheckoutEnter(watcher);
    Step(4, kFrame);
    ASSERT_EQ(1u, Seen(watcher).size());
    sight->CheckoutExit();
    EXPECT_TRUE(Seen(watcher).empty());
    // Long enough for further looks, had the state kept running.
    Step(4, kFrame);
    EXPECT_TRUE(Seen(watcher).empty());
    // Entering again starts the timing over, so the first look once more takes four frames.
    sight->CheckoutEnter(watcher);
    Step(4, kFrame);
    EXPECT_EQ(1u, Seen(watcher).size()) << "entered again, the pooled buffers come back";
}

// Adds an owner whose proximity data watches a trigger zone. Its hostile tag is "Player" and it
// sets no allowed main tags.
class AgentProximityTest : public AgentPerceptionTest {
  protected:
    AgentProximityTest() {
        owner = scene.Agent("Owner", {0, 0.5f, 0}, "Enemy", [&](AgentManifest& m) {
            platform::SceneObject* zone = platform::SceneObject::Create("Zone");
            zone->AddComponent<platform::SphereCollider>()->SetIsTrigger(true);
            trigger = zone->AddComponent<varnel::TriggerDetector>();
            m._proximityDetectionData._triggerDetector = trigger;
            m._proximityDetectionData._hostileTags = {"Player"};
        });
    }
    AgentProximityHostileDetectionData& Data() {
        return owner->GetDataSet<AgentProximityHostileDetectionData>();
    }
    // The collider physics would report for this agent, handed to the trigger callbacks by hand.
    static platform::Collider& Body(PooledAgent* agent) {
        return *agent->GetSceneObject()->GetComponent<platform::Collider>();
    }

    PooledAgent* owner = nullptr;
    varnel::TriggerDetector* trigger = nullptr;
    platform::LifetimeToken token;
};

// The journal records changes to the list, not trigger calls. Of the hostile's enters and exits
// only the first enter, the exit and the enter after it are changes.
TEST_F(AgentProximityTest, TheTriggerFeedsHostileOwnersAndLeavingKeepsThem) {
    EXPECT_FALSE(trigger->GetSceneObject()->ActiveSelf()) << "off from initialisation";
    std::vector<std::string> journal;
    Data().onDetectedAdded().Add(&token, "added", [&](IMainBehaviour*, IMainBehaviour* main) {
        journal.push_back("+" + main->Name());
    });
    Data().onDetectedRemoved().Add(&token, "removed", [&](IMainBehaviour*, IMainBehaviour* main) {
        journal.push_back("-" + main->Name());
    });
    PooledAgent* hostile = Dummy("Hostile", {0, 0.5f, 1});
    PooledAgent* friendly = scene.Agent("Friend", {1, 0.5f, 0}, "Enemy");
    auto* state = platform::SceneObject::Create("Near")->AddComponent<AgentProximityDetectionState>();
    state->CheckoutEnter(owner);
    EXPECT_TRUE(trigger->GetSceneObject()->ActiveSelf());
    trigger->OnTriggerEnter(Body(hostile));
    trigger->OnTriggerEnter(Body(friendly));
    // A second enter without an exit in between must neither duplicate the entry nor raise the
    // added event.
    trigger->OnTriggerEnter(Body(hostile));
    EXPECT_EQ(MainList{hostile}, Data().DetectedMainList());
    trigger->OnTriggerExit(Body(hostile));
    trigger->OnTriggerEnter(Body(hostile));
    state->CheckoutExit();
    EXPECT_FALSE(trigger->GetSceneObject()->ActiveSelf());
    // The state no longer listens, so this exit changes nothing and the hostile stays in both list
    // and set.
    trigger->OnTriggerExit(Body(hostile));
    EXPECT_EQ(MainList{hostile}, Data().DetectedMainList()) << "kept after leaving";
    EXPECT_TRUE(Data().DetectedMainSet().contains(hostile));
    const std::string name = hostile->Name();
    EXPECT_EQ((std::vector<std::string>{"+" + name, "-" + name, "+" + name}), journal);
}

// Calls the data directly, without state or trigger, so hostile tags play no part and only the
// data's own filters are tested.
TEST_F(AgentProximityTest, TheOwnerIsNeverAddedAndAllowedTagsFilterTheRest) {
    PooledAgent* other = Dummy("Other", {0, 0.5f, 1});
    Data().TryAddDetected(owner);
    EXPECT_TRUE(Data().DetectedMainList().empty()) << "the owner";
    Data().TryAddDetected(other);
    EXPECT_EQ(MainList{other}, Data().DetectedMainList()) << "no allowed tags: anyone";
    Data().TryRemoveDetected(other);
    // Removing a main that is no longer listed has no effect.
    Data().TryRemoveDetected(other);
    EXPECT_TRUE(Data().DetectedMainList().empty());

    PooledAgent* picky = scene.Agent("Picky", {5, 0.5f, 0}, "Enemy", [&](AgentManifest& m) {
        m._proximityDetectionData._allowedMainTags = {SceneKey("Living")};
    });
    auto& data = picky->GetDataSet<AgentProximityHostileDetectionData>();
    data.TryAddDetected(other);
    EXPECT_TRUE(data.DetectedMainList().empty()) << "without an allowed tag";
    // Tags are read at the moment of adding, so the same main that was just refused is now
    // accepted.
    other->AddTag("Living");
    data.TryAddDetected(other);
    EXPECT_EQ(MainList{other}, data.DetectedMainList());
}

}  // namespace
}  // namespace qv
