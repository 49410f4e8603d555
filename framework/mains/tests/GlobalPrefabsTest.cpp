/*
 * Checks that asking for the shared object of a template creates one scene instance and then
 * returns that same instance until it is destroyed. The instance carries a marker component that
 * names the template it came from, while ordinary scene objects and null pass through the lookup
 * unchanged. The last test shows mains using the lookup: a handler assigned from a template is
 * swapped for the one on the shared instance.
 */
#include <gtest/gtest.h>

#include "framework/mains/ConfiguredUpdateHandler.h"
#include "framework/mains/GlobalPrefabs.h"
#include "framework/mains/tests/StillActor.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;

class GlobalPrefabsTest : public platform::testing::WorldFixture {
  protected:
    platform::Template* prefab = platform::Template::Create("Handler");
};

TEST_F(GlobalPrefabsTest, ATemplateHasOneInstanceUntilThatInstanceIsDestroyed) {
    SceneObject* first = GlobalPrefabs::CheckAndGetIfStaticPrefabInstance(prefab->Root());
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsTemplate());
    EXPECT_EQ(GlobalPrefabs::CheckAndGetIfStaticPrefabInstance(prefab->Root()), first);
    auto* marker = first->GetComponent<GlobalPrefabInstance>();
    ASSERT_NE(marker, nullptr);
    // The marker links the instance back to its template's root.
    EXPECT_EQ(marker->Prefab.Get(), prefab->Root());
    EXPECT_EQ(first->GetTransform().Parent(), nullptr);

    // A copy of the shared instance is not it: destroying the copy keeps the entry.
    SceneObject* copy = platform::Instantiate(first);
    // The copy does have the marker component, but its template reference is empty, so its
    // destruction points at no entry.
    EXPECT_EQ(copy->GetComponent<GlobalPrefabInstance>()->Prefab.Get(), nullptr);
    platform::DestroyImmediate(copy);
    EXPECT_EQ(GlobalPrefabs::CheckAndGetIfStaticPrefabInstance(prefab->Root()), first);

    platform::DestroyImmediate(first);
    SceneObject* second = GlobalPrefabs::CheckAndGetIfStaticPrefabInstance(prefab->Root());
    // Compared with null and with the next lookup, not with `first`, since a new object may be
    // given the address of the destroyed one.
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetComponent<GlobalPrefabInstance>(), nullptr);
    EXPECT_EQ(GlobalPrefabs::CheckAndGetIfStaticPrefabInstance(prefab->Root()), second);
}

TEST_F(GlobalPrefabsTest, ASceneObjectIsReturnedUnchanged) {
    SceneObject* plain = SceneObject::Create("Plain");
    EXPECT_EQ(GlobalPrefabs::CheckAndGetIfStaticPrefabInstance(plain), plain);
    // Passing a scene object through must not mark it as a shared instance either.
    EXPECT_EQ(plain->GetComponent<GlobalPrefabInstance>(), nullptr);
    EXPECT_EQ(GlobalPrefabs::CheckAndGetIfStaticPrefabInstance(nullptr), nullptr);
}

TEST_F(GlobalPrefabsTest, MainsShareTheHandlerOfATemplateThroughItsInstance) {
    // This handler sits on the template itself, the other one on an object in the scene.
    auto* handler = prefab->Root()->AddComponent<ConfiguredUpdateHandler>();
    auto* scene = SceneObject::Create("Scene")->AddComponent<ConfiguredUpdateHandler>();
    auto* a = SceneObject::Create("A")->AddComponent<testing::StillActor>();
    auto* b = SceneObject::Create("B")->AddComponent<testing::StillActor>();
    auto* c = SceneObject::Create("C")->AddComponent<testing::StillActor>();
    a->_configuredUpdateHandler = handler;
    b->_configuredUpdateHandler = handler;
    c->_configuredUpdateHandler = scene;
    IConfiguredUpdateBehaviour* shared = a->ConfiguredUpdateHandler();
    ASSERT_NE(shared, nullptr);
    // The mains never get the template's own component, only its counterpart on the instance.
    EXPECT_NE(shared, static_cast<IConfiguredUpdateBehaviour*>(handler));
    EXPECT_EQ(b->ConfiguredUpdateHandler(), shared);
    // The interface does not give access to the scene object, so the cast goes across to the
    // component side of the same object.
    EXPECT_EQ(dynamic_cast<platform::Component*>(shared)->GetSceneObject(),
              GlobalPrefabs::CheckAndGetIfStaticPrefabInstance(prefab->Root()));
    EXPECT_EQ(c->ConfiguredUpdateHandler(), static_cast<IConfiguredUpdateBehaviour*>(scene));
}

}  // namespace
}  // namespace varnel
