/*
 * Checks the states that change float and bool variables in actors' blackboards: a transfer
 * between two pools, a self modifier, and modifiers driven by trigger and collision events. One
 * key, the pool, is inserted in several blackboards, so the same key reads a separate value for
 * each owner. Tests set the fields, enter the state with CheckoutEnter, step frames or raise the
 * detector's event by hand, and compare the values; after CheckoutExit a state must change
 * nothing. Pools start at 10, and the fixtures derive from one base that supplies the key, the
 * running actor and the frame step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/combat/ValueTransferStates.h"
#include "framework/detection/TagContainer.h"
#include "framework/detection/contacts/CollisionDetectors.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/detection/hits/DetectionRecords.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/mains/TransformPointers.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"

namespace varnel {
namespace {

using testing::LateTickingActor;
using testing::StillActor;

// A running actor with a float pool, stepped through its own updates at 10 frames a second.
class ValueStatesTest : public testing::DetectionFixture {
  protected:
    ValueStatesTest() { pool = Bind<floatCVK>(Board(), "Pool", 10.0f); }
    IVariableBlackboard& Board() { return actor->VariableBlackboard(); }
    float Value(floatCVK* key, IActor& owner) { return key->Get(owner.VariableBlackboard())->Value(); }
    // At 0.1 s a frame, a rate of 10 per second moves 1 per frame, the unit behind the expected
    // pool values in the transfer tests.
    void Frames(int count) { Step(count, 0.1f); }
    TagContainer* Tagged(IActor& owner, std::vector<std::string> tags) {
        auto* container = owner.GetSceneObject()->AddComponent<TagContainer>();
        container->_tagList = std::move(tags);
        return container;
    }

    LateTickingActor* actor = MakeActor<LateTickingActor>("Drainer");
    floatCVK* pool;
};

// A running target with a pool of its own under the same key, held by the actor's target variable.
class TransferTest : public ValueStatesTest {
  protected:
    TransferTest() {
        target->VariableBlackboard().InsertVariable(*pool, pool->CreateVariable(10.0f));
        state = actor->GetSceneObject()->AddComponent<TransferFloatVariable>();
        state->_transferRateCVK = Bind<floatCVK>(Board(), "Rate", 10.0f);
        state->_transferPoolCVK = pool;
        state->_currentTargetCVK =
            Bind<TransformCVK>(Board(), "Target", platform::Ref<platform::Transform>(target->GetTransform()));
        state->_criticalTag = "Critical";
        state->_restoreTag = "Restore";
        state->_leachingTag = "Leach";
        // The transfer ignores a target that is not running, so without a running target the pools
        // would never move.
        target->BeginIfNot();
    }
    void SetPool(IActor& owner, float value) { pool->Get(owner.VariableBlackboard())->SetValue(value); }

    StillActor* target = MakeActor("Target");
    TransferFloatVariable* state;
};

TEST_F(TransferTest, TheTargetsTagsSayWhetherTheActorGivesOrTakesAndHowFast) {
    struct Case {
        std::vector<std::string> tags;
        float mine, theirs;
    };
    // The rate of 10 over one 0.1 s frame moves 1, and Critical doubles it to 2. Restore sends it
    // from the actor to the target (9 and 11), Leach the other way (11 and 9), and both together
    // cancel out. An empty tag list moves nothing, yet the state still counts as transferring
    // because the container exists.
    const std::vector<Case> cases{{{"Restore"}, 9, 11},
                                  {{"Leach"}, 11, 9},
                                  {{"Restore", "Critical"}, 8, 12},
                                  {{"Leach", "Critical"}, 12, 8},
                                  {{"Restore", "Leach", "Critical"}, 10, 10},
                                  {{}, 10, 10}};
    for (const Case& c : cases) {
        TagContainer* tags = Tagged(*target, c.tags);
        SetPool(*actor, 10);
        SetPool(*target, 10);
        state->CheckoutEnter(actor);
        EXPECT_TRUE(state->IsTransferring());
        Frames(1);
        EXPECT_FLOAT_EQ(c.mine, Value(pool, *actor)) << c.tags.size();
        EXPECT_FLOAT_EQ(c.theirs, Value(pool, *target)) << c.tags.size();
        state->CheckoutExit();
        EXPECT_FALSE(state->IsTransferring());
        // Removed at once and not at some later point, so the next case's container is the only
        // one on the target.
        platform::DestroyImmediate(tags);
    }
}

// With a rate of 30 a frame would move 3, so Restore from 10 stops at the minimum 9 and Leach at
// the maximum 11. A pool already past its limit, 8 under 9 or 12 over 11, stays as it is: the
// limit blocks the transfer but does not pull the pool back.
TEST_F(TransferTest, TheLimitsHoldTheActorsPoolAndNeverReverseTheTransfer) {
    state->_sourceMinimumPoolCVK = Bind<floatCVK>(Board(), "Minimum", 9.0f);
    state->_sourceMaximumPoolCVK = Bind<floatCVK>(Board(), "Maximum", 11.0f);
    state->_transferRateCVK->Get(Board())->SetValue(30.0f);
    struct Case {
        const char* tag;
        float start, mine;
    };
    for (const Case& c :
         {Case{"Restore", 10, 9}, Case{"Leach", 10, 11}, Case{"Restore", 8, 8}, Case{"Leach", 12, 12}}) {
        TagContainer* tags = Tagged(*target, {c.tag});
        SetPool(*actor, c.start);
        SetPool(*target, 10);
        state->CheckoutEnter(actor);
        Frames(1);
        EXPECT_FLOAT_EQ(c.mine, Value(pool, *actor)) << c.tag << " from " << c.start;
        EXPECT_FLOAT_EQ(10 - (c.mine - c.start), Value(pool, *target))
            << "what the actor lost the target gained";
        state->CheckoutExit();
        platform::DestroyImmediate(tags);
    }
}

TEST_F(TransferTest, ATargetWithoutTagsIsWarnedAboutAndAStoppedOneIsIgnored) {
    state->CheckoutEnter(actor);
    EXPECT_EQ(std::vector<std::string>{"No container"}, log.Warnings());
    EXPECT_FALSE(state->IsTransferring());
    state->CheckoutExit();
    Tagged(*target, {"Restore"});
    // The target has its tags now, so being stopped is the one thing left that can keep the
    // transfer from starting.
    target->StopIfNot();
    state->CheckoutEnter(actor);
    Frames(2);
    EXPECT_FALSE(state->IsTransferring());
    EXPECT_FLOAT_EQ(10.0f, Value(pool, *actor));
}

TEST_F(ValueStatesTest, TheSelfModifierChangesItsFloatAtTheSameRatePerSecondAtAnyFrameRate) {
    auto* state = actor->GetSceneObject()->AddComponent<SelfFloatModifyUpdateState>();
    state->_modifiedValueCVK = pool;
    struct Case {
        SelfFloatModifyUpdateState::Operation operation;
        float rate;
        float afterOneSecond;
    };
    // Add and Subtract move by 2 over the second, while Multiply and Divide have to compound: ten
    // frames must together make a factor of 2, about 1.072 each, and four frames about 1.189 each.
    // Applying 2 in every frame would give 10240 after ten.
    const std::vector<Case> cases{{SelfFloatModifyUpdateState::Operation::Add, 2, 12},
                                  {SelfFloatModifyUpdateState::Operation::Subtract, 2, 8},
                                  {SelfFloatModifyUpdateState::Operation::Multiply, 2, 20},
                                  {SelfFloatModifyUpdateState::Operation::Divide, 2, 5}};
    for (const Case& c : cases) {
        for (float dt : {0.1f, 0.25f}) {
            state->_operation = c.operation;
            state->_defaultModifyRate = c.rate;
            pool->Get(Board())->SetValue(10);
            state->CheckoutEnter(actor);
            // Adding 0.5 before the cast rounds to the nearest count, giving 10 frames for 0.1 and
            // 4 for 0.25, so that a quotient just below a whole number does not lose a frame.
            Step(static_cast<int>(1.0f / dt + 0.5f), dt);
            state->CheckoutExit();
            EXPECT_NEAR(c.afterOneSecond, Value(pool, *actor), 1e-3f)
                << static_cast<int>(c.operation) << " " << dt;
        }
    }
}

TEST_F(ValueStatesTest, TheSelfModifierTakesItsRateVariableAndAppliesItWholeWhenNotPerSecond) {
    auto* state = actor->GetSceneObject()->AddComponent<SelfFloatModifyUpdateState>();
    state->_modifiedValueCVK = pool;
    state->_operation = SelfFloatModifyUpdateState::Operation::Multiply;
    state->_isPerSecond = false;
    state->_modifyRateCVK = Bind<floatCVK>(Board(), "Rate", 3.0f);
    state->CheckoutEnter(actor);
    // Each frame multiplies by the full 3 whatever its length: 10, 30, 90.
    Frames(2);
    EXPECT_FLOAT_EQ(90.0f, Value(pool, *actor));
    state->CheckoutExit();
    Frames(2);
    EXPECT_FLOAT_EQ(90.0f, Value(pool, *actor)) << "a left state changes nothing";
}

// Three frames run in each case but one message is expected, so the error must not repeat per
// frame. The pool is never reset between cases, so a value lost in one would show up in the next
// as well. A negative factor per second has no real fractional power in general, so it cannot be
// spread over frames.
TEST_F(ValueStatesTest, AZeroDivisorOrANegativeFactorPerSecondKeepsTheValueWithOneError) {
    auto* state = actor->GetSceneObject()->AddComponent<SelfFloatModifyUpdateState>();
    state->_modifiedValueCVK = pool;
    struct Case {
        SelfFloatModifyUpdateState::Operation operation;
        float rate;
        bool perSecond;
        std::string error;
    };
    const std::vector<Case> cases{
        {SelfFloatModifyUpdateState::Operation::Divide, 0, true, "The divisor is 0: the value is kept"},
        {SelfFloatModifyUpdateState::Operation::Divide, 0, false, "The divisor is 0: the value is kept"},
        {SelfFloatModifyUpdateState::Operation::Multiply, -2, true,
         "The per-second factor is negative: the value is kept"}};
    for (const Case& c : cases) {
        platform::testing::LogCapture errors;
        state->_operation = c.operation;
        state->_defaultModifyRate = c.rate;
        state->_isPerSecond = c.perSecond;
        state->CheckoutEnter(actor);
        Frames(3);
        state->CheckoutExit();
        EXPECT_FLOAT_EQ(10.0f, Value(pool, *actor)) << c.error;
        EXPECT_EQ(std::vector<std::string>{c.error}, errors.Errors());
    }
}

// A trigger zone with its detector; entering actors carry the modified float.
class TriggerModifyTest : public ValueStatesTest {
  protected:
    // The detector sits on the zone, the state on the actor and the changed float on the visitor,
    // so the state reaches the visitor through the collider that the event hands it.
    TriggerModifyTest() {
        detector = MakeBox("Zone", {}, true)->GetSceneObject()->AddComponent<TriggerDetector>();
        state = actor->GetSceneObject()->AddComponent<TriggerFloatModifyState>();
        state->_triggerDetector = detector;
        state->_triggerTag = "Hurtbox";
        state->_modifiedValueCVK = pool;
        state->_modifierValueCVK = Bind<floatCVK>(Board(), "Damage", -3.0f);
        visitor->VariableBlackboard().InsertVariable(*pool, pool->CreateVariable(10.0f));
    }
    // A collider on a child of the visitor that points back at the visitor's root.
    platform::BoxCollider* Part(const std::string& tag) {
        platform::BoxCollider* part = MakeBox("Part", {}, false, visitor->GetTransform());
        part->GetSceneObject()->SetTag(tag);
        part->GetSceneObject()->AddComponent<TransformPointer>()->_pointedTransform = visitor->GetTransform();
        return part;
    }
    // Raises the event directly, so no physics step or overlap is needed and the order of entries
    // is exact.
    void Enter(platform::Collider& collider) { detector->onTriggerEnter().Raise(collider); }

    TriggerDetector* detector;
    TriggerFloatModifyState* state;
    StillActor* visitor = MakeActor("Visitor");
};

TEST_F(TriggerModifyTest, AnActorIsModifiedOncePerEntryWhateverItsColliders) {
    platform::BoxCollider* first = Part("Hurtbox");
    platform::BoxCollider* second = Part("Hurtbox");
    state->CheckoutEnter(actor);
    Enter(*Part("Untagged"));
    EXPECT_FLOAT_EQ(10.0f, Value(pool, *visitor));
    Enter(*first);
    Enter(*second);
    EXPECT_FLOAT_EQ(7.0f, Value(pool, *visitor));
    state->CheckoutExit();
    Enter(*first);
    EXPECT_FLOAT_EQ(7.0f, Value(pool, *visitor)) << "a left state no longer listens";
    state->CheckoutEnter(actor);
    // A visitor still remembered from the first entry would be skipped here and stay at 7; the
    // pair of colliders again counts once, 7 - 3 = 4.
    Enter(*first);
    Enter(*second);
    EXPECT_FLOAT_EQ(4.0f, Value(pool, *visitor)) << "one subscription per entry, and the actors forgotten";
}

TEST_F(TriggerModifyTest, TheExtraTagsAndTheOperationDecide) {
    state->_requireExtraTagOnActor = true;
    state->_extraTag = "Enemy";
    state->_extraTags = {"Boss", "Minion"};
    state->_operation = TriggerFloatModifyState::Operation::Multiply;
    // With no modifier variable the state falls back to the default value, 2 here, so a match
    // turns 10 into 20.
    state->_modifierValueCVK = nullptr;
    state->_defaultModifierValue = 2.0f;
    platform::BoxCollider* part = Part("Hurtbox");
    struct Case {
        std::vector<std::string> tags;
        bool withContainer;
        float expected;
    };
    // A visitor without a container fails the check just as one with a foreign tag does; matching
    // the single tag or one from the list is enough.
    for (const Case& c : {Case{{}, false, 10}, Case{{"Friend"}, true, 10}, Case{{"Enemy"}, true, 20},
                          Case{{"Minion"}, true, 20}}) {
        TagContainer* tags = c.withContainer ? Tagged(*visitor, c.tags) : nullptr;
        pool->Get(visitor->VariableBlackboard())->SetValue(10);
        state->CheckoutEnter(actor);
        Enter(*part);
        EXPECT_FLOAT_EQ(c.expected, Value(pool, *visitor)) << c.tags.size();
        state->CheckoutExit();
        if (tags) platform::DestroyImmediate(tags);
    }
    // The visitor has no container any more, so the requirement must go or the zero divisor would
    // never be reached.
    state->_requireExtraTagOnActor = false;
    state->_operation = TriggerFloatModifyState::Operation::Divide;
    state->_defaultModifierValue = 0.0f;
    pool->Get(visitor->VariableBlackboard())->SetValue(10);
    state->CheckoutEnter(actor);
    Enter(*part);
    EXPECT_FLOAT_EQ(10.0f, Value(pool, *visitor));
    EXPECT_EQ(std::vector<std::string>{"The divisor is 0: the value is kept"}, log.Errors());
}

// References inside the template, such as the detector, must be moved to the copy's own
// components, while the key lies outside it and stays shared. A copy listening to the template's
// detector would miss its own entries. Instantiating does not start the state.
TEST_F(TriggerModifyTest, ACopyListensToItsOwnDetectorWithTheAuthoredSettings) {
    platform::Template* prefab = platform::Template::Create("Spikes");
    platform::SceneObject* root = prefab->Root();
    root->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
    auto* original = root->AddComponent<TriggerFloatModifyState>();
    original->_triggerDetector = root->AddComponent<TriggerDetector>();
    original->_triggerTag = "Hurtbox";
    original->_extraTags = {"Enemy"};
    original->_modifiedValueCVK = pool;
    original->_defaultModifierValue = -3.0f;
    original->_operation = TriggerFloatModifyState::Operation::Subtract;
    platform::SceneObject* copy = platform::Instantiate(prefab);
    auto* copied = copy->GetComponent<TriggerFloatModifyState>();
    EXPECT_EQ(copy->GetComponent<TriggerDetector>(), copied->_triggerDetector.Get());
    EXPECT_EQ("Hurtbox", copied->_triggerTag);
    EXPECT_EQ(std::vector<std::string>{"Enemy"}, copied->_extraTags);
    EXPECT_EQ(pool, copied->_modifiedValueCVK.Get());
    EXPECT_FLOAT_EQ(-3.0f, copied->_defaultModifierValue);
    EXPECT_EQ(TriggerFloatModifyState::Operation::Subtract, copied->_operation);
    EXPECT_FALSE(copied->IsRunning());
}

// A collision detector held by a variable; collisions are raised with the other collider.
class CollisionValueTest : public ValueStatesTest {
  protected:
    // body is a separate object that points at the visitor through a TransformPointer, which sets
    // it apart from a collider placed on the visitor itself.
    CollisionValueTest() {
        detector = actor->GetSceneObject()->AddComponent<CollisionDetector>();
        detectorKey =
            Bind<CollisionDetectorCVK>(Board(), "Detector", platform::Ref<CollisionDetector>(detector));
        visitor->VariableBlackboard().InsertVariable(*pool, pool->CreateVariable(10.0f));
        body = MakeBox("Body", {});
        body->GetSceneObject()->AddComponent<TransformPointer>()->_pointedTransform = visitor->GetTransform();
    }
    void Collide(platform::Collider& collider) {
        CollisionEventArgs args;
        args.Collision.collider = &collider;
        detector->onCollisionEnter().Raise(args);
    }

    CollisionDetector* detector;
    CollisionDetectorCVK* detectorKey;
    StillActor* visitor = MakeActor("Visitor");
    platform::BoxCollider* body;
};

TEST_F(CollisionValueTest, ACollisionAddsToTheCollidersActorWhenItsColliderCarriesTheTag) {
    auto* state = actor->GetSceneObject()->AddComponent<OnCollisionEnterAddFloatValue>();
    state->_collisionDetectorCVK = detectorKey;
    state->_addedFloatCVK = pool;
    state->_value = 5.0f;
    state->_requireTagContainer = true;
    state->_requiredTag = "Soft";
    auto* own = visitor->GetSceneObject()->AddComponent<platform::BoxCollider>();
    state->CheckoutEnter(actor);
    Collide(*own);
    EXPECT_FLOAT_EQ(10.0f, Value(pool, *visitor)) << "no tag container";
    Tagged(*visitor, {"Soft"});
    Collide(*own);
    EXPECT_FLOAT_EQ(15.0f, Value(pool, *visitor));
    // With the tag check off, the missing tag can no longer explain an unchanged pool: body leads
    // to the visitor only through its pointer, and the add does not follow it.
    state->_requireTagContainer = false;
    Collide(*body);
    EXPECT_FLOAT_EQ(15.0f, Value(pool, *visitor)) << "the actor is the one on the collider's object";
    state->CheckoutExit();
    Collide(*own);
    EXPECT_FLOAT_EQ(15.0f, Value(pool, *visitor));
}

// Clearing the flag by hand before the second collision shows that the write happens again and not
// just once per entry. body serves here although the add state finds no actor on it, since the
// flag lives on the state's own actor.
TEST_F(CollisionValueTest, EveryCollisionWritesTheFlagTrue) {
    auto* state = actor->GetSceneObject()->AddComponent<OnCollisionEnterSetBoolValueState>();
    state->_collisionDetectorCVK = detectorKey;
    state->_booleanCVK = Bind<boolCVK>(Board(), "Hit", false);
    IVariable<bool>* hit = state->_booleanCVK->Get(Board());
    state->CheckoutEnter(actor);
    Collide(*body);
    EXPECT_TRUE(hit->Value());
    hit->SetValue(false);
    Collide(*body);
    EXPECT_TRUE(hit->Value());
    hit->SetValue(false);
    state->CheckoutExit();
    Collide(*body);
    EXPECT_FALSE(hit->Value());
}

}  // namespace
}  // namespace varnel
