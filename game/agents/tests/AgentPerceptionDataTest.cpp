#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/mains/tests/StillActor.h"
#include "game/agents/AgentPerceptionData.h"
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
    platform::DestroyImmediate(b->GetSceneObject());
    EXPECT_EQ((std::vector<std::string>{"none>A", "A>B", "none>none"}), journal);
    EXPECT_EQ(nullptr, targeting.CurrentTarget());
}

}  // namespace
}  // namespace qv
