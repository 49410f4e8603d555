/*
 * Checks how start-up steps run, report their finish and hold each other back. A HeldStep counts
 * its runs and can stay open until the test finishes it, which makes the moment of each hand-over
 * visible. Event steps and lists are then built around such steps, and frames are advanced by hand
 * to show what waits and what does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/fields/tests/FieldBlackboard.h"
#include "game/common/InitializeProcess.h"
#include "game/shell/startup/tests/StartupFixture.h"
#include "platform/objects/DataAsset.h"

namespace qv {
namespace {

using Lines = std::vector<std::string>;
using platform::DataAsset;
using testing::HeldStep;

using StartupTest = testing::StartupFixture;

TEST_F(StartupTest, ASecondFinishNoticeChangesNothing) {
    auto* step = DataAsset::Create<HeldStep>("Once");
    int heard = 0;
    step->onFinished().Add(&heard, 1, [&](InitializeProcess&) { ++heard; });
    // Holding the step open makes the first Finish below the one that counts. The second must
    // neither call the handler nor log again, so both the count and the log stay at one entry.
    step->finishesAtOnce = false;
    step->Process();
    step->Finish();
    step->Finish();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(log.Messages(), (Lines{"INIT PROCESS FINISH : Once"}));
}

TEST_F(StartupTest, AnEventStepFinishesAtOnceAndRunsItsInnerStepOnceWithItsBlackboard) {
    auto* signal = DataAsset::Create<varnel::EventSignalContainer>("Ready");
    auto* inner = DataAsset::Create<HeldStep>("Inner");
    auto* gate = DataAsset::Create<EventProcess>("Gate", [&](EventProcess& p) {
        p._event = signal;
        p._process = inner;
    });
    varnel::testing::FieldBlackboard held;
    varnel::IVariableBlackboard* board = &held;
    gate->SetBlackboard(board);
    gate->Process();
    EXPECT_TRUE(gate->IsFinished());
    EXPECT_EQ(inner->runs, 0);
    // The gate is already finished here, before its signal was ever raised: it only arms the inner
    // step. Of the two raises the first runs it and the second finds nothing left to run.
    signal->Raise();
    signal->Raise();
    EXPECT_EQ(inner->runs, 1);
    EXPECT_EQ(inner->seenBlackboard, board);
}

TEST_F(StartupTest, AListRunsItsChildrenInOrderWithItsTimeOutsAndFinishesAfterTheLast) {
    auto* first = DataAsset::Create<HeldStep>("First", [](HeldStep& s) { s.finishesAtOnce = false; });
    auto* second = DataAsset::Create<HeldStep>("Second");
    auto* list = DataAsset::Create<InitializeProcessList>("List", [&](InitializeProcessList& l) {
        l._processes = {first, second};
    });
    list->Process();
    EXPECT_EQ(second->runs, 0);
    EXPECT_FALSE(list->IsFinished());
    // Frames passing alone must not move the list on; only the finish of the first child does. One
    // frame after that is enough for the second child, which finishes at once, and for the list
    // itself.
    Frames(2);
    first->Finish();
    Frames(1);
    EXPECT_EQ(second->runs, 1);
    EXPECT_TRUE(list->IsFinished());
    EXPECT_FALSE(log.ContainsPart("Processing priority"));
}

}  // namespace
}  // namespace qv
