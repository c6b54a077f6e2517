#include "game/Analytics/LogAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace round_testing {
namespace {

using Vesk::Analytics::LogAnalytics;
using Vesk::Analytics::ProgressionStatus;

TEST(LogAnalyticsTest, EachProgressionEventIsOneInfoLine) {
    engine::LogCapture log;
    LogAnalytics analytics;
    analytics.SendProgressionEvent(ProgressionStatus::Start, "3");
    analytics.SendProgressionEvent(ProgressionStatus::Complete, "3");
    analytics.SendProgressionEvent(ProgressionStatus::Fail, "4");
    EXPECT_EQ(log.Messages(engine::LogLevel::Info),
              (std::vector<std::string>{"Analytics: progression Start 3",
                                        "Analytics: progression Complete 3",
                                        "Analytics: progression Fail 4"}));
}

}  // namespace
}  // namespace round_testing
