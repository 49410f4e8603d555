/*
 * Covers two parts of an agent's perception data: the current target and the targetable flag. The
 * first test follows a target through being set, replaced and destroyed, with a journal of old and
 * new names. The second shows that the flag's event and its tag follow different rules: the event
 * needs a change, while the tag is brought in line on every write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/mains/tests/StillActor.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/possession/perception/tests/TargetSelectionFixture.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using varnel::IMainBehaviour;
using varnel::testing::StillActor;

class AgentPerceptionDataTest : public platform::testing::WorldFixture {};

TEST_F(AgentPerceptionDataTest, ATargetChangeIsReportedOnceAndADestroyedTargetReportsNone) {
    AgentTargetingDataSet targeting;
    std::vector<std::string> journal;
    platform::LifetimeToken owner;
    auto name = [](IMainBehaviour* main) {
        return main ? main->GetSceneObject()->Name() : std::string("none");
    };
    targeting.onCurrentTargetChanged().Add(&owner, "changed",
                                           [&](IMainBehaviour*, IMainBehaviour* old, IMainBehaviour* now) {
                                               journal.push_back(name(old) + ">" + name(now));
                                           });
    auto* a = platform::SceneObject::Create("A")->AddComponent<StillActor>();
    auto* b = platform::SceneObject::Create("B")->AddComponent<StillActor>();
    targeting.SetCurrentTarget(nullptr);
    targeting.SetCurrentTarget(a);
    targeting.SetCurrentTarget(a);
    targeting.SetCurrentTarget(b);
    platform::DestroyImmediate(a->GetSceneObject());  // no longer watched
    // B is the current target, so its destruction raises the event. By then the old target is
    // reported as null too, which gives "none>none", and the stored target is cleared.
    platform::DestroyImmediate(b->GetSceneObject());
    EXPECT_EQ((std::vector<std::string>{"none>A", "A>B", "none>none"}), journal);
    EXPECT_EQ(nullptr, targeting.CurrentTarget());
}

using TargetSelectionTest = testing::TargetSelectionFixture;

TEST_F(TargetSelectionTest, EveryTargetableWriteReappliesTheMirrorTag) {
    PooledAgent* agent = Candidate("Agent", {2, 0.5f, 0}, false);
    auto& targetable = agent->GetDataSet<AgentTargetableDataSet>();
    EXPECT_FALSE(agent->ContainsTag("Targetable")) << "initialisation applies no tag";
    int changes = 0;
    targetable.onIsTargetableChanged().Add(&token, "flag", [&](IMainBehaviour*, bool, bool) { ++changes; });
    targetable.SetIsTargetable(true);
    // Removing the tag by hand makes it disagree with the flag, which is still true. Writing true
    // again is no change of the flag, so the count stays 1, yet the tag must come back.
    agent->RemoveTag("Targetable");
    targetable.SetIsTargetable(true);
    EXPECT_TRUE(agent->ContainsTag("Targetable")) << "re-applied";
    EXPECT_EQ(1, changes);
    targetable.SetIsTargetable(false);
    EXPECT_FALSE(agent->ContainsTag("Targetable"));
    EXPECT_EQ(2, changes);
}

}  // namespace
}  // namespace qv
