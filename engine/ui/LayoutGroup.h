#pragma once
// Base of the components that place their object's children: inner margins, where the block of
// children sits when it does not fill the rect, and the preferred size the children ask for.
// The layout pass (LayoutRebuilder) calls CalculateLayout bottom up, one axis at a time, then
// ArrangeChildren top down. Children are the direct children with a RectTransform whose own
// active flag is on; a placed child is pinned to the parent's top-left corner.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Padding.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
public:
    // Queries.
    [[nodiscard]] Padding GetPadding() const { return _padding; }
    [[nodiscard]] Alignment ChildAlignment() const { return _childAlignment; }
    // From the last CalculateLayout on that axis (0: x, 1: y).
    [[nodiscard]] float PreferredSize(int axis) const {
        return axis == 0 ? _preferred.x : _preferred.y;
    }

    // Commands.
    void SetPadding(Padding padding) { _padding = padding; }
    void SetChildAlignment(Alignment alignment) { _childAlignment = alignment; }

    // The layout pass.
    virtual void CalculateLayout(int axis) = 0;
    virtual void ArrangeChildren() = 0;

    // What a child asks for along an axis: a child with its own enabled layout group asks for its
    // preferred size, any other keeps its current size.
    static float ChildPreferredSize(const RectTransform& child, int axis, Vec2 parentSize);

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    [[nodiscard]] std::vector<RectTransform*> LayoutChildren() const;
    // This object's rect size (zero without a RectTransform).
    [[nodiscard]] Vec2 OwnSize() const;
    // Where a block of children this long starts along an axis, padding and alignment applied.
    [[nodiscard]] float StartOffset(int axis, float requiredSpace, Vec2 ownSize) const;
    void SetPreferredSize(int axis, float size);

private:
    Padding _padding;
    Alignment _childAlignment = Alignment::UpperLeft;
    Vec2 _preferred{};
};

}  // namespace engine
