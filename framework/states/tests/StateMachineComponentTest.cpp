#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/states/StateMachineComponent.h"
#include "framework/states/tests/StateTestSupport.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Event.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using testing::HookState;
using testing::Journal;
using testing::ProbeState;
using testing::TickingActor;
using Strings = std::vector<std::string>;

// Counts its own evaluations.
class CountingMachine : public platform::Cloneable<CountingMachine, StateMachineComponent> {
  public:
    int evaluations = 0;

  protected:
    void OnBeforeEvaluate() override { ++evaluations; }
};

// A door built in code: closed until its flag opens it.
class DoorMachine : public platform::Cloneable<DoorMachine, MoldedStateMachineComponent> {
  public:
    DoorMachine() {
        closed._isEmptyState = true;
        closed._emptyName = "Closed";
        open._isEmptyState = true;
        open._emptyName = "Open";
    }
    StateField closed;
    StateField open;
    std::shared_ptr<bool> opens = std::make_shared<bool>(false);

  protected:
    StateField& InitialState() override { return closed; }
    void OnRequireAddTransitions() override {
        AddCallbackTransition(closed, open,
                              TransitionCondition::FromLambda(this, 1, [flag = opens] { return *flag; }));
    }
};

class StateMachineComponentTest : public platform::testing::WorldFixture {
  protected:
    StateMachineComponentTest() {
        pool = platform::SceneObject::Create("Pools")->AddComponent<GeneralScriptableObjectPool>();
        auto* hero = platform::SceneObject::Create("Hero");
        actor = hero->AddComponent<TickingActor>();
        actor->SetVariableBlackboard(hero->AddComponent<ConfigurableBlackboard>());
        machine = platform::SceneObject::Create("Brain")->AddComponent<CountingMachine>();
        machine->_actorStateMachine.Data().InitialState = &a;
    }
    void Steps(int frames) { Step(frames, 0.125f); }

    Journal journal = std::make_shared<Strings>();
    ProbeState a{"A", journal};
    GeneralScriptableObjectPool* pool;
    TickingActor* actor;
    CountingMachine* machine;
};

TEST_F(StateMachineComponentTest, AMachineWhoseMainIsDestroyedWhileItRunsIsLeftWithoutReachingIt) {
    actor->_canDebug = true;
    machine->Initialize(pool);
    machine->CheckoutEnter(actor);
    ASSERT_EQ(a.Main(), actor);
    platform::DestroyImmediate(actor->GetSceneObject());
    EXPECT_EQ(a.Main(), nullptr);
    machine->Evaluate();
    machine->CheckoutExit();
    EXPECT_FALSE(machine->IsRunning());
}

TEST_F(StateMachineComponentTest, EnteredWithoutAMainItNeitherStartsNorFollowsTheUpdate) {
    machine->Initialize(pool);
    machine->CheckoutEnter(nullptr);
    EXPECT_TRUE(machine->IsRunning());
    EXPECT_FALSE(machine->StateMachine().IsRunning());
    EXPECT_EQ(a.enters, 0);
}

TEST_F(StateMachineComponentTest, AWaitOfHalfASecondCountsDownInScaledTimeAndGoesOnAfterReentry) {
    machine->_evaluateWaitTime = 0.5f;
    machine->Initialize(pool);
    machine->CheckoutEnter(actor);
    EXPECT_EQ(a.enters, 1) << "beginning the machine enters its initial state";
    EXPECT_EQ(actor->Subscribers(), 1);

    platform::Time::SetTimeScale(0.0f);
    Steps(3);
    EXPECT_EQ(machine->evaluations, 0) << "no evaluation while time stands still";
    platform::Time::SetTimeScale(1.0f);

    Steps(1);
    EXPECT_EQ(machine->evaluations, 1) << "the first frame in which time advances";
    Steps(4);
    EXPECT_EQ(machine->evaluations, 1);
    Steps(1);
    EXPECT_EQ(machine->evaluations, 2) << "once more than 0.5 s has passed";

    Steps(2);
    machine->CheckoutExit();
    EXPECT_EQ(actor->Subscribers(), 0);
    EXPECT_FALSE(machine->StateMachine().IsRunning());
    machine->CheckoutEnter(actor);
    Steps(2);
    EXPECT_EQ(machine->evaluations, 2);
    Steps(1);
    EXPECT_EQ(machine->evaluations, 3) << "the countdown went on from its value at the exit";
}

