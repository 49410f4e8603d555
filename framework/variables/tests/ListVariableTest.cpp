/*
 * Pins how collection variables behave when elements are edited, when the whole collection is
 * replaced, and when a key creates the variable. Element edits go straight into the held shared
 * collection, while SetValue compares pointers, raises the change event and obeys the lock. A
 * variable needs a collection before elements can be added, so the tests call SetValue first or
 * let a key supply an empty one. The later tests follow boxed elements and object lists from a key
 * into the variable it created.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/detection/hits/DetectionRecords.h"
#include "framework/foundation/collections/IList.h"
#include "framework/variables/ListVariable.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/objects/DataAsset.h"
#include "platform/physics/Collider.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Ints = std::vector<int>;
using Strings = std::vector<std::string>;
using IntList = std::shared_ptr<Ints>;

// Counts the variable's own change events.
struct Listener : platform::LifetimeToken {
    int calls = 0;
    void OnValue(const IntList&) { ++calls; }
};

TEST(ListVariableTest, ElementEditsAreInPlaceAndSilentWhileReplacingIsAValueChange) {
    ListCustomVariable<int> variable;
    variable.SetValue(std::make_shared<Ints>());
    Listener listener;
    variable.onVariableValueChanged().Add<&Listener::OnValue>(listener);
    // This copies the shared pointer, not the vector, so later edits through the variable show up
    // in held.
    IntList held = variable.Value();

    variable.Add(1);
    variable.AddRange({2, 3});
    EXPECT_EQ(*held, (Ints{1, 2, 3}));
    EXPECT_EQ(listener.calls, 0);

    // Setting the pointer that is already held is no change. The next write passes a new vector
    // with equal contents and does count, so the comparison is by pointer and not by elements.
    variable.SetValue(held);
    EXPECT_EQ(listener.calls, 0);
    variable.SetValue(std::make_shared<Ints>(*held));
    EXPECT_EQ(listener.calls, 1);
}

TEST(ListVariableTest, ElementEditsIgnoreTheLock) {
    ListCustomVariable<int> variable;
    IntList held = std::make_shared<Ints>();
    variable.SetValue(held);
    variable.SetIsLocked(true);
    variable.Add(4);
    EXPECT_EQ(*held, Ints{4});
    // The lock stops this replacement, so Value() still returns held. The Add above got through
    // because it changes the vector and leaves the variable's pointer alone.
    variable.SetValue(std::make_shared<Ints>());
    EXPECT_EQ(variable.Value(), held);
}

TEST(ListVariableTest, RemoveRangeRemovesOneOccurrencePerListedElement) {
    ListCustomVariable<int> variable;
    variable.SetValue(std::make_shared<Ints>(Ints{1, 2, 1, 1, 3}));
    // Traced on {1, 2, 1, 1, 3}: the first 1 leaves {2, 1, 1, 3}, the second leaves {2, 1, 3}, and
    // 9 matches nothing and is skipped. Matches are taken from the front, which is why 2 now
    // leads.
    variable.RemoveRange({1, 1, 9});
    EXPECT_EQ(*variable.Value(), (Ints{2, 1, 3}));
    variable.Remove(3);
    EXPECT_EQ(*variable.Value(), (Ints{2, 1}));
}

TEST(ListVariableTest, ValueElementsMatchExactlyNotWithinTheChangeTolerance) {
    using platform::Vector3;
    // 1e-6 apart counts as "no change" for a vector variable, but is another element in a list.
    const Vector3 held(1, 2, 3);
    const Vector3 near(1, 2, 3.000001f);
    // Guards the premise: if the two vectors stopped comparing equal under ==, the removals below
    // would prove nothing about exact matching.
    ASSERT_TRUE(held == near);
    ListCustomVariable<Vector3> list;
    list.SetValue(std::make_shared<std::vector<Vector3>>(std::vector<Vector3>{held}));
    list.Remove(near);
    // The boxed and range paths have to use the same exact match as Remove, or near would take
    // held out of the list.
    list.RemoveBoxed(platform::Boxed(near));
    list.RemoveRange({near});
    EXPECT_EQ(list.Value()->size(), 1u);
    list.Remove(held);
    EXPECT_TRUE(list.Value()->empty());

    // The VectorList collection follows the same rule on its own, with no variable around it.
    VectorList<Vector3> plain(std::vector<Vector3>{held});
    EXPECT_FALSE(plain.Contains(near));
    EXPECT_EQ(plain.IndexOf(near), -1);
    EXPECT_FALSE(plain.Remove(near));
    EXPECT_TRUE(plain.Remove(held));
}

TEST(ListVariableTest, TheHeldListGivenAsItsOwnRange) {
    ListCustomVariable<int> variable;
    variable.SetValue(std::make_shared<Ints>(Ints{1, 2, 3}));
    // The argument refers to the vector being extended. Appending can reallocate it and also moves
    // its end, so the range has to be settled before the first element goes in; the result is six
    // elements, not an endless or dangling read.
    variable.AddRange(*variable.Value());
    EXPECT_EQ(*variable.Value(), (Ints{1, 2, 3, 1, 2, 3}));
    variable.RemoveRange(*variable.Value());
    EXPECT_TRUE(variable.Value()->empty());

    IListCustomVariable<int> any;
    auto plain = std::make_shared<VectorList<int>>(Ints{4, 5});
    any.SetValue(plain);
    // The same aliasing, this time through the IList interface: {4, 5} becomes {4, 5, 4, 5}.
    any.AddRange(plain->Vector());
    EXPECT_EQ(plain->Vector(), (Ints{4, 5, 4, 5}));
}

TEST(ListVariableTest, EveryCollectionGivenItsOwnListAsTheRangeLosesItAll) {
    const Strings held{"A", "B", "C"};
    ListHashSetCustomVariable<std::string> hashed;
    auto set = std::make_shared<ListHashSet<std::string>>();
    set->SetList(held);
    hashed.SetValue(set);
    // The set is given its own elements to remove. Walking the live list by index would drop A,
    // find C at index 1 and leave B behind, so an empty result shows the range does not shift
    // underfoot. Count() is checked too, as it must agree with the list.
    hashed.RemoveRange(set->List());
    EXPECT_TRUE(set->List().empty());
    EXPECT_EQ(set->Count(), 0);

    IListCustomVariable<std::string> any;
    auto plain = std::make_shared<VectorList<std::string>>(held);
    any.SetValue(plain);
    any.RemoveRange(plain->Vector());
    EXPECT_TRUE(plain->Vector().empty());
}

TEST(ListVariableTest, BoxedElementsAreCheckedBeforeUse) {
    ListCustomVariable<platform::Vector3> values;
    values.SetValue(std::make_shared<std::vector<platform::Vector3>>());
    // Calls through the untyped base, where the element type is known only at run time and a wrong
    // box has to be caught there.
    IListVariable<>& untyped = values;
    untyped.AddBoxed(platform::Boxed(platform::Vector3(1, 2, 3)));
    // An empty box cannot become a Vector3, so it throws and adds nothing.
    EXPECT_THROW(untyped.AddBoxed(platform::Boxed()), platform::TypeMismatchError);
    EXPECT_THROW(untyped.AddRangeBoxed({platform::Boxed(platform::Vector3()), platform::Boxed(5)}),
                 platform::TypeMismatchError);
    // The two are (1, 2, 3) from the first AddBoxed and the zero vector that preceded the boxed 5.
    EXPECT_EQ(values.Value()->size(), 2u);  // the elements before the bad one stay added
    untyped.RemoveRangeBoxed({platform::Boxed(platform::Vector3(1, 2, 3))});
    EXPECT_EQ(values.Value()->size(), 1u);

    ListCustomVariable<platform::Ref<platform::Object>> objects;
    objects.SetValue(std::make_shared<std::vector<platform::Ref<platform::Object>>>());
    // For an element type that is a reference, an empty box stands for a null reference and is
    // added as one, unlike the value type above.
    objects.AddBoxed(platform::Boxed());
    ASSERT_EQ(objects.Value()->size(), 1u);
    EXPECT_EQ(objects.Value()->front(), nullptr);

    ListCustomVariable<int> none;
    // With no collection set, Add throws and does not create one by itself.
    EXPECT_THROW(none.Add(1), platform::NullReferenceError);
}

TEST(ListVariableTest, ListHashSetVariableSkipsHeldElementsAndRaisesTheSetsEvents) {
    ListHashSetCustomVariable<std::string> variable;
    auto set = std::make_shared<ListHashSet<std::string>>();
    set->_enableAddEvent = true;
    int added = 0;
    // Subscribed before any element goes in, so both insertions below are counted.
    set->onAdd().Add(&added, 1, [&](const ListHashSetAddArgs<std::string>&) { ++added; });
    variable.SetValue(set);
    // The second "a" is already held, so it is skipped without an event: two insertions, two
    // calls. The single Add that follows is skipped in the same way.
    variable.AddRange({"a", "a", "b"});
    variable.Add("a");
    EXPECT_EQ(set->List(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(added, 2);
    // The second "a" finds nothing left to remove and is ignored.
    variable.RemoveRange({"a", "a"});
    EXPECT_EQ(set->List(), std::vector<std::string>{"b"});
}

TEST(ListVariableTest, IsEngineObjectLooksAtTheElementType) {
    EXPECT_TRUE(ListCustomVariable<platform::Ref<platform::SceneObject>>().IsEngineObject());
    EXPECT_TRUE(ListCustomVariable<platform::Ref<platform::Transform>>().IsEngineObject());
    EXPECT_TRUE(ListCustomVariable<platform::Ref<platform::Collider>>().IsEngineObject());
    EXPECT_FALSE(ListCustomVariable<EnterExitDetectedActorInfo>().IsEngineObject());
    EXPECT_FALSE(ListCustomVariable<platform::Vector3>().IsEngineObject());
    EXPECT_FALSE(ListHashSetCustomVariable<std::string>().IsEngineObject());
}

class ListVariableKeyTest : public platform::testing::WorldFixture {};

TEST_F(ListVariableKeyTest, KeysCreateTheirVariableHoldingAnEmptyCollection) {
    ListGameObjectCVK objects;
    auto objectVariable = objects.CreatePreconfiguredType();
    // The dynamic cast checks the class really created, since CreatePreconfiguredType returns a
    // pointer to a more general type.
    EXPECT_NE(dynamic_cast<GameObjectConcreteListVariable*>(objectVariable.get()), nullptr);
    ASSERT_NE(objectVariable->Value(), nullptr);
    EXPECT_TRUE(objectVariable->Value()->empty());

    ListVector3CVK vectors;
    auto vectorVariable = vectors.CreatePreconfiguredType();
    EXPECT_NE(dynamic_cast<ListCustomVariable<platform::Vector3>*>(vectorVariable.get()), nullptr);
    EXPECT_TRUE(vectorVariable->Value()->empty());
    EXPECT_EQ(vectors.ElementType(), platform::TypeOf<platform::Vector3>());

    ListHashSetstringCVK tags;
    auto tagVariable = tags.CreatePreconfiguredType();
    EXPECT_NE(dynamic_cast<ListHashSetCustomVariable<std::string>*>(tagVariable.get()), nullptr);
    EXPECT_EQ(tagVariable->Value()->Count(), 0);
}

TEST_F(ListVariableKeyTest, ObjectListsConvertByTypeTest) {
    auto* a = platform::SceneObject::Create("a");
    auto* b = platform::SceneObject::Create("b");
    platform::Object material("material");
    std::vector<platform::Ref<platform::Object>> mixed{a, &material, b};

    GameObjectConcreteListVariable variable;
    // Elements of another type turn into null and are not dropped, so positions and size stay as
    // in the input: {a, material, b} gives {a, null, b}.
    auto typed = variable.ConvertToTypedList(mixed);
    ASSERT_EQ(typed.size(), 3u);
    EXPECT_EQ(typed[0].Get(), a);
    EXPECT_EQ(typed[1], nullptr);
    EXPECT_EQ(typed[2].Get(), b);

    ListGameObjectCVK key;
    // Unbox names the exact stored type, here a shared pointer to the vector and not the vector
    // itself.
    auto boxed = key.GetTypedBoxedList(mixed)
                     .Unbox<std::shared_ptr<std::vector<platform::Ref<platform::SceneObject>>>>();
    EXPECT_EQ(boxed->size(), 3u);
    EXPECT_EQ((*boxed)[1], nullptr);

    auto list =
        key.GetTypedBoxedListFromObjectList({platform::Boxed(platform::Ref<platform::SceneObject>(a))});
    auto created = key.CreatePreconfiguredType();
    // The box made by the key has the type its own variable accepts, which is the contract between
    // these two calls.
    created->SetBoxedValue(list);
    EXPECT_EQ(created->Value()->front().Get(), a);
    // Boxed input is stricter than the object list above: a wrong element throws and does not
    // become null.
    EXPECT_THROW(key.GetTypedBoxedListFromObjectList({platform::Boxed(3)}), platform::TypeMismatchError);

    ListHashSetstringCVK tags;
    auto tagVariable = tags.CreatePreconfiguredType();
    // The same round trip for a set key, where the box has to fit a variable holding a ListHashSet
    // and not a vector.
    tagVariable->SetBoxedValue(tags.GetTypedBoxedListFromObjectList({platform::Boxed(std::string("x"))}));
    EXPECT_TRUE(tagVariable->Value()->Contains("x"));
}

}  // namespace
}  // namespace varnel
