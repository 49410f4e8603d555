/*
 * Checks how keys sent to the three invoker components turn into effects: listener calls, a
 * passed-on event, or an actor being initialised, begun or stopped. The tests share two keys and a
 * list of lines that the delegates append to, so comparing that list checks both which delegates
 * ran and their order. The actor tests read counters and the captured log instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/mains/keys/ActionInvokers.h"
#include "framework/mains/tests/StillActor.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using Lines = std::vector<std::string>;

// An actor that counts what it was told, whatever its state.
class ToldActor : public platform::Cloneable<ToldActor, testing::StillActor> {
  public:
    void Begin() override {
        ++begins;
        StillActor::Begin();
    }
    void Stop() override {
        ++stops;
        StillActor::Stop();
    }
    int begins = 0;
    int stops = 0;
};

class ActionInvokersTest : public platform::testing::WorldFixture {
  protected:
    // Two delegates made here with the same text count as the same listener, although their
    // lambdas are separate objects. The unregistering below relies on this, because it passes a
    // freshly made delegate.
    platform::Delegate<void()> Note(const std::string& line) {
        return platform::Delegate<void()>::FromLambda(this, line, [this, line] { lines.push_back(line); });
    }

    ActionKey<>* jump = platform::DataAsset::Create<ActionKey<>>("Jump");
    ActionKey<>* duck = platform::DataAsset::Create<ActionKey<>>("Duck");
    Lines lines;
};

TEST_F(ActionInvokersTest, AListenerRunsTheListenersOfTheKeySentWiredOnesFirst) {
    auto* listener = SceneObject::Create("Listener")->AddComponent<ActionKeyListener>();
    // A key without an entry must be accepted quietly; the final comparison would show any line
    // this call added.
    listener->Invoke(*jump);  // nobody listens yet
    listener->_actionDictionary[jump].AddPersistentListener(Note("wired"));
    listener->Register(*jump, Note("first"));
    listener->Register(*jump, Note("second"));
    listener->Register(*duck, Note("duck"));
    listener->Unregister(*duck, Note("duck"));
    // The second removal finds nothing left to remove and must be harmless.
    listener->Unregister(*duck, Note("duck"));
    listener->Invoke(*jump);
    listener->Invoke(*duck);
    EXPECT_EQ(lines, (Lines{"wired", "first", "second"}));

    lines.clear();
    // Runtime registrations belong to the original only, so of the three jump listeners just the
    // persistent one answers on the copy.
    auto* copy = platform::Instantiate(listener->GetSceneObject())->GetComponent<ActionKeyListener>();
    copy->Invoke(*jump);
    EXPECT_EQ(lines, (Lines{"wired"})) << "a copy keeps the wiring only";
}

TEST_F(ActionInvokersTest, AnInvokablePassesTheKeyOn) {
    auto* invokable = SceneObject::Create("Invokable")->AddComponent<ActionInvokable>();
    invokable->onInvoked().Add(this, "seen", [this](ActionKey<>& key) { lines.push_back(key.Name()); });
    IActionKeyInvokable& seen = *invokable;
    // Sent through the interface, so the test also covers callers that know nothing of the
    // concrete component.
    seen.Invoke(*duck);
    EXPECT_EQ(lines, (Lines{"Duck"}));
}

TEST_F(ActionInvokersTest, AnActorInvokerInitialisesStopsOrBeginsByKey) {
    auto* actor = SceneObject::Create("Actor")->AddComponent<ToldActor>();
    actor->_canDebug = true;
    auto* invoker = SceneObject::Create("Invoker")->AddComponent<ActorActionInvoker>();
    invoker->_actor = actor;
    invoker->_initializeKey = platform::DataAsset::Create<ActionKey<>>("Initialize");
    invoker->_beginKey = jump;
    invoker->_stopKey = duck;

    invoker->Invoke(*duck);
    EXPECT_EQ(actor->stops, 1) << "stopped though it never ran";
    // A key that matches none of the three slots must leave the actor untouched.
    invoker->Invoke(*platform::DataAsset::Create<ActionKey<>>("Other"));
    EXPECT_FALSE(actor->IsInitialized());
    invoker->Invoke(*invoker->_initializeKey);
    EXPECT_TRUE(actor->IsInitialized());
    invoker->Invoke(*jump);
    EXPECT_EQ(actor->begins, 1);
    EXPECT_TRUE(log.Contains("Beginning by key"));
    // Still one, so neither initialising nor beginning stopped the actor on the way.
    EXPECT_EQ(actor->stops, 1);
}

TEST_F(ActionInvokersTest, TheFirstMatchingKeyWins) {
    auto* actor = SceneObject::Create("Actor")->AddComponent<ToldActor>();
    auto* invoker = SceneObject::Create("Invoker")->AddComponent<ActorActionInvoker>();
    invoker->_actor = actor;
    // With the same key in both slots the order of the checks decides: stop is tested before
    // begin, and a match ends the search.
    invoker->_stopKey = jump;
    invoker->_beginKey = jump;
    invoker->Invoke(*jump);
    EXPECT_EQ(actor->stops, 1);
    EXPECT_EQ(actor->begins, 0);
    EXPECT_FALSE(log.Contains("Beginning by key"));
}

}  // namespace
}  // namespace varnel
