/*
 * Checks that events reach whichever back end is installed and that the recorder keeps them in
 * order. The tests go through the static Analytics functions, so they act on the shared process
 * state and expect it to start with an empty recorder and the internet reachable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/Analytics.h"

namespace platform {
namespace {

// A back end that only counts.
class Counting final : public IAnalyticsService {
  public:
    void DesignEvent(std::string_view) override { ++count; }
    void ProgressionEvent(ProgressionStatus, std::string_view) override { ++count; }
    int count = 0;
};

TEST(AnalyticsTest, TheRecordingBackEndKeepsEveryEventInOrder) {
    Analytics::Service().DesignEvent("A:B");
    Analytics::Service().ProgressionEvent(ProgressionStatus::Fail, "level");
    Analytics::Service().DesignEvent("C");
    const RecordingAnalytics& recorded = Analytics::Recorded();
    EXPECT_EQ(recorded.DesignEvents(), (std::vector<std::string>{"A:B", "C"}));
    EXPECT_EQ(recorded.ProgressionEvents(),
              (std::vector<RecordingAnalytics::Progression>{{ProgressionStatus::Fail, "level"}}));
    ASSERT_EQ(recorded.Entries().size(), 3u);
    // Index 1 is the progression event sent between the two design events, which shows that the
    // combined list keeps the order across both kinds.
    EXPECT_FALSE(recorded.Entries()[1].isDesign);
    EXPECT_EQ(static_cast<int>(recorded.Entries()[1].status), 3);
    EXPECT_TRUE(Analytics::IsInternetReachable());
}

TEST(AnalyticsTest, AnInstalledBackEndTakesTheEventsUntilTheRecordingOneIsBroughtBack) {
    auto counting = std::make_shared<Counting>();
    Analytics::SetService(counting);
    Analytics::Service().DesignEvent("X");
    Analytics::SetService(nullptr);
    Analytics::Service().DesignEvent("Y");
    // "X" reached only the counting back end and "Y" only the recorder, so a swap neither
    // duplicates events nor replays earlier ones.
    EXPECT_EQ(counting->count, 1);
    EXPECT_EQ(Analytics::Recorded().DesignEvents(), std::vector<std::string>{"Y"});
    Analytics::SetInternetReachable(false);
    EXPECT_FALSE(Analytics::IsInternetReachable());
}

}  // namespace
}  // namespace platform
