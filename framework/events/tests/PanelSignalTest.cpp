/*
 * Exercises the assets that carry panel requests, commands and events, and the log line they write
 * when raised. Callbacks register on an asset, which passes them to the signal object it holds;
 * that signal can be cleared or replaced. With the panel debug flag on, raising through the asset
 * logs the record first and then calls the callbacks in order, each with its own copy. The flag is
 * set through a static call, so the tests that depend on it set it themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/PanelSignalContainers.h"
#include "framework/foundation/devtools/VDebug.h"
#include "framework/mains/actors/Actor.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// Records what each callback received, tagged by which callback it was.
struct Recorder : platform::LifetimeToken {
    std::vector<std::string> calls;
    void First(PanelRequestArg arg) {
        calls.push_back("first:" + arg.ToString());
        // If the record were shared, the second callback would see the flipped flag and report
        // "now" instead of "wait".
        arg.WaitForOtherPanelDisappear = !arg.WaitForOtherPanelDisappear;  // its own copy only
    }
    void Second(PanelRequestArg arg) {
        calls.push_back(std::string("second:") + (arg.WaitForOtherPanelDisappear ? "wait" : "now"));
    }
};

// A concrete actor, needed because an event's log line prints the actor's text and the test has to
// add one as a component.
class HudActor : public platform::Cloneable<HudActor, Actor> {};

class PanelSignalTest : public platform::testing::WorldFixture {
  protected:
    static UIPanelKey* PanelKey(const char* name) { return platform::DataAsset::Create<UIPanelKey>(name); }
    template <class T>
    static T* Asset(const char* name) {
        return platform::DataAsset::Create<T>(name);
    }
};

TEST_F(PanelSignalTest, TypedAssetCallsItsCallbacksInOrderWithACopyEach) {
    auto* requests = Asset<PanelRequestSignalContainer>("Requests");
    Recorder recorder;
    requests->Register<&Recorder::First>(recorder);
    requests->Register<&Recorder::Second>(recorder);
    requests->Register<&Recorder::Second>(recorder);
    // Matching goes by target and method. Two equal callbacks were registered, so one remains and
    // "second" appears once.
    requests->Unregister<&Recorder::Second>(recorder);  // a fresh callback takes out one of two

    requests->Raise({PanelKey("Shop"), true, false});
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"first:Shop", "second:wait"}));

    // Another asset of the class has its own signal.
    recorder.calls.clear();
    Asset<PanelRequestSignalContainer>("Other")->Raise({});
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(PanelSignalTest, ClearingAndReplacingTheSignalDropEveryCallback) {
    auto* commands = Asset<PanelCommandSignalContainer>("Commands");
    int heard = 0;
    commands->Register(
        PanelCommandSignalContainer::Action::FromLambda(&heard, 1, [&](PanelCommandArg) { ++heard; }));
    // The callbacks go but the asset stays usable, so the raise below finds nobody and the counter
    // stays at 0.
    commands->ClearAllListeners();
    commands->Raise({});
    EXPECT_EQ(heard, 0);

    auto old = std::make_shared<PanelCommandSignal>();
    commands->SetEventSignal(old);
    // Registering through the asset stores the callback in the signal it holds at this moment,
    // which is the one just set.
    commands->Register(
        PanelCommandSignalContainer::Action::FromLambda(&heard, 1, [&](PanelCommandArg) { ++heard; }));
    auto replacement = std::make_shared<PanelCommandSignal>();
    // Registered on the signal directly, before the asset holds it. It adds 10 where the earlier
    // callback adds 1, so the total tells which of them ran.
    replacement->Register(
        PanelCommandSignalContainer::Action::FromLambda(&heard, 2, [&](PanelCommandArg) { heard += 10; }));
    // Replacing the signal also clears the old one, even though the test still holds a pointer to
    // it. The raise then reaches just the replacement: 10, not 11.
    commands->SetEventSignal(replacement);
    EXPECT_EQ(old->CallbackCount(), 0);
    commands->Raise({});
    EXPECT_EQ(heard, 10);
}

TEST_F(PanelSignalTest, RaisingThroughAPanelAssetLogsOneLineWhileTheFlagIsOn) {
    auto* shop = PanelKey("Shop");
    auto* mainObject = platform::SceneObject::Create("Hud");
    auto* main = mainObject->AddComponent<HudActor>();
    auto* requests = Asset<PanelRequestSignalContainer>("OpenShop");
    auto* commands = Asset<PanelCommandSignalContainer>("HideAll");
    auto* events = Asset<PanelEventSignalContainer>("PanelShown");
    // The expected lines are built from the objects' own text, so the cases check how a line is
    // put together and not how a key or an actor describes itself.
    const std::string shopText = shop->ToString();
    const std::string mainText = main->ToString();

    // Pairs a raise with the exact line it must log. The raise is stored as a function so that it
    // runs inside the capture of its own case.
    struct Case {
        std::function<void()> raise;
        std::string line;
    };
    const Case cases[] = {
        {[&] {
             requests->Raise({shop, true, false});
         },
         "PANEL REQUEST : OpenShop - Panel Key = " + shopText +
             " - WaitForOtherPanelDisappear = True - OtherClosesImmediately = False"},
        {[&] {
             // A null key prints as nothing, which leaves two spaces in a row before the next
             // separator.
             requests->Raise({nullptr, false, true});
         },
         "PANEL REQUEST : OpenShop - Panel Key =  - WaitForOtherPanelDisappear = False - "
         "OtherClosesImmediately = True"},
        {[&] { commands->Raise({shop}); }, "PANEL COMMAND : HideAll - Panel Key = " + shopText},
        {[&] { commands->Raise({}); }, "PANEL COMMAND : HideAll - Panel Key = "},
        {[&] {
             // The record takes the actor first and the key second, while the line prints the key
             // first.
             events->Raise({main, shop});
         },
         "PANEL EVENT : PanelShown - Panel Key = " + shopText + " - Actor = " + mainText},
        {[&] { events->Raise({}); }, "PANEL EVENT : PanelShown - Panel Key =  - Actor = "},
    };
    DebugOptions::SetCanPanelSignalsDebug(true);
    for (const Case& c : cases) {
        // Made anew for each case, so a line from an earlier raise cannot count towards this one.
        platform::testing::LogCapture log;
        c.raise();
        EXPECT_EQ(log.Messages(), std::vector<std::string>{c.line});
        EXPECT_EQ(log.Entries().size(), 1u);
    }

    // Raising the signal object itself skips the asset's line.
    platform::testing::LogCapture log;
    // The line is written by the asset's Raise, so calling the signal directly logs nothing even
    // though the flag is still on.
    requests->Signal()->Raise({shop});
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PanelSignalTest, WithTheFlagOffNothingIsLoggedAndTheRequestArrivesUnchanged) {
    auto* shop = PanelKey("Shop");
    auto* requests = Asset<PanelRequestSignalContainer>("OpenShop");
    std::vector<PanelRequestArg> received;
    requests->Register(PanelRequestSignalContainer::Action::FromLambda(
        &received, 1, [&](PanelRequestArg arg) { received.push_back(arg); }));

    // Set explicitly, because another test may have left the flag on.
    DebugOptions::SetCanPanelSignalsDebug(false);
    platform::testing::LogCapture log;
    requests->Raise({shop, true, true});
    EXPECT_TRUE(log.Entries().empty());
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].PanelKey.Get(), shop);
    EXPECT_TRUE(received[0].WaitForOtherPanelDisappear);
    EXPECT_TRUE(received[0].OtherClosesImmediately);
}

TEST_F(PanelSignalTest, RecordTextIsTheKeyNameOrArg) {
    auto* shop = PanelKey("Shop");
    PanelEventArg event{nullptr, shop};
    PanelCommandArg command{shop};
    // The text comes from the panel key alone; the missing actor has no effect on it.
    EXPECT_EQ(event.ToString(), "Shop");
    EXPECT_EQ(command.ToString(), "Shop");
    EXPECT_EQ(PanelRequestArg{}.ToString(), "Arg");

    // The records still refer to the key after it is destroyed, but such a reference counts as
    // empty, so the text falls back to "Arg".
    platform::DestroyImmediate(shop);
    EXPECT_EQ(event.ToString(), "Arg");
    EXPECT_EQ(command.ToString(), "Arg");
}

TEST_F(PanelSignalTest, ACallbackFailureEndsTheRaiseAfterTheLine) {
    auto* commands = Asset<PanelCommandSignalContainer>("Hide");
    int later = 0;
    commands->Register(PanelCommandSignalContainer::Action::FromLambda(
        &later, 1, [](PanelCommandArg) { throw platform::InvalidOperationError("broken panel"); }));
    commands->Register(
        PanelCommandSignalContainer::Action::FromLambda(&later, 2, [&](PanelCommandArg) { ++later; }));
    DebugOptions::SetCanPanelSignalsDebug(true);
    platform::testing::LogCapture log;
    // The exception passes through the asset's Raise to the caller, and the second callback is not
    // reached.
    EXPECT_THROW(commands->Raise({}), platform::InvalidOperationError);
    EXPECT_EQ(later, 0);
    // The line is there despite the failure because it is logged before the first callback runs.
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"PANEL COMMAND : Hide - Panel Key = "});
}

}  // namespace
}  // namespace varnel
