#pragma once
// How presses of an action's controls turn into started / performed / canceled:
//   none: started and performed on press, canceled on release (Value actions: see InputAction);
//   Press(behavior=0): the same; behavior=1: started on press, performed on release;
//   behavior=2: started and performed on press, performed again on release;
//   Hold(duration=0.4): started on press, performed once held that long, canceled on release;
//   Tap(duration=0.2): started on press, performed on a release within the duration, canceled
//   when held longer.

#include <string_view>

#include "engine/resources/JsonReader.h"

namespace engine {

enum class InteractionKind { None, Press, Hold, Tap };
enum class PressBehavior { PressOnly = 0, ReleaseOnly = 1, PressAndRelease = 2 };

struct InputInteraction {
    static constexpr double kDefaultHoldSeconds = 0.4;
    static constexpr double kDefaultTapSeconds = 0.2;

    InteractionKind kind = InteractionKind::None;
    PressBehavior behavior = PressBehavior::PressOnly;
    // Seconds, for Hold and Tap.
    double duration = 0.0;

    // Reads a string field such as "Press(behavior=2)", "Hold(duration=0.5)" or "" (none); one
    // interaction at most. Fails at the field for an unknown name or parameter.
    [[nodiscard]] static InputInteraction Parse(const JsonReader& field);
};

}  // namespace engine
