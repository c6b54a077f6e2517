/*
 * Maps one SDL event at a time to at most one pointer or key event, pushed into the caller's
 * InputEvents. What lasts between calls is the finger map: a press claims a pointer id, moves look
 * it up and the release frees it. One translator therefore has to see a finger's events in order,
 * from its press to its release. Events that are not wanted return false and leave the input
 * untouched.
 */
#include "engine/input/SdlInputTranslator.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>

namespace engine {

namespace {

std::optional<PointerPhase> FingerPhase(Uint32 type) {
    switch (type) {
        case SDL_FINGERDOWN:
            return PointerPhase::Pressed;
        case SDL_FINGERMOTION:
            return PointerPhase::Moved;
        case SDL_FINGERUP:
            return PointerPhase::Released;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool SdlInputTranslator::Translate(const SDL_Event& event, Vec2 windowSize, InputEvents& input) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return false;
            }
            // Moves are pushed whether or not a button is held, so a hovering mouse reports its
            // position too.
            input.Push(PointerEvent{
                PointerPhase::Moved,
                {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)},
                0});
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the left button acts as a pointer; the others are ignored rather than given ids
            // of their own.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return false;
            }
            input.Push(PointerEvent{
                event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Pressed : PointerPhase::Released,
                {static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
                0});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // These case labels are the same three types FingerPhase maps, so the optional holds a
            // value here. A type added to one must be added to the other.
            const PointerPhase phase = *FingerPhase(event.type);
            const int pointer =
                PointerOfFinger(event.tfinger.fingerId, phase == PointerPhase::Pressed);
            // Only a press may claim an id, so a move or release of a finger whose press was not
            // seen is dropped.
            if (pointer < 0) {
                return false;
            }
            // The id is already held in pointer, so the entry can go before the release is pushed;
            // the next finger down may then reuse the id.
            if (phase == PointerPhase::Released) {
                _fingers.erase(event.tfinger.fingerId);
            }
            input.Push(PointerEvent{
                phase, {event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y}, pointer});
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL repeats key-down events while a key is held; dropping them leaves one press for
            // each time the key goes down.
            if (event.key.repeat != 0) {
                return false;
            }
            std::string key = SDL_GetKeyName(event.key.keysym.sym);
            // SDL gives an empty name for a key it has no name for, and such a key could not be
            // told apart by name.
            if (key.empty()) {
                return false;
            }
            input.Push(KeyEvent{event.type == SDL_KEYDOWN ? KeyPhase::Pressed : KeyPhase::Released,
                                std::move(key)});
            return true;
        }
        default:
            return false;
    }
}

// Returns the finger's id, claiming the lowest free one if asked, or -1 if it has none. With
// fingers holding 0 and 1, lifting the first frees 0: the next finger down takes 0 while the other
// keeps 1.
int SdlInputTranslator::PointerOfFinger(std::int64_t finger, bool claim) {
    if (const auto found = _fingers.find(finger); found != _fingers.end()) {
        return found->second;
    }
    if (!claim) {
        return -1;
    }
    int pointer = 0;
    while (std::ranges::any_of(_fingers,
                               [pointer](const auto& entry) { return entry.second == pointer; })) {
        ++pointer;
    }
    _fingers.emplace(finger, pointer);
    return pointer;
}

}  // namespace engine
