#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/ObjectPushers.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;

template <class TKey>
TKey* MakeKey(const std::string& id) {
    return platform::DataAsset::Create<TKey>(id, [&](TKey& key) { key._id = id; });
}

class ObjectPushersTest : public platform::testing::WorldFixture {
  protected:
    ObjectPushersTest() { GlobalBlackboardKeeper::Add(*gameKey, *game); }
    std::vector<platform::Transform*> Points() {
        std::vector<platform::Transform*> points;
        for (const auto& point : *game->Get(*pointsKey)->Value()) points.push_back(point.Get());
        return points;
    }

    BlackboardKey* gameKey = platform::DataAsset::Create<BlackboardKey>(
        "Game", [](BlackboardKey& k) { k._blackboardId = "Game"; });
    ConfigurableBlackboard* game = SceneObject::Create("Game")->AddComponent<ConfigurableBlackboard>();
    ListTransformCVK* pointsKey = MakeKey<ListTransformCVK>("Points");
    TransformCVK* exitKey = MakeKey<TransformCVK>("Exit");
};

TEST_F(ObjectPushersTest, AListPushAppendsOnceAndItsRemovalTakesOutExactlyThosePushed) {
    SceneObject* earlier = SceneObject::Create("Earlier");
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    std::shared_ptr<IVariable<>> held = pointsKey->CreateBaseVariable();
    held->SetBoxedValue(platform::Boxed(
        std::make_shared<std::vector<platform::Ref<platform::Transform>>>(1, &earlier->GetTransform())));
    game->SetValueOrCreateNewAndSet(*pointsKey, held);
    auto* pusher = SceneObject::Create("Pusher")->AddComponent<ObjectPusher>();
    pusher->_blackboardKey = gameKey;
    pusher->_isListPush = true;
    pusher->_variableCVK = pointsKey;
    pusher->_objectList = {&a->GetTransform(), &b->GetTransform()};
    pusher->TryPush();
    pusher->TryPush();
    EXPECT_EQ(Points(), (std::vector<platform::Transform*>{&earlier->GetTransform(), &a->GetTransform(),
                                                           &b->GetTransform()}));
    pusher->_objectList = {&earlier->GetTransform()};
    pusher->TryRemove();
    EXPECT_EQ(Points(), std::vector<platform::Transform*>{&earlier->GetTransform()})
        << "what was pushed goes";
    EXPECT_FALSE(pusher->IsPushed());
}

TEST_F(ObjectPushersTest, AValuePushIsClearedOnDestructionUnlessReplacedSince) {
    SceneObject* door = SceneObject::Create("Door");
    auto* pusher = door->AddComponent<ObjectPusher>();
    pusher->_blackboardKey = gameKey;
    pusher->_variableCVK = exitKey;
    pusher->_object = &door->GetTransform();
    Step(1);
    EXPECT_EQ(game->Get(*exitKey)->Value().Get(), &door->GetTransform());
    platform::Destroy(door);
    Step(1);
    EXPECT_EQ(game->Get(*exitKey)->Value().Get(), nullptr);

    // A value another pusher wrote since stays when the first one goes.
    SceneObject* gate = SceneObject::Create("Gate");
    auto* first = gate->AddComponent<ObjectPusher>();
    first->_blackboardKey = gameKey;
    first->_variableCVK = exitKey;
    first->_object = &gate->GetTransform();
    first->TryPush();
    SceneObject* later = SceneObject::Create("Later");
    game->Get(*exitKey)->SetValue(&later->GetTransform());
    first->TryRemove();
    EXPECT_EQ(game->Get(*exitKey)->Value().Get(), &later->GetTransform());

    auto* keyless = SceneObject::Create("Keyless")->AddComponent<ObjectPusher>();
    keyless->_blackboardKey = gameKey;
    keyless->TryPush();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Key null! Keyless"});
    EXPECT_FALSE(keyless->IsPushed());
}

TEST_F(ObjectPushersTest, RecordsPushIntoTheirOwnOrThePushersBlackboard) {
    BlackboardKey* otherKey = platform::DataAsset::Create<BlackboardKey>(
        "Other", [](BlackboardKey& k) { k._blackboardId = "Other"; });
    auto* other = SceneObject::Create("Other")->AddComponent<ConfigurableBlackboard>();
    GlobalBlackboardKeeper::Add(*otherKey, *other);
    SceneObject* door = SceneObject::Create("Door");
    auto* pusher = SceneObject::Create("Pusher")->AddComponent<ObjectPusher>();
    pusher->_sendMultiple = true;
    pusher->_blackboardKey = gameKey;
    ObjectPushInfo shared, own;
    shared._variableCVK = exitKey;
    shared.ObjectValue = &door->GetTransform();
    own = shared;
    own.IsUniqueBlackboardKey = true;
    own.BlackboardKey = otherKey;
    pusher->_pushList = {shared, own};
    pusher->TryPush();
    EXPECT_EQ(game->Get(*exitKey)->Value().Get(), &door->GetTransform());
    EXPECT_EQ(other->Get(*exitKey)->Value().Get(), &door->GetTransform());
    pusher->TryRemove();
    EXPECT_EQ(game->Get(*exitKey)->Value().Get(), nullptr);
    EXPECT_EQ(other->Get(*exitKey)->Value().Get(), nullptr);
}

TEST_F(ObjectPushersTest, ADestroyedSceneObjectLeavesTheGlobalList) {
    auto* listKey = MakeKey<IListGameObjectCVK>("Enemies");
    SceneObject* first = SceneObject::Create("First");
    SceneObject* second = SceneObject::Create("Second");
    for (SceneObject* enemy : {first, second}) {
        auto* pusher = enemy->AddComponent<GameObjectPusher>();
        pusher->_blackboardKey = gameKey;
        pusher->_gameObject = enemy;
        pusher->_gameObjectListCVK = listKey;
    }
    Step(1);
    ASSERT_EQ(game->Get(*listKey)->Value()->Count(), 2);
    platform::Destroy(first);
    Step(1);
    ASSERT_EQ(game->Get(*listKey)->Value()->Count(), 1);
    EXPECT_EQ((*game->Get(*listKey)->Value())[0].Get(), second);
}

TEST_F(ObjectPushersTest, AListElementPusherAddsAtStartAndRemovesOnlyWhenAskedAndRegistered) {
    SceneObject* point = SceneObject::Create("Point");
    auto* pusher = point->AddComponent<ListElementPusher>();
    pusher->_blackboardKey = gameKey;
    pusher->_variableCVK = pointsKey;
    pusher->_object = &point->GetTransform();
    pusher->_removeOnDestroy = true;
    Step(1);
    EXPECT_EQ(Points(), std::vector<platform::Transform*>{&point->GetTransform()});
    GlobalBlackboardKeeper::Remove(*gameKey);
    platform::Destroy(point);
    Step(1);
    EXPECT_EQ(game->Get(*pointsKey)->Value()->size(), 1u) << "an unregistered blackboard is left alone";
}

}  // namespace
}  // namespace varnel
