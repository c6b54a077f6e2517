#pragma once
// The UI state a runtime keeps once (Runtime::Local): the enabled canvases and event systems.
// Canvases and event systems add themselves when enabled and leave when disabled.

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class EventSystem;
class Scene;

class UiRegistry {
public:
    // Enabled canvases, active in the hierarchy, in draw order: by effective sorting order, ties
    // in hierarchy order (scene load order, then depth first). The pointers are for this call.
    [[nodiscard]] std::vector<Canvas*> CanvasesInDrawOrder() const;
    // The first enabled event system, or null.
    [[nodiscard]] EventSystem* CurrentEventSystem() const;
    // Whether an enabled event system lives in the scene.
    [[nodiscard]] bool HasEventSystemIn(const Scene& scene) const;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(EventSystem& eventSystem);
    void Remove(EventSystem& eventSystem);

private:
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<EventSystem>> _eventSystems;
};

}  // namespace engine
