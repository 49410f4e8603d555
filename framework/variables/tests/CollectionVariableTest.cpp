/*
 * Tests variables whose value is a shared collection, and the key assets that create them. Two
 * layers of change are kept apart: editing elements goes to the held collection and raises that
 * collection's events if it has them, while the variable's own events follow from replacing the
 * collection with another one. The key tests check which variable class and starting value a key
 * creates, how object lists are converted into a key's list type, and that a copied value is a
 * separate collection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/foundation/collections/IList.h"
#include "framework/foundation/collections/SignalingList.h"
#include "framework/variables/ListVariable.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Texts = std::vector<std::string>;
using TextSignals = SignalingList<std::string, std::string>;
using TextSignalsVariable = SignalingListCustomVariable<std::string, std::string>;

// Counts the variable's own change events and the held list's events.
struct Counts {
    // Two different variable events feed this counter, so one replacement of the list adds 2.
    int variableEvents = 0;
    int adds = 0;
    int removes = 0;
    int changes = 0;
};

// The lambdas keep references to the counts and are not removed, so the counts must outlive the
// edits and writes made after this call.
void Watch(TextSignalsVariable& variable, TextSignals& list, Counts& counts) {
    variable.onVariableValueChanged().Add(&counts, 1, [&](const auto&) { ++counts.variableEvents; });
    variable.onVariableChanged().Add(&counts, 2, [&](IVariable<>&) { ++counts.variableEvents; });
    list.onAdd().Add(&counts, 3, [&](TextSignals&, const std::string&) { ++counts.adds; });
    list.onRemove().Add(&counts, 4, [&](TextSignals&, const std::string&) { ++counts.removes; });
    list.onChange().Add(&counts, 5, [&](TextSignals&) { ++counts.changes; });
}

// The list is built with true, which makes it skip texts it already holds. Adding "a", then "b"
// and "c", then "d" makes 4 adds; the removal of "c" brings the change count to 5, since each
// effective edit raises one change event.
TEST(SignalingListVariableTest, ElementEditsRaiseTheListsEventsAndNoneOfTheVariables) {
    TextSignalsVariable variable;
    auto list = std::make_shared<TextSignals>(true);
    variable.SetValue(list);
    Counts counts;
    Watch(variable, *list, counts);

    variable.Add("a");
    EXPECT_EQ(counts.adds, 1);
    EXPECT_EQ(counts.changes, 1);
    // The lock guards replacing the value, not the held list: the edits below still get through.
    variable.SetIsLocked(true);
    variable.AddRange({"a", "b", "c"});  // one by one: the unique list skips the held "a"
    variable.RemoveRange({"c", "x"});
    variable.AddBoxed(platform::Boxed(std::string("d")));
    EXPECT_EQ(Texts(list->begin(), list->end()), (Texts{"a", "b", "d"}));
    EXPECT_EQ(counts.adds, 4);
    EXPECT_EQ(counts.removes, 1);  // "x" is not held by the unique list: nothing raised
    EXPECT_EQ(counts.changes, 5);
    EXPECT_EQ(counts.variableEvents, 0);

    // Unlocked first, so that the silence of the next write comes from the list being the same one
    // and not from a refusal.
    variable.SetIsLocked(false);
    variable.SetValue(list);
    EXPECT_EQ(counts.variableEvents, 0);
    variable.SetValue(std::make_shared<TextSignals>());
    EXPECT_EQ(counts.variableEvents, 2);
}

// The variable accepts either list class through the common list interface. The plain list keeps
// duplicates, so it holds a, a, b before the removal; RemoveRange takes out one "a" for the single
// "a" it is given and passes over "x", leaving a, b.
TEST(IListVariableTest, RangesAppendInBulkToAPlainListAndOneByOneToAnyOther) {
    IListCustomVariable<std::string> variable;
    auto plain = std::make_shared<VectorList<std::string>>();
    variable.SetValue(plain);
    variable.AddRange({"a", "a"});
    variable.Add("b");
    variable.RemoveRange({"a", "x"});
    EXPECT_EQ(plain->Vector(), (Texts{"a", "b"}));

    auto signals = std::make_shared<TextSignals>(true);
    int adds = 0;
    signals->onAdd().Add(&adds, 1, [&](TextSignals&, const std::string&) { ++adds; });
    variable.SetValue(signals);
    // Adding one by one lets the unique list refuse the second "a" and raise its event for the two
    // texts it takes.
    variable.AddRange({"a", "a", "b"});
    variable.RemoveBoxed(platform::Boxed(std::string("b")));
    EXPECT_EQ(Texts(signals->begin(), signals->end()), Texts{"a"});
    EXPECT_EQ(adds, 2);
}

class CollectionKeyTest : public platform::testing::WorldFixture {};

TEST_F(CollectionKeyTest, KeysCreateTheirVariableClassHoldingAnEmptyCollection) {
    auto objects = IListGameObjectCVK().CreatePreconfiguredType();
    EXPECT_NE(dynamic_cast<GameObjectListVariable*>(objects.get()), nullptr);
    ASSERT_NE(objects->Value(), nullptr);
    EXPECT_NE(dynamic_cast<VectorList<platform::Ref<platform::SceneObject>>*>(objects->Value().get()),
              nullptr);
    EXPECT_EQ(objects->Value()->Count(), 0);

    auto objectSignals = SignalingListGameObjectCVK().CreatePreconfiguredType();
    EXPECT_NE(dynamic_cast<GameObjectSignalingListVariable*>(objectSignals.get()), nullptr);
    ASSERT_NE(objectSignals->Value(), nullptr);
    EXPECT_EQ(objectSignals->Value()->Count(), 0);

    SignalingListGenericKeyCVK keySignalsKey;
    auto keySignals = keySignalsKey.CreatePreconfiguredType();
    EXPECT_EQ(dynamic_cast<GameObjectSignalingListVariable*>(keySignals.get()), nullptr);
    using KeySignalsVariable =
        SignalingListCustomVariable<platform::Ref<GenericKey>, platform::Ref<GenericKey>>;
    EXPECT_NE(dynamic_cast<KeySignalsVariable*>(keySignals.get()), nullptr);
    EXPECT_EQ(keySignalsKey.ElementType(), platform::TypeOf<GenericKey>());

    GenericKeyGameObjectDictionaryCVK dictionaryKey;
    auto dictionary = dictionaryKey.CreatePreconfiguredType();
    // Unlike the list keys, the dictionary key leaves the value null, so a dictionary has to be
    // stored before entries can be added.
    EXPECT_EQ(dictionary->Value(), nullptr);
    EXPECT_EQ(dictionaryKey.KeyAbsType(), platform::TypeOf<GenericKey>());
    EXPECT_EQ(dictionaryKey.ValueAbsType(), platform::TypeOf<platform::SceneObject>());
    EXPECT_EQ(dictionaryKey.ValueConType(), platform::TypeOf<platform::SceneObject>());

    auto colliders = ListColliderCVK().CreatePreconfiguredType();
    auto* colliderList =
        dynamic_cast<ListCustomVariable<platform::Ref<platform::Collider>>*>(colliders.get());
    ASSERT_NE(colliderList, nullptr);
    EXPECT_TRUE(colliderList->Value()->empty());
    EXPECT_TRUE(colliderList->IsEngineObject());
    EXPECT_EQ(ListRigidbodyCVK().ElementType(), platform::TypeOf<platform::Rigidbody>());

    auto materials = ListMaterialCVK().CreatePreconfiguredType();
    using MaterialList = ListCustomVariable<platform::Ref<platform::Material>>;
    // typeid looks up the dynamic type through this base reference, so the check demands exactly
    // MaterialList, where a dynamic cast would also accept a class derived from it.
    const CustomVariable<>& materialVariable = *materials;
    EXPECT_EQ(typeid(materialVariable), typeid(MaterialList));
    EXPECT_TRUE(materials->Value()->empty());
    EXPECT_EQ(ListSkinnedMeshRendererCVK().ElementType(), platform::TypeOf<platform::SkinnedMeshRenderer>());
}

// Conversion keeps positions: three objects in give three entries out, with null at index 1
// because a rigidbody component is not a scene object.
TEST_F(CollectionKeyTest, ObjectListLikeVariablesConvertByTypeAndChangeOnlyWithAnotherList) {
    auto* a = platform::SceneObject::Create("a");
    auto* body = a->AddComponent<platform::Rigidbody>();
    std::vector<platform::Ref<platform::Object>> mixed{a, body, a};

    auto created = IListGameObjectCVK().CreatePreconfiguredType();
    auto& variable = dynamic_cast<GameObjectListVariable&>(*created);
    auto typed = variable.ConvertToTypedList(mixed);
    ASSERT_EQ(typed.size(), 3u);
    EXPECT_EQ(typed[1], nullptr);
    EXPECT_EQ(typed[2].Get(), a);
    EXPECT_EQ(variable.GetTypedObjectIList(), variable.Value());

    int changes = 0;
    variable.onVariableChanged().Add(&changes, 1, [&](IVariable<>&) { ++changes; });
    // Neither adding an element nor storing the list already held replaces the collection, so the
    // variable stays silent.
    variable.Add(a);
    variable.SetValue(variable.Value());
    EXPECT_EQ(changes, 0);
    variable.SetValue(std::make_shared<VectorList<platform::Ref<platform::SceneObject>>>());
    EXPECT_EQ(changes, 1);
}

// The boxed list has to fit the type the key's own variable stores, or SetBoxedValue would throw a
// type mismatch. The repeated scene object counts: 3 entries show that the signaling list made by
// the key does not drop duplicates.
TEST_F(CollectionKeyTest, ListsFromObjectArraysFitTheKeysOwnVariables) {
    auto* a = platform::SceneObject::Create("a");
    auto* b = platform::SceneObject::Create("b");
    const std::vector<platform::Boxed> array{platform::Boxed(platform::Ref<platform::SceneObject>(a)),
                                             platform::Boxed(platform::Ref<platform::SceneObject>(b)),
                                             platform::Boxed(platform::Ref<platform::SceneObject>(a))};

    IListGameObjectCVK listKey;
    auto listVariable = listKey.CreatePreconfiguredType();
    listVariable->SetBoxedValue(listKey.GetTypedBoxedListFromObjectList(array));
    EXPECT_EQ(listVariable->Value()->Count(), 3);

    SignalingListGameObjectCVK signalsKey;
    auto signalsVariable = signalsKey.CreatePreconfiguredType();
    signalsVariable->SetBoxedValue(signalsKey.GetTypedBoxedListFromObjectList(array));
    ASSERT_EQ(signalsVariable->Value()->Count(), 3);
    EXPECT_EQ(signalsVariable->Value()->At(1).Get(), b);
    // A boxed number cannot become a scene object; this conversion throws instead of leaving a
    // null entry as ConvertToTypedList does.
    EXPECT_THROW(signalsKey.GetTypedBoxedListFromObjectList({platform::Boxed(3)}),
                 platform::TypeMismatchError);
}

// Copying duplicates the collection but not its elements: both lists refer to the same scene
// object. The added null lands in the copy alone, so the original keeps its count of 1. Its
// listener hears nothing, which also shows that the copy did not take the listener along.
TEST_F(CollectionKeyTest, CopiedListValuesShareNoCollection) {
    SignalingListGameObjectCVK key;
    auto variable = key.CreatePreconfiguredType();
    variable->Value()->Add(platform::SceneObject::Create("a"));
    int adds = 0;
    variable->Value()->onAdd().Add(&adds, 1, [&](auto&, const auto&) { ++adds; });

    auto copy = key.CopyValue(*variable).Unbox<SignalingListGameObjectCVK::TList>();
    ASSERT_NE(copy, variable->Value());
    EXPECT_EQ(copy->At(0), variable->Value()->At(0));
    copy->Add(nullptr);
    EXPECT_EQ(variable->Value()->Count(), 1);
    EXPECT_EQ(adds, 0);

    IListGameObjectCVK listKey;
    auto list = listKey.CreatePreconfiguredType();
    list->Value()->Add(platform::SceneObject::Create("b"));
    auto listCopy = listKey.CopyValue(*list).Unbox<IListGameObjectCVK::TList>();
    ASSERT_NE(listCopy, list->Value());
    EXPECT_EQ(listCopy->Count(), 1);
}

}  // namespace
}  // namespace varnel
