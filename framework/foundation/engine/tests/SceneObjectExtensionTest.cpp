/*
 * Fixes the lookup rules of the object and transform helpers: which objects a search visits, in
 * what order, and whether it counts the starting object or inactive ones. Most tests build a small
 * named tree and compare the returned lists or pointers with it. The rest cover adding and
 * visiting components, partial position changes, delayed destruction and an unknown layer name.
 * The fixture supplies the world, the stepping and the captured error log.
 */
#include <gtest/gtest.h>

#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/foundation/engine/VTransformExtension.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using platform::Transform;

// Carries no data; the tests tell markers apart only by address and by count.
class Marker : public platform::Cloneable<Marker> {};

class SceneObjectExtensionTest : public platform::testing::WorldFixture {
  protected:
    static SceneObject* Child(const char* name, SceneObject* parent) {
        return SceneObject::Create(name, &parent->GetTransform());
    }
};

TEST_F(SceneObjectExtensionTest, TaggedChildrenComeAfterTheirOwnDescendants) {
    auto* a = SceneObject::Create("A");
    auto* b = Child("B", a);
    auto* c = Child("C", b);
    auto* d = Child("D", a);
    auto names = [](const std::vector<Transform*>& list) {
        std::vector<std::string> out;
        for (Transform* t : list) out.push_back(t->Name());
        return out;
    };
    // The tree is A with children B and D, and C below B. Each child is listed after its own
    // descendants, and the starting object A is left out.
    EXPECT_EQ(names(VTransformExtension::GetAllChildrenWithTag(a->GetTransform())),
              (std::vector<std::string>{"C", "B", "D"}));
    c->SetTag("Enemy");
    d->SetTag("Enemy");
    // B has no tag, yet C below it is found: a child that fails the test does not end the search
    // of its branch.
    EXPECT_EQ(names(VTransformExtension::GetAllChildrenWithTag(a->GetTransform(), "Enemy")),
              (std::vector<std::string>{"C", "D"}));
}

TEST_F(SceneObjectExtensionTest, HierarchyListsSkipInactiveWhileNameSearchFindsThem) {
    auto* a = SceneObject::Create("A");
    auto* b = Child("B", a);
    auto* hidden = Child("Hidden", b);
    hidden->SetActive(false);
    EXPECT_EQ(KGameObjectExtension::GetChildGameObjects(*a), (std::vector<SceneObject*>{a, b}));
    // The flag drops the starting object, which the plain call lists first. The inactive child is
    // missing from both lists.
    EXPECT_EQ(KGameObjectExtension::GetChildGameObjects(*a, true), (std::vector<SceneObject*>{b}));
    EXPECT_EQ(VTransformExtension::FindNamedTransformInChildren(a->GetTransform(), "Hidden"),
              &hidden->GetTransform());
    // Unlike the tagged search, the name search also tests the object it starts from.
    EXPECT_EQ(VTransformExtension::FindNamedTransformInChildren(a->GetTransform(), "A"), &a->GetTransform());
    EXPECT_EQ(VTransformExtension::FindTransformContainsStringInChildren(a->GetTransform(), "idd"),
              &hidden->GetTransform());
    // Matching is case sensitive: "hidden" does not find "Hidden".
    EXPECT_EQ(VTransformExtension::FindNamedTransformInChildren(a->GetTransform(), "hidden"), nullptr);
    EXPECT_TRUE(KGameObjectExtension::HasChild(*a, *b));
    // An inactive child is not counted, although it sits below B; nor is an object its own child.
    EXPECT_FALSE(KGameObjectExtension::HasChild(*a, *hidden));
    EXPECT_FALSE(KGameObjectExtension::HasChild(*a, *a));
}

TEST_F(SceneObjectExtensionTest, ParentLookupNeverLooksAtTheObjectItself) {
    auto* root = SceneObject::Create("Root");
    root->AddComponent<Marker>();
    // The root has a marker but no parent, so the only possible match is the excluded one.
    EXPECT_EQ(KGameObjectExtension::GetComponentInParentExcludeSelf<Marker>(*root), nullptr);
    auto* child = Child("Child", root);
    child->AddComponent<Marker>();
    EXPECT_EQ(KGameObjectExtension::GetComponentInParentExcludeSelf<Marker>(*child),
              root->GetComponent<Marker>());
}

