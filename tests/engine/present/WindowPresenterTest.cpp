/*
 * Runs the window presenter against a real SDL event queue but without a display. SetUp() builds a
 * 90 x 160 window, the tests push SDL events or change the runtime's screen settings, and
 * PollEvents() carries both across before the results are read.
 */
#include "engine/present/WindowPresenter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "OffscreenFixture.h"
#include "engine/core/Runtime.h"

namespace {

// SDL's dummy video driver gives a window with no display, so the window path runs anywhere.
class WindowPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this hint when its video subsystem starts, so it has to be set before the
        // presenter is built.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        try {
            engine::WindowOptions options;
            options.width = 90;
            options.height = 160;
            options.vsync = false;
            window =
                std::make_unique<engine::WindowPresenter>(present_testing::TestSprites(), options);
        } catch (const std::runtime_error& error) {
            // Skipping here also skips the test body, but TearDown() still runs, with window left
            // null.
            GTEST_SKIP() << error.what();
        }
    }
    void TearDown() override {
        window.reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    engine::Runtime runtime;
    std::unique_ptr<engine::WindowPresenter> window;
};

TEST_F(WindowPresenterTest, TheScreenFollowsTheWindowAndAQuitEndsIt) {
    EXPECT_TRUE(window->RunsInRealTime());
    ASSERT_TRUE(window->PollEvents(runtime));
    EXPECT_EQ(runtime.GetScreen().Width(), 90);
    EXPECT_EQ(runtime.GetScreen().Height(), 160);
    runtime.RunFrame(0.02, 0.02);
    window->Present(runtime);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
    // value on error.
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_FALSE(window->PollEvents(runtime));
}

TEST_F(WindowPresenterTest, QueuedInputReachesTheRuntime) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LEFT;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    ASSERT_TRUE(window->PollEvents(runtime));
    ASSERT_EQ(runtime.Input().Keys().size(), 1u);
    EXPECT_EQ(runtime.Input().Keys()[0].key, "Left");
}

TEST_F(WindowPresenterTest, TheScreenSaverRunsOnlyWhileTheScreenMaySleep) {
    runtime.GetScreen().SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    // The sleep setting reaches SDL during PollEvents(), so each change needs a poll before the
    // screen saver state is read.
    ASSERT_TRUE(window->PollEvents(runtime));
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);

    runtime.GetScreen().SetSleepTimeout(engine::SleepTimeout::SystemSetting);
    ASSERT_TRUE(window->PollEvents(runtime));
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);
}

}  // namespace
