/*
 * Checks the keys that create list variables for detectors, colliders, hit states, body parts and
 * effects. A test creates a key asset, lets the key make its variable, inserts that into a
 * blackboard and looks it up again through the key. The found variable is then tested for its
 * class, its element type and how its collection treats equal, absent and destroyed elements. The
 * last test covers fields, which pair a key with a value of their own.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/character/CharacterKeys.h"
#include "framework/detection/DetectionKeys.h"
#include "framework/detection/hits/HitDetectionKeys.h"
#include "framework/states/StateKeys.h"
#include "platform/core/Errors.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// Adds nothing of its own; it gives the tests a handler component that can be put on a scene
// object.
class PlainColliderHandler : public platform::Cloneable<PlainColliderHandler, ColliderHandler> {};
class PlainEffect : public platform::Cloneable<PlainEffect, EffectState> {};

// A plain list counts by size, a signalling list by Count.
template <class C>
size_t Count(const C& collection) {
    // The choice is made at compile time, so a collection needs to offer only one of the two
    // calls.
    if constexpr (requires { collection.size(); }) {
        return collection.size();
    } else {
        return static_cast<size_t>(collection.Count());
    }
}

// Sets the detected object and leaves the other members at their defaults, so two records made for
// one object compare equal.
EnterExitDetectedActorInfo Seeing(platform::SceneObject* object) {
    EnterExitDetectedActorInfo info;
    info.DetectionObject = object;
    return info;
}

class DetectionAndEffectListKeyTest : public platform::testing::WorldFixture {
  protected:
    template <class K>
    static K* Key(const char* id) {
        // The id is passed to Create and also stored in _id by the callback, so asset and key go
        // by the same text.
        return platform::DataAsset::Create<K>(id, [id](K& key) { key._id = id; });
    }
    // Inserts the key's own new variable and finds it again through the key.
    template <class K>
    auto* Installed(K& key) {
        // This local owner ends with the function, so the raw pointer handed back is good only as
        // long as the board holds the variable.
        auto variable = key.CreateVariable();
        board.InsertVariable(key, variable);
        auto* found = key.Get(board);
        // Compares addresses: the board must return the very object that was inserted, not an
        // equal copy.
        EXPECT_EQ(found, variable.get()) << key.ID();
        return found;
    }
    // The key's variable is of class V, holds an empty collection and reports its element type.
    template <class K, class V>
    void ExpectEmptyVariable(const char* id, platform::Type elementType, bool isEngineObject) {
        // One test calls this helper for many keys, and the trace names the key that failed.
        SCOPED_TRACE(id);
        K* key = Key<K>(id);
        auto* variable = dynamic_cast<V*>(Installed(*key));
        // A failed ASSERT leaves only this helper, before the null pointer is used; the calling
        // test goes on to its next key.
        ASSERT_NE(variable, nullptr);
        ASSERT_NE(variable->Value(), nullptr);
        EXPECT_EQ(Count(*variable->Value()), 0u);
        EXPECT_EQ(key->ElementType(), elementType);
        EXPECT_EQ(variable->IsEngineObject(), isEngineObject);
    }

    // Created by a member initialiser, hence after the WorldFixture base is constructed, and anew
    // for each test.
    ConfigurableBlackboard& board =
        *platform::SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
};

template <class T>
using ListOf = ListCustomVariable<T>;

TEST_F(DetectionAndEffectListKeyTest, EachKeyCreatesItsVariableHoldingAnEmptyList) {
    using platform::Ref;
    using platform::TypeOf;
    ExpectEmptyVariable<ListBaseTriggerDetectorCVK, ListOf<Ref<BaseTriggerDetector>>>(
        "triggerDetectors", TypeOf<BaseTriggerDetector>(), true);
    ExpectEmptyVariable<ListColliderHandlerCVK, ListOf<Ref<ColliderHandler>>>(
        "colliderHandlers", TypeOf<ColliderHandler>(), true);
    ExpectEmptyVariable<ListCollisionDetectorCVK, ListOf<Ref<CollisionDetector>>>(
        "collisionDetectors", TypeOf<CollisionDetector>(), true);
    // The elements are plain records rather than references to engine objects, hence the false.
    ExpectEmptyVariable<ListEnterExitDetectedActorInfoCVK, ListOf<EnterExitDetectedActorInfo>>(
        "detectedActors", TypeOf<EnterExitDetectedActorInfo>(), false);
    ExpectEmptyVariable<ListHitDetectionStateCVK, ListOf<Ref<HitDetectionState>>>(
        "hitStates", TypeOf<HitDetectionState>(), true);
    ExpectEmptyVariable<ListCharacterBodyPartCVK, ListOf<Ref<CharacterBodyPart>>>(
        "bodyParts", TypeOf<CharacterBodyPart>(), true);
    // The key reports the interface as its element type, not the EffectState class of the second
    // parameter, and the variable does not count as an engine object.
    ExpectEmptyVariable<SignalingListIEffectStateCVK,
                        SignalingListCustomVariable<platform::InterfaceRef<IEffectState>, Ref<EffectState>>>(
        "effects", TypeOf<IEffectState>(), false);
}

TEST_F(DetectionAndEffectListKeyTest, DetectedActorRecordsAreValueElements) {
    auto* key = Key<ListEnterExitDetectedActorInfoCVK>("detectedActors");
    auto& list = dynamic_cast<ListCustomVariable<EnterExitDetectedActorInfo>&>(*Installed(*key));
    platform::SceneObject* seen = platform::SceneObject::Create("Seen");
    EnterExitDetectedActorInfo first = Seeing(seen);
    EnterExitDetectedActorInfo second{};

    // The first record goes in twice to show that Remove takes out one match, the earliest: first,
    // second, first becomes second, first.
    list.AddRange({first, second, first});
    // A record equal member by member is the same element.
    list.Remove(Seeing(seen));
    EXPECT_EQ(*list.Value(), (std::vector<EnterExitDetectedActorInfo>{second, first}));
    // A plain record has no null form, so an empty box is refused and the list keeps its two
    // entries.
    EXPECT_THROW(list.AddBoxed(platform::Boxed()), platform::TypeMismatchError);
    EXPECT_EQ(list.Value()->size(), 2u);
}

TEST_F(DetectionAndEffectListKeyTest, EffectListRaisesItsOwnEventsOnlyAndForgetsDestroyedEffects) {
    auto* key = Key<SignalingListIEffectStateCVK>("effects");
    auto& variable = dynamic_cast<
        SignalingListCustomVariable<platform::InterfaceRef<IEffectState>, platform::Ref<EffectState>>&>(
        *Installed(*key));
    int adds = 0;
    int valueChanges = 0;
    // One listener sits on the list inside the variable, the other on the variable. Adding an
    // element raises only the list's event, since the variable still holds the same list.
    variable.Value()->onAdd().Add(&adds, 1, [&](auto&, const auto&) { ++adds; });
    variable.onVariableChanged().Add(&valueChanges, 1, [&](IVariable<>&) { ++valueChanges; });

    PlainEffect* effect = platform::DataAsset::Create<PlainEffect>("Burn");
    variable.Add(effect);
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(valueChanges, 0);
    // The cast matters because a pointer to the interface part of an object may differ from the
    // pointer to the object itself.
    EXPECT_EQ(variable.Value()->At(0).Get(), static_cast<IEffectState*>(effect));

    platform::DestroyImmediate(effect);
    // The entry is not removed with its effect: index 0 can still be read and yields null, so
    // readers of the list must expect null elements.
    EXPECT_EQ(variable.Value()->At(0).Get(), nullptr);
}

TEST_F(DetectionAndEffectListKeyTest, FieldsResolveTheirKeysVariable) {
    platform::SceneObject* body = platform::SceneObject::Create("Body");
    auto* collider = body->AddComponent<platform::BoxCollider>();
    auto* handler = body->AddComponent<PlainColliderHandler>();

    auto* collidersKey = Key<ListColliderCVK>("colliders");
    auto* colliders = Installed(*collidersKey);
    ListColliderCVK::Field colliderField{collidersKey, {collider}};
    ASSERT_EQ(colliderField.Key->Get(board), colliders);
    // Assigning through Value() fills the vector the variable already holds, so the pointer kept
    // in colliders sees the new element.
    colliderField.Key->Get(board)->Value()->assign(colliderField.Value.begin(), colliderField.Value.end());
    EXPECT_EQ(colliders->Value()->at(0).Get(), collider);

    auto* handlersKey = Key<ListColliderHandlerCVK>("colliderHandlers");
    auto* handlers = Installed(*handlersKey);
    ListColliderHandlerCVK::Field handlerField{handlersKey, {handler}};
    ASSERT_EQ(handlerField.Key->Get(board), handlers);
    // This value is read from the field itself; nothing has been copied to the variable on the
    // board.
    EXPECT_EQ(handlerField.Value.at(0).Get(), handler);

    auto* detectedKey = Key<ListEnterExitDetectedActorInfoCVK>("detectedActors");
    auto* detected = Installed(*detectedKey);
    ListEnterExitDetectedActorInfoCVK::Field detectedField{detectedKey, {Seeing(body)}};
    ASSERT_EQ(detectedField.Key->Get(board), detected);
    EXPECT_EQ(detectedField.Value.at(0).DetectionObject.Get(), body);

    // A field whose key asset is gone resolves nothing.
    platform::DestroyImmediate(detectedKey);
    // The field holds its key by a handle that turns null with the asset, so code that uses a
    // field has to test the key before going through it.
    EXPECT_EQ(detectedField.Key.Get(), nullptr);
}

}  // namespace
}  // namespace varnel
