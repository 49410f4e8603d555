#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/mains/actors/MonoActor.h"
#include "framework/mains/actors/StrippedActor.h"
#include "framework/states/tests/StateTestSupport.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using testing::HookComponent;
using Strings = std::vector<std::string>;

// Where a running state or a listener asks the actor for the next change.
enum class CheckoutHook { FirstEntry, BeginListener, FirstExit, StopListener };
enum class CheckoutAsk { Stop, Begin, Destroy };

// An actor with two running states R1 and R2; its begin and stop events go to the journal.
class ActorCheckoutTest : public platform::testing::WorldFixture {
  public:
    ~ActorCheckoutTest() override { world.reset(); }

    template <class T>
    T* Make() {
        auto* actor = SceneObject::Create("Actor")->AddComponent<T>();
        actor->_overridePools = true;
        first = HookComponent::Make("R1", journal);
        second = HookComponent::Make("R2", journal);
        actor->_runningStates.emplace_back().MonoState = first;
        actor->_runningStates.emplace_back().MonoState = second;
        actor->onActorBegin().Add(this, "begin", [this](IActor&) { journal->push_back("begin event"); });
        actor->onActorStopped().Add(this, "stop", [this](IActor&) { journal->push_back("stop event"); });
        return actor;
    }
    Strings Running() const {
        Strings running;
        for (HookComponent* state : {first, second})
            if (state->IsRunning()) running.push_back(state->Name());
        return running;
    }

    testing::Journal journal = std::make_shared<Strings>();
    HookComponent* first = nullptr;
    HookComponent* second = nullptr;
};

TEST_F(ActorCheckoutTest, ABeginOrStopAskedFromInsideTheWalkOverTheRunningStatesHasTheLastWord) {
    struct Case {
        CheckoutHook hook;
        CheckoutAsk ask;
        Strings journal;
        bool running;
    };
    const Case cases[] = {
        // During the begin: the later states are not entered and no begin event follows the stop.
        {CheckoutHook::FirstEntry, CheckoutAsk::Stop, {"enter R1", "exit R1", "stop event"}, false},
        {CheckoutHook::FirstEntry, CheckoutAsk::Destroy, {"enter R1", "exit R1", "stop event"}, false},
        {CheckoutHook::BeginListener,
         CheckoutAsk::Stop,
         {"enter R1", "enter R2", "exit R1", "exit R2", "stop event"},
         false},
        // During the stop: the states not yet left stay, and no stop event follows the begin.
        {CheckoutHook::FirstExit, CheckoutAsk::Begin, {"exit R1", "enter R1", "begin event"}, true},
        {CheckoutHook::FirstExit, CheckoutAsk::Destroy, {"exit R1", "exit R2", "stop event"}, false},
        {CheckoutHook::StopListener,
         CheckoutAsk::Begin,
         {"exit R1", "exit R2", "enter R1", "enter R2", "begin event"},
         true},
    };
    const std::vector<std::pair<const char*, std::function<Actor*(ActorCheckoutTest&)>>> variants{
        {"mono", [](ActorCheckoutTest& t) -> Actor* { return t.Make<MonoActor>(); }},
        {"stripped", [](ActorCheckoutTest& t) -> Actor* { return t.Make<StrippedActor>(); }},
    };
    for (const auto& [variant, make] : variants) {
        for (const Case& tc : cases) {
            const bool duringBegin =
                tc.hook == CheckoutHook::FirstEntry || tc.hook == CheckoutHook::BeginListener;
            SCOPED_TRACE(std::string(variant) + " case " + std::to_string(&tc - cases));
            log.Clear();
            Actor* actor = make(*this);
            actor->InitializeIfNot();
            testing::Hook ask = [actor, what = tc.ask] {
                if (what == CheckoutAsk::Stop) actor->Stop();
                if (what == CheckoutAsk::Begin) actor->Begin();
                if (what == CheckoutAsk::Destroy) platform::DestroyImmediate(actor->GetSceneObject());
            };
            if (tc.hook == CheckoutHook::FirstEntry) first->enterHook = ask;
            if (tc.hook == CheckoutHook::FirstExit) first->exitHook = ask;
            if (tc.hook == CheckoutHook::BeginListener)
                actor->onMainBegin().Add(this, "ask", [&ask](IMainBehaviour&) { testing::Fire(ask); });
            if (tc.hook == CheckoutHook::StopListener)
                actor->onMainStop().Add(this, "ask", [&ask](IMainBehaviour&) { testing::Fire(ask); });
            if (!duringBegin) actor->Begin();
            journal->clear();
            if (duringBegin) {
                actor->Begin();
            } else {
                actor->Stop();
            }
            EXPECT_EQ(*journal, tc.journal);
            EXPECT_EQ(Running(), tc.running ? (Strings{"R1", "R2"}) : Strings{});
            // A destroyed actor is gone: only its states are left to look at.
            if (tc.ask != CheckoutAsk::Destroy) {
                EXPECT_EQ(actor->IsRunning(), tc.running);
                platform::DestroyImmediate(actor->GetSceneObject());
            }
            EXPECT_EQ(log.Errors(), Strings{});
        }
    }
}

}  // namespace
}  // namespace varnel
