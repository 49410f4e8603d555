#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/foundation/pools/tests/PoolTestSupport.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/mains/tests/MainStub.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/states/EmptyState.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Objects.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

using Calls = std::vector<std::string>;

// Writes every hook it runs into its call list.
class RecordingState : public platform::Cloneable<RecordingState, MonoStateComponent> {
  public:
    Calls calls;

  protected:
    void OnGetVariablesFromAny() override { calls.push_back("FromAny"); }
    void OnGetVariablesFromActor() override { calls.push_back("FromActor"); }
    void OnGetVariablesFromBlackboardOwner() override { calls.push_back("FromBlackboardOwner"); }
    void OnGetVariablesFromBBMain() override { calls.push_back("FromBBMain"); }
    void OnGetVariablesFromUnit() override { calls.push_back("FromUnit"); }
    void OnActorEnter() override { calls.push_back("ActorEnter"); }
    void OnBBMainEnter() override { calls.push_back("BBMainEnter"); }
    void OnUnitEnter() override { calls.push_back("UnitEnter"); }
    void OnNonMainEnter() override { calls.push_back("NonMainEnter"); }
    void OnAnyEnter() override { calls.push_back("AnyEnter"); }
    void OnAnyMainEnter() override { calls.push_back("AnyMainEnter"); }
    void OnActorExit() override { calls.push_back("ActorExit"); }
    void OnBBMainExit() override { calls.push_back("BBMainExit"); }
    void OnUnitExit() override { calls.push_back("UnitExit"); }
    void OnNonMainExit() override { calls.push_back("NonMainExit"); }
    void OnAnyExit() override { calls.push_back("AnyExit"); }
    void OnAnyMainExit() override { calls.push_back("AnyMainExit"); }
};

class UnitMain : public testing::MainStub<IUnit, MainTypes::Unit> {};
class BoardUnitMain : public testing::MainStub<IUnit, MainTypes::Unit, true> {};
class PlainCustomMain : public testing::MainStub<IMainBehaviour, MainTypes::Custom> {};
// A custom main that is its own blackboard owner.
class BoardCustomMain : public testing::MainStub<IMainBehaviour, MainTypes::Custom, true>,
                        public IVariableBlackboardOwner {
  public:
    explicit BoardCustomMain(IVariableBlackboard& board) : _board(board) {}
    IVariableBlackboard& VariableBlackboard() override { return _board; }
    void PrepareDataIfNot() override {}
    bool IsInitialized() const override { return initialized; }
    bool IsBeingDestroyed() const override { return beingDestroyed; }
    bool initialized = true;
    bool beingDestroyed = false;

  private:
    IVariableBlackboard& _board;
};
class BoardlessActor : public testing::ActorStub {
  public:
    explicit BoardlessActor(IVariableBlackboard& board) : _board(board) {}
    bool OwnsBlackboard() const override { return false; }
    IVariableBlackboard& VariableBlackboard() override { return _board; }
    platform::Transform* MovementTransform() const override { return nullptr; }
    void Begin() override {}

  private:
    IVariableBlackboard& _board;
};
// A non-actor main that offers an update source of its own.
class UpdatingMain : public testing::MainStub<IMainBehaviour, MainTypes::Custom>, public IUpdateBehaviour {
  public:
    void AddOnUpdate(const UpdateAction&) override {}
    void RemoveOnUpdate(const UpdateAction&) override {}
};

class MonoStateComponentTest : public testing::PoolFixture {
  protected:
    RecordingState& NewState(const std::string& name = "S") {
        return *platform::SceneObject::Create(name)->AddComponent<RecordingState>();
    }
    testing::StillActor& NewActor(const std::string& name = "A") {
        auto* actor = platform::SceneObject::Create(name)->AddComponent<testing::StillActor>();
        actor->SetVariableBlackboard(&board);
        return *actor;
    }

    ConfigurableBlackboard& board =
        *platform::SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
    platform::testing::LogCapture log;
};

enum class MainKind { None, Actor, Unit, BoardUnit, PlainCustom, BoardCustom };

struct HookCase {
    MainKind kind;
    Calls enter;
    Calls exit;
};

