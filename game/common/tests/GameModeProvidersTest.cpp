#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/fields/tests/FieldBlackboard.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/tests/TickingActor.h"
#include "framework/states/StateComponents.h"
#include "game/common/GameModeProviders.h"
#include "game/shell/gamemode/GameModeBranches.h"
#include "game/shell/gamemode/GameModeEndComponents.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using Lines = std::vector<std::string>;
using Signal = varnel::EventSignalContainer;

template <class K>
K* Key(const std::string& id) {
    return platform::DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
}

Signal* NewSignal(const std::string& name) { return platform::DataAsset::Create<Signal>(name); }

using GameModeProviderTest = platform::testing::WorldFixture;

TEST_F(GameModeProviderTest, EventsForwardEachPhaseAssetToItsStaticEventOnlyWhileTheirInstanceLives) {
    using Provider = GameModeEventProvider;
    struct Pair {
        GameModeSignal GameModeEventProviderAuthored::*asset;
        Provider::StaticEvent& (*event)();
    };
    const Pair pairs[] = {{&Provider::_gameModePrepare, &Provider::onGameModePrepare},
                          {&Provider::_gameModeGreet, &Provider::onGameModeGreet},
                          {&Provider::_gameModeStarted, &Provider::onGameModeStarted},
                          {&Provider::_gameModeStopped, &Provider::onGameModeStopped},
                          {&Provider::_gameModeContinue, &Provider::onGameModeContinue},
                          {&Provider::_gameModeEnded, &Provider::onGameModeEnded},
                          {&Provider::_gameModeFinalizing, &Provider::onGameModeFinalizing},
                          {&Provider::_gameModeFinalized, &Provider::onGameModeFinalized}};
    // Subscribed before the provider exists.
    std::vector<int> heard;
    for (int i = 0; i < 8; ++i) pairs[i].event().Add(this, i, [&heard, i] { heard.push_back(i); });

    auto* object = platform::SceneObject::Create("Events");
    object->SetActive(false);
    auto* provider = object->AddComponent<Provider>();
    for (const Pair& pair : pairs) provider->*pair.asset = NewSignal("phase");
    object->SetActive(true);
    for (const Pair& pair : pairs) (provider->*pair.asset)->Raise();
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    Signal* ended = (provider->*pairs[5].asset).Get();
    platform::Destroy(object);
    Step();
    ended->Raise();
    EXPECT_EQ(heard.size(), 8u) << "nothing is forwarded once the instance is gone";
    EXPECT_EQ(Provider::onGameModeEnded().Count(), 1) << "the static subscribers stay";
}

