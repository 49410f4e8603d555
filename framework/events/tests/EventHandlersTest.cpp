/*
 * Exercises the ways of raising and hearing an event through handler objects instead of calling
 * the asset directly. A raise or listen handler joins two sides, the shared asset and a keeper
 * component on a scene object, and its two flags pick which of them it works on. Listeners and
 * triggers hold an asset themselves and must register before a raise reaches them. What gets
 * called appends a word to one journal, so a test compares both the order and the number of calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventHandlers.h"
#include "framework/events/EventSignalListener.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/events/PanelSignalContainers.h"
#include "framework/foundation/devtools/VDebug.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// Target of the bound callbacks. Each method leaves a different mark in the journal, which shows
// who was called and in what order.
struct Owner : platform::LifetimeToken {
    explicit Owner(std::vector<std::string>& journal) : journal(journal) {}
    void Global() { journal.push_back("global"); }
    void Local() { journal.push_back("local"); }
    void Invoked() { journal.push_back("invoked"); }
    void Ad(AdEventArgs args) { journal.push_back(args.RequestTag); }
    void Request(PanelRequestArg) { journal.push_back("request"); }
    std::vector<std::string>& journal;
};

// Gives the typed keeper template a concrete component type that AddComponent can create.
class PanelRequestKeeper
    : public platform::Cloneable<PanelRequestKeeper, LocalEventKeeperOf<PanelRequestArg, PanelRequestSignal,
                                                                        PanelRequestSignalContainer>> {};

class EventHandlersTest : public platform::testing::WorldFixture {
  protected:
    std::vector<std::string> journal;
    // Keeps a reference to journal, so it is declared after it and destroyed before it.
    Owner owner{journal};
    EventSignalContainer* asset = platform::DataAsset::Create<EventSignalContainer>("OnWon");
    LocalEventKeeper* keeper = platform::SceneObject::Create("Hero")->AddComponent<LocalEventKeeper>();
};

// The first constructor flag is the local side, the second the global one. With both set the asset
// is raised before the keeper; with neither set Raise does nothing.
TEST_F(EventHandlersTest, HandlersActGloballyThenLocallyByTheirFlags) {
    struct FlagCase {
        bool isLocal, isGlobal;
        std::vector<std::string> heard;
    };
    const FlagCase cases[] = {
        {true, true, {"global", "local"}},
        {true, false, {"local"}},
        {false, true, {"global"}},
        {false, false, {}},
    };
    // These two registrations stay for the whole test, so the later RaiseAll expectations contain
    // their words as well.
    asset->Register(EventAction::Bind<&Owner::Global>(owner));
    keeper->Register(asset, EventAction::Bind<&Owner::Local>(owner));
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.isLocal) + std::to_string(c.isGlobal));
        EventRaiseHandler raise(c.isLocal, c.isGlobal);
        raise.Event = asset;
        raise.EventKeeper = keeper;
        journal.clear();
        raise.Raise();
        EXPECT_EQ(journal, c.heard);
    }

    // A listen handler registers on both sides and leaves both.
    EventListenHandler listen(true, true);
    listen.Event = asset;
    listen.EventKeeper = keeper;
    listen.Register(EventAction::Bind<&Owner::Invoked>(owner));
    journal.clear();
    // RaiseAll runs the keeper's callbacks first and the asset's second, the reverse of the raise
    // handler. The listen handler was added last on each side, so "invoked" follows "local" and
    // then "global".
    keeper->RaiseAll(asset);
    EXPECT_EQ(journal, (std::vector<std::string>{"local", "invoked", "global", "invoked"}));
    // Removal works with a newly bound callback because equal target and method are enough.
    listen.Unregister(EventAction::Bind<&Owner::Invoked>(owner));
    journal.clear();
    keeper->RaiseAll(asset);
    EXPECT_EQ(journal, (std::vector<std::string>{"local", "global"}));
}

TEST_F(EventHandlersTest, ATypedRaiseHandlerOnAPanelAssetLogsOnceOnItsGlobalSide) {
    auto* requests = platform::DataAsset::Create<PanelRequestSignalContainer>("Requests");
    auto* panelKeeper = platform::SceneObject::Create("Panel")->AddComponent<PanelRequestKeeper>();
    using Action = platform::Delegate<void(PanelRequestArg)>;
    requests->Register(Action::Bind<&Owner::Request>(owner));
    panelKeeper->Register(requests, Action::Bind<&Owner::Request>(owner));
    // Set through a static call, so it is switched off again below to keep it from reaching later
    // tests.
    DebugOptions::SetCanPanelSignalsDebug(true);

    EventRaiseHandlerOf<PanelRequestArg, PanelRequestSignal, PanelRequestSignalContainer> raise(true, true);
    raise.Event = requests;
    raise.BaseEventKeeper = panelKeeper;
    raise.Raise({});
    EXPECT_EQ(journal, (std::vector<std::string>{"request", "request"}));
    // Both sides delivered the request, yet one raise with both flags leaves a single message.
    EXPECT_EQ(log.Messages().size(), 1u);
    DebugOptions::SetCanPanelSignalsDebug(false);

    // A keeper of another kind is no typed keeper.
    raise.BaseEventKeeper = keeper;
    // BaseEventKeeper accepts a keeper of a different kind, and the typed accessor answers null
    // for it instead of failing.
    EXPECT_EQ(raise.EventKeeper(), nullptr);
}

TEST_F(EventHandlersTest, AListenerRegistersOnceAndReadsItsCallbackAtEveryRaise) {
    EventSignalListener listener;
    listener.Unregister();  // never registered: the asset is not touched
    listener.SetEvent(asset);
    listener.Register();
    // The second call adds nothing: the raise that follows the callback's assignment is heard
    // once, not twice.
    listener.Register();
    asset->Raise();  // no callback yet
    // The callback is set after registering and still runs, because the listener looks it up
    // during the raise and skips it while it is empty.
    listener.onInvoked = EventAction::Bind<&Owner::Invoked>(owner);
    asset->Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"invoked"}));
    // One Unregister undoes both Register calls, so the next raise leaves the journal at one
    // entry.
    listener.Unregister();
    asset->Raise();
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(asset->Signal()->CallbackCount(), 0);
}

// The latch is a flag, not a counter: three raises are used up by one GetAndUseTrigger, and the
// second read gives false. Triggered looks without resetting.
TEST_F(EventHandlersTest, ATriggerLatchesRaisesUntilItIsRead) {
    EventSignalTrigger trigger;
    trigger.SetEvent(asset);
    trigger.Register();
    for (int i = 0; i < 3; ++i) asset->Raise();
    EXPECT_TRUE(trigger.Triggered());
    EXPECT_TRUE(trigger.GetAndUseTrigger());
    EXPECT_FALSE(trigger.GetAndUseTrigger());

    asset->Raise();
    trigger.Unregister();
    EXPECT_TRUE(trigger.Triggered());  // kept across unregistering
    EXPECT_TRUE(trigger.GetAndUseTrigger());
    // The trigger is no longer registered here, so this raise cannot set the latch again.
    asset->Raise();
    EXPECT_FALSE(trigger.Triggered());
}

TEST_F(EventHandlersTest, AListenerThatIsGoneIsNeverCalled) {
    {
        EventSignalListener listener;
        listener.SetEvent(asset);
        listener.onInvoked = EventAction::Bind<&Owner::Invoked>(owner);
        listener.Register();
    }
    // The listener was destroyed while still registered; its end must take the registration along,
    // or this raise would call into a dead object.
    asset->Raise();
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventHandlersTest, TheTypedListenerRefusesAMissingAssetWithAnErrorEachTime) {
    const std::string error =
        "Event is null, but to not break anything its handled, everything will work just fine.";
    EventSignalListenerOf<AdEventArgs, AdEventSignal, AdEventSignalContainer> listener;
    listener.onInvoked = platform::Delegate<void(AdEventArgs)>::Bind<&Owner::Ad>(owner);
    listener.RegisterTry();
    // Nothing is remembered from the first refusal, so the second attempt logs the same error
    // again.
    listener.RegisterTry();
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{error, error}));
    EXPECT_FALSE(listener.WasRegistered());

    auto* ads = platform::DataAsset::Create<AdEventSignalContainer>("AdEvents");
    listener.SetEvent(ads);
    // The refused attempts leave the listener usable: once an asset is set, the same call
    // registers it.
    listener.RegisterTry();
    AdEventArgs event;
    event.RequestTag = "T";
    ads->Raise(event);
    listener.UnregisterTry();
    event.RequestTag = "U";
    ads->Raise(event);
    // "U" is missing because it was raised after UnregisterTry.
    EXPECT_EQ(journal, (std::vector<std::string>{"T"}));
}

TEST_F(EventHandlersTest, ACopiedListenerKeepsItsAssetOnly) {
    EventSignalListener listener;
    listener.SetEvent(asset);
    listener.onInvoked = EventAction::Bind<&Owner::Invoked>(owner);
    listener.Register();
    // The source is registered and has a callback, so the copy is shown to take over neither; it
    // needs its own callback and its own Register.
    EventSignalListener copy(listener);
    EXPECT_EQ(copy.Event(), asset);
    EXPECT_FALSE(copy.WasRegistered());
    EXPECT_FALSE(copy.onInvoked);
}

}  // namespace
}  // namespace varnel
