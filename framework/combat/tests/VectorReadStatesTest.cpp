/*
 * Checks states that read, derive and copy vectors in an actor's blackboard, set a flag from
 * another actor's tags, or turn a rigidbody. Inputs come either from blackboard keys, which a test
 * can rewrite while the state runs, or from Direct fields given their value in place. Each test
 * wires the fields, enters with CheckoutEnter and compares the result, in most cases after
 * advancing time. Time advances through Step, or through world->Step where the length of the
 * physics step matters, and several tests check that a state does nothing more after CheckoutExit.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/combat/VectorStates.h"
#include "framework/combat/tests/DirectField.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/mains/actors/MonoActor.h"
#include "framework/mains/relations/RelationObject.h"
#include "framework/mains/relations/RelationStackDefinition.h"
#include "framework/variables/GenericKey.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {
namespace {

using platform::Quaternion;
using platform::SceneObject;
using platform::Vector3;

using testing::Direct;

// States on an actor whose updates come from the static updater, writing into its blackboard.
class VectorReadStatesTest : public testing::DetectionFixture {
  protected:
    template <class S>
    S* Add() {
        return actor->GetSceneObject()->template AddComponent<S>();
    }
    Vector3CVK* VectorKey(const std::string& id, Vector3 value = {}) {
        return Bind<Vector3CVK>(actor->VariableBlackboard(), id, value);
    }
    Vector3 Read(Vector3CVK* key) { return key->Get(actor->VariableBlackboard())->Value(); }
    void Write(Vector3CVK* key, Vector3 value) { key->Get(actor->VariableBlackboard())->SetValue(value); }
    // Gravity is off so that the velocity and rotation a test sees come from the test or the state
    // alone. Each call adds another body, so a test calls it once.
    platform::Rigidbody* Body() {
        auto* body = actor->GetSceneObject()->AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        return body;
    }
    static float Angle(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }

    MonoActor* actor = MakeActor<MonoActor>("Actor");
};

TEST_F(VectorReadStatesTest, TheVelocityIsWrittenOnEntryAndWithUpdateAtEachPhysicsStep) {
    platform::Rigidbody* body = Body();
    body->SetIsKinematic(true);
    Vector3CVK* velocity = VectorKey("Velocity");
    // Both passes share the actor, the body and the key, so the first state has to be left before
    // the second enters or both would be live.
    for (bool update : {false, true}) {
        SCOPED_TRACE(update);
        auto* state = Add<GetRigidbodyVelocityState>();
        state->_rigibodyData = Direct<RigidbodyCVK>(platform::Ref<platform::Rigidbody>(body));
        state->_velocityData.Key = velocity;
        state->_update = update;
        body->SetVelocity({1, 2, 3});
        state->CheckoutEnter(actor);
        EXPECT_TRUE(Read(velocity) == (Vector3{1, 2, 3}));
        // Changed after entry: one physics step of 0.02 s then brings 4 into the variable with
        // _update, while without it the 1 read on entry stays.
        body->SetVelocity({4, 0, 0});
        world->Step(0.02f);
        EXPECT_FLOAT_EQ(update ? 4.0f : 1.0f, Read(velocity).x);
        state->CheckoutExit();
    }
}

TEST_F(VectorReadStatesTest, TransformReadersFollowThePathChosenOnEntry) {
    SceneObject* object = SceneObject::Create("Target");
    object->GetTransform().SetPositionAndRotation({1, 2, 3}, Quaternion::Euler({0, 90, 0}));
    SceneObject* other = SceneObject::Create("Other");
    other->GetTransform().SetPosition({7, 0, 0});
    struct Case {
        bool forward, byTransform, update;
    };
    for (const Case& c : {Case{true, true, false}, Case{true, false, true}, Case{false, true, true},
                          Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.forward) + std::to_string(c.byTransform) + std::to_string(c.update));
        // The id differs for each case, so each starts from a fresh zero variable and not from the
        // result of the last one.
        Vector3CVK* stored = VectorKey("Stored" + std::to_string(log.Messages().size()) +
                                       std::to_string(c.forward) + std::to_string(c.byTransform));
        TransformReadStateAuthored* fields;
        MonoStateComponent* state;
        if (c.forward) {
            auto* reader = Add<GetTransformForwardState>();
            fields = reader;
            state = reader;
        } else {
            auto* reader = Add<GetTransformPositionState>();
            fields = reader;
            state = reader;
        }
        if (c.byTransform) {
            fields->_transformValue =
                Direct<TransformCVK>(platform::Ref<platform::Transform>(&object->GetTransform()));
        } else {
            fields->_gameObjectValue = Direct<GameObjectCVK>(platform::Ref<SceneObject>(object));
        }
        fields->_storedValue.Key = stored;
        fields->_update = c.update;
        state->CheckoutEnter(actor);
        const Vector3 expected =
            c.forward ? object->GetTransform().Forward() : object->GetTransform().Position();
        EXPECT_NEAR(0.0f, Vector3::Distance(expected, Read(stored)), 1e-5f);
        EXPECT_EQ(!c.update, state->IsFinished()) << "without _update the state finishes at once";
        // Moves the target after entry, taking the forward axis from (1, 0, 0) to (0, 0, 1) and
        // the position from (1, 2, 3) to (5, 5, 5). A reader without _update keeps the old value,
        // about 1.4 or 5.4 away, so the closeness test below tells the two apart.
        object->GetTransform().SetPositionAndRotation({5, 5, 5}, Quaternion::identity);
        Step();
        const Vector3 now = c.forward ? object->GetTransform().Forward() : object->GetTransform().Position();
        EXPECT_EQ(c.update, Vector3::Distance(now, Read(stored)) < 1e-5f);
        state->CheckoutExit();
        // Puts the pose back, since the next case relies on it differing from the moved one.
        object->GetTransform().SetPositionAndRotation({1, 2, 3}, Quaternion::Euler({0, 90, 0}));
    }
}

TEST_F(VectorReadStatesTest, TheForwardReaderLogsEachRefreshAlongTheObjectPathOnly) {
    SceneObject* object = SceneObject::Create("Target");
    Vector3CVK* stored = VectorKey("Stored");
    auto* reader = Add<GetTransformForwardState>();
    reader->_storedValue.Key = stored;
    reader->_update = true;
    reader->CheckoutEnter(actor);
    reader->CheckoutExit();
    EXPECT_TRUE(log.Messages().empty()) << "neither input: nothing is written or logged";
    reader->_gameObjectValue = Direct<GameObjectCVK>(platform::Ref<SceneObject>(object));
    reader->CheckoutEnter(actor);
    // Entry writes and logs once and each of the two frames once more, which makes the three equal
    // lines. The object was never turned, so both vectors in a line are the default forward.
    Step(2);
    const std::string line =
        "T forward : " + Vector3::forward.ToString() + " variable " + Vector3::forward.ToString();
    EXPECT_EQ((std::vector<std::string>{line, line, line}), log.Messages());
}

TEST_F(VectorReadStatesTest, NormalisingWritesIntoTheStoreOrBackAndKeepsZeroAtZero) {
    struct Case {
        Vector3 value;
        bool hasStore;
        Vector3 expected;
    };
    // {3, 0, 4} has length 5, hence {0.6, 0, 0.8}. A zero vector has no length to divide by and
    // has to stay zero instead of turning into NaN.
    for (const Case& c : {Case{{3, 0, 4}, true, {0.6f, 0, 0.8f}}, Case{{3, 0, 4}, false, {0.6f, 0, 0.8f}},
                          Case{{0, 0, 0}, true, {0, 0, 0}}}) {
        SCOPED_TRACE(c.hasStore);
        Vector3CVK* value = VectorKey("Value" + std::to_string(c.hasStore) + c.value.ToString(), c.value);
        Vector3CVK* store = VectorKey("Store" + std::to_string(c.hasStore) + c.value.ToString(), {9, 9, 9});
        auto* state = Add<NormalizeVector3State>();
        state->_value.Key = value;
        // Bound in every case, so that _hasStoreVariable alone decides where the result goes;
        // without it the store must keep its 9s.
        state->_storeValue.Key = store;
        state->_hasStoreVariable = c.hasStore;
        state->CheckoutEnter(actor);
        EXPECT_NEAR(0.0f, Vector3::Distance(c.expected, Read(c.hasStore ? store : value)), 1e-5f);
        if (!c.hasStore) {
            EXPECT_TRUE(Read(store) == (Vector3{9, 9, 9}));
        }
        state->CheckoutExit();
    }
}

TEST_F(VectorReadStatesTest, TheDifferenceIsRefreshedEachFrameWithUpdate) {
    Vector3CVK* from = VectorKey("From", {5, 5, 5});
    Vector3CVK* subtracted = VectorKey("Subtracted", {1, 2, 3});
    Vector3CVK* stored = VectorKey("Stored");
    auto* state = Add<SubtractVector3FromVector3State>();
    state->_subtractFrom.Key = from;
    state->_subtractedValue.Key = subtracted;
    state->_storedValue.Key = stored;
    state->_update = true;
    state->CheckoutEnter(actor);
    EXPECT_TRUE(Read(stored) == (Vector3{4, 3, 2}));
    Write(from, {1, 2, 3});
    Step();
    EXPECT_TRUE(Read(stored) == Vector3::zero);
    state->CheckoutExit();
    Write(from, {2, 2, 3});
    Step();
    EXPECT_TRUE(Read(stored) == Vector3::zero) << "a left state no longer refreshes";
}

// The copy is driven by a change of the source, not by frames. Three frames pass without the 7s
// being overwritten, and the write to the source shows in the destination before any further frame
// is stepped.
TEST_F(VectorReadStatesTest, CopyingWithUpdateFollowsChangesOfTheSourceOnly) {
    Vector3CVK* from = VectorKey("From", {1, 1, 1});
    Vector3CVK* to = VectorKey("To");
    auto* state = Add<SetVector3ToVector3State>();
    state->_from.Key = from;
    state->_to.Key = to;
    state->_update = true;
    state->CheckoutEnter(actor);
    EXPECT_TRUE(Read(to) == (Vector3{1, 1, 1}));
    Write(to, {7, 7, 7});
    Step(3);
    EXPECT_TRUE(Read(to) == (Vector3{7, 7, 7})) << "an unchanged source is copied once";
    Write(from, {2, 2, 2});
    EXPECT_TRUE(Read(to) == (Vector3{2, 2, 2}));
    state->CheckoutExit();
    Write(from, {3, 3, 3});
    EXPECT_TRUE(Read(to) == (Vector3{2, 2, 2}));
}

// The tags are looked up through a chain: the definition leads to the relation object, whose main
// object is the other actor. The flag starts true, so the untagged pass proves that false is
// written too, and the tag added before the second entry proves that entry looks again.
TEST_F(VectorReadStatesTest, TheRelativeActorsTagsDecideTheFlag) {
    auto* other = MakeActor<MonoActor>("Other");
    auto* relation = other->GetSceneObject()->AddComponent<RelationObject>();
    relation->_mainObject = other;
    auto* definition = SceneObject::Create("Stack")->AddComponent<RelationStackDefinition>();
    definition->_relationObject = relation;
    auto* tag = platform::DataAsset::Create<GenericKey>("Boss", [](GenericKey& k) { k._id = "Boss"; });
    boolCVK* flag = Bind<boolCVK>(actor->VariableBlackboard(), "IsBoss", true);
    auto* state = Add<RelativeActorTagToBooleanState>();
    state->_actorRelation = definition;
    state->_requiredTag = tag;
    state->_boolean.Key = flag;
    for (bool tagged : {false, true}) {
        if (tagged) other->AddTag("Boss");
        state->CheckoutEnter(actor);
        EXPECT_EQ(tagged, flag->Get(actor->VariableBlackboard())->Value());
        EXPECT_EQ(static_cast<IActor*>(other), state->RelativeActor());
        EXPECT_FALSE(state->IsFinished());
        state->CheckoutExit();
    }
}

TEST_F(VectorReadStatesTest, TurningToATransformTakesAFractionPerPhysicsStep) {
    platform::Rigidbody* body = Body();
    SceneObject* facing = SceneObject::Create("Facing");
    facing->GetTransform().SetRotation(Quaternion::Euler({0, 90, 0}));
    auto* state = Add<RotateRigidbodyToTransformDirectionState>();
    state->_rigidbody = Direct<RigidbodyCVK>(platform::Ref<platform::Rigidbody>(body));
    state->_facingTransform =
        Direct<TransformCVK>(platform::Ref<platform::Transform>(&facing->GetTransform()));
    state->_rotationSpeed = Direct<floatCVK>(0.5f);
    state->CheckoutEnter(actor);
    world->Step(0.02f);
    EXPECT_NEAR(45.0f, Angle(Quaternion::identity, body->Rotation()), 0.5f);
    state->CheckoutExit();
    world->Step(0.02f);
    EXPECT_NEAR(45.0f, Angle(Quaternion::identity, body->Rotation()), 0.5f);
}

TEST_F(VectorReadStatesTest, TurningTowardAMaskedVectorIgnoresItsVerticalPart) {
    platform::Rigidbody* body = Body();
    Vector3CVK* desired = VectorKey("Desired", {0, 1, 0});
    auto* state = Add<RotateRigidbodyTowardState>();
    state->_rigidbody = Direct<RigidbodyCVK>(platform::Ref<platform::Rigidbody>(body));
    state->_desiredForwardVector.Key = desired;
    // Fast enough to finish in one step: 1000 * 0.02 = 20, far above the whole remaining turn, so
    // the result does not depend on a partial turn.
    state->_rotationSpeed = Direct<floatCVK>(1000.0f);
    state->_hasLimitedAxis = Direct<boolCVK>(true);
    // The mask drops y: {0, 1, 0} becomes zero and gives no direction to face, while {1, 5, 0}
    // becomes {1, 0, 0}.
    state->_acceptedAxis = Direct<Vector3CVK>(Vector3{1, 0, 1});
    state->CheckoutEnter(actor);
    world->Step(0.02f);
    EXPECT_TRUE(body->Rotation() == Quaternion::identity) << "a purely vertical vector leaves the body";
    Write(desired, {1, 5, 0});
    world->Step(0.02f);
    EXPECT_NEAR(0.0f, Vector3::Distance(Vector3::right, body->Rotation() * Vector3::forward), 1e-3f);
    state->CheckoutExit();
}

TEST_F(VectorReadStatesTest, TurningTowardSwitchesBetweenPhysicsStepsAndFramesWithItsVariable) {
    platform::Rigidbody* body = Body();
    boolCVK* angular = Bind<boolCVK>(actor->VariableBlackboard(), "Angular", true);
    auto* state = Add<RotateRigidbodyTowardState>();
    state->_rigidbody = Direct<RigidbodyCVK>(platform::Ref<platform::Rigidbody>(body));
    state->_desiredForwardVector = Direct<Vector3CVK>(Vector3::right);
    state->_rotationSpeed = Direct<floatCVK>(1.0f);
    state->_useAngularVelocity.Key = angular;
    state->_useAngularVelocity.Options = VariableFieldOptions::None;
    state->CheckoutEnter(actor);
    // A frame of 0.05 s holds two physics steps of 0.02 s: each step turns by 2 % of what is left.
    world->Step(0.05f);
    const float byPhysics = Angle(Quaternion::identity, body->Rotation());
    body->SetRotation(Quaternion::identity);
    angular->Get(actor->VariableBlackboard())->SetValue(false);
    world->Step(0.05f);
    const float byFrame = Angle(Quaternion::identity, body->Rotation());
    // Two steps of 2 % leave 0.98 * 0.98 of the 90 degrees, a turn of about 3.6, while one 5 %
    // frame turns 4.5. The ratio of about 1.26 clears the 1.1 margin, so the two paths can be told
    // apart.
    EXPECT_GT(byFrame, byPhysics * 1.1f) << "one frame turn by 5 % outweighs two steps of 2 %";
    state->CheckoutExit();
    body->SetRotation(Quaternion::identity);
    world->Step(0.05f);
    EXPECT_TRUE(body->Rotation() == Quaternion::identity);
}

}  // namespace
}  // namespace varnel
