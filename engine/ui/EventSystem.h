#pragma once
// Turns this frame's raw pointer events into UI events, in Update. A press goes to the topmost
// raycast target under the pointer (UiRaycaster); moving further than the drag threshold from the
// press makes it a drag (begin, drag on each move, end on release); a release without a drag over
// the object that took the press is a click. Events bubble from the hit object to the nearest
// ancestor handling them (PointerHandlers.h). The first enabled event system of a runtime does
// the work; a canvas going live creates one in its scene when the scene has none.

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputEvents.h"
#include "engine/math/Vector.h"

namespace engine {

class Runtime;

class EventSystem final : public Component {
public:
    static constexpr float kDefaultDragThreshold = 10.0f;

    EventSystem() = default;
    // A copy tracks no pointers.
    EventSystem(const EventSystem& other);

    // The runtime's working event system, or null.
    static EventSystem* Current(Runtime& runtime);

    // Queries.
    [[nodiscard]] float DragThreshold() const { return _dragThreshold; }
    // Whether the primary pointer's last position, or the given top-left screen point, is over a
    // raycast target.
    [[nodiscard]] bool IsPointerOverUI() const;
    [[nodiscard]] bool IsPointerOverUI(Vec2 screenPoint) const;
    [[nodiscard]] bool IsDragging(int pointerId = 0) const;

    // Commands. The threshold is in screen pixels.
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    struct PointerState {
        Ref<GameObject> pressed;
        Vec2 pressPosition{};
        Vec2 lastPosition{};
        bool dragging = false;
        Ref<GameObject> dragTarget;
    };

    void Process(const PointerEvent& event);
    void Press(const PointerEvent& event);
    void Move(const PointerEvent& event, PointerState& state);
    void Release(const PointerEvent& event, PointerState& state);
    // Pointer up, then the end of a drag or (when allowed) a click; forgets the pointer.
    void Finish(const PointerEvent& event, PointerState& state, bool mayClick);

    float _dragThreshold = kDefaultDragThreshold;
    std::map<int, PointerState> _pointers;
};

}  // namespace engine
