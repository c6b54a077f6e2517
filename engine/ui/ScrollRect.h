#pragma once
// A scroll view: moves its content rect inside its viewport (the viewport rect, else its own) on
// the axes that are switched on. Normalised positions run 0..1: horizontally 0 shows the content's
// left edge, vertically 0 its bottom and 1 its top. Dragging moves the content with the pointer,
// held so that it always covers the viewport (no elastic overshoot, no inertia). Reading or
// setting a position first runs the layout pass, so sizes are current.

#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    // Queries.
    [[nodiscard]] RectTransform* Content() const { return _content.Get(); }
    [[nodiscard]] RectTransform* Viewport() const;
    [[nodiscard]] bool Horizontal() const { return _horizontal; }
    [[nodiscard]] bool Vertical() const { return _vertical; }
    // A content that fits the viewport on an axis reads 0 there, or 1 when the viewport's lower
    // edge lies above the content's.
    [[nodiscard]] Vec2 NormalizedPosition() const;
    [[nodiscard]] float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    [[nodiscard]] float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    [[nodiscard]] bool IsDragging() const { return _dragging; }
    [[nodiscard]] UiEvent<Vec2>& OnValueChanged() { return _onValueChanged; }

    // Commands. Positions are clamped to 0..1; an axis whose content fits keeps its place.
    void SetContent(Ref<RectTransform> content) { _content = std::move(content); }
    void SetViewport(Ref<RectTransform> viewport) { _viewport = std::move(viewport); }
    void SetHorizontal(bool enabled) { _horizontal = enabled; }
    void SetVertical(bool enabled) { _vertical = enabled; }
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

protected:
    void OnCloned(const CloneMap& map) override;

private:
    struct Bounds {
        Rect content;
        Rect view;
        Vec2 parentScale;
    };
    // Content and viewport in y-up pixels and the scale of the content's parent; none without
    // both rects.
    [[nodiscard]] std::optional<Bounds> CurrentBounds() const;
    static Vec2 NormalizedIn(const Bounds& bounds);
    void RebuildLayout() const;
    void SetAxis(int axis, float position);
    // Moves the content back so that it covers the viewport on the enabled axes.
    void Clamp();
    // Shifts the content's anchored position by a y-up pixel distance.
    void MoveContent(Vec2 pixels, Vec2 parentScale);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    bool _dragging = false;
    Vec2 _dragStartPointer{};
    Vec2 _dragStartContent{};
    UiEvent<Vec2> _onValueChanged;
};

}  // namespace engine