TEST_F(StateMachineComponentTest, AManualMachineEvaluatesOnlyWhenAsked) {
    machine->_isManualUpdate = true;
    machine->Initialize(pool);
    machine->CheckoutEnter(actor);
    Steps(5);
    EXPECT_EQ(machine->evaluations, 0);
    EXPECT_EQ(actor->Subscribers(), 0);
    machine->Evaluate();
    EXPECT_EQ(machine->evaluations, 1);
}

TEST_F(StateMachineComponentTest, ASecondInitializeIsRefused) {
    machine->Initialize(pool);
    machine->Initialize(pool);
    EXPECT_TRUE(machine->IsInitialized());
    EXPECT_EQ(log.Errors(), (Strings{"This Brain is already initialized something is wrong!"}));
}

TEST_F(StateMachineComponentTest, AMoldedMachineRunsItsCodeTransitionsAndTagsItsMainWhileRunning) {
    auto* door = platform::SceneObject::Create("Door")->AddComponent<DoorMachine>();
    auto* tag = platform::DataAsset::Create<GenericKey>("Busy");
    tag->SetID("busy");
    door->_addsTagWhileRunning = true;
    door->_runningTag = tag;
    // Authored bindings are ignored.
    ActorStateBinding authored;
    authored.FromState = door->closed.State();
    authored.ToState = &a;
    authored.Transition.Transition = platform::DataAsset::Create<EmptyActorStateTransition>("Always");
    door->_actorStateMachine.Data().Bindings.push_back(authored);
    door->Initialize(pool);

    door->CheckoutEnter(actor);
    EXPECT_EQ(door->StateMachine().CurrentState(), door->closed.State());
    EXPECT_TRUE(actor->Tags().contains("busy"));
    *door->opens = true;
    Steps(1);
    EXPECT_EQ(door->StateMachine().CurrentState(), door->open.State());
    EXPECT_EQ(a.enters, 0);
    door->CheckoutExit();
    EXPECT_FALSE(actor->Tags().contains("busy"));
}

TEST_F(StateMachineComponentTest, AMachineLeftWhileItStartsIsFinishedOnceStartedAndEnteredAgainRunsOnce) {
    struct Case {
        bool fromListener;  // else from the initial state's entry
        bool reenter;       // the outer machine switches into the component again, else away from it
    };
    for (const Case tc : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::string(tc.reenter ? "entered again" : "left") + " from " +
                     (tc.fromListener ? "the inner start's listener" : "the inner initial state's entry"));
        journal->clear();
        log.Clear();
        HookState x{"X", journal};
        ProbeState other{"O", journal};
        ProbeState away{"T", journal};
        auto* component = platform::SceneObject::Create("Inner")->AddComponent<CountingMachine>();
        component->_actorStateMachine.Data().InitialState = &x;
        component->Initialize(pool);
        ActorStateMachine outer;
        outer.Initialize({}, pool);
        outer.Start(actor, &other);
        journal->clear();
        testing::Hook ask = [&] {
            outer.SetState(tc.reenter ? static_cast<IActorState*>(component) : &away);
        };
        if (tc.fromListener) {
            component->StateMachine().onStateTransition().Add(
                nullptr, 1,
                [&ask](IActorState*, IActorState*, IActorStateTransition*) { testing::Fire(ask); });
        } else {
            x.enterHook = ask;
        }
        outer.SetState(component);
        if (tc.reenter) {
            EXPECT_EQ(*journal, (Strings{"exit O", "enter X", "exit X", "enter X"})) << "a fresh run of X";
            EXPECT_TRUE(component->IsRunning());
            EXPECT_TRUE(component->StateMachine().IsRunning());
            EXPECT_EQ(component->StateMachine().CurrentState(), &x);
            EXPECT_TRUE(x.IsRunning());
            EXPECT_EQ(actor->Subscribers(), 1) << "one evaluation subscription";
        } else {
            EXPECT_EQ(*journal, (Strings{"exit O", "enter X", "enter T", "exit X"}));
            EXPECT_FALSE(component->IsRunning());
            EXPECT_FALSE(component->StateMachine().IsRunning());
            EXPECT_EQ(component->StateMachine().CurrentState(), nullptr);
            EXPECT_FALSE(x.IsRunning());
            EXPECT_EQ(outer.CurrentState(), &away);
            EXPECT_EQ(actor->Subscribers(), 0) << "no update left behind by the left component";
        }
        EXPECT_EQ(log.Errors(), Strings{});
        outer.Finish();
        EXPECT_FALSE(x.IsRunning());
        EXPECT_EQ(actor->Subscribers(), 0);
    }
}

}  // namespace
}  // namespace varnel
