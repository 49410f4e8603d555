/*
 * Drives a KespMainUsedMainDataSet, which reports that a main finished or was cancelled and can
 * stop that main. A journal keeps the order of the events, their IDs and whether the main still
 * ran, which shows that the specific event comes first, then the combined one, and the stop last.
 * In the first fixture the data set lives outside the main; in the last test it is a member of the
 * main's component, so destroying the main destroys the data set in the middle of its own
 * checkout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/actors/MonoActor.h"
#include "framework/mains/datasets/KespMainUsedMainDataSet.h"
#include "framework/mains/datasets/MBDataSetRegistry.h"
#include "framework/mains/tests/SlotState.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Ref.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"

namespace varnel {
namespace {

using Strings = std::vector<std::string>;

// A used main made from the template "Dash", its data set installed, every event in the journal;
// the main goes with the world, before the data set.
class UsedMainDataSetTest : public testing::JournalFixture {
  protected:
    UsedMainDataSetTest() {
        auto* object = platform::SceneObject::Create("Dash(1)");
        // The events carry this prefab ID as their MainID and not the object's name: the journal
        // reads "Dash", not "Dash(1)".
        object->AddComponent<GOPoolMember>()->SetPrefabID("Dash");
        main = object->AddComponent<MonoActor>();
        main->_overridePools = true;
        used._stopOnFinish = true;
        // Ties the data set to the main's begins, so it is done before Begin; OnRemoveData undoes
        // it in a later test.
        MBDataSetRegistry<KespMainUsedMainDataSet>::AddData(*main, used);
        // Builds one journal line: event name, event ID, main ID, then " elsewhere" if the event
        // names another main and " running" if the main has not stopped yet. A finish gives
        // "finished MomentFinished Dash running".
        auto note = [this](const char* event) {
            return [this, event](const MainUsedMainEventArgs& args) {
                journal.push_back(std::string(event) + " " + args.EventID + " " + args.MainID +
                                  (args.Instance == main ? "" : " elsewhere") +
                                  (main->IsRunning() ? " running" : ""));
            };
        };
        used.onMainFinished().Add(this, 1, note("finished"));
        used.onMainCancelled().Add(this, 2, note("cancelled"));
        used.onMainCancelOrFinish().Add(this, 3, note("either"));
        used.requestCancel().Add(this, 4, [this](const MainUsedMainRequestArgs& args) {
            journal.push_back("request " + args.RequestID);
        });
        main->InitializeIfNot();
        main->Begin();
    }
    // Ends the world while `used` still exists. Members of this class are destroyed before the
    // base destructor runs, so leaving this to JournalFixture would let the main outlive its data
    // set.
    ~UsedMainDataSetTest() override { world.reset(); }

    KespMainUsedMainDataSet used;
    MonoActor* main = nullptr;
};

TEST_F(UsedMainDataSetTest, AFinishRaisesBothEventsThenStopsTheMainAndTheNextBeginClearsTheFlag) {
    used.CheckoutMainFinished("MomentFinished");
    EXPECT_EQ(journal,
              (Strings{"finished MomentFinished Dash running", "either MomentFinished Dash running"}));
    EXPECT_TRUE(used.IsFinishedOrCancelled());
    // Both listeners saw the main running, so the stop comes after both events.
    EXPECT_FALSE(main->IsRunning());
    main->Begin();
    EXPECT_FALSE(used.IsFinishedOrCancelled());
    used.CheckoutMainFinished("Again");
    // Two lines from the first finish and two from the second.
    EXPECT_EQ(journal.size(), 4u) << "not guarded: a second finish is reported again";
}

TEST_F(UsedMainDataSetTest, AForcedCancelAsksTheUsedMainFirstAndReportsUnderTheRequestID) {
    used.ForceCancelMain("ExitCancel");
    EXPECT_EQ(journal, (Strings{"request ExitCancel", "cancelled ExitCancel Dash running",
                                "either ExitCancel Dash running"}));
    EXPECT_TRUE(used.IsFinishedOrCancelled());
    EXPECT_FALSE(main->IsRunning());
}

TEST_F(UsedMainDataSetTest, ARemovedDataSetNoLongerHearsTheMainsBegins) {
    used.CheckoutMainCancelled("Cancel");
    // The cancel has set the flag. A begin that still reached the data set would clear it, as in
    // the first test, so a flag that stays true shows the tie is gone.
    used.OnRemoveData(main);
    main->Begin();
    EXPECT_TRUE(used.IsFinishedOrCancelled());
}

// A used main that holds its data set, so the data set goes with the main's object.
class OwningUsedMain : public platform::Cloneable<OwningUsedMain, MonoActor> {
  public:
    KespMainUsedMainDataSet used;
};

using UsedMainCheckoutTest = testing::JournalFixture;

// A listener of a checkout destroys the main at once, outside a frame: the checkout ends without
// reading freed memory, and what it reports after that still goes out.
TEST_F(UsedMainCheckoutTest, AListenerThatDestroysTheMainAtOnceLeavesTheCheckoutToEndCleanly) {
    struct Case {
        const char* event;  // the event whose listener destroys the main
        bool cancel;        // a forced cancel, else a finish
        Strings heard;
    };
    // `heard` lists reports only, as the request is not noted. In the "request" row the main is
    // gone before the first report, yet both reports must still go out.
    const Case cases[] = {
        {"request", true, {"cancelled", "either"}},
        {"cancelled", true, {"cancelled", "either"}},
        {"finished", false, {"finished", "either"}},
        {"either", false, {"finished", "either"}},
    };
    // Owns the listeners from outside the main, so it is still there once the main is destroyed.
    platform::LifetimeToken owner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        auto* object = platform::SceneObject::Create("Dash(1)");
        object->AddComponent<GOPoolMember>()->SetPrefabID("Dash");
        auto* main = object->AddComponent<OwningUsedMain>();
        main->_overridePools = true;
        KespMainUsedMainDataSet& used = main->used;
        used._stopOnFinish = true;
        MBDataSetRegistry<KespMainUsedMainDataSet>::AddData(*main, used);
        main->InitializeIfNot();
        main->Begin();
        const platform::Ref<platform::SceneObject> alive(object);
        // Made a string so that `==` compares the text; between two `const char*` it would compare
        // addresses.
        const std::string event = c.event;
        // Takes any arguments, because the request and the reports pass different types.
        auto destroy = [object](auto&&...) { platform::DestroyImmediate(object); };
        // The destroying listener is added before the noting ones. In the "cancelled" row the
        // noter of that same event must therefore still be called after the main is gone.
        if (event == "request") used.requestCancel().Add(&owner, 1, destroy);
        if (event == "cancelled") used.onMainCancelled().Add(&owner, 1, destroy);
        if (event == "finished") used.onMainFinished().Add(&owner, 1, destroy);
        if (event == "either") used.onMainCancelOrFinish().Add(&owner, 1, destroy);
        Strings heard;
        auto note = [&heard](const char* name) {
            return [&heard, name](const MainUsedMainEventArgs&) { heard.push_back(name); };
        };
        used.onMainCancelled().Add(&owner, 2, note("cancelled"));
        used.onMainFinished().Add(&owner, 3, note("finished"));
        used.onMainCancelOrFinish().Add(&owner, 4, note("either"));
        if (c.cancel) {
            used.ForceCancelMain("Stop");
        } else {
            used.CheckoutMainFinished("Done");
        }
        // `main` and `used` dangle by now, so only `alive`, which turns false when its object is
        // destroyed, and the local list may be read.
        EXPECT_FALSE(alive);
        EXPECT_EQ(heard, c.heard);
    }
}

}  // namespace
}  // namespace varnel
