/*
 * Drives the application loop with a presenter that records its calls and a clock that reads from
 * a script, so no window or real waiting is involved. For each frame the loop polls the presenter,
 * advances the runtime and presents the result. A fixed-step presenter makes frames of a set
 * length, while a real-time one has their length measured by the clock. The tests then compare the
 * recorded times, frame numbers and waits.
 */
#include "engine/present/Application.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/present/HeadlessPresenter.h"
#include "engine/present/Presenter.h"

namespace {

using engine::Application;

// Records the calls; asks to quit on the poll after `framesBeforeQuit` frames.
class RecordingPresenter final : public engine::Presenter {
public:
    explicit RecordingPresenter(bool realTime, int framesBeforeQuit = 1'000'000)
        : _realTime(realTime), _framesBeforeQuit(framesBeforeQuit) {}

    [[nodiscard]] bool RunsInRealTime() const override { return _realTime; }
    // Counts the call before answering. With a limit of 2 the first two polls return true and the
    // third false, so a quit leaves polls at 3.
    [[nodiscard]] bool PollEvents(engine::Runtime&) override { return polls++ < _framesBeforeQuit; }
    void Present(engine::Runtime& runtime) override {
        // Stored at once because the runtime's time moves on; each entry is the time after that
        // frame's step.
        presentedAt.push_back(runtime.GetTime().UnscaledTime());
        presentedFrames.push_back(runtime.GetTime().FrameCount());
    }

    int polls = 0;
    std::vector<double> presentedAt;
    std::vector<long> presentedFrames;

private:
    bool _realTime;
    int _framesBeforeQuit;
};

// A clock that reads out the given times in turn and records the waits.
struct ScriptedClock {
    // Needs an entry for each clock read, since front() on an empty deque is undefined.
    std::deque<double> times;
    std::vector<double> waits;

    // The functions hold a pointer to this object, so it must stay in place and outlive the
    // application that uses them. The wait returns at once and gets the time to wait until, not a
    // duration.
    Application::Clock Make() {
        return {[this] {
                    const double now = times.front();
                    times.pop_front();
                    return now;
                },
                [this](double until) { waits.push_back(until); }};
    }
};

TEST(ApplicationTest, FixedStepFramesRunThenPresentUntilTheFrameLimit) {
    engine::Runtime runtime;
    RecordingPresenter presenter(false);
    Application application(runtime, presenter);
    EXPECT_EQ(application.Run(3), 3);
    EXPECT_EQ(application.FramesRun(), 3);
    EXPECT_EQ(presenter.presentedFrames, (std::vector<long>{1, 2, 3}));
    ASSERT_EQ(presenter.presentedAt.size(), 3u);
    EXPECT_DOUBLE_EQ(presenter.presentedAt[2], 3 * Application::kDefaultFixedDelta);

    // A target frame rate sets the step.
    runtime.GetTime().SetTargetFrameRate(60);
    // Run counts the frames of this call alone, while the runtime's time continues from the first
    // three.
    EXPECT_EQ(application.Run(2), 2);
    EXPECT_DOUBLE_EQ(presenter.presentedAt.back(),
                     3 * Application::kDefaultFixedDelta + 2.0 / 60.0);
}

TEST(ApplicationTest, AQuitFromThePresenterEndsTheLoopBeforeTheNextFrame) {
    engine::Runtime runtime;
    RecordingPresenter presenter(false, 2);
    Application application(runtime, presenter);
    // Run has no frame limit here; the third poll ends it before a third frame starts.
    EXPECT_EQ(application.Run(), 2);
    EXPECT_TRUE(application.QuitRequested());
    EXPECT_EQ(runtime.GetTime().FrameCount(), 2);
    EXPECT_EQ(presenter.presentedAt.size(), 2u);
    // Nothing more runs, and the presenter is not asked again.
    EXPECT_FALSE(application.Step());
    EXPECT_EQ(presenter.polls, 3);
}

TEST(ApplicationTest, RealTimeFramesAdvanceByTheWallTimeCappedAndPacedToTheTarget) {
    engine::Runtime runtime;
    runtime.GetTime().SetTargetFrameRate(50);
    RecordingPresenter presenter(true);
    ScriptedClock clock;
    // Frame starts: the first takes one fixed step, then 0.03 s later, then after a 2 s stall.
    clock.times = {10.0, 10.03, 12.03};
    Application application(runtime, presenter, clock.Make());
    EXPECT_EQ(application.Run(3), 3);

    ASSERT_EQ(presenter.presentedAt.size(), 3u);
    // The first frame has no earlier start to measure from, so it takes 1 / 50 = 0.02 s. The
    // second adds the 0.03 s between its start and the first.
    EXPECT_NEAR(presenter.presentedAt[0], 0.02, 1e-9);
    EXPECT_NEAR(presenter.presentedAt[1], 0.05, 1e-9);
    // The gap from 10.03 to 12.03 is 2 s, but game time moves on by kLongestDelta only.
    EXPECT_NEAR(presenter.presentedAt[2], 0.05 + Application::kLongestDelta, 1e-9);
    // Real time is not capped.
    EXPECT_NEAR(runtime.GetTime().RealtimeSinceStartup(), 0.02 + 0.03 + 2.0, 1e-9);
    ASSERT_EQ(clock.waits.size(), 3u);
    // Each wait ends one period after its own frame's start: 10.0 + 0.02, and 12.03 + 0.02 after
    // the stall.
    EXPECT_NEAR(clock.waits[0], 10.02, 1e-9);
    EXPECT_NEAR(clock.waits[2], 12.05, 1e-9);

    // Without a target frame rate nothing waits.
    runtime.GetTime().SetTargetFrameRate(-1);
    // One entry is enough, as a single step reads the clock once.
    clock.times = {12.04};
    EXPECT_TRUE(application.Step());
    EXPECT_EQ(clock.waits.size(), 3u);
}

TEST(ApplicationTest, HeadlessRunsRepeatExactly) {
    const auto run = [] {
        engine::Runtime runtime(42);
        engine::HeadlessPresenter presenter;
        Application application(runtime, presenter);
        application.Run(10);
        // The random value is drawn after the run, so it also differs if the two runs used up
        // different numbers of draws.
        return std::vector<double>{runtime.GetTime().UnscaledTime(),
                                   static_cast<double>(runtime.GetRandom().Value())};
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
