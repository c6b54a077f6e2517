/*
 * Tests the translation of SDL events into the engine's pointer and key events. Small builders
 * make the SDL events, Translate() reports whether an event was taken and appends the result to an
 * InputEvents object, and the tests compare what has piled up there. One translator is kept for a
 * whole test because it remembers which finger holds which pointer number from call to call.
 */
#include "engine/input/SdlInputTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::InputEvents;
using engine::PointerPhase;
using engine::Vec2;

// The event is zeroed first, so fields not set here read as zero. The which value tells a real
// mouse from SDL's touch copy, which carries SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window, not in pixels, so x and y normally run
// from 0 to 1.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// SDL sets repeat to a non-zero value on the key-down events it generates while a key is held.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

// Holds just the fields the tests care about and can be compared, so a whole event sequence fits
// into one expectation.
struct Pointer {
    PointerPhase phase;
    Vec2 position;
    int id;
    bool operator==(const Pointer&) const = default;
};

std::vector<Pointer> PointersOf(const InputEvents& input) {
    std::vector<Pointer> pointers;
    for (const engine::PointerEvent& event : input.Pointers()) {
        pointers.push_back({event.phase, event.position, event.pointerId});
    }
    return pointers;
}

// The mouse acts as pointer 0 for the button and for motion, with window pixels passed on as they
// are. The right button returns false and leaves no event behind, which is why three entries
// remain after four calls.
TEST(SdlInputTranslatorTest, LeftMouseButtonAndMotionArePointerZero) {
    engine::SdlInputTranslator translator;
    InputEvents input;
    const Vec2 window{800, 600};
    EXPECT_TRUE(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), window, input));
    EXPECT_TRUE(translator.Translate(MouseMotion(30, 40), window, input));
    EXPECT_TRUE(translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 30, 40), window, input));
    EXPECT_FALSE(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
                                      window, input));
    EXPECT_EQ(PointersOf(input), (std::vector<Pointer>{{PointerPhase::Pressed, {10, 20}, 0},
                                                       {PointerPhase::Moved, {30, 40}, 0},
                                                       {PointerPhase::Released, {30, 40}, 0}}));
}

// Finger 7 takes pointer 0 at (0.5 * 800, 0.5 * 600) = (400, 300), and finger 9 takes pointer 1.
// Lifting finger 7 frees number 0, so finger 11 gets it although pointer 1 is still down. SDL's
// own finger ids never show up in the result.
TEST(SdlInputTranslatorTest, TouchesCountOnceAndTakeTheLowestFreePointer) {
    engine::SdlInputTranslator translator;
    InputEvents input;
    const Vec2 window{800, 600};
    EXPECT_TRUE(translator.Translate(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), window, input));
    // SDL's mouse copy of the touch is dropped.
    EXPECT_FALSE(translator.Translate(
        MouseButton(SDL_MOUSEBUTTONDOWN, 400, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), window,
        input));
    EXPECT_FALSE(translator.Translate(MouseMotion(400, 300, SDL_TOUCH_MOUSEID), window, input));
    EXPECT_TRUE(translator.Translate(Finger(SDL_FINGERDOWN, 9, 0.25f, 0.0f), window, input));
    EXPECT_TRUE(translator.Translate(Finger(SDL_FINGERMOTION, 7, 0.5f, 1.0f), window, input));
    EXPECT_TRUE(translator.Translate(Finger(SDL_FINGERUP, 7, 0.5f, 1.0f), window, input));
    EXPECT_TRUE(translator.Translate(Finger(SDL_FINGERDOWN, 11, 1.0f, 1.0f), window, input));
    // A finger that was never down is not followed.
    EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERMOTION, 42, 0.1f, 0.1f), window, input));
    EXPECT_EQ(PointersOf(input), (std::vector<Pointer>{{PointerPhase::Pressed, {400, 300}, 0},
                                                       {PointerPhase::Pressed, {200, 0}, 1},
                                                       {PointerPhase::Moved, {400, 600}, 0},
                                                       {PointerPhase::Released, {400, 600}, 0},
                                                       {PointerPhase::Pressed, {800, 600}, 0}}));
}

TEST(SdlInputTranslatorTest, KeysAreNamedBySdlAndRepeatsDropped) {
    engine::SdlInputTranslator translator;
    InputEvents input;
    // Key events carry no position, so an empty window size is enough here.
    EXPECT_TRUE(translator.Translate(Key(SDL_KEYDOWN, SDLK_ESCAPE), {}, input));
    // An auto-repeat is not a new press: it returns false and adds nothing, so three of the four
    // events remain.
    EXPECT_FALSE(translator.Translate(Key(SDL_KEYDOWN, SDLK_ESCAPE, 1), {}, input));
    EXPECT_TRUE(translator.Translate(Key(SDL_KEYDOWN, SDLK_w), {}, input));
    EXPECT_TRUE(translator.Translate(Key(SDL_KEYUP, SDLK_SPACE), {}, input));
    // Has to hold before the entries below are indexed, hence an assertion that ends the test.
    ASSERT_EQ(input.Keys().size(), 3u);
    EXPECT_EQ(input.Keys()[0].key, "Escape");
    EXPECT_EQ(input.Keys()[1].key, "W");
    EXPECT_EQ(input.Keys()[2].key, "Space");
    EXPECT_EQ(input.Keys()[2].phase, engine::KeyPhase::Released);
}

}  // namespace
