/*
 * Tests that suspended routines are unwound when what they depend on goes away: their object, the
 * scheduler, the whole runtime or a completion source. The routines log from the destructor of a
 * local or from a catch block, so the log shows both that the unwinding happened and in what
 * order. Each log is declared outside the scope that ends, because routines write to it while that
 * scope is torn down.
 */
#include <optional>
#include <string>

#include "AsyncTestSupport.h"
#include "engine/core/GameObject.h"

namespace {

using async_test::AsyncTest;
using async_test::Mark;
using engine::Scheduler;
using engine::Task;
using Log = async_test::Log;

// Starts a routine linked to its lifetime that ticks every frame.
class Ticker final : public engine::Component {
public:
    explicit Ticker(Log& log) : _log(&log) {}

    int ticks = 0;

protected:
    // Start runs in frame 1 before the task phase, so the first wait begins there and the first
    // tick comes in frame 2; four steps therefore make 3 ticks.
    void Start() override { Run().WithCancellation(LifetimeToken()).Forget(); }
    void OnDestroy() override { _log->push_back("OnDestroy"); }

private:
    Task<> Run() {
        const Mark mark(*_log, "routine unwound");
        // Has no exit of its own: the loop ends when the cancelled token makes co_await throw, and
        // the Mark logs on the way out.
        while (true) {
            co_await engine::NextFrame(GetRuntime().Tasks());
            ++ticks;
        }
    }

    Log* _log;
};

TEST_F(AsyncTest, DestroyedObjectsRoutinesStopBeforeOnDestroy) {
    engine::GameObject& object = scene->CreateObject("Ticker");
    Ticker& ticker = object.AddComponent<Ticker>(log);
    app.Step(4);
    EXPECT_EQ(ticker.ticks, 3) << "started in frame 1, ticking from frame 2";

    object.Destroy();
    app.Step();
    EXPECT_EQ(log, (Log{"routine unwound", "OnDestroy"}));
    EXPECT_EQ(tasks().WaitCount(), 0u);
    app.Step(5);
    EXPECT_EQ(log.size(), 2u);
}

Task<> AwaitSourceFor(engine::TaskCompletionSource<>& source, Log& log) {
    const Mark mark(log, "unwound");
    co_await source.GetTask();
    log.push_back("continued");
}

TEST_F(AsyncTest, ALinkedWaitOnACallbackEndsWithTheObject) {
    engine::TaskCompletionSource<> source;
    engine::GameObject& object = scene->CreateObject("Owner");
    // No frame or clock would end this wait, so the object's token has to. The cancel passes on to
    // the source's task, which then refuses a result.
    AwaitSourceFor(source, log).WithCancellation(object.LifetimeToken()).Forget();
    object.Destroy();
    app.Step();
    EXPECT_EQ(log, (Log{"unwound"}));
    EXPECT_FALSE(source.TrySetResult()) << "the task was cancelled";
}

Task<> WaitLong(Scheduler& tasks, Log& log, std::string name) {
    const Mark mark(log, name + " unwound");
    co_await engine::Delay(tasks, 100.0);
    log.push_back(name + " continued");
}

Task<> AwaitChild(Scheduler& tasks, Log& log) {
    const Mark mark(log, "parent unwound");
    co_await WaitLong(tasks, log, "child");
}

Task<> RetryAfterCancel(Scheduler& tasks, Log& log) {
    try {
        co_await engine::NextFrame(tasks);
    } catch (const engine::OperationCanceled&) {
        log.push_back("retry");
    }
    // A second wait, begun while the scheduler is being destroyed. Its predicate stays false, so
    // only a cancel can end it; if the dying scheduler simply kept it, the routine would be left
    // suspended.
    co_await engine::WaitUntil(tasks, [] { return false; });
    log.push_back("retry continued");
}

TEST(SchedulerLifetime, DestroyingTheSchedulerUnwindsEverySuspendedRoutine) {
    Log log;
    Log reported;
    // The handler is global, so the previous one is put back at the end. It must stay silent here:
    // cancelled routines, forgotten ones included, do not count as unobserved failures.
    const engine::UnobservedExceptionHandler previous =
        engine::SetUnobservedExceptionHandler([&reported](std::exception_ptr error) {
            reported.push_back(engine::DescribeException(error));
        });
    engine::Time time;
    Task<> parent;
    {
        Scheduler tasks(time);
        parent = AwaitChild(tasks, log);
        WaitLong(tasks, log, "forgotten").Forget();
        RetryAfterCancel(tasks, log).Forget();
        // The three are the child's delay, the forgotten delay and the NextFrame of the retry. The
        // parent waits on its child, not on the scheduler.
        EXPECT_EQ(tasks.WaitCount(), 3u);
    }
    EXPECT_EQ(log, (Log{"child unwound", "parent unwound", "forgotten unwound", "retry"}));
    EXPECT_TRUE(parent.IsCanceled());
    EXPECT_TRUE(reported.empty());
    engine::SetUnobservedExceptionHandler(previous);
}

TEST(SchedulerLifetime, DestroyingTheRuntimeUnwindsRoutinesOfEveryKind) {
    Log log;
    engine::TaskCompletionSource<> pendingSource;
    {
        engine::HeadlessApp app;
        Scheduler& tasks = app.GetRuntime().Tasks();
        WaitLong(tasks, log, "delay").Forget();
        (void)engine::WhenAny(WaitLong(tasks, log, "any"), engine::NextFrame(tasks));
        (void)engine::WhenAll(WaitLong(tasks, log, "all"), engine::Delay(tasks, 50.0));
        AwaitSourceFor(pendingSource, log).Forget();
        // NextFrame ends in this step and wins the WhenAny, so the loser unwinds first; "delay"
        // and "all" stay suspended until the app is destroyed.
        app.Step();
    }
    EXPECT_EQ(log, (Log{"any unwound", "delay unwound", "all unwound"}));
    pendingSource = {};
    EXPECT_EQ(log.back(), "unwound") << "a source outliving the runtime still cancels";
}

// A routine that is not linked to its object's lifetime and reads the object as it unwinds.
class Lingerer final : public engine::Component {
public:
    explicit Lingerer(Log& log) : _log(&log) {}

protected:
    void Start() override { Run().Forget(); }

private:
    Task<> Run() {
        struct Reader {
            Lingerer* self;
            // Reads the name through the component, which requires the object to be alive still at
            // the moment of unwinding.
            ~Reader() { self->_log->push_back("unwound with " + self->Name()); }
        } reader{this};
        co_await engine::Delay(GetRuntime().Tasks(), 100.0);
    }

    Log* _log;
};

TEST(SchedulerLifetime, RoutinesUnwindBeforeTheirObjectsWhenTheRuntimeEnds) {
    Log log;
    {
        engine::HeadlessApp app;
        app.GetRuntime().Scenes().AddToBuild("S", [](engine::Scene&) {});
        engine::Scene& scene = app.GetRuntime().Scenes().LoadScene(0);
        scene.CreateObject("Lingerer").AddComponent<Lingerer>(log);
        app.Step();
    }
    EXPECT_EQ(log, (Log{"unwound with Lingerer"}));
}

}  // namespace