TEST_F(MonoStateComponentTest, HooksRunByTheKindOfMainTaken) {
    const std::vector<HookCase> cases = {
        {MainKind::None, {"FromAny", "NonMainEnter", "AnyEnter"}, {"NonMainExit", "AnyExit"}},
        {MainKind::Actor,
         {"FromBlackboardOwner", "FromBBMain", "FromActor", "FromAny", "BBMainEnter", "ActorEnter",
          "AnyMainEnter", "AnyEnter"},
         {"BBMainExit", "ActorExit", "AnyMainExit", "AnyExit"}},
        {MainKind::Unit,
         {"FromUnit", "FromAny", "UnitEnter", "AnyMainEnter", "AnyEnter"},
         {"UnitExit", "AnyMainExit", "AnyExit"}},
        {MainKind::BoardUnit,
         {"FromBlackboardOwner", "FromBBMain", "FromUnit", "FromAny", "BBMainEnter", "UnitEnter",
          "AnyMainEnter", "AnyEnter"},
         {"BBMainExit", "UnitExit", "AnyMainExit", "AnyExit"}},
        {MainKind::PlainCustom,
         {"FromAny", "NonMainEnter", "AnyMainEnter", "AnyEnter"},
         {"NonMainExit", "AnyMainExit", "AnyExit"}},
        {MainKind::BoardCustom,
         {"FromBlackboardOwner", "FromBBMain", "FromAny", "BBMainEnter", "NonMainEnter", "AnyMainEnter",
          "AnyEnter"},
         {"BBMainExit", "NonMainExit", "AnyMainExit", "AnyExit"}},
    };
    UnitMain unit;
    BoardUnitMain boardUnit;
    PlainCustomMain plainCustom;
    BoardCustomMain boardCustom(board);
    testing::StillActor& actor = NewActor();
    for (const HookCase& c : cases) {
        IMainBehaviour* main = nullptr;
        switch (c.kind) {
            case MainKind::None:
                break;
            case MainKind::Actor:
                main = &actor;
                break;
            case MainKind::Unit:
                main = &unit;
                break;
            case MainKind::BoardUnit:
                main = &boardUnit;
                break;
            case MainKind::PlainCustom:
                main = &plainCustom;
                break;
            case MainKind::BoardCustom:
                main = &boardCustom;
                break;
        }
        RecordingState& state = NewState();
        state.CheckoutEnter(main);
        EXPECT_EQ(state.calls, c.enter) << static_cast<int>(c.kind);
        EXPECT_TRUE(state.IsRunning());
        EXPECT_EQ(state.Main(), main);
        state.calls.clear();
        state.CheckoutExit();
        EXPECT_EQ(state.calls, c.exit) << static_cast<int>(c.kind);
        EXPECT_FALSE(state.IsRunning());

        state.calls.clear();
        state.CheckoutInstant(main);
        Calls instant = c.enter;
        instant.insert(instant.end(), c.exit.begin(), c.exit.end());
        EXPECT_EQ(state.calls, instant) << static_cast<int>(c.kind);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MonoStateComponentTest, EnteringTwiceOrLeavingUnenteredLogsAndRunsNoHook) {
    RecordingState& state = NewState("S");
    testing::StillActor& actor = NewActor("A");
    state.CheckoutEnter(&actor);
    state.calls.clear();
    state.CheckoutEnter(nullptr);
    // The refused entry still took the new main, before the running test.
    EXPECT_EQ(state.calls, (Calls{"FromAny"}));
    EXPECT_TRUE(state.IsRunning());
    EXPECT_EQ(state.Main(), nullptr);
    state.CheckoutEnter(&actor);
    state.CheckoutExit();
    state.calls.clear();
    state.CheckoutExit();
    EXPECT_TRUE(state.calls.empty());
    EXPECT_EQ(log.Errors(),
              (Calls{"You cannot enter a state that you have already entered.S--RecordingState",
                     "You cannot enter a state that you have already entered.S-A-RecordingState",
                     "You cannot exit a state that you haven't entered.S"}));
    state.CheckoutExitIfRunning();
    state.CheckoutEnterIfNotRunning(nullptr);
    state.CheckoutEnterIfNotRunning(nullptr);
    EXPECT_TRUE(state.IsRunning());
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(MonoStateComponentTest, InsertOnceKeepsTheFirstMainUntilInsertionsAreReset) {
    RecordingState& state = NewState();
    testing::StillActor& first = NewActor("First");
    testing::StillActor& second = NewActor("Second");
    state._insertOnce = true;
    state.CheckoutEnter(&first);
    state.CheckoutExit();
    state.CheckoutEnter(&second);
    EXPECT_EQ(state.Main(), &first);
    state.UpdateDataRecursively(&second);
    EXPECT_EQ(state.Main(), &first);
    state.CheckoutExit();
    state.ResetInsertions();
    state.CheckoutEnter(&second);
    EXPECT_EQ(state.Main(), &second);
}

TEST_F(MonoStateComponentTest, ManualInsertionIgnoresTheMainGivenOnEntry) {
    RecordingState& state = NewState();
    testing::StillActor& inserted = NewActor("Inserted");
    UnitMain unit;
    state.SetInsertMainManually(true);
    state.CheckoutEnter(&unit);
    EXPECT_EQ(state.Main(), nullptr);
    EXPECT_EQ(state.calls, (Calls{"NonMainEnter", "AnyEnter"}));
    state.CheckoutExit();
    state.InsertMain(&inserted);
    state.calls.clear();
    state.CheckoutEnter(&unit);
    EXPECT_EQ(state.Main(), &inserted);
    EXPECT_EQ(state.calls, (Calls{"BBMainEnter", "ActorEnter", "AnyMainEnter", "AnyEnter"}));
}

TEST_F(MonoStateComponentTest, FinishIsRaisedOncePerEntryAndLoggedWhenTheMainDebugs) {
    RecordingState& state = NewState("S");
    testing::StillActor& actor = NewActor();
    actor._canDebug = true;
    std::vector<IActorState*> finished;
    state.onStateFinish().Add(this, "finish", [&finished](IActorState* s) { finished.push_back(s); });
    state.CheckoutEnter(&actor);
    state.FinishIfNot();
    state.FinishIfNot();
    EXPECT_TRUE(state.IsFinished());
    EXPECT_TRUE(state.IsRunning());
    EXPECT_EQ(state.Flags(), StateFlags::Running | StateFlags::Finished);
    state.CheckoutExit();
    EXPECT_TRUE(state.IsFinished());
    state.CheckoutEnter(&actor);
    EXPECT_FALSE(state.IsFinished());
    state.FinishIfNot();
    EXPECT_EQ(finished, (std::vector<IActorState*>{&state, &state}));
    EXPECT_EQ(log.Messages(),
              (Calls{"Entered S-RecordingState", "S Finished", "Entered S-RecordingState", "S Finished"}));
}

TEST_F(MonoStateComponentTest, EmptyStateFinishesOnEntryOnlyWhenAsked) {
    for (bool finishOnEnter : {false, true}) {
        auto* state = platform::SceneObject::Create("E")->AddComponent<EmptyState>();
        state->_finishOnEnter = finishOnEnter;
        state->CheckoutEnter(nullptr);
        EXPECT_EQ(state->IsFinished(), finishOnEnter);
        EXPECT_EQ(state->Description(), "No Description");
    }
}

TEST_F(MonoStateComponentTest, AMainRefusedAtEntryLeavesTheStateRunningWithoutHooks) {
    BoardCustomMain main(board);
    RecordingState& state = NewState();
    state._dontEnterBeforeInitialized = true;
    state._dontEnterOnBeingDestroyed = true;
    main.initialized = false;
    state.CheckoutEnter(&main);
    EXPECT_EQ(state.calls, (Calls{"FromBlackboardOwner", "FromBBMain", "FromAny"}));
    EXPECT_TRUE(state.IsRunning());
    state.CheckoutExit();
    main.initialized = true;
    main.beingDestroyed = true;
    state.calls.clear();
    state.CheckoutEnter(&main);
    EXPECT_EQ(state.calls, (Calls{"FromBlackboardOwner", "FromBBMain", "FromAny"}));
    state.CheckoutExit();
    EXPECT_EQ(state.calls.back(), "AnyExit");
}

TEST_F(MonoStateComponentTest, SourcesFallBackWithoutAMain) {
    RecordingState& state = NewState();
    state.CheckoutEnter(nullptr);
    EXPECT_EQ(state.UpdateBehaviour(), StaticUpdater::Instance());
    EXPECT_EQ(state.LateUpdateBehaviour(), StaticUpdater::Instance());
    EXPECT_EQ(state.FixedUpdateBehaviour(), StaticUpdater::Instance());
    EXPECT_FALSE(state.CanDebug());
    EXPECT_EQ(state.VariableBlackboard(), nullptr);
    state.CheckoutExit();

    UpdatingMain updating;
    state.CheckoutEnter(&updating);
    EXPECT_EQ(state.UpdateBehaviour(), &updating);
    EXPECT_EQ(state.LateUpdateBehaviour(), nullptr);
    state.CheckoutExit();
}

TEST_F(MonoStateComponentTest, TheBlackboardIsTheSpecificOneOrThatOfABlackboardOwner) {
    RecordingState& state = NewState();
    testing::StillActor& actor = NewActor();
    state.CheckoutEnter(&actor);
    EXPECT_EQ(state.VariableBlackboard(), &board);
    state.CheckoutExit();
    // An actor that owns no blackboard gives none, although its blackboard was taken.
    BoardlessActor boardless(board);
    state.CheckoutEnter(&boardless);
    EXPECT_EQ(state.VariableBlackboard(), nullptr);
    EXPECT_EQ(state.calls.back(), "AnyEnter");
    state.CheckoutExit();
    ConfigurableBlackboard& specific =
        *platform::SceneObject::Create("Specific")->AddComponent<ConfigurableBlackboard>();
    state._useSpecificBlackboard = true;
    state._specificBlackboard = &specific;
    EXPECT_EQ(state.VariableBlackboard(), &specific);
}

TEST_F(MonoStateComponentTest, LocalEventsGoToTheMainOrToTheStatesOwnTable) {
    auto* signal = platform::DataAsset::Create<EventSignalContainer>("Signal");
    int heard = 0;
    auto counter = EventAction::FromLambda(this, "count", [&heard] { ++heard; });
    RecordingState& state = NewState();
    state.RegisterLocalEvent(nullptr, counter);
    state.RaiseLocalEvent(nullptr);
    state.RegisterLocalEvent(signal, counter);
    state.RaiseLocalEvent(signal);
    signal->Raise();  // the asset's global event is another list
    EXPECT_EQ(heard, 1);

    testing::StillActor& actor = NewActor();
    state.CheckoutEnter(&actor);
    state.RaiseLocalEvent(signal);
    EXPECT_EQ(heard, 1);
    state.RegisterLocalEvent(signal, counter);
    actor.RaiseLocalEvent(signal);
    EXPECT_EQ(heard, 2);
    state.UnregisterLocalEvent(signal, counter);
    state.RaiseLocalEvent(signal);
    EXPECT_EQ(heard, 2);

    std::vector<int> values;
    auto typed =
        platform::Delegate<void(int)>::FromLambda(this, "values", [&values](int v) { values.push_back(v); });
    state.RegisterStringLocalEvent<int>("Hit", typed);
    state.RaiseStringLocalEvent<int>("Hit", 3);
    state.RaiseStringLocalEvent<int>("Miss", 4);
    state.RegisterLocalEvent<EventSignalContainer, EventSignal, int>(nullptr, typed);
    state.RegisterLocalEvent<EventSignalContainer, EventSignal, int>(signal, typed);
    state.RaiseLocalEvent<EventSignalContainer, EventSignal, int>(signal, 5);
    state.RaiseLocalEvent<EventSignalContainer, EventSignal, int>(nullptr, 6);
    EXPECT_EQ(values, (std::vector<int>{3, 5}));
}

TEST_F(MonoStateComponentTest, ATemplateStateIsServedFromItsPoolAndGivenBack) {
    auto* keeper = platform::SceneObject::Create("Keeper")->AddComponent<PMDefaultHandledGameObjectPool>();
    keeper->DefaultFactory = std::make_shared<DefaultGameObjectPoolFactory>();
    platform::Template* made = MakeTemplate("Effect");
    auto* templateState = made->Root()->AddComponent<EmptyState>();
    RecordingState& live = NewState("Live");
    EXPECT_EQ(live.GetPluggableInstance(nullptr, keeper), &live);

    IActorState* served = templateState->GetPluggableInstance(nullptr, keeper);
    ASSERT_NE(served, nullptr);
    ASSERT_NE(served, templateState);
    auto& pool = *dynamic_cast<GameObjectPool*>(keeper->FindPool(made->Root()));
    EXPECT_EQ(pool.ActiveCount(), 1);
    served->HandleIfPluggableInstance();
    EXPECT_EQ(pool.InactiveCount(), 1);
    served->HandleIfPluggableInstance();  // given back once
    EXPECT_EQ(pool.InactiveCount(), 1);
    EXPECT_EQ(templateState->GetPluggableInstance(nullptr, keeper), served);
}

}  // namespace
}  // namespace varnel
