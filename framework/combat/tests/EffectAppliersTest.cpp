/*
 * Tests effects and states that act on something else: a float operator, an event signal, an
 * interaction handler or another actor. Operations are observed from outside, by comparing a
 * variable before and after one frame, so a test sees whether they are installed and not how.
 * Signals are observed through listeners or a recording effect. The states are entered and left by
 * hand, and what they installed or registered is expected to be gone after the exit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/combat/tests/EffectApplierFixture.h"
#include "framework/events/EventSignal.h"
#include "framework/fields/operations/FloatVariableOperatorComponent.h"

namespace varnel {
namespace {

using testing::Recorder;

// Effects that run operations, raise signals and reach interaction handlers.
class EffectAppliersTest : public testing::EffectApplierFixture {};

TEST_F(EffectAppliersTest, TheBoolSwitchKeepsTheOperationsExactlyWhileItHoldsTheRequiredValue) {
    auto* value = Bind<floatCVK>("value", 0.0f);
    auto* floatOperator = heroObject->AddComponent<FloatVariableOperatorComponent>();
    floatOperator->InitializeIfNot();
    floatOperator->StartIfNot();
    auto* operatorKey = Bind<FloatVariableOperatorComponentCVK>(
        "operator", platform::Ref<FloatVariableOperatorComponent>(floatOperator));
    auto* switchKey = Bind<boolCVK>("switch", false);
    auto* effect = AddingOnePerFrame(value);
    auto* state = State<ApplyFloatEffectsOnBoolValueState>();
    state->_effects = {effect};
    state->_floatOperatorCVK = operatorKey;
    state->_boolValueCVK = switchKey;
    // Compares two readings one frame apart, so the checks do not depend on how much earlier calls
    // have already added. Each call also moves time on by a frame.
    auto changesOverAFrame = [&] {
        const float before = value->Get(*board)->Value();
        Frames(1);
        return value->Get(*board)->Value() != before;
    };
    state->CheckoutEnter(hero);
    EXPECT_FALSE(changesOverAFrame()) << "off at entry";
    // The state is not entered again here: it has to react to the change of the variable while it
    // is running.
    switchKey->Get(*board)->SetValue(true);
    EXPECT_TRUE(changesOverAFrame());
    switchKey->Get(*board)->SetValue(false);
    EXPECT_FALSE(changesOverAFrame());
    switchKey->Get(*board)->SetValue(true);
    EXPECT_TRUE(changesOverAFrame()) << "installed again";
    state->CheckoutExit();
    EXPECT_FALSE(changesOverAFrame()) << "removed on exit";
    // The switch still holds true from before the exit, so nothing changes during this entry; the
    // state must read the present value as well as listen for changes.
    state->CheckoutEnter(hero);
    EXPECT_TRUE(changesOverAFrame()) << "on at entry";
    state->CheckoutExit();
}

TEST_F(EffectAppliersTest, TheLingeringAdditionTakesBackWhatItAdded) {
    auto* health = Bind<floatCVK>("health", 10.0f);
    auto* bonus = Bind<floatCVK>("bonus", 3.0f);
    auto* ending = Bind<boolCVK>("ending", false);
    // The effect adds the modifier at entry, 10 + 3 = 13, and takes it away at exit. The same
    // asset is used for all three rounds, so a round also shows that nothing is left over from the
    // one before.
    auto* effect = platform::DataAsset::Create<LingeringFloatAdditionEffect>("Boost", [&](auto& e) {
        e._modified.Key = health;
        e._modifier.Key = bonus;
        e._endingTriggerBool.Key = ending;
    });
    auto value = [&] { return health->Get(*board)->Value(); };
    // Ended by its duration, by the ending bool, and by its duration with the modifier changed.
    for (int round = 0; round < 3; ++round) {
        // Round 2 changes the modifier during the run, so it is set back before entry to make the
        // sum 13 in each round.
        bonus->Get(*board)->SetValue(3.0f);
        effect->SetSource(hero);
        effect->CheckoutEnter(hero);
        EXPECT_FLOAT_EQ(value(), 13.0f);
        if (round == 1) {
            // Flips the bool instead of setting it to true. It stays true after this round, and
            // round 2 still runs its full time, so it is the change that ends the effect and not
            // the value.
            ending->Get(*board)->SetValue(!ending->Get(*board)->Value());
        } else {
            // The exit must subtract the 3 that was added and not the modifier's present value: 13
            // - 3 gives 10, where 13 - 8 would give 5.
            if (round == 2) bonus->Get(*board)->SetValue(8.0f);
            Frames(50);  // 5 s
            // The effect still runs at exactly 5 s and is finished one frame later, which pins the
            // end from both sides.
            EXPECT_TRUE(effect->IsRunning());
            Frames(1);
        }
        EXPECT_TRUE(effect->IsFinished()) << round;
        effect->CheckoutExit();
        EXPECT_FLOAT_EQ(value(), 10.0f) << round;
    }
}

TEST_F(EffectAppliersTest, TheEventSignalEffectRaisesItsEventsInOrder) {
    std::vector<std::string> raised;
    auto* effect = platform::DataAsset::Create<EventSignalInstantEffect>("Signals");
    for (const char* name : {"First", "Second"}) {
        auto* signal = platform::DataAsset::Create<EventSignalContainer>(name);
        signal->SetEventSignal(std::make_shared<EventSignal>());
        // The name is captured by value because the loop variable is gone when the signal is
        // raised; the journal is captured by reference so that both listeners write to the same
        // one.
        signal->Register(EventAction::FromLambda(signal, name, [&raised, name] { raised.push_back(name); }));
        effect->_eventSignals.push_back(signal);
    }
    effect->CheckoutInstant(hero);
    EXPECT_EQ(raised, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(EffectAppliersTest, AnInteractionReachesItsHandlerWithItsApplierSourceTargetAndPlace) {
    auto* interaction = platform::DataAsset::Create<MainToMainEventSignalContainer>("Interaction");
    auto* signal = platform::DataAsset::Create<InteractionEventSignalInstantEffect>(
        "Signal", [&](auto& e) { e._eventSignals = {interaction}; });
    auto* recorder = platform::DataAsset::Create<Recorder>("Recorder");
    auto* handler = State<InteractionEventHandlerState>();
    handler->_handledInteractionEvent = interaction;
    handler->_effectApplyHandler._instantEffects = {Field(recorder)};
    testing::StillActor* target = Enemy("Target");
    testing::StillActor* applier = Enemy("Applier");
    // Source, target and the main passed to CheckoutInstant are three different actors, so a
    // mix-up between the roles would show in the recorder.
    signal->SetSource(hero);
    signal->SetTarget(target);
    signal->SetPositionalEffectData(testing::HitAt({1, 2, 3}, {0, 0, 1}));

    signal->CheckoutInstant(applier);
    EXPECT_EQ(recorder->entries, 0) << "no handler entered yet";
    // Registration happens at entry, so the signal raised before it is lost and not delivered
    // late. The handler is entered on the hero, yet the recorder must have run on the applier: the
    // main comes from the interaction and not from the handler's state.
    handler->CheckoutEnter(hero);
    signal->CheckoutInstant(applier);
    EXPECT_EQ(recorder->entries, 1);
    EXPECT_EQ(recorder->ranOn, applier);
    EXPECT_EQ(recorder->source, hero);
    EXPECT_EQ(recorder->target, target);
    EXPECT_EQ(recorder->data.Point, platform::Vector3(1, 2, 3));
    EXPECT_EQ(recorder->data.EffectDirection, platform::Vector3(0, 0, 1));
    handler->CheckoutExit();
    signal->CheckoutInstant(applier);
    EXPECT_EQ(recorder->entries, 1) << "unregistered on exit";
}

TEST_F(EffectAppliersTest, TheOtherActorGetsTheOperationsOnlyWithTheTagAndAnOperator) {
    auto* targetKey = Bind<TransformCVK>("target", platform::Ref<platform::Transform>());
    // This key and the value key are not bound on the hero's board. Their variables exist on the
    // other actor's board alone, so that is where the state has to look them up.
    auto* operatorKey = Key<FloatVariableOperatorComponentCVK>("otherOperator");
    auto* value = Key<floatCVK>("value");
    auto* effect = AddingOnePerFrame(value);
    auto* state = State<ApplyFloatEffectsToOther>();
    state->_ownerActor = hero;
    state->_otherActorOperatorCVK = operatorKey;
    state->_effects = {effect};
    state->_requiredTag = "Enemy";
    state->_currentTargetCVK = targetKey;
    struct Case {
        const char* tag;  // none: no tag container
        bool hasOperator;
        bool applied;
    };
    // One case meets both requirements and the others break one each: no tag container at all, a
    // wrong tag, and the right tag without an operator.
    for (Case c : {Case{"Enemy", true, true}, Case{nullptr, true, false}, Case{"Friend", true, false},
                   Case{"Enemy", false, false}}) {
        // A new actor with its own board per case, so neither the value nor an installed operation
        // carries over.
        testing::StillActor* other = Enemy("Other");
        platform::SceneObject* object = other->GetSceneObject();
        auto* otherBoard = object->GetComponent<ConfigurableBlackboard>();
        otherBoard->InsertVariable(*value, value->CreateVariable(0.0f));
        if (c.tag) object->AddComponent<TagContainer>()->_tagList = {c.tag};
        if (c.hasOperator) {
            auto* floatOperator = object->AddComponent<FloatVariableOperatorComponent>();
            floatOperator->InitializeIfNot();
            floatOperator->StartIfNot();
            otherBoard->InsertVariable(
                *operatorKey,
                operatorKey->CreateVariable(platform::Ref<FloatVariableOperatorComponent>(floatOperator)));
        }
        // The target is written before the entry, since the state is expected to have chosen its
        // actor by the first frame.
        targetKey->Get(*board)->SetValue(&object->GetTransform());
        auto changesOverAFrame = [&] {
            const float before = value->Get(*otherBoard)->Value();
            Frames(1);
            return value->Get(*otherBoard)->Value() != before;
        };
        const std::string label =
            std::string(c.tag ? c.tag : "untagged") + (c.hasOperator ? "" : " no operator");
        state->CheckoutEnter(hero);
        EXPECT_EQ(changesOverAFrame(), c.applied) << label;
        EXPECT_EQ(state->Current(), c.applied ? other : nullptr) << label;
        if (c.applied) {
            // The copy is made while the original has its operations installed. The authored
            // fields must come along, but the current actor must not, or the copy would claim
            // operations it never installed. The cast to a reference throws if Clone returned
            // another type.
            std::unique_ptr<platform::Component> copy = state->Clone();
            auto& clone = dynamic_cast<ApplyFloatEffectsToOther&>(*copy);
            EXPECT_EQ(clone._ownerActor.Get(), hero);
            EXPECT_EQ(clone._otherActorOperatorCVK.Get(), operatorKey);
            EXPECT_EQ(clone._effects, state->_effects);
            EXPECT_EQ(clone._requiredTag, "Enemy");
            EXPECT_EQ(clone._currentTargetCVK.Get(), targetKey);
            EXPECT_EQ(clone.Current(), nullptr) << "a copy applies nothing yet";
        }
        state->CheckoutExit();
        // Holds for the refused cases too, where the exit has nothing to remove.
        EXPECT_FALSE(changesOverAFrame()) << label << ": stopped on exit";
        EXPECT_EQ(state->Current(), nullptr) << label;
    }
}

}  // namespace
}  // namespace varnel
