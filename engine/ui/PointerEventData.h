#pragma once
// What a UI handler learns about a pointer event: which pointer, where it is now and where it went
// down (top-left screen pixels), and how far it moved since its previous event.

#include "engine/math/Vector.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 delta{};
};

}  // namespace engine
