#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/mains/Actor.h"
#include "framework/mains/MainGroups.h"
#include "framework/mains/tests/StillActor.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;

using testing::StillActor;

class ActorGroupTest : public platform::testing::WorldFixture {};

TEST_F(ActorGroupTest, MembersJoinOnceAndLeaveWhenDestroyed) {
    auto* group = SceneObject::Create("Group")->AddComponent<ActorGroup>();
    auto* initial = SceneObject::Create("Initial")->AddComponent<StillActor>();
    auto* late = SceneObject::Create("Late")->AddComponent<StillActor>();
    group->_actorList = {initial};
    int added = 0;
    int counts = 0;
    group->onActorAdded.Add(&added, 1, [&](IActor&) { ++added; });
    group->onActorCountChanged.Add(&counts, 1, [&] { ++counts; });
    EXPECT_EQ(group->Count(), 0) << "the initial members come in on first use";
    group->AddActor(*late);
    EXPECT_EQ(group->Actors(), (std::vector<IActor*>{initial, late}));
    EXPECT_EQ(added, 1) << "initial members raise nothing";
    group->AddActor(*late);
    group->RemoveActor(*late);
    group->RemoveActor(*late);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Actor already exists!", "Actor doesn't exists!"}));
    EXPECT_EQ(counts, 2);
    platform::DestroyImmediate(initial->GetSceneObject());
    EXPECT_EQ(group->Count(), 0);
}

}  // namespace
}  // namespace varnel
