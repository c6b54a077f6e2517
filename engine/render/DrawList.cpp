/*
 * Gathers the live renderers into a list sorted for painting, where later items cover earlier
 * ones.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

std::vector<DrawItem> CollectDrawList(Runtime& runtime, const Camera& camera) {
    const std::span<Renderer* const> live = Renderer::LiveRenderers(runtime);
    const Vec3 eye = camera.GetTransform().Position();
    const Vec3 forward = camera.GetTransform().Forward();
    std::vector<DrawItem> items;
    items.reserve(live.size());
    for (const Renderer* renderer : live) {
        // Depth is measured along the view direction, not as distance from the eye.
        const float depth = Vec3::Dot(renderer->SortingPosition() - eye, forward);
        items.push_back({renderer, renderer->Kind(), renderer->SortingOrder(), depth});
    }
    std::ranges::sort(items, [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        if (a.depth != b.depth) {
            // Within one sorting order the farther item comes first, so depth 12 is painted before
            // depth 5.
            return a.depth > b.depth;
        }
        // The sort is not stable, so this settles full ties the same way each frame.
        return a.renderer->LiveSequence() < b.renderer->LiveSequence();
    });
    return items;
}

}  // namespace engine
