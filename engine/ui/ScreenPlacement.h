#pragma once
// Placing a UI node over a point of the screen, whatever its parent's rect, anchors and scale:
// used by feedbacks that move a node onto another node or onto a projected world point, and by
// code that taps a node as a player would.

#include "engine/math/Vector.h"

namespace engine {

class GameObject;
class RectTransform;

// The anchored position that puts the rect's pivot on a top-left screen point; the current one
// for a node without a parent.
[[nodiscard]] Vec2 AnchoredPositionAt(const RectTransform& rect, Vec2 screenPoint);

// The top-left screen point at the centre of the node's rect as last laid out.
[[nodiscard]] Vec2 ScreenCenterOf(const GameObject& node);

}  // namespace engine
