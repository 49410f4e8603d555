#pragma once

#include <string>
#include <vector>

#include "framework/mains/application/tests/ApplicationKit.h"
#include "platform/analytics/Analytics.h"

namespace qv::testing {

// The application actor and its global blackboard, with the recording analytics back end.
class AnalyticsFixture : public varnel::testing::ApplicationFixture {
  protected:
    static const std::vector<std::string>& Designs() {
        return platform::Analytics::Recorded().DesignEvents();
    }
    static const std::vector<platform::RecordingAnalytics::Progression>& Progressions() {
        return platform::Analytics::Recorded().ProgressionEvents();
    }
};

}  // namespace qv::testing