TEST_F(SceneObjectExtensionTest, ParentLookupReadsInactiveAncestorsOnlyWhenAsked) {
    struct Case {
        const char* name;
        SceneObject* root;
    };
    auto* hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    const std::vector<Case> cases{
        {"an inactive scene object", hidden},
        {"a template, never in a loaded scene", platform::Template::Create("T")->Root()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Marker* marker = c.root->AddComponent<Marker>();
        SceneObject* child = Child("Child", c.root);
        EXPECT_EQ(KGameObjectExtension::GetComponentInParentExcludeSelf<Marker>(*child), nullptr);
        EXPECT_EQ(KGameObjectExtension::GetComponentInParentExcludeSelf<Marker>(*child, true), marker);
        // Asking for inactive objects widens the search of the ancestors only; the root's own
        // marker stays excluded.
        EXPECT_EQ(KGameObjectExtension::GetComponentInParentExcludeSelf<Marker>(*c.root, true), nullptr);
    }
}

TEST_F(SceneObjectExtensionTest, AddOrGetAndInvoke) {
    auto* object = SceneObject::Create("O");
    Marker* first = KGameObjectExtension::AddOrGetComponent<Marker>(*object);
    EXPECT_EQ(KGameObjectExtension::AddOrGetComponent<Marker>(*object), first);
    // A direct AddComponent does add a second marker, so the calls below have two to visit.
    object->AddComponent<Marker>();
    int calls = 0;
    auto all = KGameObjectExtension::GetAllAndInvoke<Marker>(*object, [&calls](Marker&) { ++calls; });
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(calls, 2);
    // The callback may be left out; the components are still returned.
    EXPECT_EQ(KGameObjectExtension::GetAllAndInvoke<Marker>(*object).size(), 2u);
    EXPECT_EQ(KGameObjectExtension::ComponentInterfaceAs<Marker>(&object->GetTransform()), first);
}

TEST_F(SceneObjectExtensionTest, PositionSetters) {
    auto* object = SceneObject::Create("O");
    Transform& t = object->GetTransform();
    t.SetPosition({1, 2, 3});
    VTransformExtension::SetPositionWith(t, 5.0f, std::nullopt);
    // A y passed as nullopt keeps its value, but a z left out of the call is written as 0, so (1,
    // 2, 3) becomes (5, 2, 0).
    EXPECT_EQ(t.Position(), platform::Vector3(5, 2, 0));
    VTransformExtension::SetPositionWith(t, std::nullopt, 7.0f, 9.0f);
    EXPECT_EQ(t.Position(), platform::Vector3(5, 7, 9));
    VTransformExtension::Flatten(t);
    EXPECT_EQ(t.Position(), platform::Vector3(5, 0, 9));
    VTransformExtension::MoveDelta(t, {1, 1, 1});
    EXPECT_EQ(t.Position(), platform::Vector3(6, 1, 10));
}

TEST_F(SceneObjectExtensionTest, DestroyAllDefersWhilePlayingAndClears) {
    std::vector<SceneObject*> list{SceneObject::Create("X"), SceneObject::Create("Y")};
    // The list is emptied by the call, so a separate reference is needed to watch the object.
    platform::Ref<SceneObject> x = list[0];
    KGameObjectExtension::DestroyAllGameObjects(list);
    EXPECT_TRUE(list.empty());
    // Destruction waits for the next step: the list is empty at once while the object is still
    // alive.
    EXPECT_TRUE(x.IsAlive());
    Step();
    EXPECT_FALSE(x.IsAlive());
}

TEST_F(SceneObjectExtensionTest, UnknownLayerNameChangesNothing) {
    auto* object = SceneObject::Create("O");
    object->SetLayer(3);
    KGameObjectExtension::SetLayer({object}, "No Such Layer");
    EXPECT_EQ(object->Layer(), 3);
    // Exactly one error is expected, made of the fixed prefix and the name that was not found.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{std::string(KGameObjectExtension::kNoSuchLayerError) +
                                                     "No Such Layer"});
}

}  // namespace
}  // namespace varnel
