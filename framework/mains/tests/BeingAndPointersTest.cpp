/*
 * Exercises three things in a test world: the order in which a being raises its disposal events,
 * how pointer components resolve to a final transform, and how an object group keeps its list in
 * step with its members. Recording lambdas push strings into a local vector that is compared with
 * an exact sequence, so a missing, extra or reordered event fails. The group test also compares
 * the logged errors, which are how refused operations show themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/mains/GameObjectBeing.h"
#include "framework/mains/MainGroups.h"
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
    // Returning to the pool leaves the object alive, so one being can go through both disposals;
    // the general event comes first in both.
    being->OnReturnedToGameObjectPool();
    platform::DestroyImmediate(being->GetSceneObject());
    EXPECT_EQ(events, (std::vector<std::string>{"any", "return", "any", "destroy"}));
}

TEST_F(BeingAndPointersTest, PointersFollowTheirChainToTheLastTransform) {
    auto* body = SceneObject::Create("Body");
    auto* middle = SceneObject::Create("Middle")->AddComponent<TransformPointer>();
    auto* first = SceneObject::Create("First")->AddComponent<TransformPointer>();
    middle->_pointedTransform = &body->GetTransform();
    // Makes a chain of two hops, First to Middle to Body. Body carries no pointer, so the walk
    // ends there.
    first->_pointedTransform = &middle->GetSceneObject()->GetTransform();
    EXPECT_EQ(first->GetFinal(), &body->GetTransform());

    auto* self = SceneObject::Create("Self")->AddComponent<TrackingPointer>();
    // A pointer aimed at its own transform has to end the walk, which would otherwise go round for
    // ever.
    self->_transform = &self->GetSceneObject()->GetTransform();
    EXPECT_EQ(self->GetFinal(), &self->GetSceneObject()->GetTransform()) << "its own transform at once";
    auto* tracker = SceneObject::Create("Tracker")->AddComponent<TrackingPointer>();
    tracker->_transform = &self->GetSceneObject()->GetTransform();
    EXPECT_EQ(tracker->GetFinal(), &self->GetSceneObject()->GetTransform());
}

TEST_F(BeingAndPointersTest, AnObjectGroupHearsRunTimeChangesAndDisposals) {
    auto* group = SceneObject::Create("Group")->AddComponent<GameObjectGroup>();
    auto being = [](const char* name) { return SceneObject::Create(name)->AddComponent<GameObjectBeing>(); };
    GameObjectBeing* initial = being("Initial");
    GameObjectBeing* pooled = being("Pooled");
    GameObjectBeing* doomed = being("Doomed");
    GameObjectBeing* kept = being("Kept");
    // Initial counts as a member and is reported when it leaves, but no add event is raised for
    // it.
    group->_initialGameObjects = {initial->GetSceneObject()};
    std::vector<std::string> events;
    group->onGameObjectAdded().Add(this, "a",
                                   [&](IGameObjectBeing& b) { events.push_back("added " + b.Name()); });
    group->onGameObjectRemoved().Add(this, "r",
                                     [&](IGameObjectBeing& b) { events.push_back("removed " + b.Name()); });
    group->onGameObjectCountChanged().Add(this, "c", [&] { events.push_back("count"); });
    for (GameObjectBeing* member : {pooled, doomed, kept}) group->AddActor(*member);
    // Refused: the second add raises no event, logs the first expected error and leaves the count
    // at 4, one initial member plus three added.
    group->AddActor(*kept);
    EXPECT_EQ(group->Count(), 4);
    pooled->OnReturnedToGameObjectPool();
    platform::DestroyImmediate(doomed->GetSceneObject());
    EXPECT_EQ(group->GameObjectList(),
              (std::vector<platform::SceneObject*>{initial->GetSceneObject(), kept->GetSceneObject()}));
    EXPECT_EQ(events,
              (std::vector<std::string>{"added Pooled", "count", "added Doomed", "count", "added Kept",
                                        "count", "removed Pooled", "count", "removed Doomed", "count"}));
    events.clear();
    group->RemoveAll();
    // RemoveAll has already taken Kept out, so this call raises nothing and logs the second
    // expected error.
    group->RemoveActor(*kept);
    EXPECT_EQ(events, (std::vector<std::string>{"removed Initial", "count", "removed Kept", "count"}));
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"GameObject already exists!", "GameObject doesn't exists!"}));
}

}  // namespace
}  // namespace varnel