TEST_F(GameModeProviderTest, EachRequestRaisesItsAssetOfTheInstance) {
    using Provider = GameModeRequestProvider;
    struct Request {
        GameModeSignal GameModeRequestProviderAuthored::*asset;
        void (*request)();
    };
    const Request requests[] = {{&Provider::_gameModePrepare, &Provider::RequestGameModePrepare},
                                {&Provider::_gameModeStart, &Provider::RequestGameModeStart},
                                {&Provider::_gameModeStop, &Provider::RequestGameModeStop},
                                {&Provider::_gameModeContinue, &Provider::RequestGameModeContinue},
                                {&Provider::_gameModeEnd, &Provider::RequestGameModeEnd},
                                {&Provider::_gameModeFinalize, &Provider::RequestGameModeFinalize}};
    auto* provider = platform::SceneObject::Create("Requests")->AddComponent<Provider>();
    std::vector<int> raised;
    for (int i = 0; i < 6; ++i) {
        provider->*requests[i].asset = NewSignal("request");
        (provider->*requests[i].asset)->Register(varnel::EventAction::FromLambda(this, i, [&raised, i] {
            raised.push_back(i);
        }));
    }
    for (const Request& request : requests) request.request();
    EXPECT_EQ(raised, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

// The game-mode flags and outcome on a global blackboard, and the application's injection flag
// and signal that the status providers wait for.
class GameModeStatusTest : public platform::testing::WorldFixture {
  protected:
    enum Flag { kGreet, kRunning, kEnded, kStopped, kFlagCount };

    GameModeStatusTest() {
        gameModeKey = platform::DataAsset::Create<varnel::BlackboardKey>(
            "GameMode", [](varnel::BlackboardKey& k) { k._blackboardId = "GameMode"; });
        varnel::GlobalBlackboardKeeper::Add(*gameModeKey, board);
        const char* names[kFlagCount] = {"Greet", "Running", "Ended", "Stopped"};
        for (int i = 0; i < kFlagCount; ++i) {
            flags[i] = Key<varnel::boolCVK>(names[i]);
            board.Put(*flags[i], flags[i]->CreateVariable(false));
        }
        injectedKey = Key<varnel::boolCVK>("Injected");
        board.Put(*injectedKey, injectedKey->CreateVariable(false));
        outcomeKey = Key<varnel::GenericKeyCVK>("Outcome");
        board.Put(*outcomeKey, outcomeKey->CreateVariable(platform::Ref<varnel::GenericKey>()));
        win = Key<varnel::GenericKey>("Win");
        lose = Key<varnel::GenericKey>("Lose");
        injected = NewSignal("ApplicationInjected");

        auto* object = platform::SceneObject::Create("Status");
        object->SetActive(false);
        status = object->AddComponent<GameModeStatusProvider>();
        Wire(*status);
        Global(status->_isGameModeGreet, flags[kGreet]);
        Global(status->_isGameModeRunning, flags[kRunning]);
        Global(status->_isGameModeEnded, flags[kEnded]);
        Global(status->_outcome, outcomeKey);
        status->_outcomeWin = win;
        status->_outcomeLose = lose;
        hypercasual = object->AddComponent<HypercasualStatusProvider>();
        Wire(*hypercasual);
        Global(hypercasual->_isGameModeRunning, flags[kRunning]);
        Global(hypercasual->_isGameModeStopped, flags[kStopped]);
        Global(hypercasual->_outcome, outcomeKey);
        hypercasual->_winOutcome = win;
        object->SetActive(true);
    }

    template <class TField, class TKey>
    void Global(TField& field, TKey* key) {
        field.Options = varnel::VariableFieldOptions::Global;
        field.BlackboardKey = gameModeKey;
        field.Key = key;
    }
    template <class TProvider>
    void Wire(TProvider& provider) {
        Global(provider._isApplicationInjected, injectedKey);
        provider._applicationInjected = injected;
    }
    void Inject() {
        Set(injectedKey, true);
        injected->Raise();
    }
    void Set(varnel::boolCVK* key, bool value) {
        dynamic_cast<varnel::IVariable<bool>*>(board.Held(*key))->SetValue(value);
    }
    void SetOutcome(varnel::GenericKey* key) {
        dynamic_cast<varnel::IVariable<platform::Ref<varnel::GenericKey>>*>(board.Held(*outcomeKey))
            ->SetValue(key);
    }

    varnel::testing::FieldBlackboard board;
    varnel::BlackboardKey* gameModeKey = nullptr;
    varnel::boolCVK* flags[kFlagCount] = {};
    varnel::boolCVK* injectedKey = nullptr;
    varnel::GenericKeyCVK* outcomeKey = nullptr;
    varnel::GenericKey* win = nullptr;
    varnel::GenericKey* lose = nullptr;
    Signal* injected = nullptr;
    GameModeStatusProvider* status = nullptr;
    HypercasualStatusProvider* hypercasual = nullptr;
};

TEST_F(GameModeStatusTest, BeforeTheInjectionEveryQueryIsFalseTheGameModeProviderWithItsErrorLine) {
    for (int i = 0; i < kFlagCount; ++i) Set(flags[i], true);
    SetOutcome(win);
    EXPECT_FALSE(GameModeStatusProvider::IsGameModeGreet());
    EXPECT_FALSE(GameModeStatusProvider::IsGameModeRunning());
    EXPECT_FALSE(GameModeStatusProvider::IsGameModeEnded());
    EXPECT_FALSE(GameModeStatusProvider::IsOutcomeWin());
    EXPECT_FALSE(GameModeStatusProvider::IsOutcomeLose());
    EXPECT_EQ(log.Errors(), Lines(5, "Invalid info may be sent!"));
    log.Clear();
    EXPECT_FALSE(HypercasualStatusProvider::IsGameModeRunning());
    EXPECT_FALSE(HypercasualStatusProvider::IsGameModeStopped());
    EXPECT_FALSE(HypercasualStatusProvider::IsCurrentOutcomeWin());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GameModeStatusTest, OnceInjectedTheQueriesReadTheFlagsAndTheOutcomeByIdentity) {
    Inject();
    EXPECT_FALSE(GameModeStatusProvider::IsGameModeRunning());
    Set(flags[kRunning], true);
    Set(flags[kStopped], true);
    EXPECT_TRUE(GameModeStatusProvider::IsGameModeRunning());
    EXPECT_TRUE(HypercasualStatusProvider::IsGameModeRunning());
    EXPECT_TRUE(HypercasualStatusProvider::IsGameModeStopped());
    EXPECT_FALSE(GameModeStatusProvider::IsGameModeGreet());
    EXPECT_FALSE(GameModeStatusProvider::IsGameModeEnded());
    struct Case {
        varnel::GenericKey* outcome;
        bool win, lose;
    };
    // A key of the same name is another key.
    varnel::GenericKey* lookalike = Key<varnel::GenericKey>("Win");
    for (const Case c : {Case{nullptr, false, false}, Case{win, true, false}, Case{lose, false, true},
                         Case{lookalike, false, false}}) {
        SetOutcome(c.outcome);
        EXPECT_EQ(GameModeStatusProvider::IsOutcomeWin(), c.win);
        EXPECT_EQ(GameModeStatusProvider::IsOutcomeLose(), c.lose);
        EXPECT_EQ(HypercasualStatusProvider::IsCurrentOutcomeWin(), c.win);
    }
    EXPECT_TRUE(log.Errors().empty());
}

// A branch whose children are empty states on the actor's object, entered with a ticking actor.
class GameModeBranchTest : public GameModeStatusTest {
  protected:
    GameModeBranchTest() {
        actor = platform::SceneObject::Create("Actor")->AddComponent<varnel::testing::TickingActor>();
    }
    varnel::EmptyState* Child(varnel::StateField& field) {
        auto* state = actor->GetSceneObject()->AddComponent<varnel::EmptyState>();
        field.MonoState = state;
        return state;
    }
    varnel::testing::TickingActor* actor = nullptr;
};

TEST_F(GameModeBranchTest, TheStatusMachineFollowsRunningThenEndedThenGreetAndOtherwiseStays) {
    auto* machine = actor->GetSceneObject()->AddComponent<GameModeStatusStateMachine>();
    varnel::EmptyState* initial = Child(machine->_branchingInitial);
    varnel::EmptyState* greet = Child(machine->_greet);
    varnel::EmptyState* running = Child(machine->_running);
    varnel::EmptyState* ended = Child(machine->_ended);
    machine->Initialize(nullptr);
    machine->CheckoutEnter(actor);
    EXPECT_EQ(machine->CurrentState(), initial);

    // Before the injection every update writes the error line and the state stays.
    actor->Update();
    EXPECT_EQ(machine->CurrentState(), initial);
    EXPECT_EQ(log.Errors(), Lines(3, "Invalid info may be sent!"));

    Inject();
    actor->Update();
    EXPECT_EQ(machine->CurrentState(), initial) << "only prepare has run";
    struct Step {
        bool greetFlag, runningFlag, endedFlag;
        varnel::IActorState* expected;
    };
    for (const Step s :
         {Step{true, false, false, greet}, Step{true, true, false, running}, Step{true, true, true, running},
          Step{true, false, true, ended}, Step{false, false, false, ended}}) {
        Set(flags[kGreet], s.greetFlag);
        Set(flags[kRunning], s.runningFlag);
        Set(flags[kEnded], s.endedFlag);
        actor->Update();
        EXPECT_EQ(machine->CurrentState(), s.expected);
        EXPECT_TRUE(s.expected->IsRunning());
    }
    EXPECT_FALSE(running->IsRunning());
    machine->CheckoutExit();
    EXPECT_FALSE(ended->IsRunning());
    EXPECT_EQ(actor->Subscribers(), 0);
}

TEST_F(GameModeBranchTest, TheOutcomeBranchEntersNothingUntilItsFirstUpdate) {
    auto* branch = actor->GetSceneObject()->AddComponent<GameModeOutcomeBranch>();
    varnel::EmptyState* inconclusive = Child(branch->_inconclusive);
    varnel::EmptyState* won = Child(branch->_win);
    varnel::EmptyState* lost = Child(branch->_lose);
    branch->Initialize(nullptr);
    Inject();
    branch->CheckoutEnter(actor);
    EXPECT_EQ(branch->CurrentState(), nullptr);
    actor->Update();
    EXPECT_EQ(branch->CurrentState(), inconclusive);
    for (auto [outcome, expected] : {std::pair<varnel::GenericKey*, varnel::IActorState*>{win, won},
                                     {lose, lost},
                                     {nullptr, inconclusive}}) {
        SetOutcome(outcome);
        actor->Update();
        EXPECT_EQ(branch->CurrentState(), expected);
    }
    EXPECT_FALSE(won->IsRunning());
    EXPECT_FALSE(lost->IsRunning());
}

// A running actor with a blackboard, so the stop components take it as their main.
class GameModeStopTest : public platform::testing::WorldFixture {
  protected:
    GameModeStopTest() {
        actor = platform::SceneObject::Create("Actor")->AddComponent<varnel::testing::TickingActor>();
        actor->SetVariableBlackboard(&board);
        actor->BeginIfNot();
    }
    varnel::testing::FieldBlackboard board;
    varnel::testing::TickingActor* actor = nullptr;
};

TEST_F(GameModeStopTest, StopAfterTimeStopsOnTheFirstUpdatePastItsTimeAndLeavingCancelsIt) {
    auto* state = actor->GetSceneObject()->AddComponent<QVStopMainAfterTime>();
    Step(600);  // 10 s
    ASSERT_NEAR(platform::Time::Time(), 10.0f, 1e-3f);
    const float entered = platform::Time::Time();
    state->CheckoutEnter(actor);
    // Still running at the end time itself, not only before it.
    while (platform::Time::Time() <= entered + 2.0f) {
        actor->Update();
        ASSERT_TRUE(actor->IsRunning()) << platform::Time::Time();
        Step();
    }
    actor->Update();
    EXPECT_FALSE(actor->IsRunning());

    actor->BeginIfNot();
    state->CheckoutExit();
    state->CheckoutEnter(actor);
    Step(60);
    state->CheckoutExit();
    Step(120);
    actor->Update();
    EXPECT_TRUE(actor->IsRunning()) << "left before its time";
    EXPECT_EQ(actor->Subscribers(), 0);
}

TEST_F(GameModeStopTest, StopOnGameModeEndStopsItsMainOnlyWhileEntered) {
    auto* state = actor->GetSceneObject()->AddComponent<QVStopMainOnGameModeEndState>();
    state->CheckoutEnter(actor);
    state->CheckoutExit();
    GameModeEventProvider::onGameModeEnded().Raise();
    EXPECT_TRUE(actor->IsRunning());
    state->CheckoutEnter(actor);
    GameModeEventProvider::onGameModeEnded().Raise();
    EXPECT_FALSE(actor->IsRunning());
}

TEST_F(GameModeStopTest, ReturnPoolOnGameEndGivesItsObjectBackAtFinalizeOnly) {
    auto* object = platform::SceneObject::Create("Pooled");
    object->AddComponent<varnel::GOPoolMember>();
    auto* returner = object->AddComponent<QVReturnPoolOnGameEnd>();
    platform::Ref<platform::SceneObject> held(object);
    returner->OnGameModeEnd(false);
    Step();
    ASSERT_TRUE(held);
    // Outside any pool, giving it back destroys it.
    returner->OnGameModeFinalize(false);
    Step();
    EXPECT_FALSE(held);
}

}  // namespace
}  // namespace qv
