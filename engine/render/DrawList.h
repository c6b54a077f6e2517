#pragma once
// What the presenter draws in the world this frame: the live renderers of the loaded scenes in
// draw order, with the keys that ordered them. Ascending sorting order first; within one order,
// farther from the camera first (depth along its view); then the order they became live.
// Nothing is culled: items at a depth at or below the near plane are behind the camera.

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class Runtime;

struct DrawItem {
    // Borrowed for this frame's drawing only.
    const Renderer* renderer = nullptr;
    RendererKind kind = RendererKind::Sprite;
    int sortingOrder = 0;
    float depth = 0.0f;
};

[[nodiscard]] std::vector<DrawItem> CollectDrawList(Runtime& runtime, const Camera& camera);

}  // namespace engine
