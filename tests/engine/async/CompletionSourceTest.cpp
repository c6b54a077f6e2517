/*
 * Tests tasks that are finished by hand through a TaskCompletionSource, and worker threads whose
 * results come back through the MainThreadDispatcher. AwaitSource turns the end of a task into log
 * entries for the tests to compare: the outcome first, then "unwound" from its Mark. Work posted
 * from another thread runs when the app steps, so the worker tests have to step frames before they
 * can see a result.
 */
#include <chrono>
#include <latch>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "AsyncTestSupport.h"

namespace {

using async_test::AsyncTest;
using async_test::Mark;
using engine::OperationCanceled;
using engine::Task;
using engine::TaskCompletionSource;
using Log = async_test::Log;

// Takes the task by value, so it lives in the coroutine frame for the whole wait. Each outcome
// handled here lets the routine end normally, so a cancelled source does not make the AwaitSource
// task itself a cancelled one.
Task<> AwaitSource(Task<int> source, Log& log) {
    const Mark mark(log, "unwound");
    try {
        const int value = co_await std::move(source);
        log.push_back("got " + std::to_string(value));
    } catch (const OperationCanceled&) {
        log.push_back("canceled");
    } catch (const std::runtime_error& error) {
        log.push_back(std::string("error ") + error.what());
    }
}

TEST_F(AsyncTest, CompletingTheSourceResumesTheAwaiterWithinTheCall) {
    TaskCompletionSource<int> source;
    Task<> task = AwaitSource(source.GetTask(), log);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(source.TrySetResult(3));
    EXPECT_EQ(log, (Log{"got 3", "unwound"}));
    EXPECT_FALSE(source.TrySetResult(4));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_THROW((void)source.GetTask(), std::logic_error);
}

TEST_F(AsyncTest, SourcesFailOrCancelTheirTask) {
    struct Case {
        const char* name;
        std::function<void(TaskCompletionSource<int>&)> end;
        const char* logged;
    };
    const Case cases[] = {
        {"exception",
         [](auto& source) {
             source.TrySetException(std::make_exception_ptr(std::runtime_error("lost")));
         },
         "error lost"},
        {"cancel", [](auto& source) { source.TrySetCanceled(); }, "canceled"},
        {"cancel as exception",
         [](auto& source) { source.TrySetException(std::make_exception_ptr(OperationCanceled())); },
         "canceled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        TaskCompletionSource<int> source;
        Task<> task = AwaitSource(source.GetTask(), log);
        c.end(source);
        EXPECT_EQ(log, (Log{c.logged, "unwound"}));
    }
}

TEST_F(AsyncTest, DroppingTheLastCopyOfASourceCancelsItsTask) {
    // Held in an optional so that the test can drop this handle early while the copy below lives
    // on. The task is cancelled at the closing brace, where the last copy goes.
    std::optional<TaskCompletionSource<int>> source(std::in_place);
    Task<> task = AwaitSource(source->GetTask(), log);
    {
        const TaskCompletionSource<int> copy = *source;
        source.reset();
        EXPECT_TRUE(log.empty()) << "a copy still holds it";
    }
    EXPECT_EQ(log, (Log{"canceled", "unwound"}));
}

TEST_F(AsyncTest, CancellingTheAwaitingTaskCancelsTheSourcesTask) {
    TaskCompletionSource<int> source;
    Task<> task = AwaitSource(source.GetTask(), log);
    task.Cancel();
    EXPECT_EQ(log, (Log{"canceled", "unwound"}));
    // The cancel travels from the awaiting routine down to the source's task, so a later result is
    // refused instead of reaching a routine that has already ended.
    EXPECT_TRUE(source.IsCompleted());
    EXPECT_FALSE(source.TrySetResult(1));
}

TEST_F(AsyncTest, SourceCompletedFromWorkPostedByAnotherThread) {
    TaskCompletionSource<int> source;
    Task<> task = AwaitSource(source.GetTask(), log);
    engine::MainThreadDispatcher& dispatcher = runtime().Dispatcher();
    // Captures a copy of the source, which keeps it alive on its way through the worker and the
    // posted callback.
    std::thread worker([&dispatcher, source]() mutable {
        dispatcher.Post([source]() mutable { source.TrySetResult(42); });
    });
    // Joining first makes the next check certain: the post has been made, and still nothing runs
    // until Step.
    worker.join();
    EXPECT_TRUE(log.empty()) << "nothing runs on the worker";
    app.Step();
    EXPECT_EQ(log, (Log{"got 42", "unwound"}));
}

// Steps frames until the task ends; the worker finishes on its own schedule.
template <class T>
void StepUntilDone(engine::HeadlessApp& app, const Task<T>& task) {
    // The bound turns a hang into a failed check: 10000 rounds with a 1 ms sleep give the worker
    // at least about 10 s.
    for (int i = 0; i < 10000 && !task.IsCompleted(); ++i) {
        app.Step();
        if (!task.IsCompleted()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}

Task<std::string> ThreadReport(engine::MainThreadDispatcher& dispatcher) {
    const std::thread::id workerThread =
        co_await engine::RunOnWorker(dispatcher, [] { return std::this_thread::get_id(); });
    const bool continuedOnMain = std::this_thread::get_id() != workerThread;
    co_return continuedOnMain ? "worker then main" : "wrong thread";
}

TEST_F(AsyncTest, RunOnWorkerRunsElsewhereAndContinuesOnTheMainThread) {
    engine::MainThreadDispatcher& dispatcher = runtime().Dispatcher();
    Task<std::string> task = ThreadReport(dispatcher);
    StepUntilDone(app, task);
    EXPECT_EQ(task.Result(), "worker then main");
    EXPECT_EQ(dispatcher.WorkerCount(), 0u) << "finished workers are joined";

    Task<> failing = engine::RunOnWorker(dispatcher, []() { throw std::runtime_error("io"); });
    StepUntilDone(app, failing);
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST_F(AsyncTest, CancelledWorkerTaskEndsAtOnceAndAsksTheThreadToStop) {
    engine::MainThreadDispatcher& dispatcher = runtime().Dispatcher();
    // The latch makes sure that the worker function has been entered before the cancel, so the
    // stop request has a running thread to reach.
    std::latch started(1);
    Task<int> task = engine::RunOnWorker(dispatcher, [&started](std::stop_token stop) {
        started.count_down();
        while (!stop.stop_requested()) {
            std::this_thread::yield();
        }
        return 1;
    });
    started.wait();
    task.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    // The task ended with the cancel, but its thread may still be running, so the loop below keeps
    // stepping until the dispatcher has let go of it.
    StepUntilDone(app, task);
    for (int i = 0; i < 10000 && dispatcher.WorkerCount() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        app.Step();
    }
    EXPECT_EQ(dispatcher.WorkerCount(), 0u);
}

TEST(MainThreadDispatcher, DestructionStopsAndJoinsWorkersAndCancelsTheirTasks) {
    Log log;
    // Declared outside the inner scope, as the worker may use the latch until the dispatcher's
    // destructor has joined it.
    std::latch started(1);
    Task<> awaiting;
    {
        engine::MainThreadDispatcher dispatcher;
        Task<int> work = engine::RunOnWorker(dispatcher, [&started](std::stop_token stop) {
            started.count_down();
            while (!stop.stop_requested()) {
                std::this_thread::yield();
            }
            return 1;
        });
        awaiting = AwaitSource(std::move(work), log);
        started.wait();
    }
    EXPECT_EQ(log, (Log{"canceled", "unwound"})) << "its result was never delivered";
    EXPECT_TRUE(awaiting.IsCompleted());
}

}  // namespace
