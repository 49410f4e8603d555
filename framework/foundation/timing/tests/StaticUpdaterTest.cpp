/*
 * Checks how callbacks reach the frame loop through StaticUpdater, and how listener objects attach
 * themselves to such a source. The static events create or adopt one updater on first use, and the
 * fixture's Step then raises the update, fixed update and late update events on it. A listener
 * registers itself with a source and passes each invocation on to its handler while it is
 * registered. Several tests change subscriptions from inside a broadcast, and there the order in
 * which subscribers were added decides the outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/mains/UpdateListener.h"
#include "platform/core/Errors.h"
#include "platform/objects/SceneManager.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// A subscriber that records how often it ran, so a test can tell a skipped call from a repeated
// one.
struct Counter : platform::LifetimeToken {
    int calls = 0;
    void Tick() { ++calls; }
};

class StaticUpdaterTest : public platform::testing::WorldFixture {};

TEST_F(StaticUpdaterTest, TheFirstSubscriptionCreatesOneUpdaterKeptAcrossSceneLoads) {
    Counter a, b;
    StaticUpdater::onUpdate.Add<&Counter::Tick>(a);
    StaticUpdater::onLateUpdate.Add<&Counter::Tick>(b);
    // The two subscriptions go to different events, yet the second finds the updater that the
    // first one made.
    EXPECT_EQ(platform::FindObjectsOfType<StaticUpdater>().size(), 1u);
    StaticUpdater* updater = StaticUpdater::Instance();
    EXPECT_EQ(updater->GetSceneObject()->Name(), "[StaticUpdater]");
    // Living in the persistent scene is what carries the updater through scene loads.
    EXPECT_TRUE(updater->GetSceneObject()->GetScene()->IsPersistent());
    Step(2);
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 2);
}

TEST_F(StaticUpdaterTest, AnUpdaterPlacedBeforehandIsAdopted) {
    // The component exists before the first static call, so the subscription below has to find it
    // and must not make a second updater.
    StaticUpdater* placed = platform::SceneObject::Create("Placed")->AddComponent<StaticUpdater>();
    Counter counter;
    StaticUpdater::onFixedUpdate.Add<&Counter::Tick>(counter);
    EXPECT_EQ(StaticUpdater::Instance(), placed);
    EXPECT_EQ(platform::FindObjectsOfType<StaticUpdater>().size(), 1u);
    // One frame of 0.02 s yields one fixed update here, which lets the count be compared exactly.
    Step(1, 0.02f);
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(StaticUpdaterTest, ACallbackSubscribedTwiceRunsTwiceUntilOneRemoval) {
    Counter counter;
    StaticUpdater::onUpdate.Add<&Counter::Tick>(counter);
    StaticUpdater::onUpdate.Add<&Counter::Tick>(counter);
    Step();
    EXPECT_EQ(counter.calls, 2);
    // A freshly bound action matches the subscribed ones, so removal goes by target and method. It
    // takes out one of the two entries: 2 calls in the first frame plus 1 in the second make 3.
    StaticUpdater::onUpdate.Remove(UpdateAction::Bind<&Counter::Tick>(counter));
    Step();
    EXPECT_EQ(counter.calls, 3);
}

TEST_F(StaticUpdaterTest, CallsOnAnyUpdaterObjectReachTheInstance) {
    StaticUpdater* updater = StaticUpdater::Instance();
    Counter counter;
    IUpdateBehaviour& source = *updater;
    source.AddOnUpdate(UpdateAction::Bind<&Counter::Tick>(counter));
    // The call went through the interface of one object, and the subscription is counted on the
    // shared instance.
    EXPECT_EQ(updater->SubscriberCount(StaticUpdaterEvent::Kind::Update), 1);
}

TEST_F(StaticUpdaterTest, ASubscriptionMadeDuringABroadcastRunsFromTheNextFrame) {
    Counter late;
    bool added = false;
    StaticUpdater::onUpdate.Add(UpdateAction::FromLambda(this, "adds", [&] {
        // The lambda stays subscribed and runs in the second frame too; without the flag it would
        // add the counter again.
        if (added) return;
        added = true;
        StaticUpdater::onUpdate.Add<&Counter::Tick>(late);
    }));
    Step();
    // A broadcast under way does not pick up entries added during it, so the new subscriber waits
    // one frame.
    EXPECT_EQ(late.calls, 0);
    Step();
    EXPECT_EQ(late.calls, 1);
}

TEST_F(StaticUpdaterTest, AFailingSubscriberEndsOnlyThatBroadcast) {
    Counter after;
    int failures = 0;
    StaticUpdater::onUpdate.Add(UpdateAction::FromLambda(this, "fails", [&] {
        // The post-increment makes just the first call throw: failures is 0 then and 1 in the
        // second frame.
        if (failures++ == 0) throw platform::UsageError("broken subscriber");
    }));
    StaticUpdater::onUpdate.Add<&Counter::Tick>(after);
    Step();
    // The exception cuts off the subscribers behind the failing one for this frame and is logged
    // once. The subscriptions stay, so the next frame reaches this counter.
    EXPECT_EQ(after.calls, 0);
    EXPECT_EQ(log.Texts(platform::LogLevel::Exception).size(), 1u);
    Step();
    EXPECT_EQ(after.calls, 1);
}

TEST_F(StaticUpdaterTest, StaticRoutinesRunOnTheUpdaterAndStopOnRequest) {
    int steps = 0;
    // The lambda is kept in a named local because a coroutine made from it reads its captures
    // through the lambda object. If that were a temporary, steps would be reached through a dead
    // object after the first suspension.
    auto routine = [&]() -> platform::Routine {
        for (;;) {
            ++steps;
            co_await platform::NextFrame();
        }
    };
    platform::RoutineHandle handle = StaticUpdater::StartStaticCoroutine(routine());
    Step(2);
    // The routine counts once when it is started, before any frame, and once more in each frame: 1
    // + 2 = 3.
    EXPECT_EQ(steps, 3);
    StaticUpdater::StopStaticCoroutine(handle);
    Step();
    EXPECT_EQ(steps, 3);
}

TEST_F(StaticUpdaterTest, ADestroyedUpdaterIsReplacedByAnEmptyOne) {
    Counter counter;
    StaticUpdater::onUpdate.Add<&Counter::Tick>(counter);
    platform::DestroyImmediate(StaticUpdater::Instance()->GetSceneObject());
    StaticUpdater* next = StaticUpdater::Instance();
    ASSERT_NE(next, nullptr);
    // Subscriptions belong to the updater object and go with it. A subscriber that must survive
    // this has to subscribe again.
    EXPECT_EQ(next->SubscriberCount(StaticUpdaterEvent::Kind::Update), 0);
}

TEST_F(StaticUpdaterTest, WhileQuittingWithoutAnUpdaterStaticCallsDoNothing) {
    // Quitting comes before any updater exists, so the calls below would have to create one, and
    // during quitting none is made.
    world->Quit();
    Counter counter;
    StaticUpdater::onUpdate.Add<&Counter::Tick>(counter);
    EXPECT_FALSE(StaticUpdater::StartStaticCoroutine(platform::Routine()));
    EXPECT_EQ(platform::FindObjectOfType<StaticUpdater>(), nullptr);
}

// A configured handler that keeps one list per tag it was configured with.
class TagHandler : public IConfiguredUpdateBehaviour {
  public:
    explicit TagHandler(std::string tag) : _tag(std::move(tag)) {}
    void RegisterConfiguredUpdate(const std::string& tag, const std::string&,
                                  const UpdateAction& cb) override {
        // Another tag is dropped without telling the caller, which is why a listener can hold
        // itself registered here and still never run.
        if (tag == _tag) list.Add(cb);
    }
    void UnregisterConfiguredUpdate(const std::string& tag, const UpdateAction& cb) override {
        if (tag == _tag) list.Remove(cb);
    }
    void InitializeIfNot() override {}
    platform::Event<> list;

  private:
    std::string _tag;
};

class UpdateListenerTest : public platform::testing::WorldFixture {};

TEST_F(UpdateListenerTest, RegistersOnceWithTheFirstSourceAndLeavesItOnce) {
    Counter handler;
    UpdateListener listener;
    listener.onInvoked = UpdateAction::Bind<&Counter::Tick>(handler);
    StaticUpdater* first = StaticUpdater::Instance();
    // Nothing has been registered yet, so there is nothing to leave and the call has no effect.
    listener.UnregisterTry();
    listener.RegisterTry(first);
    // The repeated call adds no second entry; otherwise the single frame below would count 2.
    listener.RegisterTry(first);
    EXPECT_TRUE(listener.IsRegistered());
    Step();
    EXPECT_EQ(handler.calls, 1);
    listener.UnregisterTry();
    EXPECT_FALSE(listener.IsRegistered());
    Step();
    EXPECT_EQ(handler.calls, 1);
}

TEST_F(UpdateListenerTest, AListenerUnregisteredEarlierInTheBroadcastIgnoresItsTurn) {
    Counter handler;
    UpdateListener listener;
    listener.onInvoked = UpdateAction::Bind<&Counter::Tick>(handler);
    // Subscribed before the listener registers, so it runs ahead of the listener within the same
    // broadcast.
    StaticUpdater::onUpdate.Add(
        UpdateAction::FromLambda(this, "unregisters", [&] { listener.UnregisterTry(); }));
    listener.RegisterTry(StaticUpdater::Instance());
    Step();
    EXPECT_EQ(handler.calls, 0);
    EXPECT_FALSE(listener.IsRegistered());
}

TEST_F(UpdateListenerTest, AListenerDeletedEarlierInTheBroadcastIsSkipped) {
    // Each kind of listener, owned by a plain object that an earlier subscriber deletes.
    Counter handler;
    auto update = std::make_unique<UpdateListener>();
    auto fixed = std::make_unique<FixedUpdateListener>();
    auto late = std::make_unique<LateUpdateListener>();
    update->onInvoked = UpdateAction::Bind<&Counter::Tick>(handler);
    // The fixed listener offers an event to add handlers to, while the other two take one action
    // by assignment.
    fixed->onInvoked().Add<&Counter::Tick>(handler);
    late->onInvoked = UpdateAction::Bind<&Counter::Tick>(handler);
    // The deleting subscribers go in before the listeners register, so each listener is gone
    // before its turn comes.
    StaticUpdater::onUpdate.Add(UpdateAction::FromLambda(this, "deletes", [&] { update.reset(); }));
    StaticUpdater::onFixedUpdate.Add(UpdateAction::FromLambda(this, "deletes", [&] { fixed.reset(); }));
    StaticUpdater::onLateUpdate.Add(UpdateAction::FromLambda(this, "deletes", [&] { late.reset(); }));
    update->RegisterTry(StaticUpdater::Instance());
    fixed->RegisterTry(StaticUpdater::Instance());
    late->RegisterTry(StaticUpdater::Instance());
    Step(1, 0.02f);
    EXPECT_EQ(handler.calls, 0);
    // The deleting lambda is the one entry left; that of the dead listener is no longer counted.
    EXPECT_EQ(StaticUpdater::Instance()->SubscriberCount(StaticUpdaterEvent::Kind::Update), 1);
}

TEST_F(UpdateListenerTest, AListenerWithoutHandlerIgnoresInvokes) {
    UpdateListener listener;
    listener.RegisterTry(StaticUpdater::Instance());
    Step();
    EXPECT_TRUE(listener.IsRegistered());
}

TEST_F(UpdateListenerTest, ConfiguredRegistrationUsesTheKeyIDAsUpdateTag) {
    // The asset is named Ai while its _id is AiTick. The handler's tag equals the id, so a
    // registration by asset name would miss it.
    auto* key = platform::DataAsset::Create<GenericKey>("Ai", [](GenericKey& k) { k._id = "AiTick"; });
    auto* unlisted = platform::DataAsset::Create<GenericKey>("Other", [](GenericKey& k) { k._id = "Other"; });
    TagHandler handler("AiTick");
    Counter ticks, neverTicks;
    UpdateListener listener, unlistedListener;
    listener.onInvoked = UpdateAction::Bind<&Counter::Tick>(ticks);
    unlistedListener.onInvoked = UpdateAction::Bind<&Counter::Tick>(neverTicks);
    // Supplies the source, name and key that RegisterTryDefaults, which takes no arguments,
    // registers with.
    listener.SetDefault(&handler, "brain", key);
    listener.RegisterTryDefaults();
    unlistedListener.RegisterTry(&handler, "brain", unlisted);
    handler.list.Raise();
    EXPECT_EQ(ticks.calls, 1);
    // The handler ignored the tag Other, so the flag tells that registration was requested, not
    // that the source accepted it.
    EXPECT_TRUE(unlistedListener.IsRegistered());
    EXPECT_EQ(neverTicks.calls, 0);
    listener.UnregisterTry();
    handler.list.Raise();
    EXPECT_EQ(ticks.calls, 1);
}

TEST_F(UpdateListenerTest, FixedAndLateListenersFollowTheSameRules) {
    Counter fixedTicks, lateTicks;
    FixedUpdateListener fixed;
    LateUpdateListener late;
    fixed.onInvoked().Add<&Counter::Tick>(fixedTicks);
    late.onInvoked = UpdateAction::Bind<&Counter::Tick>(lateTicks);
    fixed.RegisterTry(StaticUpdater::Instance());
    fixed.RegisterTry(StaticUpdater::Instance());
    late.RegisterTry(StaticUpdater::Instance());
    Step(1, 0.02f);
    EXPECT_EQ(fixedTicks.calls, 1);
    EXPECT_EQ(lateTicks.calls, 1);
    fixed.UnregisterTry();
    late.UnregisterTry();
    Step(1, 0.02f);
    // Both counters stood at 1, so a sum of 2 shows that neither ran in the second frame.
    EXPECT_EQ(fixedTicks.calls + lateTicks.calls, 2);
}

}  // namespace
}  // namespace varnel
