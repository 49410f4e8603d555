/*
 * Drives the three pushers against a registered global blackboard and checks what its variables
 * hold after a push, a removal or a destruction. Some tests call TryPush and TryRemove directly,
 * while others step the world so that Start and OnDestroy do the work. The last test needs no
 * push: it feeds authored inputs to the inspector checks and compares their messages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/vbos/ObjectPushers.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;

template <class TKey>
TKey* MakeKey(const std::string& id) {
    // The same text is passed to Create and stored as the key's id, so a test names each key only
    // once.
    return platform::DataAsset::Create<TKey>(id, [&](TKey& key) { key._id = id; });
}

class ObjectPushersTest : public platform::testing::WorldFixture {
  protected:
    // Members are initialised before the constructor body runs, even though they are declared
    // further down, so both gameKey and game exist by the time they are registered.
    ObjectPushersTest() { GlobalBlackboardKeeper::Add(*gameKey, *game); }
    // Reads the list in its stored order. The result of Get is dereferenced, so the variable must
    // already be in the blackboard when a test calls this.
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
    // The list begins with an entry the pusher did not add, so the test can tell removing the
    // pushed entries from clearing the whole list.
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
    // A second push while the first still stands must add nothing: the list holds three entries,
    // not five.
    pusher->TryPush();
    EXPECT_EQ(Points(), (std::vector<platform::Transform*>{&earlier->GetTransform(), &a->GetTransform(),
                                                           &b->GetTransform()}));
    // The authored list now names only the earlier entry. A removal that followed the authored
    // list would take that one out and leave A and B, so the expected result shows that the record
    // of the push is used.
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
    // The pusher is never called directly here: the step runs its Start, which pushes.
    Step(1);
    EXPECT_EQ(game->Get(*exitKey)->Value().Get(), &door->GetTransform());
    platform::Destroy(door);
    // The step carries the destruction through, and with it the pusher's OnDestroy.
    Step(1);
    // The variable itself stays in the blackboard, as Get is still dereferenced, and only its
    // value is cleared.
    EXPECT_EQ(game->Get(*exitKey)->Value().Get(), nullptr);

    // A value another pusher wrote since stays when the first one goes.
    SceneObject* gate = SceneObject::Create("Gate");
    auto* first = gate->AddComponent<ObjectPusher>();
    first->_blackboardKey = gameKey;
    first->_variableCVK = exitKey;
    first->_object = &gate->GetTransform();
    first->TryPush();
    SceneObject* later = SceneObject::Create("Later");
    // Writing the variable directly stands for a second pusher. The removal must notice that the
    // current value is no longer the one it pushed.
    game->Get(*exitKey)->SetValue(&later->GetTransform());
    first->TryRemove();
    EXPECT_EQ(game->Get(*exitKey)->Value().Get(), &later->GetTransform());

    // This pusher has a blackboard key but no variable key, so it logs an error with its object's
    // name and does not count as pushed. Comparing the whole log also shows that the steps above
    // logged no error.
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
    // The pusher's own variable key stays unset, so both values checked below can only come from
    // the records.
    pusher->_sendMultiple = true;
    pusher->_blackboardKey = gameKey;
    ObjectPushInfo shared, own;
    shared._variableCVK = exitKey;
    shared.ObjectValue = &door->GetTransform();
    // The copy differs from the first record only in its blackboard: shared falls back to the
    // pusher's gameKey, while own names otherKey for itself.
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
    // Nothing writes this variable beforehand, so the pushers also have to bring the list into
    // being.
    auto* listKey = MakeKey<IListGameObjectCVK>("Enemies");
    SceneObject* first = SceneObject::Create("First");
    SceneObject* second = SceneObject::Create("Second");
    // Each pusher sits on the very object it lists, so destroying the object also ends the pusher,
    // and the entry has to go while its object is going too.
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
    // ASSERT ends the test on a wrong count, so the index below never reads from an empty list.
    ASSERT_EQ(game->Get(*listKey)->Value()->Count(), 1);
    EXPECT_EQ((*game->Get(*listKey)->Value())[0].Get(), second);
}

TEST_F(ObjectPushersTest, AListElementPusherAddsAtStartAndRemovesOnlyWhenAskedAndRegistered) {
    SceneObject* point = SceneObject::Create("Point");
    auto* pusher = point->AddComponent<ListElementPusher>();
    pusher->_blackboardKey = gameKey;
    pusher->_variableCVK = pointsKey;
    pusher->_object = &point->GetTransform();
    // Removal is switched on so that the entry left at the end is explained by the missing
    // registration and not by this flag.
    pusher->_removeOnDestroy = true;
    Step(1);
    EXPECT_EQ(Points(), std::vector<platform::Transform*>{&point->GetTransform()});
    // Unregistering comes before the destruction. The blackboard component itself lives on, so its
    // list can still be read through game.
    GlobalBlackboardKeeper::Remove(*gameKey);
    platform::Destroy(point);
    Step(1);
    EXPECT_EQ(game->Get(*pointsKey)->Value()->size(), 1u) << "an unregistered blackboard is left alone";
}

TEST_F(ObjectPushersTest, TheInspectorChecksNameTheFirstFaultOfAnInput) {
    using Objects = std::vector<platform::Ref<platform::Object>>;
    SceneObject* door = SceneObject::Create("Door");
    auto* collider = SceneObject::Create("Wall")->AddComponent<platform::BoxCollider>();
    ObjectPushInfo record;

    struct KeyCase {
        CustomVariableKey<>* key;
        bool listPush;
        const char* message;
    };
    // An empty message marks a valid case, and the loop derives the expected valid flag from it.
    // The rows cover a missing key, both mismatches of key and push kind, and both matches.
    const KeyCase keyCases[] = {
        {nullptr, false, "Key field cannot be null!"},
        {exitKey, true, "Key field must be IListCustomVariableKey!"},
        {pointsKey, false, "Key field must NOT be IListCustomVariableKey!"},
        {exitKey, false, ""},
        {pointsKey, true, ""},
    };
    for (const KeyCase& c : keyCases) {
        SCOPED_TRACE(c.message);
        record.IsListPush = c.listPush;
        const PushValidation result = record.ValidateCorrectCVKSet(c.key);
        EXPECT_EQ(result.valid, std::string(c.message).empty());
        EXPECT_EQ(result.message, c.message);
    }

    // A value: a scene object stands for its component of the key's type.
    record.IsListPush = false;
    record._variableCVK = exitKey;
    // The door is a scene object and the key wants a Transform, so the check finds the door's
    // Transform and writes it back into value.
    platform::Ref<platform::Object> value = door;
    EXPECT_TRUE(record.ValidateNonListField(value).valid);
    EXPECT_EQ(value.Get(), &door->GetTransform());
    // Only a scene object is searched for components. The collider is a component itself, so it is
    // judged as it stands and fails.
    value = collider;
    EXPECT_EQ(record.ValidateNonListField(value).message, "Must be a type of Transform");
    // The value is still the unfitting collider, but the kind of key is checked first and decides
    // the message.
    record._variableCVK = pointsKey;
    EXPECT_EQ(record.ValidateNonListField(value).message, "Key field must be a singular CVK");

    // A list: elements in order, the first fault named.
    record.IsListPush = true;
    // The walk stops at the null in position 1, so the collider in position 2 is never judged,
    // while position 0 has already been replaced by the door's Transform.
    Objects list{door, nullptr, collider};
    EXPECT_EQ(record.ValidateListField(list).message, "List element cannot be null!");
    EXPECT_EQ(list[0].Get(), &door->GetTransform());
    // With the null gone, the walk passes position 0 and fails at the collider.
    list = {door, collider};
    EXPECT_EQ(record.ValidateListField(list).message, "List element has to be type of Transform");
    // A singular key fails before any element is looked at, so the collider no longer matters.
    record._variableCVK = exitKey;
    EXPECT_EQ(record.ValidateListField(list).message, "Key field must be a IListCustomVariableKey");

    // A pusher sending its records checks nothing itself; a list-element pusher is always a list push.
    auto* pusher = door->AddComponent<ObjectPusher>();
    pusher->_sendMultiple = true;
    // A null key would normally be an error, so a valid answer shows that _sendMultiple is tested
    // first.
    EXPECT_TRUE(pusher->ValidateCorrectCVKSet(nullptr).valid);
    auto* element = door->AddComponent<ListElementPusher>();
    EXPECT_EQ(element->ValidateCorrectCVKSet(exitKey).message, "Key field must be IListCustomVariableKey!");
    element->_variableCVK = pointsKey;
    value = door;
    // The single value travels through a one-element list and is copied back, so the replacement
    // by the Transform reaches it as well.
    EXPECT_TRUE(element->ValidateListField(value).valid);
    EXPECT_EQ(value.Get(), &door->GetTransform());
}

}  // namespace
}  // namespace varnel
