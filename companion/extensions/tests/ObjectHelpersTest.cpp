/*
 * Pins the helpers for lists, hierarchies, components, timed calls and image fitting, above all
 * what they answer for null, empty or unmatched input. Two small behaviours defined here, one
 * derived from the other, let the component test tell copied fields from run-time state and exact
 * types from related ones. Timed calls move on only when a test steps the fixture's clock, so the
 * number and length of the steps before each check matter. Tests that involve chance reseed the
 * shared generator to compare runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/extensions/BehaviourExtensions.h"
#include "companion/extensions/GameObjectExtensions.h"
#include "companion/extensions/ListExtensions.h"
#include "companion/extensions/ReflectiveEnumerator.h"
#include "companion/extensions/TransformExtensions.h"
#include "platform/core/Errors.h"
#include "platform/math/Random.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"
#include "platform/ui/UIComponents.h"

namespace tavik {
namespace {

// Holds the fields that a component copy carries over; anything declared outside it counts as
// run-time state.
struct SpinnerAuthored {
    float speed = 1.0f;
};
// A behaviour with one authored field and one run-time counter, so a copy can show which of the
// two it takes.
class Spinner : public platform::Cloneable<Spinner>, public SpinnerAuthored {
  public:
    PLATFORM_TYPE(Spinner, platform::Behaviour);
    using Authored = SpinnerAuthored;
    Spinner() = default;
    // Copies the bases only. Because turns is not named here, it starts from its own initialiser,
    // 0, in every copy.
    Spinner(const Spinner& o) : Cloneable(o), SpinnerAuthored(o) {}
    int turns = 0;  // run-time state
};
// Adds no data. It gives the tests a second run-time type that is still a Spinner.
class FastSpinner final : public Spinner {
  public:
    PLATFORM_TYPE(FastSpinner, Spinner);
};

class ObjectHelpersTest : public platform::testing::WorldFixture {};

TEST_F(ObjectHelpersTest, SearchesAnswerTheirStatedDefaults) {
    const std::vector<int> items{4, 5, 6};
    auto isZero = [](int v) { return v == 0; };
    // The two searches differ only on a miss: FindIndex answers 3, one past the last index, so
    // compare it with the size and not with -1.
    EXPECT_EQ(ArrayExtensions::FindIndex(items, isZero), 3) << "the count when nothing matches";
    EXPECT_EQ(ArrayExtensions::IndexOf(items, isZero), -1);
    EXPECT_EQ(ArrayExtensions::FindIndex(items, [](int v) { return v == 4; }), 0);
    EXPECT_EQ(ArrayExtensions::IndexOf(items, [](int v) { return v == 4; }), 0);

    std::vector<std::string*> none;
    // Some answers true when no item passes the test and false as soon as one does, so an empty
    // list gives true.
    EXPECT_TRUE(ListExtensions::Some(&none, [](std::string*) { return true; })) << "an empty list";
    std::string a = "a";
    std::vector<std::string*> one{&a};
    EXPECT_TRUE(ListExtensions::Some(&one, [](std::string* s) { return *s == "b"; })) << "no match";
    EXPECT_FALSE(ListExtensions::Some(&one, [](std::string* s) { return *s == "a"; }));
    EXPECT_EQ(ListExtensions::First<std::string*>(nullptr, [](std::string*) { return true; }), nullptr);

    platform::Random::InitState(1);
    const float first = platform::Random::Value();
    platform::Random::InitState(1);
    const std::vector<std::string*> empty;
    // The seed is set just before, so the next value can equal the first draw only if this call
    // took none.
    EXPECT_EQ(ArrayExtensions::GetRandom(&empty), nullptr);
    EXPECT_EQ(platform::Random::Value(), first) << "an empty list draws nothing";
}

TEST_F(ObjectHelpersTest, ListEditsAndReductions) {
    std::vector<int> list;
    EXPECT_TRUE(ListExtensions::AddIfNotExists(list, 7));
    EXPECT_FALSE(ListExtensions::AddIfNotExists(list, 7));
    EXPECT_EQ(ListExtensions::ChainableAdd(list, 8).size(), 2u);

    const std::vector<float> values{3, 1, 2};
    auto identity = [](float v) { return v; };
    EXPECT_FLOAT_EQ(ListExtensions::Reduce(&values, ListExtensions::ReturnMaxFloat, identity, 0.0f), 3.0f);
    // The last argument names values to leave out: without 3, the maximum of 0, 1 and 2 is 2.
    EXPECT_FLOAT_EQ(ListExtensions::Reduce(&values, ListExtensions::ReturnMaxFloat, identity, 0.0f,
                                           [](float v) { return v == 3.0f; }),
                    2.0f);
    // A null list is allowed and gives back the start value, 9.
    EXPECT_FLOAT_EQ(ListExtensions::Reduce<float>(nullptr, ListExtensions::ReturnMinFloat, identity, 9.0f),
                    9.0f);

    std::vector<int> shuffled{1, 2, 3, 4, 5};
    // Sorting afterwards shows that the shuffle neither loses nor repeats an item, whatever order
    // it produced.
    ListExtensions::Shuffle(shuffled);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4, 5}));
    // The shuffle draws from the engine's random source: one seed, one order.
    auto order = [](int seed) {
        std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
        platform::Random::InitState(seed);
        ListExtensions::Shuffle(list);
        return list;
    };
    EXPECT_EQ(order(3), order(3));
}

TEST_F(ObjectHelpersTest, ForEachVisitsAppendedItemsAndSkipsNoneOnRemoval) {
    std::vector<int> list{1, 2, 3};
    std::vector<int> seen;
    ListExtensions::ForEach(&list, [&](int& item, int i) {
        // The item must be read before the append below, since growing the vector may move its
        // storage and leave the reference dangling.
        seen.push_back(item * 10 + i);
        if (item == 1) list.push_back(4);
    });
    EXPECT_EQ(seen, (std::vector<int>{10, 21, 32, 43})) << "the appended item is visited in the same pass";

    list = {1, 2, 3};
    seen.clear();
    // Here the item comes by value, so it stays usable after the erase. Once 2 is gone, 3 slides
    // into its place at index 1 and must still be visited.
    ListExtensions::ForEach(&list, [&](int item) {
        seen.push_back(item);
        if (item == 2) list.erase(list.begin() + 1);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3})) << "removing the current item skips nothing";

    seen.clear();
    // With an extra argument the callback receives that value instead of the index: 3 + 100 = 103,
    // where an index added to it would give 104.
    ListExtensions::ForEach(
        &list, [&](int item, int step) { seen.push_back(item + step); }, 100);
    EXPECT_EQ(seen, (std::vector<int>{101, 103}));
    ListExtensions::ForEachSelected(
        &list, [](int v) { return v * 2; }, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen.back(), 6);
    // A null list must not reach the callback at all.
    ListExtensions::ForEach<int>(nullptr, [](int) { FAIL(); });
}

TEST_F(ObjectHelpersTest, HierarchyWalks) {
    platform::SceneObject* root = platform::SceneObject::Create("Root");
    // Two nodes are named Target: one below First, which is the earlier child, and one directly
    // below the root.
    platform::SceneObject* first = platform::SceneObject::Create("First", &root->GetTransform());
    platform::SceneObject* deep = platform::SceneObject::Create("Target", &first->GetTransform());
    platform::SceneObject* direct = platform::SceneObject::Create("Target", &root->GetTransform());
    EXPECT_EQ(TransformExtensions::FindDeepChild(root->GetTransform(), "Target"), &direct->GetTransform())
        << "a direct child wins over an earlier deeper one";
    EXPECT_EQ(TransformExtensions::FindDeepChild(first->GetTransform(), "Target"), &deep->GetTransform());
    EXPECT_EQ(TransformExtensions::FindDeepChild(root->GetTransform(), "None"), nullptr);

    std::vector<std::string> visited;
    const bool all =
        TransformExtensions::TraverseExecuteAndCheck(root->GetTransform(), [&](platform::Transform& t) {
            visited.push_back(t.GetSceneObject()->Name());
            // Fails for the root, the first node visited. The walk still goes on through the
            // others and only the combined answer turns false.
            return t.GetSceneObject() != root;
        });
    EXPECT_FALSE(all);
    EXPECT_EQ(visited, (std::vector<std::string>{"Root", "First", "Target", "Target"}))
        << "pre-order, all nodes";

    std::vector<int> indices;
    TransformExtensions::ForEachChild(
        root->GetTransform(), [&](platform::Transform&, int i, int add) { indices.push_back(i + add); }, 10);
    // Only the two direct children are counted, at 0 + 10 and 1 + 10; the node below First is not.
    EXPECT_EQ(indices, (std::vector<int>{10, 11}));

    root->GetTransform().SetLocalScale({2, 2, 2});
    // Under a parent scaled by 2, a world scale of 3 means a local scale of 1.5, and the parent
    // link must survive the change.
    TransformExtensions::SetGlobalScale(first->GetTransform(), {3, 3, 3});
    EXPECT_NEAR(first->GetTransform().LossyScale().x, 3.0f, 1e-4f);
    EXPECT_EQ(first->GetTransform().Parent(), &root->GetTransform());
}

TEST_F(ObjectHelpersTest, ComponentHelpers) {
    platform::SceneObject* object = platform::SceneObject::Create("Wheel");
    Spinner* added = GameObjectExtensions::GetOrAddComponent<Spinner>(*object);
    EXPECT_EQ(GameObjectExtensions::GetOrAddComponent<Spinner>(*object), added);
    // The two null entries must be gone afterwards, so the output list is replaced.
    std::vector<Spinner*> found{nullptr, nullptr};
    GameObjectExtensions::GetInterfaces(*object, found);
    EXPECT_EQ(found, std::vector<Spinner*>{added});

    Spinner source;
    source.speed = 4.0f;
    source.turns = 9;
    Spinner* copy = GameObjectExtensions::AddComponent(*platform::SceneObject::Create("Other"), source);
    EXPECT_FLOAT_EQ(copy->speed, 4.0f);
    EXPECT_EQ(copy->turns, 0) << "run-time state is not copied";
    FastSpinner fast;
    fast.speed = 8.0f;
    // A FastSpinner is a Spinner, but copying asks for the same run-time type; on a mismatch the
    // answer is null and the speed stays 4, not 8.
    EXPECT_EQ(GameObjectExtensions::GetCopyOf<Spinner>(*copy, fast), nullptr) << "another run-time type";
    EXPECT_FLOAT_EQ(copy->speed, 4.0f);

    EXPECT_EQ(GameObjectExtensions::CastObject<platform::Ref<platform::SceneObject>>(platform::Boxed()),
              nullptr);
    EXPECT_EQ(GameObjectExtensions::CastObject<int>(platform::Boxed(3)), 3);
    // A cast needs the stored type and does not parse text, whereas ConvertObject below changes
    // between number types and truncates 2.9 to 2.
    EXPECT_THROW(GameObjectExtensions::CastObject<int>(platform::Boxed(std::string("3"))),
                 platform::TypeMismatchError);
    EXPECT_EQ(GameObjectExtensions::ConvertObject<int>(platform::Boxed(2.9f)), 2);
    // 1e20 does not fit an int, and a plain C++ cast of it would be undefined.
    EXPECT_EQ(GameObjectExtensions::ConvertObject<int>(platform::Boxed(1e20f)), 2147483647) << "saturates";

    const std::vector<platform::Type> kinds = ReflectiveEnumerator::GetEnumerableOfType<Spinner>(1, "unused");
    // The base type itself is not listed, only the type derived from it.
    EXPECT_EQ(kinds, std::vector<platform::Type>{platform::TypeOf<FastSpinner>()});
}

TEST_F(ObjectHelpersTest, TimedCallsWaitAtLeastOneStep) {
    auto* owner = platform::SceneObject::Create("Clock")->AddComponent<Spinner>();
    int calls = 0;
    BehaviourExtensions::SetTimeout(
        *owner, [&] { ++calls; }, 0.0f);
    EXPECT_EQ(calls, 0) << "a zero delay still waits";
    Step();
    Step();
    EXPECT_EQ(calls, 1);

    const platform::RoutineHandle interval = BehaviourExtensions::SetInterval(
        *owner, [&] { ++calls; }, 0.25f);
    // A wait of 0.25 s ends on the first frame at or after it, and the next one starts from there,
    // so ten frames give three calls on top of the earlier one.
    Step(10, 0.1f);  // frames at 0.3, 0.6 and 0.9 s end the three waits
    EXPECT_EQ(calls, 4) << "one call per full delay";
    BehaviourExtensions::ClearInterval(*owner, interval);
    Step(10, 0.1f);
    EXPECT_EQ(calls, 4);
    BehaviourExtensions::SetInterval(*owner, nullptr, 0.1f);

    platform::RoutineHandle handle = BehaviourExtensions::SetTimeout(
        *owner, [] {}, 0.0f);
    // Lets the timeout finish first, so the handle stopped next belongs to a routine that has
    // already ended.
    Step(3);
    BehaviourExtensions::StopIfNotNull(*owner, handle);
    EXPECT_TRUE(handle) << "the handle is left as it was";
    BehaviourExtensions::StartCleanCoroutine(
        *owner,
        [&]() -> platform::Routine {
            ++calls;
            co_return;
        },
        handle);
    // No step was taken since the start, so the new routine ran up to its co_return within the
    // call itself.
    EXPECT_EQ(calls, 5);
}

TEST_F(ObjectHelpersTest, AnImageFitsItsParentAndStaysFitted) {
    platform::SceneObject* panel = platform::SceneObject::Create("Panel");
    panel->AddComponent<platform::RectTransform>()->sizeDelta = {200, 100};
    platform::SceneObject* object = platform::SceneObject::Create("Picture", &panel->GetTransform());
    auto* rect = object->AddComponent<platform::RectTransform>();
    rect->sizeDelta = {50, 50};
    auto* image = object->AddComponent<platform::RawImage>();
    EXPECT_EQ(CanvasExtensions::SizeToParent(*image), platform::Vector2(0, 0))
        << "no texture: nothing to show";
    image->texture = platform::DataAsset::Create<platform::Texture2D>(
        "Square", [](platform::Texture2D& t) { t.Reinitialize(64, 64); });
    // A margin of 0.1 leaves 180 by 90 of the 200 by 100 panel, and the largest square in that is
    // 90 by 90.
    const platform::Vector2 fitted = CanvasExtensions::SizeToParent(*image, 0.1f);
    EXPECT_NEAR(fitted.x, 90.0f, 1e-3f);
    EXPECT_NEAR(fitted.y, 90.0f, 1e-3f);
    // Holds because the fit is measured from the parent; measured from the picture's own size, it
    // would shrink with each call.
    EXPECT_EQ(CanvasExtensions::SizeToParent(*image, 0.1f), fitted) << "a second call changes nothing";
}

}  // namespace
}  // namespace tavik
