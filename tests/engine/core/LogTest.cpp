/*
 * Checks that a log capture collects formatted lines with their levels for as long as it is in
 * scope, even when captures are nested.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, CaptureSeesLinesWithTheirLevelsWhileItLives) {
    engine::LogCapture outer;
    {
        engine::LogCapture capture;
        engine::Log::Info("plain {}", 1);
        engine::Log::Warning("careful");
        engine::Log::Error("broken {0} at {1}", "save", 3);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "broken save at 3"));
        EXPECT_FALSE(capture.Contains(engine::LogLevel::Info, "careful"));
        EXPECT_EQ(capture.Messages(engine::LogLevel::Info), (std::vector<std::string>{"plain 1"}));
    }
    engine::Log::Info("after");
    // Three lines came from the inner block and one after it, so the nested capture took nothing
    // away from the outer one.
    EXPECT_EQ(outer.Entries().size(), 4u);
}

}  // namespace
