/*
 * Feeds SDL events to the pump and reads back what they did to a Runtime: its pointers and keys,
 * its screen size and its focus and pause state. Most tests build events by hand and pass them
 * straight to Handle, so they need neither a window nor SDL's queue. The last group pushes events
 * into the real queue and lets Drain fetch them. The quit request is kept by the pump rather than
 * read from the runtime, so every test starts with a new pair of both.
 */
#include "engine/present/SdlEventPump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace {

using engine::KeyPhase;
using engine::PointerPhase;

SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}

// SDL puts all window changes under one event type and tells them apart by this sub-code. For a
// size change data1 and data2 are the width and height; the other sub-codes used here leave them
// at 0.
SDL_Event WindowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

TEST(SdlEventPumpTest, InputEventsBecomeTheFramesPointerAndKeyEvents) {
    engine::Runtime runtime;
    engine::SdlEventPump pump;
    pump.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 12, 34), runtime);
    pump.Handle(MouseButton(SDL_MOUSEBUTTONUP, 15, 36), runtime);
    pump.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE), runtime);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    pump.Handle(finger, runtime);

    // The list keeps the order of arrival: the mouse press, the mouse release, then the finger.
    const auto& pointers = runtime.Input().Pointers();
    ASSERT_EQ(pointers.size(), 3u);
    EXPECT_EQ(pointers[0].phase, PointerPhase::Pressed);
    EXPECT_EQ(pointers[0].position, (engine::Vec2{12.0f, 34.0f}));
    EXPECT_EQ(pointers[0].pointerId, 0);
    EXPECT_EQ(pointers[1].phase, PointerPhase::Released);
    // Touch positions are fractions of the screen.
    const engine::Screen& screen = runtime.GetScreen();
    EXPECT_EQ(pointers[2].position, (engine::Vec2{0.5f * screen.Width(), 0.25f * screen.Height()}));
    ASSERT_EQ(runtime.Input().Keys().size(), 1u);
    // Keys are known by name, not by SDL keycode, so SDLK_ESCAPE has to arrive as this string.
    EXPECT_EQ(runtime.Input().Keys()[0].key, "Escape");
    EXPECT_EQ(runtime.Input().Keys()[0].phase, KeyPhase::Pressed);
    EXPECT_FALSE(pump.QuitRequested());
}

TEST(SdlEventPumpTest, ResizesSetTheScreenAndClosingAsksToQuit) {
    engine::Runtime runtime;
    engine::SdlEventPump pump;
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600), runtime);
    EXPECT_EQ(runtime.GetScreen().Width(), 800);
    EXPECT_EQ(runtime.GetScreen().Height(), 600);
    EXPECT_FALSE(pump.QuitRequested());
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE), runtime);
    EXPECT_TRUE(pump.QuitRequested());
}

TEST(SdlEventPumpTest, FocusAndPauseReachTheLifecycleOncePerChange) {
    engine::Runtime runtime;
    engine::SdlEventPump pump;
    std::vector<std::string> heard;
    // Both listeners share the address of heard, so the numbers 1 and 2 are what keep their keys
    // apart.
    runtime.Lifecycle().FocusChanged().AddListener(engine::ListenerKey(&heard, 1), [&](bool on) {
        heard.push_back(on ? "focus" : "no focus");
    });
    runtime.Lifecycle().PauseChanged().AddListener(engine::ListenerKey(&heard, 2), [&](bool on) {
        heard.push_back(on ? "paused" : "resumed");
    });
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;

    // Seven events cause four changes. The second focus loss repeats the first, the background
    // event finds the game already paused by the minimise, and the foreground event finds it
    // already resumed by the restore.
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), runtime);
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), runtime);
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED), runtime);
    pump.Handle(background, runtime);
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED), runtime);
    pump.Handle(foreground, runtime);
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), runtime);

    const std::vector<std::string> expected{"no focus", "paused", "resumed", "focus"};
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(runtime.Lifecycle().IsFocused());
    EXPECT_FALSE(runtime.Lifecycle().IsPaused());
    EXPECT_FALSE(pump.QuitRequested());
}

// SDL's queue works without a window once its event subsystem runs.
class QueuedEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
            GTEST_SKIP() << "no SDL event queue: " << SDL_GetError();
        }
        // Events left by start-up or by an earlier test would upset the key count and could even
        // hold a quit.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // SDL counts the starts of each subsystem, so this undoes the one in SetUp and leaves other
    // users running.
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
};

TEST_F(QueuedEventsTest, DrainReadsTheQueueUntilAQuit) {
    engine::Runtime runtime;
    engine::SdlEventPump pump;
    SDL_Event down = Key(SDL_KEYDOWN, SDLK_SPACE);
    SDL_Event up = Key(SDL_KEYUP, SDLK_SPACE);
    ASSERT_EQ(SDL_PushEvent(&down), 1);
    ASSERT_EQ(SDL_PushEvent(&up), 1);
    EXPECT_TRUE(pump.Drain(runtime));
    ASSERT_EQ(runtime.Input().Keys().size(), 2u);
    EXPECT_EQ(runtime.Input().Keys()[0].key, "Space");
    EXPECT_EQ(runtime.Input().Keys()[1].phase, KeyPhase::Released);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    // Nothing is pushed between this call and the next, so the second false can only come from the
    // request the pump remembered.
    EXPECT_FALSE(pump.Drain(runtime));
    // Once asked, it stays asked.
    EXPECT_FALSE(pump.Drain(runtime));
}

}  // namespace
