/*
 * Drives an EffectApplyHandler with probe effects that count their own entries and exits. Instant
 * effects run on the asset itself, so a test reads the probe it made; lingering effects run as
 * pooled copies, which have to be looked up in the hero's list. That list is the meeting point:
 * the handler puts copies in, and the tracker on the hero enters them, exits them and sees them
 * leave. Whether the tracker was entered before or after an application therefore decides when a
 * copy's entry count rises.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/animation/tests/AnimationFixture.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/combat/EffectApplication.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/mains/tests/MainStub.h"
#include "framework/mains/units/Unit.h"
#include "framework/states/EffectState.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

using EffectList = SignalingList<platform::InterfaceRef<IEffectState>, platform::Ref<EffectState>>;

// Counts its entries and exits; may finish itself on entry or run a nested application.
class Probe : public platform::Cloneable<Probe, PositionalEffectState> {
  public:
    int entered = 0;
    int exited = 0;
    bool finishOnEnter = false;
    EffectApplyHandler* nested = nullptr;

  protected:
    // The entry is counted before the nested application and before Finish, so a test reads 1 even
    // if the nested call is turned away or the probe ends at once. The nested call passes on this
    // probe's own source, target and main.
    void OnActorEnter() override {
        ++entered;
        if (nested) nested->Apply({Source(), Target(), Main(), {}});
        if (finishOnEnter) Finish();
    }
    void OnActorExit() override { ++exited; }
};

// Holds a fixed answer and counts its begin and end.
class FixedCondition : public platform::Cloneable<FixedCondition, platform::DataAsset>,
                       public IContinuousCondition {
  public:
    void Begin(IMainBehaviour*) override { ++begun; }
    void End() override { ++ended; }
    bool Evaluate() override { return answer; }
    bool answer = true;
    int begun = 0;
    int ended = 0;
};

// Gives the handler the pool that lingering copies are taken from. The pointer is null until the
// fixture's constructor has added the pool component.
class PooledActor : public platform::Cloneable<PooledActor, testing::UpdatingActor> {
  public:
    IScriptableObjectPool* SOPool() override { return soPool; }
    GeneralScriptableObjectPool* soPool = nullptr;
};

class EffectApplicationTest : public testing::AnimationFixture {
  protected:
    // The tracker and the setups made by Lingering share listKey, which is how a copy stored by
    // the handler reaches the tracker. The key is bound here in the body, so it must be assigned
    // before the tracker's field is filled from it. The hero's "Enemy" tag is what the tag filter
    // cases are compared with.
    EffectApplicationTest() {
        applier->SetVariableBlackboard(applierObject->AddComponent<ConfigurableBlackboard>());
        applier->soPool = applierObject->AddComponent<GeneralScriptableObjectPool>();
        listKey = Bind<SignalingListIEffectStateCVK>("lingering", std::make_shared<EffectList>(false));
        tracker->_signalingIEffectStateList.Key = listKey;
        heroObject->SetTag("Enemy");
    }
    Probe* NewProbe(const std::string& name) { return platform::DataAsset::Create<Probe>(name); }
    static EffectStateField Field(Probe* probe, std::string conditionID = {}) {
        EffectStateField field;
        field.AssetEffectState = probe;
        field.ConditionID = std::move(conditionID);
        return field;
    }
    // Targets the list of whatever main the application hits, so the copy lands on the hero's
    // board unless a test passes another target.
    LingeringEffectSetup Lingering(Probe* probe) {
        LingeringEffectSetup setup;
        setup.EffectState = Field(probe);
        setup.LingerMode = LingerMode::Target;
        setup._lingeringListIEffects = listKey;
        return setup;
    }
    EffectConditionField Condition(const std::string& id, FixedCondition* condition) {
        EffectConditionField field;
        field._conditionID = id;
        field._condition.ConditionReference = condition;
        return field;
    }
    // The applier stands as source and as main, in the first and third place; a null target means
    // the hero.
    void Apply(IMainBehaviour* target = nullptr, PositionalEffectData data = {}) {
        handler.Apply({applier, target ? target : hero, applier, data});
    }
    // Reads the list through the hero's board at the time of the call, so it shows what the
    // handler and tracker have done so far.
    EffectList& List() { return *listKey->Get(*board)->Value(); }
    // Gives null when the entry is not a Probe. The index is a position, which shifts when an
    // earlier copy finishes.
    Probe* Listed(int index) { return dynamic_cast<Probe*>(List()[index].Get()); }

    platform::SceneObject* applierObject = platform::SceneObject::Create("Applier");
    PooledActor* applier = applierObject->AddComponent<PooledActor>();
    EffectFinishTrackingState* tracker = heroObject->AddComponent<EffectFinishTrackingState>();
    SignalingListIEffectStateCVK* listKey;
    EffectApplyHandler handler;
};

TEST_F(EffectApplicationTest, ConditionsAndTagFiltersChooseTheEntries) {
    auto* yes = platform::DataAsset::Create<FixedCondition>("Yes");
    auto* no = platform::DataAsset::Create<FixedCondition>("No", [](auto& c) { c.answer = false; });
    auto* unnamed = platform::DataAsset::Create<FixedCondition>("Unnamed");
    handler._conditionSetups = {Condition("yes", yes), Condition("no", no), Condition("", unnamed)};
    struct Case {
        std::string condition;
        std::string objectTag;
        std::string mainTag;
        bool applied;
    };
    // An empty condition ID means no condition, and an ID without a setup does not hold the effect
    // back, so "unknown" is applied while "no" is not. The hero carries "Enemy", so "Friend"
    // fails, and "Boss" fails as a main tag.
    const Case cases[] = {
        {"", "", "", true},        {"yes", "", "", true},   {"no", "", "", false},
        {"unknown", "", "", true}, {"", "Enemy", "", true}, {"", "Friend", "", false},
        {"", "", "Boss", false},
    };
    std::vector<Probe*> probes;
    for (const Case& c : cases) {
        Probe* probe = NewProbe("P" + std::to_string(probes.size()));
        EffectStateField field = Field(probe, c.condition);
        // The tag fields are set just for cases that name a tag. Left at their default they filter
        // nothing, which the first case relies on.
        if (!c.objectTag.empty()) field.ApplicableGameObjectTag = Key(c.objectTag);
        if (!c.mainTag.empty()) field.ApplicableMainTag = Key(c.mainTag);
        handler._instantEffects.push_back(field);
        probes.push_back(probe);
    }
    Apply();
    for (size_t i = 0; i < probes.size(); ++i) {
        // Entries and exits have the same expected count because an instant effect is left again
        // within the same application.
        EXPECT_EQ(probes[i]->entered, cases[i].applied ? 1 : 0) << i;
        EXPECT_EQ(probes[i]->exited, cases[i].applied ? 1 : 0) << i;
    }
    for (FixedCondition* condition : {yes, no, unnamed}) {
        EXPECT_EQ(condition->begun, 1) << condition->Name();
        EXPECT_EQ(condition->ended, 1) << condition->Name() << ": every begun condition is ended";
    }
    // The result of "no" is kept under its ID after the application. The condition with the empty
    // ID was begun and ended like the others, yet it leaves no entry under "".
    EXPECT_FALSE(handler.LatestEvaluations().Get("no"));
    EXPECT_FALSE(handler.LatestEvaluations().Contains(""));
}

TEST_F(EffectApplicationTest, ARepeatedConditionIDKeepsTheFirstWithOneError) {
    auto* yes = platform::DataAsset::Create<FixedCondition>("Yes");
    auto* no = platform::DataAsset::Create<FixedCondition>("No", [](auto& c) { c.answer = false; });
    // The answers differ on purpose: with the first setup kept, "x" is true and the probe is
    // entered once; had the second replaced it, "x" would be false and the count 0.
    handler._conditionSetups = {Condition("x", yes), Condition("x", no)};
    Probe* probe = NewProbe("P");
    handler._instantEffects = {Field(probe, "x")};
    platform::testing::LogCapture log;
    Apply();
    EXPECT_EQ(probe->entered, 1);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Condition ID x is used twice; the first is kept"});
    // The setup that lost the ID is still ended, so a duplicate does not leave its condition open.
    EXPECT_EQ(no->ended, 1);
}

TEST_F(EffectApplicationTest, AnInstantEffectHoldsTheLatestApplication) {
    Probe* probe = NewProbe("P");
    handler._instantEffects = {Field(probe)};
    // Both applications use the same asset, so the second overwrites what the first set: the
    // target goes from the hero to the applier and the point from x 1 to x 2.
    Apply(hero, testing::HitAt({1, 0, 0}));
    Apply(applier, testing::HitAt({2, 0, 0}));
    EXPECT_EQ(probe->Target(), applier);
    EXPECT_EQ(probe->Source(), applier);
    EXPECT_EQ(probe->Point(), platform::Vector3(2, 0, 0));
    EXPECT_EQ(probe->Main(), applier);
    EXPECT_EQ(probe->entered, 2);
    EXPECT_EQ(probe->exited, 2) << "entered and left at once";
}

TEST_F(EffectApplicationTest, ALingeringCopyRunsUntilItFinishesAndGoesBackOnce) {
    Probe* asset = NewProbe("Linger");
    handler._lingeringEffects = {Lingering(asset)};
    // The tracker is entered first, so the list is already watched when the copy arrives and the
    // copy is entered inside Apply.
    tracker->CheckoutEnter(hero);
    Apply(hero, testing::HitAt({3, 0, 0}));
    ASSERT_EQ(List().Count(), 1);
    Probe* copy = Listed(0);
    ASSERT_NE(copy, asset);
    EXPECT_EQ(copy->entered, 1) << "entered before Apply returns";
    EXPECT_EQ(copy->Point(), platform::Vector3(3, 0, 0));
    EXPECT_EQ(asset->entered, 0);
    // Finishing is enough to have the copy exited and taken off the list; the test makes no other
    // call for it.
    copy->Finish();
    EXPECT_EQ(copy->exited, 1);
    EXPECT_EQ(List().Count(), 0);
    // The same pointer coming back shows reuse. The counters belong to the copy and are not reset
    // by the pool, so they run on: two entries against one exit until the tracker leaves.
    Apply();
    EXPECT_EQ(Listed(0), copy) << "the finished copy went back to the pool";
    EXPECT_EQ(copy->entered, 2);
    EXPECT_EQ(copy->exited, 1);
    tracker->CheckoutExit();
    EXPECT_EQ(copy->exited, 2);
    EXPECT_EQ(List().Count(), 0);
}

TEST_F(EffectApplicationTest, AnUnwatchedListWaitsAndEntrySkipsNoCopy) {
    Probe* quick = NewProbe("Quick");
    // Set on the asset before the application, because the copies take the flag over from it.
    quick->finishOnEnter = true;
    Probe* slow = NewProbe("Slow");
    handler._lingeringEffects = {Lingering(quick), Lingering(slow), Lingering(slow)};
    Apply();
    ASSERT_EQ(List().Count(), 3);
    // The pointers are kept before the tracker enters because positions move: once the quick copy
    // at 0 is gone, the slow ones at 1 and 2 stand at 0 and 1. A loop that simply stepped on to
    // index 1 would then pass over the first slow copy.
    Probe* slowCopies[] = {Listed(1), Listed(2)};
    EXPECT_EQ(slowCopies[0]->entered, 0);
    tracker->CheckoutEnter(hero);
    EXPECT_EQ(List().Count(), 2) << "the quick copy finished during entry";
    for (Probe* copy : slowCopies) EXPECT_EQ(copy->entered, 1) << copy->Name();
}

TEST_F(EffectApplicationTest, ACopyWithNowhereToGoIsGivenBackAfterOneError) {
    Probe* asset = NewProbe("Linger");
    // A main of type Custom, for which the handler finds no list to put the copy in.
    testing::MainStub<IMainBehaviour, MainTypes::Custom> strangerMain;
    IMainBehaviour* stranger = &strangerMain;
    handler._lingeringEffects = {Lingering(asset)};
    platform::testing::LogCapture log;
    handler.Apply({applier, stranger, applier, {}});
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Unrecognized type!"});
    // One inactive object and no active one show that a copy was taken from the pool before the
    // list lookup failed, and that the failure path returned it.
    const auto& registry = applier->soPool->RegistryOf(asset);
    EXPECT_TRUE(registry.ActiveObjects.empty()) << "the copy went back to its pool";
    EXPECT_EQ(registry.InActiveObjects.size(), 1u);
}

TEST_F(EffectApplicationTest, AFilteredLingeringSetupTakesNothingAndANestedApplyIsRefused) {
    Probe* asset = NewProbe("Linger");
    LingeringEffectSetup setup = Lingering(asset);
    // The hero does not match this main tag, so the setup is dropped. The last check shows that
    // this is decided before the pool is asked: no pool exists for the asset.
    setup.EffectState.ApplicableMainTag = Key("Boss");
    Probe* outer = NewProbe("Outer");
    // The probe calls the very handler that is entering it. Without the refusal, the inner
    // application would enter the probe again, which would apply again, without end.
    outer->nested = &handler;
    handler._instantEffects = {Field(outer)};
    handler._lingeringEffects = {setup};
    platform::testing::LogCapture log;
    Apply();
    EXPECT_EQ(List().Count(), 0);
    EXPECT_EQ(outer->entered, 1);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{
                                "An effect application was started during another one of the same handler"});
    EXPECT_FALSE(applier->soPool->ContainsPoolFor(asset));
}

TEST_F(EffectApplicationTest, TheSharingRulesRunOnAnOwnedApplierBlackboardAtEveryApplication) {
    auto* sharedKey = platform::DataAsset::Create<BlackboardKey>("Shared");
    auto* shared = platform::SceneObject::Create("Global")->AddComponent<ConfigurableBlackboard>();
    GlobalBlackboardKeeper::Add(*sharedKey, *shared);
    auto* power = Key<floatCVK>("power");
    shared->InsertVariable(*power, power->CreateVariable(5.0f));
    EqualizeVariablesSetup setup;
    // The rule takes "power" from the global blackboard registered under sharedKey and shares it
    // under the same key on the applier's own.
    setup._importedBlackboardKey = sharedKey;
    setup.FromKey = power;
    setup.ToKey = power;
    handler._equalizeVariables = {setup};
    IVariableBlackboard& applierBoard = applier->VariableBlackboard();
    applierBoard.InsertVariable(*power, power->CreateVariable(0.0f));
    Apply();
    // Get returns the variable, not its value, so this compares identity: both boards must hold
    // the same object, where equal numbers in two variables would not do.
    EXPECT_EQ(power->Get(applierBoard), power->Get(*shared));
    // The shared board now holds a new variable, so the applier's board matches it again just
    // because the rule runs a second time.
    shared->ReplaceOrCreateAdd(*power, power->CreateVariable(6.0f));
    Apply();
    EXPECT_EQ(power->Get(applierBoard), power->Get(*shared)) << "shared again at the next application";

    // A unit owns no blackboard: no sharing, but its blackboard component lends the effect stack.
    platform::SceneObject* unitObject = platform::SceneObject::Create("Unit");
    auto* unit = unitObject->AddComponent<EmptyUnit>();
    auto* unitBoard = unitObject->AddComponent<ConfigurableBlackboard>();
    unitBoard->InsertVariable(*power, power->CreateVariable(0.0f));
    Probe* stacked = NewProbe("Stacked");
    auto* stack = platform::DataAsset::Create<EffectStack>(
        "Stack", [&](auto& s) { s.InstantEffects = {Field(stacked)}; });
    // The stack is bound empty on the hero's board and filled on the unit's. As the hero is the
    // target here, the effect can run only if the stack is read from the unit's board.
    auto* stackKey = Bind<EffectStackCVK>("stack", platform::Ref<EffectStack>());
    unitBoard->InsertVariable(*stackKey, stackKey->CreateVariable(platform::Ref<EffectStack>(stack)));
    EffectApplyHandler unitHandler;
    unitHandler._equalizeVariables = {setup};
    unitHandler._effectStack.Key = stackKey;
    unitHandler.Apply({unit, hero, unit, {}});
    EXPECT_NE(power->Get(*unitBoard), power->Get(*shared));
    EXPECT_EQ(stacked->Source(), unit) << "the stack's effect was applied";
    // The keeper is reached through static calls and outlives the test, so the entry is taken out
    // by hand.
    GlobalBlackboardKeeper::Remove(*sharedKey);
}

}  // namespace
}  // namespace varnel
