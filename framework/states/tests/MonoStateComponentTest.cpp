#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/LocalEventKeeper.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/mains/tests/MainStub.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// Writes down every hook it runs.
class RecordingState : public platform::Cloneable<RecordingState, MonoStateComponent> {
  public:
    std::vector<std::string> hooks;

  protected:
    void OnGetVariablesFromAny() override { hooks.push_back("FromAny"); }
    void OnGetVariablesFromActor() override { hooks.push_back("FromActor"); }
    void OnGetVariablesFromBlackboardOwner() override { hooks.push_back("FromOwner"); }
    void OnGetVariablesFromBBMain() override { hooks.push_back("FromBBMain"); }
    void OnGetVariablesFromUnit() override { hooks.push_back("FromUnit"); }
    void OnActorEnter() override { hooks.push_back("ActorEnter"); }
    void OnBBMainEnter() override { hooks.push_back("BBMainEnter"); }
    void OnUnitEnter() override { hooks.push_back("UnitEnter"); }
    void OnNonMainEnter() override { hooks.push_back("NonMainEnter"); }
    void OnAnyEnter() override { hooks.push_back("AnyEnter"); }
    void OnAnyMainEnter() override { hooks.push_back("AnyMainEnter"); }
    void OnActorExit() override { hooks.push_back("ActorExit"); }
    void OnBBMainExit() override { hooks.push_back("BBMainExit"); }
    void OnUnitExit() override { hooks.push_back("UnitExit"); }
    void OnNonMainExit() override { hooks.push_back("NonMainExit"); }
    void OnAnyExit() override { hooks.push_back("AnyExit"); }
    void OnAnyMainExit() override { hooks.push_back("AnyMainExit"); }
};

struct Unit : testing::MainStub<IUnit, MainTypes::Unit> {};
struct Custom : testing::MainStub<IMainBehaviour, MainTypes::Custom, true> {};

// A main that moves another transform than its own.
template <class Interface, MainTypes Type, bool OwnsItsBlackboard>
struct Moving : testing::MainStub<Interface, Type, OwnsItsBlackboard> {
    platform::Transform* MovementTransform() const override { return moved; }
    platform::Transform* moved = nullptr;
};

// Counts the first enables it hears of.
class FirstEnableCounter : public platform::Cloneable<FirstEnableCounter, MonoStateComponent> {
  public:
    int firstEnables = 0;

  protected:
    void OnFirstEnable() override { ++firstEnables; }
};

struct Hearer : platform::LifetimeToken {
    void Heard() { heard.push_back("plain"); }
    void HeardText(std::string text) { heard.push_back(text); }
    std::vector<std::string> heard;
};

class MonoStateComponentTest : public platform::testing::WorldFixture {
  protected:
    platform::SceneObject* heroObject = platform::SceneObject::Create("Hero");
    testing::StillActor* actor = heroObject->AddComponent<testing::StillActor>();
    RecordingState* state = platform::SceneObject::Create("Jump")->AddComponent<RecordingState>();
    Unit unit;
    Custom custom;
};

TEST_F(MonoStateComponentTest, EachKindOfMainRunsItsInsertionAndHookSequence) {
    struct KindCase {
        IMainBehaviour* main;
        std::vector<std::string> hooks;
    };
    const KindCase cases[] = {
        {nullptr, {"FromAny", "NonMainEnter", "AnyEnter", "NonMainExit", "AnyExit"}},
        {actor,
         {"FromOwner", "FromBBMain", "FromActor", "FromAny", "BBMainEnter", "ActorEnter", "AnyMainEnter",
          "AnyEnter", "BBMainExit", "ActorExit", "AnyMainExit", "AnyExit"}},
        {&unit,
         {"FromUnit", "FromAny", "UnitEnter", "AnyMainEnter", "AnyEnter", "UnitExit", "AnyMainExit",
          "AnyExit"}},
        {&custom,
         {"FromOwner", "FromBBMain", "FromAny", "BBMainEnter", "NonMainEnter", "AnyMainEnter", "AnyEnter",
          "BBMainExit", "NonMainExit", "AnyMainExit", "AnyExit"}},
    };
    for (const KindCase& c : cases) {
        auto* fresh = platform::SceneObject::Create("State")->AddComponent<RecordingState>();
        fresh->CheckoutInstant(c.main);
        EXPECT_EQ(fresh->hooks, c.hooks);
        EXPECT_FALSE(fresh->IsRunning());
        EXPECT_EQ(fresh->Main(), c.main);
    }
}

