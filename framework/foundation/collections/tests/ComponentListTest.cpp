/*
 * Checks how ComponentList merges authored components with those found on a point object, and how
 * TryGetAndAdd finds a component by type. The tests build scene objects, set the list's public
 * fields directly and then query it. Gathering happens on first use, so the fields have to be set
 * before the first call on the list.
 */
#include <gtest/gtest.h>

#include "framework/foundation/collections/ComponentList.h"
#include "framework/foundation/collections/KListExtension.h"
#include "platform/objects/Component.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

class Part : public platform::Component {};
class Other : public platform::Component {};

class ComponentListTest : public platform::testing::WorldFixture {};

TEST_F(ComponentListTest, GathersThePointObjectsComponentsOnceAfterTheAuthoredOnes) {
    auto* holder = platform::SceneObject::Create("holder");
    auto* authored = holder->AddComponent<Part>();
    auto* point = platform::SceneObject::Create("point");
    auto* first = point->AddComponent<Part>();
    point->AddComponent<Other>();
    auto* second = point->AddComponent<Part>();
    // The child carries a Part too; a count of 3 below shows that gathering does not descend into
    // children.
    auto* child = platform::SceneObject::Create("child", &point->GetTransform());
    child->AddComponent<Part>();

    ComponentList<Part> list;
    list._components.emplace_back(authored);
    list._fromTransform = true;
    list._point = &point->GetTransform();
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0].Get(), authored);
    EXPECT_EQ(list[1].Get(), first);
    EXPECT_EQ(list[2].Get(), second);
    // Still 3 after the earlier calls: a second gathering would have appended the point's two
    // parts again.
    EXPECT_EQ(list.GetComponents().size(), 3u);

    // With _fromTransform left false the point is ignored, so the authored part is all there is.
    ComponentList<Part> plain;
    plain._components.emplace_back(authored);
    plain._point = &point->GetTransform();
    EXPECT_EQ(plain.Count(), 1);

    // Asking to gather without a point gives an empty list and one logged error, not a throw.
    ComponentList<Part> pointless;
    pointless._fromTransform = true;
    EXPECT_EQ(pointless.Count(), 0);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"ComponentList: no point object to gather components from"});
}

TEST_F(ComponentListTest, AnyFirstOperationGathersBeforeItAnswers) {
    auto* point = platform::SceneObject::Create("point");
    auto* first = point->AddComponent<Part>();
    auto* second = point->AddComponent<Part>();
    // Contains, IndexOf and Remove as the very first call each see the gathered components.
    struct Case {
        const char* name;
        bool (*probe)(ComponentList<Part>&, Part*);
    };
    const Case cases[] = {
        {"Contains", [](ComponentList<Part>& list, Part* p) { return list.Contains(p); }},
        {"IndexOf", [](ComponentList<Part>& list, Part* p) { return list.IndexOf(p) == 1; }},
        {"Remove", [](ComponentList<Part>& list, Part* p) { return list.Remove(p) && list.Count() == 1; }},
    };
    // A fresh list per case makes the probe its first operation. `second` sits at index 1 after
    // gathering, and the Remove case also checks that the following Count does not gather it back.
    for (const Case& c : cases) {
        ComponentList<Part> list;
        list._fromTransform = true;
        list._point = &point->GetTransform();
        EXPECT_TRUE(c.probe(list, second)) << c.name;
        EXPECT_EQ(list[0].Get(), first) << c.name;
    }
}

TEST_F(ComponentListTest, TryGetAndAddTakesTheFirstComponentOfTheType) {
    auto* object = platform::SceneObject::Create("o");
    auto* other = object->AddComponent<Other>();
    auto* part = object->AddComponent<Part>();
    object->AddComponent<Part>();
    std::vector<Part*> parts;
    // The search starts from a component of another type and covers the object it sits on. Two
    // parts are there, and the first one added is taken.
    EXPECT_TRUE(KListExtension::TryGetAndAdd(parts, other));
    EXPECT_EQ(parts, std::vector<Part*>{part});
    std::vector<platform::Ref<Other>> none;
    auto* empty = platform::SceneObject::Create("e");
    // A miss appends nothing, not even an empty reference.
    EXPECT_FALSE(KListExtension::TryGetAndAdd(none, empty));
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace varnel
