/*
 * Drives float operations from application to withdrawal on a real operator component and reads
 * the results back from two blackboards. The fixture builds the actors, their variables and a
 * started operator; a test then configures an effect, applies it for an applier, steps frames and
 * compares values, table entries, listener counts or log entries. An operation is kept under its
 * applier, effect and target, so applying the same effect again for the same applier meets the one
 * still running. Operations come from a static pool, which is why some tests count what is idle
 * there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/fields/operations/FloatVariableOperatorComponent.h"
#include "framework/fields/operations/FloatVariableOperatorVBO.h"
#include "framework/fields/operations/GeneralFloatOperationEffect.h"
#include "framework/fields/operations/GeneralFloatOperationPool.h"
#include "framework/fields/tests/FieldBlackboard.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Errors.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Mode = FloatOperationMode;
using Type = FloatOperationType;
using testing::FieldBlackboard;

// Two actors: `self` holds the modified, modifier, aux and duration variables, `other` a transfer
// variable and a value of its own. The operator runs on self.
class FloatOperationTest : public platform::testing::WorldFixture {
  protected:
    // The default member initialisers have already made the keys and boards when this body runs.
    // The modified variable starts at 10, the figure the expected values below are worked from.
    FloatOperationTest() {
        // The key `missing` is not in this list, so a lookup of it fails on either actor. Each
        // board receives variables of its own.
        for (floatCVK* key : {value, transfer, modifier, aux, duration}) {
            selfBoard.Put(*key, key->CreateVariable(0.0f));
            otherBoard.Put(*key, key->CreateVariable(0.0f));
        }
        self = platform::SceneObject::Create("Self")->AddComponent<testing::StillActor>();
        self->SetVariableBlackboard(&selfBoard);
        other = platform::SceneObject::Create("Other")->AddComponent<testing::StillActor>();
        other->SetVariableBlackboard(&otherBoard);
        floatOperator = self->GetSceneObject()->AddComponent<FloatVariableOperatorComponent>();
        floatOperator->InitializeIfNot();
        floatOperator->StartIfNot();
        Set(selfBoard, value, 10.0f);
    }

    static floatCVK* Key(const std::string& id) {
        return platform::DataAsset::Create<floatCVK>(id, [&](floatCVK& k) { k._id = id; });
    }
    // Dereferences the cast without a check, so the key must have been put on that board with a
    // float variable; `missing` must not be passed here.
    static IVariable<float>& Var(FieldBlackboard& board, floatCVK* key) {
        return *dynamic_cast<IVariable<float>*>(board.Held(*key));
    }
    static void Set(FieldBlackboard& board, floatCVK* key, float v) { Var(board, key).SetValue(v); }
    float Value() { return Var(selfBoard, value).Value(); }
    float Transfer() { return Var(otherBoard, transfer).Value(); }

    // Makes a new asset per call, and since operations are kept by effect, two calls give two
    // independent operations even for one applier. What is not set here keeps its authored
    // default: no transfer, a duration of 0, and withdrawal that undoes. TransferModifiedCVK has
    // no influence until a test turns IsTransfer on.
    GeneralFloatOperationEffect* Effect(Mode mode, Type type, float modifier = 0.0f) {
        return platform::DataAsset::Create<GeneralFloatOperationEffect>("Effect",
                                                                        [&](GeneralFloatOperationEffect& e) {
                                                                            e.Mode = mode;
                                                                            e.Type = type;
                                                                            e.DefaultModifier = modifier;
                                                                            e.ModifiedCVK = value;
                                                                            e.TransferModifiedCVK = transfer;
                                                                        });
    }
    // A state that changes its own actor.
    void Apply(GeneralFloatOperationEffect* effect) {
        effect->ApplyEffect(applier, *floatOperator, self, self);
    }
    // A projectile: itself twice, the actor hit, and its launcher as the transfer actor.
    void ApplyWithTransfer(GeneralFloatOperationEffect* effect) {
        IActor* params[] = {self, self, self, other};
        effect->ApplyEffect(applier, *floatOperator, nullptr, nullptr, params);
    }
    // Counts running timed operations indirectly: one that runs holds one runtime listener on the
    // update event, and finishing or being withdrawn takes it off again.
    int Listeners() { return floatOperator->onUpdateEvent().RuntimeListenerCount(); }

    floatCVK* value = Key("Value");
    floatCVK* transfer = Key("Transfer");
    floatCVK* modifier = Key("Modifier");
    floatCVK* aux = Key("Aux");
    floatCVK* duration = Key("Duration");
    floatCVK* missing = Key("Missing");
    FieldBlackboard selfBoard{"SelfBoard"};
    FieldBlackboard otherBoard{"OtherBoard"};
    testing::StillActor* self;
    testing::StillActor* other;
    FloatVariableOperatorComponent* floatOperator;
    platform::SceneObject* applier = platform::SceneObject::Create("Applier");
};

// One instant application on a modified variable at 10.
TEST_F(FloatOperationTest, InstantChangeByType) {
    struct Case {
        const char* name;
        Type type;
        float m, a;
        bool transfers;
        float transferBefore, expected, transferAfter;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The transfer variable moves by the opposite of the change. Set takes 10 to 4, a change of
    // -6, so a transfer variable at 1 ends at 1 + 6 = 7. In the aux types the modifier is the
    // factor or the divisor and the aux value the other operand: AuxDivideSubtract gives 10 - 3 /
    // 2 = 8.5.
    const Case cases[] = {
        {"add", Type::Add, 5, 0, false, 0, 15, 0},
        {"set with transfer", Type::Set, 4, 0, true, 1, 4, 7},
        {"subtract with transfer", Type::Subtract, 3, 0, true, 0, 7, 3},
        {"multiply leaves the transfer alone", Type::Multiply, 2, 0, true, 1, 20, 1},
        {"divide", Type::Divide, 4, 0, false, 0, 2.5f, 0},
        {"aux multiply add", Type::AuxMultiplyAdd, 2, 3, false, 0, 16, 0},
        {"aux divide subtract", Type::AuxDivideSubtract, 2, 3, false, 0, 8.5f, 0},
        {"aux multiply subtract with transfer", Type::AuxMultiplySubtract, 2, 3, true, 0, 4, 6},
        {"aux divide add with transfer", Type::AuxDivideAdd, 2, 3, true, 0, 11.5f, -1.5f},
        // The divisor is not guarded: a zero modifier divides as floats do.
        {"divide by zero", Type::Divide, 0, 0, false, 0, inf, 0},
        {"aux divide by zero", Type::AuxDivideAdd, 0, 3, false, 0, inf, 0},
        {"a type out of range changes nothing", static_cast<Type>(9), 2, 3, true, 1, 10, 1},
    };
    for (const Case& c : cases) {
        Set(selfBoard, value, 10.0f);
        Set(otherBoard, transfer, c.transferBefore);
        GeneralFloatOperationEffect* effect = Effect(Mode::Instant, c.type, c.m);
        effect->DefaultAux = c.a;
        effect->IsTransfer = c.transfers;
        ApplyWithTransfer(effect);
        EXPECT_EQ(Value(), c.expected) << c.name;
        EXPECT_EQ(Transfer(), c.transferAfter) << c.name;
        EXPECT_FALSE(floatOperator->HasFloatOperation(applier, effect)) << c.name;
    }
}

TEST_F(FloatOperationTest, InstantApplicationLeavesTheTableAtOnceSoAgainChangesAgain) {
    GeneralFloatOperationEffect* effect = Effect(Mode::Instant, Type::Add, 5);
    Apply(effect);
    EXPECT_EQ(Value(), 15.0f);
    EXPECT_FALSE(floatOperator->HasFloatOperation(applier, effect));
    // The first operation has already left the table, so this starts a new one instead of
    // re-applying the first: 10 + 5 + 5 = 20.
    Apply(effect);
    EXPECT_EQ(Value(), 20.0f);
    // Withdrawing it undoes nothing: it has finished.
    effect->StopEffect(applier, *floatOperator);
    EXPECT_EQ(Value(), 20.0f);
}

TEST_F(FloatOperationTest, OperandsComeFromTheModifierActorsVariablesElseTheDefaults) {
    Set(otherBoard, modifier, 2.0f);
    Set(otherBoard, aux, 4.0f);
    GeneralFloatOperationEffect* effect = Effect(Mode::Instant, Type::AuxMultiplyAdd, 100);
    effect->DefaultAux = 100;
    effect->ModifierCVK = modifier;
    effect->AuxCVK = aux;
    // The modifier actor is `other`, and the transfer position is absent because nothing is
    // transferred. With 2 and 4 from its variables the result is 10 + 2 * 4 = 18, not the 10 + 100
    // * 100 the defaults would give.
    IActor* params[] = {self, other, self};
    effect->ApplyEffect(applier, *floatOperator, nullptr, nullptr, params);
    EXPECT_EQ(Value(), 18.0f);
    // A key the modifier actor lacks falls back to the default.
    effect->ModifierCVK = missing;
    // The fallback is made per operand: aux is still read from its variable, so the result is 18 +
    // 100 * 4 = 418.
    effect->ApplyEffect(applier, *floatOperator, nullptr, nullptr, params);
    EXPECT_EQ(Value(), 418.0f);
}

TEST_F(FloatOperationTest, DurationModeChangesEveryFrameUntilTheDurationAndKeepsTheChanges) {
    GeneralFloatOperationEffect* effect = Effect(Mode::Duration, Type::Add, 1);
    effect->DefaultDuration = 0.5f;
    Apply(effect);
    EXPECT_EQ(Value(), 10.0f);
    Step(1, 0.25f);
    EXPECT_EQ(Value(), 11.0f);
    EXPECT_TRUE(floatOperator->HasFloatOperation(applier, effect));
    // The elapsed time reaches 0.5 in this frame, which still makes its change, so two frames of
    // 0.25 give 10 + 1 + 1 = 12. Quarters and halves are exact in binary floats, so the end does
    // not hang on rounding.
    Step(1, 0.25f);
    EXPECT_EQ(Value(), 12.0f);
    EXPECT_FALSE(floatOperator->HasFloatOperation(applier, effect));
    Step(2, 0.25f);
    effect->StopEffect(applier, *floatOperator);
    EXPECT_EQ(Value(), 12.0f);
    EXPECT_EQ(Listeners(), 0);
}

TEST_F(FloatOperationTest, DurationWithdrawnEarlyIsUndoneOnlyWithClearOnRemove) {
    for (bool clear : {true, false}) {
        Set(selfBoard, value, 10.0f);
        GeneralFloatOperationEffect* effect = Effect(Mode::Duration, Type::Add, 1);
        effect->DefaultDuration = 0.5f;
        effect->ClearOnRemove = clear;
        Apply(effect);
        Step(1, 0.25f);
        effect->StopEffect(applier, *floatOperator);
        // One frame has added 1, so the undo leads from 11 back to 10, while without ClearOnRemove
        // the 1 stays. The further frame below shows that the operation has ended in both cases,
        // since a running one would add another 1.
        EXPECT_EQ(Value(), clear ? 10.0f : 11.0f) << clear;
        Step(1, 0.25f);
        EXPECT_EQ(Value(), clear ? 10.0f : 11.0f) << clear;
    }
    EXPECT_EQ(Listeners(), 0);
}

TEST_F(FloatOperationTest, TheDurationVariableIsReadEveryFrame) {
    Set(selfBoard, duration, 10.0f);
    GeneralFloatOperationEffect* effect = Effect(Mode::Duration, Type::Add, 1);
    effect->DurationCVK = duration;
    Apply(effect);
    Step(1, 0.25f);
    EXPECT_TRUE(floatOperator->HasFloatOperation(applier, effect));
    // Shortening the variable takes effect at the next frame: 0.25 + 0.25 seconds have passed by
    // then, which meets the new 0.5, although the operation began with 10 seconds. A duration
    // copied at the start would leave it running.
    Set(selfBoard, duration, 0.5f);
    Step(1, 0.25f);
    EXPECT_FALSE(floatOperator->HasFloatOperation(applier, effect));
    EXPECT_EQ(Value(), 12.0f);
}

TEST_F(FloatOperationTest, PersistentTransferIsUndoneOnBothVariablesWhenWithdrawn) {
    Set(otherBoard, transfer, 1.0f);
    GeneralFloatOperationEffect* effect = Effect(Mode::Persistent, Type::Subtract, 2);
    effect->IsTransfer = true;
    ApplyWithTransfer(effect);
    Step(3);
    // Three frames take 2 each: 10 - 6 = 4 on the modified variable and 1 + 6 = 7 on the transfer
    // variable. Withdrawal reverses the sum on both, not just the last frame's change.
    EXPECT_EQ(Value(), 4.0f);
    EXPECT_EQ(Transfer(), 7.0f);
    effect->StopEffect(applier, *floatOperator);
    EXPECT_EQ(Value(), 10.0f);
    EXPECT_EQ(Transfer(), 1.0f);
    EXPECT_EQ(Listeners(), 0);
}

// Multiply and Divide never move the transfer variable, so their undo leaves it alone as well.
TEST_F(FloatOperationTest, MultiplyTransferUndoLeavesTheTransferVariable) {
    Set(otherBoard, transfer, 1.0f);
    GeneralFloatOperationEffect* effect = Effect(Mode::Persistent, Type::Multiply, 2);
    effect->IsTransfer = true;
    ApplyWithTransfer(effect);
    Step(2);
    EXPECT_EQ(Value(), 40.0f);
    effect->StopEffect(applier, *floatOperator);
    EXPECT_EQ(Value(), 10.0f);
    EXPECT_EQ(Transfer(), 1.0f);
}

TEST_F(FloatOperationTest, PersistentSetHoldsTheValueAndGivesBackTheOldOne) {
    GeneralFloatOperationEffect* effect = Effect(Mode::Persistent, Type::Set, 3);
    Apply(effect);
    // The first frame moves the value by -7 and the second by 0, so the recorded change is -7 and
    // withdrawal gives 3 + 7 = 10.
    Step(2);
    EXPECT_EQ(Value(), 3.0f);
    effect->StopEffect(applier, *floatOperator);
    EXPECT_EQ(Value(), 10.0f);
    // Another write meanwhile is pulled back to 3 and counted into the undo: 3 - (-7 - 5).
    Apply(effect);
    Step();
    Set(selfBoard, value, 8.0f);
    Step();
    EXPECT_EQ(Value(), 3.0f);
    effect->StopEffect(applier, *floatOperator);
    EXPECT_EQ(Value(), 15.0f);
}

// The change is made per frame, not per second: frame length does not scale it.
TEST_F(FloatOperationTest, TheRateIsPerFrameWhateverTheFrameLength) {
    GeneralFloatOperationEffect* effect = Effect(Mode::Persistent, Type::Add, 1);
    Apply(effect);
    Step(1, 0.5f);
    Step(1, 0.01f);
    EXPECT_EQ(Value(), 12.0f);
}

TEST_F(FloatOperationTest, ReapplyRestartsTheDurationOnlyWhenItResets) {
    for (bool resets : {true, false}) {
        Set(selfBoard, value, 10.0f);
        GeneralFloatOperationEffect* effect = Effect(Mode::Duration, Type::Add, 1);
        effect->DefaultDuration = 0.5f;
        effect->ReapplyResetsDuration = resets;
        Apply(effect);
        Step(1, 0.25f);
        // This comes 0.25 seconds into a duration of 0.5. With a reset the count starts again, and
        // the operation ends two frames later after three changes, at 13; without one it ends in
        // the next frame after two, at 12. Either way one operation goes on, so a frame adds 1 and
        // not 2.
        Apply(effect);
        Step(1, 0.25f);
        EXPECT_EQ(floatOperator->HasFloatOperation(applier, effect), resets) << resets;
        Step(1, 0.25f);
        EXPECT_EQ(Value(), resets ? 13.0f : 12.0f) << resets;
        EXPECT_FALSE(floatOperator->HasFloatOperation(applier, effect));
    }
}

TEST_F(FloatOperationTest, AStoppedOperatorHoldsTimedOperationsButNotInstantOnes) {
    floatOperator->StopIfNot();
    GeneralFloatOperationEffect* persistent = Effect(Mode::Persistent, Type::Add, 1);
    GeneralFloatOperationEffect* timed = Effect(Mode::Duration, Type::Add, 1);
    timed->DefaultDuration = 0.5f;
    Apply(persistent);
    Apply(timed);
    Step(4, 0.25f);
    EXPECT_EQ(Value(), 10.0f);
    Apply(Effect(Mode::Instant, Type::Add, 5));
    EXPECT_EQ(Value(), 15.0f);
    floatOperator->StartIfNot();
    Step(3, 0.25f);
    // Elapsed time stood still while the operator was stopped, so the timed operation still has
    // its full 0.5 seconds and makes two changes, beside three of the persistent one: 15 + 3 + 2 =
    // 20.
    EXPECT_EQ(Value(), 20.0f);
    EXPECT_TRUE(floatOperator->HasFloatOperation(applier, persistent));
    EXPECT_FALSE(floatOperator->HasFloatOperation(applier, timed));
}

TEST_F(FloatOperationTest, EachEffectOfOneApplierIsWithdrawnOnItsOwn) {
    GeneralFloatOperationEffect* first = Effect(Mode::Persistent, Type::Add, 1);
    GeneralFloatOperationEffect* second = Effect(Mode::Persistent, Type::Add, 10);
    Apply(first);
    Apply(second);
    Step();
    // One frame has added 1 + 10, so the value is 21 here. Withdrawing the first takes back its
    // own 1 and leaves 20; the next frame adds 10, and the second then takes back its 20 to end at
    // 10.
    first->StopEffect(applier, *floatOperator);
    EXPECT_EQ(Value(), 20.0f);
    Step();
    EXPECT_EQ(Value(), 30.0f);
    EXPECT_TRUE(floatOperator->HasFloatOperation(applier, second));
    second->StopEffect(applier, *floatOperator);
    EXPECT_EQ(Value(), 10.0f);
    // Withdrawing what is not there is quiet.
    second->StopEffect(applier, *floatOperator);
    floatOperator->RemoveOperation(nullptr, second);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FloatOperationTest, ClearAllEffectsAndDestructionWithdrawEverything) {
    Apply(Effect(Mode::Persistent, Type::Add, 1));
    Effect(Mode::Persistent, Type::Add, 2)
        ->ApplyEffect(platform::SceneObject::Create("B"), *floatOperator, self, self);
    Step();
    EXPECT_EQ(Value(), 13.0f);
    floatOperator->ClearAllEffects();
    EXPECT_EQ(Value(), 10.0f);
    EXPECT_EQ(Listeners(), 0);
    Apply(Effect(Mode::Persistent, Type::Add, 1));
    Step();
    // Destroying the component while an operation runs undoes it too, from 11 back to 10. The
    // variable outlives the operator, so a change left behind would stay on the actor.
    platform::DestroyImmediate(floatOperator);
    EXPECT_EQ(Value(), 10.0f);
}

TEST_F(FloatOperationTest, AModifiedKeyTheActorLacksStartsNothing) {
    GeneralFloatOperationEffect* effect = Effect(Mode::Persistent, Type::Add, 1);
    effect->ModifiedCVK = missing;
    Apply(effect);
    EXPECT_FALSE(floatOperator->HasFloatOperation(applier, effect));
    effect->ModifiedCVK = value;
    // Now the key is right but no modified actor is given, neither by position nor as the
    // fallback. This too starts nothing and logs nothing, so a caller that must know whether it
    // began has to ask HasFloatOperation.
    effect->ApplyEffect(applier, *floatOperator, self, nullptr);
    EXPECT_FALSE(floatOperator->HasFloatOperation(applier, effect));
    Step();
    EXPECT_EQ(Value(), 10.0f);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FloatOperationTest, ATransferWithoutATransferActorIsNone) {
    GeneralFloatOperationEffect* effect = Effect(Mode::Instant, Type::Add, 1);
    effect->IsTransfer = true;
    effect->ApplyEffect(applier, *floatOperator, nullptr, self);
    EXPECT_EQ(Value(), 11.0f);
    EXPECT_EQ(Transfer(), 0.0f);
}

TEST_F(FloatOperationTest, APairAlreadyPresentIsReportedAndKeepsItsOperation) {
    GeneralFloatOperationEffect* effect = Effect(Mode::Persistent, Type::Add, 1);
    Apply(effect);
    IFloatOperation* running = &floatOperator->GetOperation(applier, effect);
    // Adds directly, because ApplyEffect would re-apply the running operation instead. The pointer
    // taken above shows that the table still holds the first operation, and the listener count
    // that the refused one did not subscribe.
    floatOperator->AddOperation(applier, effect, GeneralFloatOperationPool::Retrieve());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text,
              "The effect " + effect->ToString() + " applied by " + applier->ToString() + " already exists!");
    EXPECT_EQ(&floatOperator->GetOperation(applier, effect), running);
    EXPECT_EQ(Listeners(), 1);
    EXPECT_THROW(floatOperator->GetOperation(nullptr, effect), platform::KeyNotFoundError);
}

TEST_F(FloatOperationTest, ShowDebugLogsEachStart) {
    GeneralFloatOperationEffect* effect = Effect(Mode::Instant, Type::Add, 1);
    effect->ShowDebug = true;
    Apply(effect);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text,
              "Applying effect, Effect, Modified Actor = Self, Modified CVK = " + value->ToString());
}

// Finished operations go back to the pool after the dispatch: nothing piles up.
TEST_F(FloatOperationTest, AThousandInstantOperationsLeaveNoListenerBehind) {
    GeneralFloatOperationEffect* effect = Effect(Mode::Instant, Type::Add, 1);
    for (int i = 0; i < 1000; ++i) Apply(effect);
    EXPECT_EQ(Value(), 1010.0f);
    EXPECT_EQ(Listeners(), 0);
    // An instant operation is returned before the next application retrieves one, so one object
    // serves the thousand rounds and is the single idle one at the end.
    EXPECT_EQ(GeneralFloatOperationPool::UnusedOperations().size(), 1u);
    GeneralFloatOperationEffect* timed = Effect(Mode::Duration, Type::Add, 1);
    // Five appliers of the same name are still five objects, hence five operations. The pool has
    // one idle, so four are made and five come back. DefaultDuration is 0, yet the next frame
    // makes one change per operation: 1010 + 5 = 1015.
    for (int i = 0; i < 5; ++i)
        timed->ApplyEffect(platform::SceneObject::Create("Applier"), *floatOperator, self, self);
    EXPECT_EQ(Listeners(), 5);
    Step();
    EXPECT_EQ(Listeners(), 0);
    EXPECT_EQ(GeneralFloatOperationPool::UnusedOperations().size(), 5u);
    // A released operation never changes a variable again.
    Step(3);
    EXPECT_EQ(Value(), 1015.0f);
}

TEST_F(FloatOperationTest, ThePoolServesTheLongestWaitingAndGrowsByOne) {
    auto* pool = platform::SceneObject::Create("Pool")->AddComponent<GeneralFloatOperationPool>();
    pool->Initialize();
    EXPECT_EQ(GeneralFloatOperationPool::UnusedOperations().size(), 10u);
    const GeneralFloatOperation* oldest = GeneralFloatOperationPool::UnusedOperations().front().get();
    std::vector<std::unique_ptr<GeneralFloatOperation>> taken;
    for (int i = 0; i < 11; ++i) taken.push_back(GeneralFloatOperationPool::Retrieve());
    EXPECT_EQ(taken[0].get(), oldest);
    EXPECT_TRUE(GeneralFloatOperationPool::UnusedOperations().empty());
    GeneralFloatOperation* first = taken[3].get();
    GeneralFloatOperationPool::Return(std::move(taken[3]));
    GeneralFloatOperationPool::Return(std::move(taken[5]));
    // The fourth taken was returned before the sixth, so it is served first. The pointer is good
    // for comparison only: the unique_ptr that Retrieve returns is not stored and deletes the
    // operation at the end of this statement.
    EXPECT_EQ(GeneralFloatOperationPool::Retrieve().get(), first);
    // One returned operation is idle here, so the empty queue afterwards shows that destroying the
    // pool component discards it. Those still in `taken` belong to the vector.
    platform::DestroyImmediate(pool);
    EXPECT_TRUE(GeneralFloatOperationPool::UnusedOperations().empty());
}

TEST_F(FloatOperationTest, APooledOperationKeepsNoDurationVariableFromAnEarlierUse) {
    Set(selfBoard, duration, 0.25f);
    GeneralFloatOperationEffect* withVariable = Effect(Mode::Duration, Type::Add, 1);
    withVariable->DurationCVK = duration;
    Apply(withVariable);
    Step(1, 0.25f);
    // With exactly one operation idle, the next application must reuse the one that read the
    // duration variable. If it still did so, it would end after the first quarter second instead
    // of lasting to the default 0.5.
    ASSERT_EQ(GeneralFloatOperationPool::UnusedOperations().size(), 1u);
    GeneralFloatOperationEffect* withDefault = Effect(Mode::Duration, Type::Add, 1);
    withDefault->DefaultDuration = 0.5f;
    Apply(withDefault);
    Step(1, 0.25f);
    EXPECT_TRUE(floatOperator->HasFloatOperation(applier, withDefault));
    Step(1, 0.25f);
    EXPECT_FALSE(floatOperator->HasFloatOperation(applier, withDefault));
}

TEST_F(FloatOperationTest, TheOverriderPublishesTheOperator) {
    auto* key = platform::DataAsset::Create<FloatVariableOperatorComponentCVK>(
        "Operator", [](FloatVariableOperatorComponentCVK& k) { k._id = "Operator"; });
    auto* overrider = platform::SceneObject::Create("VBO")->AddComponent<FloatVariableOperatorVBO>();
    overrider->_field.Key = key;
    overrider->_field.InitialValue = floatOperator;
    FieldBlackboard board;
    overrider->_field.InstallVariableTo(board, false, nullptr);
    EXPECT_EQ(key->Get(board)->Value().Get(), floatOperator);
}

}  // namespace
}  // namespace varnel

namespace varnel {
namespace {

class Listener : public platform::Cloneable<Listener> {
  public:
    void Heard() { ++heard; }
    int heard = 0;
};

// A copy carries the authored listeners and the pool size, none of the running operations.
TEST_F(FloatOperationTest, ACloneOfATemplateCarriesTheAuthoredStateOnly) {
    auto* asset = platform::DataAsset::Create<platform::Template>("Operated");
    auto* authored = asset->Root()->AddComponent<FloatVariableOperatorComponent>();
    auto* listener = asset->Root()->AddComponent<Listener>();
    authored->onUpdateEvent().AddPersistentListener(
        platform::EngineEvent<>::DelegateType::Bind<&Listener::Heard>(*listener));
    auto* pool = asset->Root()->AddComponent<GeneralFloatOperationPool>();
    pool->_initialCount = 3;
    // The source is initialised, started and given a running operation before the copy is made, so
    // any such state carried along would show in the checks. The copy keeps the persistent
    // listener but must be initialised and started itself.
    authored->InitializeIfNot();
    authored->StartIfNot();
    GeneralFloatOperationEffect* effect = Effect(Mode::Persistent, Type::Add, 1);
    effect->ApplyEffect(applier, *authored, self, self);

    platform::SceneObject* copy = platform::Instantiate(asset);
    auto* copied = copy->GetComponent<FloatVariableOperatorComponent>();
    EXPECT_EQ(copied->onUpdateEvent().PersistentListenerCount(), 1);
    EXPECT_EQ(copied->onUpdateEvent().RuntimeListenerCount(), 0);
    EXPECT_FALSE(copied->IsRunning());
    EXPECT_FALSE(copied->IsInitialized());
    EXPECT_FALSE(copied->HasFloatOperation(applier, effect));
    EXPECT_TRUE(authored->HasFloatOperation(applier, effect));
    EXPECT_EQ(copy->GetComponent<GeneralFloatOperationPool>()->_initialCount, 3);
}

}  // namespace
}  // namespace varnel

namespace varnel {
namespace {

TEST_F(FloatOperationTest, OneApplierAndEffectRunApartPerTarget) {
    GeneralFloatOperationEffect* effect = Effect(Mode::Persistent, Type::Add, 1);
    platform::SceneObject* first = platform::SceneObject::Create("First");
    platform::SceneObject* second = platform::SceneObject::Create("Second");
    // The two calls differ in nothing but the target, so the target alone separates the entries. A
    // null target, as ApplyEffect passes, is an entry of its own, and StopEffect has to be given
    // the target the operation was started for.
    effect->ApplyEffectFor(first, applier, *floatOperator, self, self);
    effect->ApplyEffectFor(second, applier, *floatOperator, self, self);
    EXPECT_TRUE(floatOperator->HasFloatOperation(applier, effect, first));
    EXPECT_TRUE(floatOperator->HasFloatOperation(applier, effect, second));
    EXPECT_FALSE(floatOperator->HasFloatOperation(applier, effect)) << "the pair's own entry stays free";
    effect->StopEffect(applier, *floatOperator, first);
    EXPECT_FALSE(floatOperator->HasFloatOperation(applier, effect, first));
    EXPECT_TRUE(floatOperator->HasFloatOperation(applier, effect, second));
}

}  // namespace
}  // namespace varnel
