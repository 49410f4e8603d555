#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/mains/Actor.h"
#include "framework/mains/MainGroups.h"
#include "framework/mains/tests/StillActor.h"
#include "platform/core/Errors.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;

using testing::StillActor;

class ActorGroupTest : public platform::testing::WorldFixture {};

// An actor component that is no Actor, so it never tells the group it is going.
class BareActor final : public platform::Cloneable<BareActor>, public virtual IActor {
  public:
    platform::Transform* MovementTransform() const override { return nullptr; }
    void Begin() override {}
    bool OwnsBlackboard() const override { return false; }
    MainTypes MainType() const override { return MainTypes::Actor; }
    void InitializeIfNot() override {}
    void PreparePrefabData() override {}
    std::vector<DataSetInfo>& DataSetInfos() override { return infos; }
    MainEvent& requestRemoveData() override { return removeData; }
    IVariableBlackboard& VariableBlackboard() override { throw platform::NotSupportedError("none"); }
    void PrepareDataIfNot() override {}
    bool ContainsKey(const RelationKey&) const override { return false; }
    IRelationObject* GetRelation(const RelationKey&) const override { return nullptr; }
    IMainBehaviour* OwnerMain() const override { return nullptr; }
    IActor* OwnerActor() const override { return nullptr; }

    std::vector<DataSetInfo> infos;
    MainEvent removeData;
};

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

TEST_F(ActorGroupTest, MembersDestroyedBehindTheGroupsBackLeaveIt) {
    auto* group = SceneObject::Create("Group")->AddComponent<ActorGroup>();
    auto* bare = SceneObject::Create("Bare")->AddComponent<BareActor>();
    auto* still = SceneObject::Create("Still")->AddComponent<StillActor>();
    group->AddActor(*bare);
    group->AddActor(*still);
    platform::DestroyImmediate(bare->platform::Component::GetSceneObject());
    EXPECT_EQ(group->Count(), 1);
    EXPECT_EQ(group->Actors(), (std::vector<IActor*>{still}));
    platform::DestroyImmediate(group->GetSceneObject());  // unhooks live members only
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace varnel
