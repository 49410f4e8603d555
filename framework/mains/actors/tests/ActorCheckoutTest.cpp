/*
 * Checks what an actor does when a running state or a listener begins, stops or destroys it, or
 * destroys another of its states, in the middle of its own begin or stop. Each test builds an
 * actor through Make, plants a one-shot hook on a state or a listener, issues one command from
 * outside and compares the journal with the expected order of entries, exits and events. The same
 * expectations run against MonoActor and StrippedActor, which are handled through Actor pointers.
 * The journal is cleared just before the command under test, so it holds only what that command
 * caused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/mains/actors/MonoActor.h"
#include "framework/mains/actors/StrippedActor.h"
#include "framework/states/ActorState.h"
#include "framework/states/tests/StateTestSupport.h"
#include "platform/objects/DataAsset.h"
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
// What the hook does to the actor once it fires. Destroy takes the actor's whole scene object at
// once, so the actor pointer must not be used afterwards.
enum class CheckoutAsk { Stop, Begin, Destroy };

// An asset state that writes into a journal and runs a hook once on its entry or exit; it counts
// as running until its exit hooks are done.
class HookAsset : public platform::Cloneable<HookAsset, ActorState> {
  public:
    // Has to be set before the first entry or exit, since both write through it without a check.
    testing::Journal journal;
    testing::Hook enterHook;
    testing::Hook exitHook;

  protected:
    // The journal line comes before the hook, so whatever the hook sets off is written after this
    // state's own entry.
    void OnAnyEnter() override {
        journal->push_back("enter " + Name());
        testing::Fire(enterHook);
    }
    // While the hook runs the asset still counts as running, so a begin asked from here finds this
    // state not yet left.
    void OnAnyExit() override {
        journal->push_back("exit " + Name());
        testing::Fire(exitHook);
    }
};

// An actor with two running states R1 and R2; its begin and stop events go to the journal.
class ActorCheckoutTest : public platform::testing::WorldFixture {
  public:
    // The world goes first, while the members below still exist. The base class would otherwise
    // tear it down after them, and the stop listeners added in Make reach the journal through this
    // fixture.
    ~ActorCheckoutTest() override { world.reset(); }

    // Builds an actor that is neither initialised nor begun, so a test can still change its states
    // or add listeners. Each call replaces first and second, so hooks must be planted after it and
    // Running() speaks only of the latest actor.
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
    // Asks the states themselves and not the actor, in the order R1, R2. They live on objects of
    // their own, so this also works once the actor is destroyed, but not once a test has destroyed
    // R2.
    Strings Running() const {
        Strings running;
        for (HookComponent* state : {first, second})
            if (state->IsRunning()) running.push_back(state->Name());
        return running;
    }

    // Shared with the states; tests empty it in place and never replace it, so every writer keeps
    // adding to the same list.
    testing::Journal journal = std::make_shared<Strings>();
    HookComponent* first = nullptr;
    HookComponent* second = nullptr;
};

// The last command wins, whichever walk it interrupts: a stop inside a begin leaves nothing
// running, and a begin inside a stop leaves everything running.
TEST_F(ActorCheckoutTest, ABeginOrStopAskedFromInsideTheWalkOverTheRunningStatesHasTheLastWord) {
    struct Case {
        CheckoutHook hook;
        CheckoutAsk ask;
        // Entries written from the outer command on; the begin that prepares a stop case is not
        // among them.
        Strings journal;
        // The end state expected of the actor and of both of its states alike.
        bool running;
    };
    // Example for a begin asked from R1's exit: R1 has left and R2 has not, so the stop goes no
    // further, R1 alone is entered again and both run at the end. That gives exit R1, enter R1,
    // begin event, with no line for R2.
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
            // Decides the command under test. Hooks on an entry or a begin listener need an actor
            // that has not begun, while those on an exit or a stop listener need one that already
            // runs.
            const bool duringBegin =
                tc.hook == CheckoutHook::FirstEntry || tc.hook == CheckoutHook::BeginListener;
            // The pointer difference is the index of the case in the table, so a failure reads
            // like "mono case 3".
            SCOPED_TRACE(std::string(variant) + " case " + std::to_string(&tc - cases));
            log.Clear();
            Actor* actor = make(*this);
            actor->InitializeIfNot();
            // The actor and the request are captured by value, so copies of this hook planted on a
            // state do not depend on the loop's variables.
            testing::Hook ask = [actor, what = tc.ask] {
                if (what == CheckoutAsk::Stop) actor->Stop();
                if (what == CheckoutAsk::Begin) actor->Begin();
                if (what == CheckoutAsk::Destroy) platform::DestroyImmediate(actor->GetSceneObject());
            };
            if (tc.hook == CheckoutHook::FirstEntry) first->enterHook = ask;
            if (tc.hook == CheckoutHook::FirstExit) first->exitHook = ask;
            // The main begin event is heard before the actor begin event. A stop asked here
            // therefore comes after both entries but still keeps "begin event" out of the journal.
            if (tc.hook == CheckoutHook::BeginListener)
                actor->onMainBegin().Add(this, "ask", [&ask](IMainBehaviour&) { testing::Fire(ask); });
            // The listener refers to the local hook, which has to live as long as the actor can
            // still fire its stop; both end within this iteration.
            if (tc.hook == CheckoutHook::StopListener)
                actor->onMainStop().Add(this, "ask", [&ask](IMainBehaviour&) { testing::Fire(ask); });
            // The hooks for the stop cases are already planted here, but a begin reaches neither
            // an exit nor a stop listener, so they stay unused until the stop below.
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
                // The actor goes before the iteration ends because its listeners refer to locals
                // of this loop. The log is read after that, so errors raised by the teardown count
                // too.
                platform::DestroyImmediate(actor->GetSceneObject());
            }
            EXPECT_EQ(log.Errors(), Strings{});
        }
    }
}

// Built on the first call and handed out by reference, so the loops over it bind to a list that
// outlives them.
const std::vector<std::pair<const char*, std::function<Actor*(ActorCheckoutTest&)>>>& Variants() {
    static const std::vector<std::pair<const char*, std::function<Actor*(ActorCheckoutTest&)>>> variants{
        {"mono", [](ActorCheckoutTest& t) -> Actor* { return t.Make<MonoActor>(); }},
        {"stripped", [](ActorCheckoutTest& t) -> Actor* { return t.Make<StrippedActor>(); }},
    };
    return variants;
}

// A finish stops a running actor first. When a begin from inside that stop has the last word, the
// rest of the finish is dropped as well: no finished event, and the actor stays initialised.
TEST_F(ActorCheckoutTest, AFinishAnsweredByABeginFromInsideItsStopLeavesTheActorBegun) {
    struct Case {
        CheckoutHook hook;
        Strings journal;
    };
    // The same orders as for a plain stop answered by a begin, which shows that the finish adds no
    // entry or exit of its own.
    const Case cases[] = {
        {CheckoutHook::FirstExit, {"exit R1", "enter R1", "begin event"}},
        // Begun from the first stop listener: the later stop listeners hear no stop.
        {CheckoutHook::StopListener, {"exit R1", "exit R2", "enter R1", "enter R2", "begin event"}},
    };
    for (const auto& [variant, make] : Variants()) {
        for (const Case& tc : cases) {
            SCOPED_TRACE(std::string(variant) +
                         (tc.hook == CheckoutHook::FirstExit ? " from R1's exit" : " from a stop listener"));
            log.Clear();
            Actor* actor = make(*this);
            int finished = 0;
            // Counts the finished events, so the test tells a finish that was dropped (0) from one
            // that went through once (1).
            actor->onFinished().Add(this, "finished", [&finished] { ++finished; });
            actor->InitializeIfNot();
            actor->Begin();
            testing::Hook begin = [actor] { actor->Begin(); };
            if (tc.hook == CheckoutHook::FirstExit) first->exitHook = begin;
            if (tc.hook == CheckoutHook::StopListener)
                actor->onMainStop().Add(this, "ask", [&begin](IMainBehaviour&) { testing::Fire(begin); });
            journal->clear();
            actor->Finish();
            // The begin came last: it stands, and the actor is not finished.
            EXPECT_EQ(*journal, tc.journal);
            EXPECT_EQ(finished, 0);
            EXPECT_TRUE(actor->IsInitialized());
            EXPECT_TRUE(actor->IsRunning());
            EXPECT_EQ(Running(), (Strings{"R1", "R2"}));
            // A finish asked after it finishes the actor.
            journal->clear();
            // The hook was used up by the first finish, so nothing answers this stop and it runs
            // to its end.
            actor->Finish();
            EXPECT_EQ(*journal, (Strings{"exit R1", "exit R2", "stop event"}));
            EXPECT_EQ(finished, 1);
            EXPECT_FALSE(actor->IsInitialized());
            EXPECT_FALSE(actor->IsRunning());
            EXPECT_EQ(log.Errors(), Strings{});
            platform::DestroyImmediate(actor->GetSceneObject());
        }
    }
}

// Destroying a running actor stops it, and here that stop asks for a new begin. The begin must not
// leave R1 or R2 running with no actor left to stop them.
TEST_F(ActorCheckoutTest, AnActorDestroyedWhileItsStopBeginsItAgainLeavesEveryState) {
    for (const auto& [variant, make] : Variants()) {
        for (CheckoutHook hook : {CheckoutHook::FirstExit, CheckoutHook::StopListener}) {
            for (bool immediate : {true, false}) {
                SCOPED_TRACE(std::string(variant) +
                             (hook == CheckoutHook::FirstExit ? " from R1's exit" : " from a stop listener") +
                             (immediate ? ", DestroyImmediate" : ", Destroy"));
                log.Clear();
                Actor* actor = make(*this);
                actor->InitializeIfNot();
                actor->Begin();
                testing::Hook begin = [actor] { actor->Begin(); };
                if (hook == CheckoutHook::FirstExit) first->exitHook = begin;
                if (hook == CheckoutHook::StopListener)
                    actor->onMainStop().Add(this, "ask", [&begin](IMainBehaviour&) { testing::Fire(begin); });
                // The reference turns false once the object is gone, which a plain pointer could
                // not show.
                platform::Ref<SceneObject> object = actor->GetSceneObject();
                if (immediate) {
                    platform::DestroyImmediate(object.Get());
                } else {
                    // This only marks the object for destruction; the step that follows lets the
                    // frame end, where it is carried out.
                    platform::Destroy(object.Get());
                    Step();
                }
                EXPECT_FALSE(object);
                EXPECT_EQ(Running(), Strings{}) << "a destroyed actor leaves what it entered";
                EXPECT_EQ(log.Errors(), Strings{});
            }
        }
    }
}

// Differs from the component states in timing: a begin asked from A1's exit finds A1 still
// running, so it cannot be entered until that exit is done.
TEST_F(ActorCheckoutTest, AnAssetStateLeftByTheStopIsEnteredAgainByABeginFromItsExitAndLeftOnce) {
    // Asset states count as running until their exit is done.
    struct Case {
        CheckoutAsk ask;
        Strings journal;
        bool running;
    };
    // In the first case the begin finds A1 and A2 both still running and enters neither, so the
    // begin event comes first; A1 is entered once its exit has ended. In the second, the stop
    // asked inside the stop must not leave A1 twice.
    const Case cases[] = {
        {CheckoutAsk::Begin, {"exit A1", "begin event", "enter A1"}, true},
        {CheckoutAsk::Stop, {"exit A1", "exit A2", "stop event"}, false},
    };
    for (const auto& [variant, make] : Variants()) {
        for (const Case& tc : cases) {
            SCOPED_TRACE(std::string(variant) + (tc.ask == CheckoutAsk::Begin ? " begun" : " stopped") +
                         " from A1's exit");
            log.Clear();
            Actor* actor = make(*this);
            // Drops the component states R1 and R2 that Make put in, so only the assets are
            // walked.
            actor->_runningStates.clear();
            std::vector<HookAsset*> assets;
            for (const char* name : {"A1", "A2"}) {
                auto* asset = platform::DataAsset::Create<HookAsset>(name);
                asset->journal = journal;
                StateField& field = actor->_runningStates.emplace_back();
                // A field takes its component state unless told otherwise, so the type has to be
                // set along with the asset.
                field._stateType = StateType::AssetState;
                field.SOState = asset;
                assets.push_back(asset);
            }
            actor->InitializeIfNot();
            actor->Begin();
            assets[0]->exitHook = [actor, ask = tc.ask] {
                if (ask == CheckoutAsk::Begin) actor->Begin();
                if (ask == CheckoutAsk::Stop) actor->Stop();
            };
            journal->clear();
            actor->Stop();
            EXPECT_EQ(*journal, tc.journal);
            for (HookAsset* asset : assets) EXPECT_EQ(asset->IsRunning(), tc.running) << asset->Name();
            EXPECT_EQ(actor->IsRunning(), tc.running);
            EXPECT_EQ(log.Errors(), Strings{});
            // The next stop and begin run as any other.
            journal->clear();
            // Only the begun case has something left to stop. After the other the actor is already
            // stopped, so its journal starts with the entries of the begin.
            if (tc.running) actor->Stop();
            actor->Begin();
            EXPECT_EQ(*journal, tc.running ? (Strings{"exit A1", "exit A2", "stop event", "enter A1",
                                                      "enter A2", "begin event"})
                                           : (Strings{"enter A1", "enter A2", "begin event"}));
            EXPECT_EQ(log.Errors(), Strings{});
            platform::DestroyImmediate(actor->GetSceneObject());
        }
    }
}

// The walk over the running states has to survive one of its later entries being destroyed, at
// once or at the frame's end, and so do the walks after it.
TEST_F(ActorCheckoutTest, ARunningStateDestroyedByAnEarlierOneDuringAWalkIsPassedOver) {
    for (const auto& [variant, make] : Variants()) {
        for (bool duringBegin : {true, false}) {
            for (bool immediate : {true, false}) {
                SCOPED_TRACE(std::string(variant) + (duringBegin ? " from R1's entry" : " from R1's exit") +
                             (immediate ? ", DestroyImmediate" : ", Destroy"));
                log.Clear();
                Actor* actor = make(*this);
                actor->InitializeIfNot();
                if (!duringBegin) actor->Begin();
                // Taken before the walk, since the component pointer to R2 is no longer valid once
                // its object is destroyed.
                platform::Ref<SceneObject> object = second->GetSceneObject();
                testing::Hook destroy = [object, immediate] {
                    if (immediate) {
                        platform::DestroyImmediate(object.Get());
                    } else {
                        platform::Destroy(object.Get());
                    }
                };
                (duringBegin ? first->enterHook : first->exitHook) = destroy;
                journal->clear();
                if (duringBegin) {
                    actor->Begin();
                } else {
                    actor->Stop();
                }
                // Carries out a deferred destruction before the journal is compared, so the exit
                // it causes is part of the expected list.
                Step();
                EXPECT_FALSE(object);
                // A deferred destruction lets R2 take its turn before it goes; R2 running when it goes
                // is left as it goes, inside R1's exit or at the frame's end, and the walk passes
                // over it.
                Strings expected;
                // During a begin, an immediate destruction removes R2 before it was entered, so it
                // has no exit either. A deferred one lets R2 enter and adds its exit after the
                // begin event.
                if (duringBegin) {
                    expected = immediate ? Strings{"enter R1", "begin event"}
                                         : Strings{"enter R1", "enter R2", "begin event", "exit R2"};
                } else {
                    // One list fits both kinds: R2 leaves either inside R1's exit as its object
                    // goes or by its own turn in the walk, and both times before the stop event.
                    expected = {"exit R1", "exit R2", "stop event"};
                }
                EXPECT_EQ(*journal, expected);
                // Only R1 is asked, as R2 no longer exists at this point.
                EXPECT_EQ(first->IsRunning(), duringBegin);
                EXPECT_EQ(actor->IsRunning(), duringBegin);
                // The next stop or begin passes over the state that went.
                journal->clear();
                if (duringBegin) {
                    actor->Stop();
                } else {
                    actor->Begin();
                }
                EXPECT_EQ(*journal, duringBegin ? (Strings{"exit R1", "stop event"})
                                                : (Strings{"enter R1", "begin event"}));
                EXPECT_EQ(log.Errors(), Strings{});
                platform::DestroyImmediate(actor->GetSceneObject());
            }
        }
    }
}

}  // namespace
}  // namespace varnel
