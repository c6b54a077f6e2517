/*
 * Checks where an exception goes when a coroutine task fails and its result may never be read. The
 * fixture swaps the global handler for one that appends each message to a list, so a test forgets,
 * drops or awaits a failing task, steps the app and compares the list. The last test works without
 * the fixture and reads the log instead, because it exercises the built-in handler.
 */
#include <stdexcept>
#include <string>

#include "AsyncTestSupport.h"
#include "engine/core/Log.h"

namespace {

using engine::Scheduler;
using engine::Task;
using Log = async_test::Log;

// With zero frames the throw happens inside the call, so the returned task is already faulted.
Task<> FailAfterFrames(Scheduler& tasks, int frames, std::string message) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame(tasks);
    }
    throw std::runtime_error(message);
}

Task<> WaitForever(Scheduler& tasks) {
    co_await engine::Delay(tasks, 1e9);
}

// Records what reaches the unobserved-exception handler, and restores the previous one.
class UnobservedTest : public async_test::AsyncTest {
protected:
    // The list is declared before _previous, so it exists before the handler that uses it is
    // installed.
    UnobservedTest()
        : _previous(engine::SetUnobservedExceptionHandler([this](std::exception_ptr error) {
              reported.push_back(engine::DescribeException(error));
          })) {}
    // The installed handler captures this, so it must not outlive the fixture.
    ~UnobservedTest() override { engine::SetUnobservedExceptionHandler(std::move(_previous)); }

    Log reported;

private:
    engine::UnobservedExceptionHandler _previous;
};

TEST_F(UnobservedTest, ForgottenFaultsAreReportedOnceWhetherBeforeOrAfterForget) {
    FailAfterFrames(tasks(), 2, "later").Forget();
    Task<> early = FailAfterFrames(tasks(), 0, "at once");
    // The second task has already failed, but nothing is reported while its handle is held.
    EXPECT_TRUE(reported.empty());
    early.Forget();
    EXPECT_EQ(reported, (Log{"at once"}));
    app.Step(3);
    EXPECT_EQ(reported, (Log{"at once", "later"}));
}

TEST_F(UnobservedTest, ForgetSwallowsCancellation) {
    engine::CancellationTokenSource source;
    WaitForever(tasks()).WithCancellation(source.Token()).Forget();
    source.Cancel();
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(tasks().WaitCount(), 0u);
}

TEST_F(UnobservedTest, DroppedHandlesCountAsForgottenUnlessTheOutcomeWasRead) {
    {
        Task<> dropped = FailAfterFrames(tasks(), 1, "dropped");
        Task<> read = FailAfterFrames(tasks(), 0, "read");
        EXPECT_THROW(read.Result(), std::runtime_error);
    }
    // The task outlives its handle and faults only in this step.
    app.Step();
    EXPECT_EQ(reported, (Log{"dropped"}));
}

Task<> Observe(Scheduler& tasks) {
    try {
        co_await FailAfterFrames(tasks, 1, "awaited");
    } catch (const std::runtime_error&) {
    }
}

TEST_F(UnobservedTest, AwaitedFaultsAreNotReported) {
    Observe(tasks()).Forget();
    app.Step(2);
    EXPECT_TRUE(reported.empty());
}

TEST(UnobservedExceptionHandler, DefaultLogsAnErrorAndAnEmptyHandlerRestoresIt) {
    engine::Time time;
    engine::Scheduler scheduler(time);
    engine::LogCapture capture;
    const engine::UnobservedExceptionHandler previous =
        engine::SetUnobservedExceptionHandler([](std::exception_ptr) {});
    engine::SetUnobservedExceptionHandler({});

    FailAfterFrames(scheduler, 0, "boom").Forget();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Unobserved task exception: boom"));
    engine::SetUnobservedExceptionHandler(previous);
}

}  // namespace
