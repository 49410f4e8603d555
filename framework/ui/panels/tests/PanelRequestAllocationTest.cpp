#include <gtest/gtest.h>

#include <vector>

#include "framework/ui/panels/tests/PanelFixture.h"
#include "framework/ui/panels/tests/PanelGroupScene.h"
#include "platform/testing/AllocationCount.h"

namespace varnel {
namespace {

class PanelRequestAllocationTest : public testing::PanelFixture, public testing::PanelGroupScene {};

TEST_F(PanelRequestAllocationTest, OpenRequestsThatSwitchTheVisiblePanelAllocateNothingOnceWarm) {
    signals.openRequest = keeper->_appearRequest.Get();
    signals.open = keeper->_appearCommand.Get();
    signals.openImmediate = keeper->_immediateAppearCommand.Get();
    signals.close = keeper->_hideCommand.Get();
    signals.closeImmediate = keeper->_immediateHideCommand.Get();
    for (auto** event : {&signals.appearing, &signals.visible, &signals.hiding, &signals.hidden})
        *event = Asset<PanelEventSignalContainer>("Event");
    // Two groups of three panels with instant phases; each starts on its first panel.
    std::vector<UIPanelKey*> keys;
    for (int g = 0; g < 2; ++g) {
        std::vector<UIPanelKey*> groupKeys;
        for (int p = 0; p < 3; ++p) {
            groupKeys.push_back(Asset<UIPanelKey>("Panel"));
            Panel(groupKeys.back(), 0.0f);
        }
        Start(MakeGroup(groupKeys, groupKeys.front()));
        keys.insert(keys.end(), groupKeys.begin(), groupKeys.end());
    }
    // Each request opens, without waiting, a panel of a group that shows another one, which closes;
    // the other group is not asked.
    size_t next = 0;
    auto request = [&] {
        next = (next + keys.size() - 1) % keys.size();
        PanelRequestArg arg;
        arg.PanelKey = keys[next];
        signals.openRequest->Raise(arg);
    };
    for (int i = 0; i < 2 * static_cast<int>(keys.size()); ++i) request();

    const size_t before = platform::testing::AllocationCount();
    for (int i = 0; i < 60; ++i) request();
    EXPECT_EQ(platform::testing::AllocationCount() - before, 0u);
}

}  // namespace
}  // namespace varnel
