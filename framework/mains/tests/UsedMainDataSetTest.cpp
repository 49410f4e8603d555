#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/actors/MonoActor.h"
#include "framework/mains/datasets/KespMainUsedMainDataSet.h"
#include "framework/mains/datasets/MBDataSetRegistry.h"
#include "framework/mains/tests/SlotState.h"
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
        object->AddComponent<GOPoolMember>()->SetPrefabID("Dash");
        main = object->AddComponent<MonoActor>();
        main->_overridePools = true;
        used._stopOnFinish = true;
        MBDataSetRegistry<KespMainUsedMainDataSet>::AddData(*main, used);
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
    ~UsedMainDataSetTest() override { world.reset(); }

    KespMainUsedMainDataSet used;
    MonoActor* main = nullptr;
};

TEST_F(UsedMainDataSetTest, AFinishRaisesBothEventsThenStopsTheMainAndTheNextBeginClearsTheFlag) {
    used.CheckoutMainFinished("MomentFinished");
    EXPECT_EQ(journal,
              (Strings{"finished MomentFinished Dash running", "either MomentFinished Dash running"}));
    EXPECT_TRUE(used.IsFinishedOrCancelled());
    EXPECT_FALSE(main->IsRunning());
    main->Begin();
    EXPECT_FALSE(used.IsFinishedOrCancelled());
    used.CheckoutMainFinished("Again");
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
    used.OnRemoveData(main);
    main->Begin();
    EXPECT_TRUE(used.IsFinishedOrCancelled());
}

}  // namespace
}  // namespace varnel