TEST_F(MonoStateComponentTest, EnteringTwiceOrLeavingUnenteredIsLoggedAndChangesNothing) {
    state->CheckoutEnter(actor);
    state->hooks.clear();
    state->CheckoutEnter(actor);
    EXPECT_TRUE(state->IsRunning());
    state->CheckoutExit();
    state->CheckoutExit();
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "You cannot enter a state that you have already entered.Jump-Hero-RecordingState",
                  "You cannot exit a state that you haven't entered.Jump",
              }));
    EXPECT_EQ(state->hooks, (std::vector<std::string>{"FromOwner", "FromBBMain", "FromActor", "FromAny",
                                                      "BBMainExit", "ActorExit", "AnyMainExit", "AnyExit"}));
}

TEST_F(MonoStateComponentTest, AStateFinishesOncePerEntry) {
    int finished = 0;
    state->onStateFinish().Add(&finished, "count", [&](IActorState* finishedState) {
        EXPECT_EQ(finishedState, state);
        ++finished;
    });
    state->CheckoutEnter(nullptr);
    state->FinishIfNot();
    state->FinishIfNot();
    EXPECT_TRUE(state->IsRunning());
    state->CheckoutExit();
    EXPECT_TRUE(state->IsFinished());
    state->CheckoutEnter(nullptr);
    EXPECT_FALSE(state->IsFinished());
    state->FinishIfNot();
    EXPECT_EQ(finished, 2);
}

TEST_F(MonoStateComponentTest, InsertionRulesDecideWhichMainTheStateKeeps) {
    state->_insertOnce = true;
    state->CheckoutInstant(actor);
    state->CheckoutInstant(&unit);
    EXPECT_EQ(state->Main(), actor);
    state->ResetInsertions();
    state->CheckoutInstant(&unit);
    EXPECT_EQ(state->Main(), &unit);

    auto* manual = platform::SceneObject::Create("Manual")->AddComponent<RecordingState>();
    manual->_insertMainManually = true;
    manual->CheckoutInstant(actor);
    EXPECT_EQ(manual->Main(), nullptr);
    manual->InsertMain(&unit);
    manual->CheckoutEnter(actor);
    EXPECT_EQ(manual->Main(), &unit);
    EXPECT_TRUE(manual->HasUnit());
}

TEST_F(MonoStateComponentTest, TheBlackboardIsTheSpecificOneOrTheOwningMainsOrNone) {
    state->CheckoutEnter(actor);
    EXPECT_EQ(state->VariableBlackboard(), nullptr);  // the actor has no blackboard yet
    state->CheckoutExit();
    state->CheckoutEnter(&unit);
    EXPECT_EQ(state->VariableBlackboard(), nullptr);
}

TEST_F(MonoStateComponentTest, LocalEventsGoToTheMainOrToTheStatesOwnKeeper) {
    auto* asset = platform::DataAsset::Create<EventSignalContainer>("OnLanded");
    auto* textAsset = platform::DataAsset::Create<StringEventSignalContainer>("OnSaid");
    using TextAction = platform::Delegate<void(std::string)>;
    Hearer hearer;
    LocalEventKeeper* mainKeeper = heroObject->AddComponent<LocalEventKeeper>();
    LocalEventKeeper* ownKeeper = platform::SceneObject::Create("Own")->AddComponent<LocalEventKeeper>();
    actor->SetLocalEventKeeper(mainKeeper);
    state->_customLocalEventKeeper = ownKeeper;

    state->RegisterLocalEvent(asset, EventAction::Bind<&Hearer::Heard>(hearer));  // no main yet: own keeper
    state->RegisterStringLocalEvent<std::string>("Said", TextAction::Bind<&Hearer::HeardText>(hearer));
    ownKeeper->Raise(asset);
    ownKeeper->RaiseString<std::string>("Said", "own");
    state->CheckoutEnter(actor);
    state->RegisterLocalEvent<StringEventSignalContainer, StringEventSignal, std::string>(
        textAsset, TextAction::Bind<&Hearer::HeardText>(hearer));
    mainKeeper->Raise<StringEventSignalContainer, StringEventSignal, std::string>(textAsset, "main");
    state->RaiseLocalEvent(asset);  // the main's keeper has nothing for it
    state->RegisterLocalEvent(nullptr, EventAction::Bind<&Hearer::Heard>(hearer));
    state->RaiseLocalEvent<StringEventSignalContainer, StringEventSignal, std::string>(nullptr, "none");
    EXPECT_EQ(hearer.heard, (std::vector<std::string>{"plain", "own", "main"}));
}

