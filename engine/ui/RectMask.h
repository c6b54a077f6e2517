#pragma once
// Clips the drawing and the pointer hits of everything below this node to its rect (a scroll
// view's viewport, for example). The node's own graphics are not clipped by it.

#include "engine/core/Component.h"

namespace engine {

class RectMask final : public Component {};

}  // namespace engine
