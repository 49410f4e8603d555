#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/mains/GameObjectBeing.h"
#include "framework/mains/TransformPointers.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;

class BeingAndPointersTest : public platform::testing::WorldFixture {};

TEST_F(BeingAndPointersTest, ABeingReportsEachDisposalAfterTheGeneralOne) {
    auto* being = SceneObject::Create("Being")->AddComponent<GameObjectBeing>();
    std::vector<std::string> events;
    being->onAnyDispose().Add(this, "any", [&](IGameObjectBeing&) { events.push_back("any"); });
    being->onReturnPool().Add(this, "return", [&](IGameObjectBeing&) { events.push_back("return"); });
    being->onDestroy().Add(this, "destroy", [&](IGameObjectBeing&) { events.push_back("destroy"); });
    being->OnReturnedToGameObjectPool();
    platform::DestroyImmediate(being->GetSceneObject());
    EXPECT_EQ(events, (std::vector<std::string>{"any", "return", "any", "destroy"}));
}

TEST_F(BeingAndPointersTest, PointersFollowTheirChainToTheLastTransform) {
    auto* body = SceneObject::Create("Body");
    auto* middle = SceneObject::Create("Middle")->AddComponent<TransformPointer>();
    auto* first = SceneObject::Create("First")->AddComponent<TransformPointer>();
    middle->_pointedTransform = &body->GetTransform();
    first->_pointedTransform = &middle->GetSceneObject()->GetTransform();
    EXPECT_EQ(first->GetFinal(), &body->GetTransform());

    auto* self = SceneObject::Create("Self")->AddComponent<TrackingPointer>();
    self->_transform = &self->GetSceneObject()->GetTransform();
    EXPECT_EQ(self->GetFinal(), &self->GetSceneObject()->GetTransform()) << "its own transform at once";
    auto* tracker = SceneObject::Create("Tracker")->AddComponent<TrackingPointer>();
    tracker->_transform = &self->GetSceneObject()->GetTransform();
    EXPECT_EQ(tracker->GetFinal(), &self->GetSceneObject()->GetTransform());
}

}  // namespace
}  // namespace varnel