TEST_F(MonoStateComponentTest, ACloneCarriesTheAuthoredSettingsAndNoRunTimeState) {
    LocalEventKeeper* keeper = heroObject->AddComponent<LocalEventKeeper>();
    state->_dontEnterBeforeInitialized = true;
    state->_dontEnterOnBeingDestroyed = true;
    state->_stateKey = "Jump";
    state->_customLocalEventKeeper = keeper;
    state->_useSpecificBlackboard = true;
    state->_insertMainManually = true;
    state->_insertOnce = true;
    state->_showMinimal = false;
    state->_showNotes = true;
    state->_type = "Jumping";
    state->InsertMain(actor);
    state->CheckoutEnter(actor);
    state->FinishIfNot();

    auto copy = state->Clone();
    auto& clone = dynamic_cast<RecordingState&>(*copy);
    EXPECT_FALSE(clone._showMinimal);
    EXPECT_TRUE(clone.ShowNotes());
    EXPECT_EQ(clone._type, "Jumping");
    EXPECT_EQ(clone.Flags(), StateFlags::Nothing);
    EXPECT_TRUE(clone._dontEnterBeforeInitialized);
    EXPECT_TRUE(clone._dontEnterOnBeingDestroyed);
    EXPECT_EQ(clone.StateKey(), "Jump");
    EXPECT_EQ(clone._customLocalEventKeeper.Get(), keeper);
    EXPECT_TRUE(clone._useSpecificBlackboard);
    EXPECT_TRUE(clone._insertMainManually);
    EXPECT_TRUE(clone._insertOnce);
    EXPECT_FALSE(clone.IsRunning());
    EXPECT_FALSE(clone.IsFinished());
    EXPECT_EQ(clone.Main(), nullptr);
    EXPECT_FALSE(clone.HasActor());
}

TEST_F(MonoStateComponentTest, FlagsFollowRunningAndFinishedAcrossAnEntry) {
    EXPECT_EQ(state->Flags(), StateFlags::Nothing);
    EXPECT_EQ(state->Description(), "No Description");
    state->CheckoutEnter(nullptr);
    EXPECT_EQ(state->Flags(), StateFlags::Running);
    state->FinishIfNot();
    EXPECT_EQ(state->Flags(), StateFlags::Running | StateFlags::Finished);
    state->CheckoutExit();
    EXPECT_EQ(state->Flags(), StateFlags::Finished);
}

TEST_F(MonoStateComponentTest, OnlyTheFirstEnableOfEachCopyRunsOnFirstEnable) {
    auto* counter = platform::SceneObject::Create("Counter")->AddComponent<FirstEnableCounter>();
    counter->SetEnabled(false);
    counter->SetEnabled(true);
    counter->GetSceneObject()->SetActive(false);
    counter->GetSceneObject()->SetActive(true);
    EXPECT_EQ(counter->firstEnables, 1);
    auto* copy = platform::Instantiate(counter->GetSceneObject())->GetComponent<FirstEnableCounter>();
    EXPECT_EQ(copy->firstEnables, 2) << "the copy counts on from the original, then has its own first enable";
}

TEST_F(MonoStateComponentTest, TheMainTransformIsTheMovingTransformOfAnOwnerOrAUnit) {
    platform::Transform* own = state->GetTransform();
    platform::Transform* body = &platform::SceneObject::Create("Body")->GetTransform();
    Moving<IMainBehaviour, MainTypes::Custom, true> owner;
    Moving<IMainBehaviour, MainTypes::Custom, false> plain;
    Moving<IUnit, MainTypes::Unit, false> movingUnit;
    for (auto* moving : {&owner.moved, &plain.moved, &movingUnit.moved}) *moving = body;
    struct TransformCase {
        IMainBehaviour* main;
        platform::Transform* expected;
    };
    const TransformCase cases[] = {
        {nullptr, own},      {&owner, body},
        {&plain, nullptr},  // neither owner nor unit: the main's own transform (a stub has none)
        {&movingUnit, body}, {actor, actor->MovementTransform()},
    };
    for (const TransformCase& c : cases) {
        state->InsertMain(c.main);
        EXPECT_EQ(state->MainTransform(), c.expected) << (c.main ? static_cast<int>(c.main->MainType()) : -1);
    }
}

}  // namespace
}  // namespace varnel
