/*
 * Checks how two actors that carry out a command at once, MonoActor and StrippedActor, order their
 * running flag, running states and events. Make builds an actor with one slot state; the state and
 * the listeners write to the shared journal, so an expected list of strings is the order of the
 * calls itself. A state's entry ends in "running" when the actor's flag was set at that moment,
 * which shows where the flag falls in the order. The remaining tests take MonoActor alone: its
 * authored lists, its start as a copy of a template, what a stop does to its object, and its
 * update subscription.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/mains/actors/MonoActor.h"
#include "framework/mains/actors/StrippedActor.h"
#include "framework/mains/tests/SlotState.h"
#include "platform/core/Errors.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using Strings = std::vector<std::string>;
using testing::SlotState;

class ActorVariantsTest : public testing::JournalFixture {
  public:
    // An actor of type T with one running state, its begin and stop events in the journal.
    template <class T>
    T* Make(SceneObject* object) {
        auto* actor = object->AddComponent<T>();
        actor->_overridePools = true;
        actor->_runningStates.emplace_back().MonoState = SlotState::Make("State", false, &journal);
        // The fixture and a name form the key of a listener; the same pair is what Remove takes.
        actor->onActorBegin().Add(this, "begin", [this](IActor&) { journal.push_back("begin event"); });
        actor->onActorStopped().Add(this, "stop", [this](IActor&) { journal.push_back("stop event"); });
        return actor;
    }
};

TEST_F(ActorVariantsTest, ImmediateActorsEnterTheirRunningStatesAfterOrBeforeTheFlag) {
    struct Case {
        const char* name;
        std::function<IActor*(ActorVariantsTest&)> make;
        Strings journal;
    };
    const Case cases[] = {
        {"mono: flag first",
         [](ActorVariantsTest& t) { return t.Make<MonoActor>(SceneObject::Create("M")); },
         {"enter State running", "begin event", "exit State", "stop event", "stop event"}},
        {"stripped: states first",
         [](ActorVariantsTest& t) { return t.Make<StrippedActor>(SceneObject::Create("S")); },
         {"enter State", "begin event", "exit State running", "stop event", "stop event"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixture serves both cases, so the first journal must go before the second is
        // recorded. The error log is left to gather both and is checked once after the loop.
        journal.clear();
        IActor* actor = c.make(*this);
        actor->InitializeIfNot();
        actor->Begin();
        EXPECT_TRUE(actor->IsRunning());
        actor->Stop();
        EXPECT_FALSE(actor->IsRunning());
        // Finish stops a stopped actor again: the stop event comes twice, the state is left once.
        actor->Finish();
        EXPECT_EQ(journal, c.journal);
    }
    EXPECT_EQ(log.Errors(), Strings{});
}

TEST_F(ActorVariantsTest, MonoActorCallsItsAuthoredListsAtEachStep) {
    auto* actor = Make<MonoActor>(SceneObject::Create("M"));
    auto note = [this](const char* what) {
        return platform::Delegate<void()>::FromLambda(this, what, [this, what] { journal.push_back(what); });
    };
    actor->onInitialize.AddPersistentListener(note("initialize list"));
    actor->onBegin.AddPersistentListener(note("begin list"));
    actor->onStop.AddPersistentListener(note("stop list"));
    actor->onFinish.AddPersistentListener(note("finish list"));
    actor->InitializeIfNot();
    actor->Begin();
    // The second begin calls the begin list and raises the event again. Only the state's entry is
    // refused, with the error checked below, so the journal holds two of each but a single entry.
    actor->Begin();
    // No Stop is needed before it: the finish stops the actor itself, and the finish list comes
    // after the stop event.
    actor->Finish();
    EXPECT_EQ(journal,
              (Strings{"initialize list", "begin list", "enter State running", "begin event", "begin list",
                       "begin event", "stop list", "exit State", "stop event", "finish list"}))
        << "a second begin enters a running state that runs already no further";
    EXPECT_EQ(log.Errors(),
              (Strings{"You cannot enter a state that you have already entered.State-M-SlotState"}));
}

TEST_F(ActorVariantsTest, MonoActorInitialisesWhenCreatedAndBeginsWhenStarted) {
    platform::Template* made = platform::Template::Create("Mono");
    auto* actor = Make<MonoActor>(made->Root());
    actor->_initializeOnAwake = true;
    actor->_beginSelf = true;
    // The flags are set on the template and reach the copy through Instantiate. Initialising is
    // done by the time that call returns, while the begin waits for the frame that Step runs.
    auto* copy = platform::Instantiate(made->Root())->GetComponent<MonoActor>();
    EXPECT_TRUE(copy->IsInitialized());
    EXPECT_FALSE(copy->IsRunning());
    Step();
    EXPECT_TRUE(copy->IsRunning());
}

TEST_F(ActorVariantsTest, MonoActorStopActionsComeAfterTheStopEvent) {
    PMDefaultHandledGameObjectPool* keeper =
        SceneObject::Create("Keeper")->AddComponent<PMDefaultHandledGameObjectPool>();
    keeper->DefaultFactory = std::make_shared<DefaultGameObjectPoolFactory>();
    for (bool returnPool : {true, false}) {
        SCOPED_TRACE(returnPool ? "return to the pool" : "deactivate");
        platform::Template* made = platform::Template::Create("Mono");
        auto* actor = made->Root()->AddComponent<MonoActor>();
        actor->_overridePools = true;
        actor->_poolMember = made->Root()->AddComponent<GOPoolMember>();
        // Exactly one of the two stop actions is on in each pass, so the effects of the two cannot
        // be mixed up.
        actor->_stopMeansReturnPool = returnPool;
        actor->_stopMeansSetActiveFalse = !returnPool;
        auto* copy = keeper->Retrieve(made->Root())->GetComponent<MonoActor>();
        bool activeAtStopEvent = false;
        int returns = 0;
        copy->onActorStopped().Add(
            this, "active", [&](IActor&) { activeAtStopEvent = copy->GetSceneObject()->ActiveSelf(); });
        copy->onReturnPool().Add(this, "returns", [&](IGameObjectBeing&) { ++returns; });
        copy->Begin();
        copy->Stop();
        EXPECT_TRUE(activeAtStopEvent);
        // Both actions leave the object inactive, so the count of returns is what tells them
        // apart: 1 for the pool, 0 for a plain deactivation.
        EXPECT_FALSE(copy->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(returns, returnPool ? 1 : 0);
        // The listeners capture locals of this pass by reference, and the copy stays in the world
        // after the pass ends.
        copy->onActorStopped().Remove(this, "active");
        copy->onReturnPool().Remove(this, "returns");
    }
    auto* unpooled = SceneObject::Create("Loose")->AddComponent<MonoActor>();
    unpooled->_stopMeansReturnPool = true;
    // With no pool member assigned the return has nothing to act on. The stop gets that far, and
    // throws, even though this actor was never begun.
    EXPECT_THROW(unpooled->Stop(), platform::NullReferenceError);
}

TEST_F(ActorVariantsTest, MonoActorUpdateSubscribersRunOnTheStaticUpdaterWhateverItsState) {
    SceneObject::Create("Updater")->AddComponent<StaticUpdater>();
    auto* actor = SceneObject::Create("M")->AddComponent<MonoActor>();
    int updates = 0;
    // Kept in a variable because the same action has to be handed to RemoveOnUpdate later.
    const UpdateAction count = UpdateAction::FromLambda(&updates, 1, [&] { ++updates; });
    actor->AddOnUpdate(count);
    Step(2);
    EXPECT_EQ(updates, 2) << "never initialised nor begun";
    actor->RemoveOnUpdate(count);
    Step();
    EXPECT_EQ(updates, 2);
}

}  // namespace
}  // namespace varnel
