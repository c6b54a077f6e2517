#pragma once
// Finds the graphic a pointer hits: the topmost (last in draw order) enabled raycast target whose
// rect holds the point, inside every mask above it, under canvas groups that all block raycasts.
// Colour and alpha do not matter: a transparent target still catches the pointer.

#include "engine/math/Vector.h"

namespace engine {

class Graphic;
class Runtime;

class UiRaycaster {
public:
    // The hit at a top-left screen point, or null. The pointer is for this call only.
    static Graphic* Raycast(Runtime& runtime, Vec2 screenPoint);
};

}  // namespace engine
