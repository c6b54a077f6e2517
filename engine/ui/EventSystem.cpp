/*
 * Pointer input becomes handler calls here, with one state entry per pointer id that lives from
 * press to release. Update passes the frame's events in order to Process, which routes them to
 * Press, Move or Release, and Finish ends the gesture and erases the entry. Press fixes the hit
 * object and the drag target for the whole gesture; later moves do not raycast, and only a
 * possible click does so again. Each handler kind is searched for separately, so one press can
 * send its down, drag and click to different ancestors.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {

// An object whose handlers of this kind are all disabled counts as not handling it, so the search
// goes on to its parent. The cast crosses from the handler interface to Component, and its result
// is used unchecked: a handler must also be a Component.
template <class Handler>
bool Handles(const GameObject& object) {
    for (Handler* handler : object.GetComponents<Handler>()) {
        if (dynamic_cast<const Component*>(handler)->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// The nearest object from `from` up that has an enabled handler of this kind.
template <class Handler>
GameObject* HandlerObject(GameObject* from) {
    for (GameObject* node = from; node != nullptr; node = node->Parent()) {
        if (Handles<Handler>(*node)) {
            return node;
        }
    }
    return nullptr;
}

// Calls every enabled handler of this kind on the object; a handler may disable the next.
template <class Handler, class Call>
void Send(GameObject* target, const Call& call) {
    if (target == nullptr) {
        return;
    }
    for (Handler* handler : target->GetComponents<Handler>()) {
        if (dynamic_cast<const Component*>(handler)->IsActiveAndEnabled()) {
            call(*handler);
        }
    }
}

// Null when the pointer is over no raycast target. HandlerObject and Send both accept null, so
// callers pass the result on without a check.
GameObject* HitObject(Runtime& runtime, Vec2 position) {
    Graphic* hit = UiRaycaster::Raycast(runtime, position);
    return hit != nullptr ? &hit->GetGameObject() : nullptr;
}

}  // namespace

EventSystem::EventSystem(const EventSystem& other)
    : Component(other), _dragThreshold(other._dragThreshold) {}

EventSystem* EventSystem::Current(Runtime& runtime) {
    return runtime.Local<UiRegistry>().CurrentEventSystem();
}

bool EventSystem::IsPointerOverUI() const {
    return IsPointerOverUI(GetRuntime().Input().PointerPosition());
}

bool EventSystem::IsPointerOverUI(Vec2 screenPoint) const {
    return UiRaycaster::Raycast(GetRuntime(), screenPoint) != nullptr;
}

// A pointer that is not down has no entry and gives false. A moved pointer gives true even when
// nothing under the press handles drags.
bool EventSystem::IsDragging(int pointerId) const {
    const auto found = _pointers.find(pointerId);
    return found != _pointers.end() && found->second.dragging;
}

void EventSystem::OnEnable() {
    // Presses from before a pause of this system are stale. (Cleared here, not on disable, as
    // a handler may disable this system while its pointer state is in use.)
    _pointers.clear();
    GetRuntime().Local<UiRegistry>().Add(*this);
}

void EventSystem::Update() {
    // With several enabled systems only the registry's current one reads the input; otherwise each
    // event would be delivered more than once.
    if (Current(GetRuntime()) != this) {
        return;
    }
    // Handlers may push input of their own; it waits for the next frame.
    const std::vector<PointerEvent> events = GetRuntime().Input().Pointers();
    for (const PointerEvent& event : events) {
        Process(event);
    }
}

void EventSystem::OnDisable() {
    GetRuntime().Local<UiRegistry>().Remove(*this);
}

void EventSystem::Process(const PointerEvent& event) {
    if (event.phase == PointerPhase::Pressed) {
        Press(event);
        return;
    }
    const auto found = _pointers.find(event.pointerId);
    // Moves and releases count only after a press seen by this system, so hovering, or a release
    // whose press was cleared by OnEnable, does nothing.
    if (found == _pointers.end()) {
        return;
    }
    if (event.phase == PointerPhase::Moved) {
        Move(event, found->second);
    } else {
        Release(event, found->second);
    }
}

void EventSystem::Press(const PointerEvent& event) {
    if (const auto stale = _pointers.find(event.pointerId); stale != _pointers.end()) {
        // A press while still down: the old one ends where it was, without a click.
        Finish({PointerPhase::Released, stale->second.lastPosition, event.pointerId}, stale->second,
               false);
    }
    GameObject* hit = HitObject(GetRuntime(), event.position);
    PointerState& state = _pointers[event.pointerId];
    state.pressed = hit;
    state.pressPosition = event.position;
    state.lastPosition = event.position;
    state.dragging = false;
    // Resolved once, at the press, so the drag stays with this object wherever the pointer goes.
    // It may be null.
    state.dragTarget = HandlerObject<IDragHandler>(hit);
    const PointerEventData data{event.pointerId, event.position, event.position, {}};
    Send<IPointerDownHandler>(HandlerObject<IPointerDownHandler>(hit),
                              [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
}

void EventSystem::Move(const PointerEvent& event, PointerState& state) {
    // The delta is taken before lastPosition is overwritten on the next statement; the other order
    // would make it zero.
    const PointerEventData data{event.pointerId, event.position, state.pressPosition,
                                event.position - state.lastPosition};
    state.lastPosition = event.position;
    // Compares squares to avoid a root, and strictly: with a threshold of 10, an offset of (6, 8)
    // gives 100 > 100 and is no drag yet, while (8, 8) gives 128 and is one.
    if (!state.dragging &&
        (event.position - state.pressPosition).SqrMagnitude() > _dragThreshold * _dragThreshold) {
        // Set even without a drag target, so a far move also rules out the click. The move that
        // crosses the threshold sends both begin and drag, with the same data.
        state.dragging = true;
        Send<IBeginDragHandler>(state.dragTarget.Get(),
                                [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
    }
    if (state.dragging) {
        Send<IDragHandler>(state.dragTarget.Get(),
                           [&](IDragHandler& handler) { handler.OnDrag(data); });
    }
}

void EventSystem::Release(const PointerEvent& event, PointerState& state) {
    if (event.position != state.lastPosition) {
        // A release away from the last move moves there first, so it can still become a drag.
        Move({PointerPhase::Moved, event.position, event.pointerId}, state);
    }
    Finish(event, state, true);
}

void EventSystem::Finish(const PointerEvent& event, PointerState& state, bool mayClick) {
    const PointerEventData data{event.pointerId, event.position, state.pressPosition, {}};
    GameObject* pressed = state.pressed.Get();
    Send<IPointerUpHandler>(HandlerObject<IPointerUpHandler>(pressed),
                            [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    if (state.dragging) {
        Send<IEndDragHandler>(state.dragTarget.Get(),
                              [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    } else if (GameObject* clicked = HandlerObject<IPointerClickHandler>(pressed);
               mayClick && clicked != nullptr) {
        // Compares the handling objects, not the raw hits: a press on a button's label and a
        // release on its icon both lead up to the button, so it is clicked. A release over another
        // handler, or over nothing, is no click.
        if (HandlerObject<IPointerClickHandler>(HitObject(GetRuntime(), event.position)) ==
            clicked) {
            Send<IPointerClickHandler>(
                clicked, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
        }
    }
    // Comes last because state refers into this map entry.
    _pointers.erase(event.pointerId);
}

}  // namespace engine
