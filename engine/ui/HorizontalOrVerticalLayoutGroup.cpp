/*
 * Lays children out in a single line along the main axis, with the other axis handled separately
 * for each child. SizesOf reduces a child to a minimum, a preferred and a flexible size, and both
 * the measuring and the arranging step build on it. CalculateLayout reports the preferred size;
 * ArrangeChildren then fits the children to the size the rect really has, shrinking, expanding or
 * aligning them along the line before placing them across it.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis) {
    const std::vector<RectTransform*> children = LayoutChildren();
    const Vec2 ownSize = OwnSize();
    float total = 0.0f;
    for (const RectTransform* child : children) {
        const float preferred = SizesOf(*child, axis, ownSize).preferred;
        // Sizes add up along the line, while across it the largest child decides: children of 50
        // and 80 with spacing 10 ask for 140 along and 80 across.
        total = axis == _mainAxis ? total + preferred : std::max(total, preferred);
    }
    if (axis == _mainAxis && !children.empty()) {
        total += _spacing * static_cast<float>(children.size() - 1);
    }
    SetPreferredSize(axis, total + GetPadding().Along(axis));
}

void HorizontalOrVerticalLayoutGroup::ArrangeChildren() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const Vec2 ownSize = OwnSize();
    ArrangeAlongLine(children, ownSize);
    ArrangeAcrossLine(children, ownSize);
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform& child, int axis, Vec2 ownSize) const {
    const float flexible = _forceExpand[axis] ? 1.0f : 0.0f;
    // Equal minimum and preferred sizes leave an uncontrolled child no range to shrink in; a
    // controlled one may shrink to 0.
    if (!_controlSize[axis]) {
        const float current = AxisOf(child.SizeIn(ownSize), axis);
        return {current, current, flexible};
    }
    return {0.0f, ChildPreferredSize(child, axis, ownSize), flexible};
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlongLine(const std::vector<RectTransform*>& children,
                                                       Vec2 ownSize) {
    const int axis = _mainAxis;
    const float size = AxisOf(ownSize, axis);
    const float gaps = children.empty() ? 0.0f : _spacing * static_cast<float>(children.size() - 1);
    std::vector<ChildSizes> sizes;
    float totalMin = GetPadding().Along(axis) + gaps;
    float totalPreferred = totalMin;
    float totalFlexible = 0.0f;
    for (const RectTransform* child : children) {
        sizes.push_back(SizesOf(*child, axis, ownSize));
        totalMin += sizes.back().min;
        totalPreferred += sizes.back().preferred;
        totalFlexible += sizes.back().flexible;
    }

    float position = GetPadding().Start(axis);
    float flexibleShare = 0.0f;
    // Short of room, controlled children shrink from their preferred toward their minimum size.
    float towardPreferred = 1.0f;
    // Children preferring 100 and 200 in a line of 150, without padding or spacing, get a factor
    // of 0.5 and end at 50 and 100. With no controlled child to shrink, the totals are equal, the
    // division is skipped and the line runs past the rect.
    if (totalPreferred > totalMin && size < totalPreferred) {
        towardPreferred = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    }
    const float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        if (totalFlexible == 0.0f) {
            // StartOffset subtracts the padding itself, so it is taken out of the total here.
            position = StartOffset(axis, totalPreferred - GetPadding().Along(axis), ownSize);
        } else {
            // Two expanding children of 100 in a line of 400 each gain 100.
            flexibleShare = surplus / totalFlexible;
        }
    }
    const float alignment = AlignmentOnAxis(ChildAlignment(), axis);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const ChildSizes& childSizes = sizes[i];
        const float childSize = childSizes.min +
                                (childSizes.preferred - childSizes.min) * towardPreferred +
                                childSizes.flexible * flexibleShare;
        if (_controlSize[axis]) {
            child.SetInsetFromTopLeft(axis, position, childSize);
        } else {
            // childSize is the slot, which may exceed the child when it expands. The child keeps
            // its size and is aligned inside: 100 in a slot of 200 with factor 0.5 sits 50 in. The
            // position still advances by the whole slot.
            const float current = AxisOf(child.SizeIn(ownSize), axis);
            child.SetInsetFromTopLeft(axis, position + (childSize - current) * alignment, current);
        }
        position += childSize + _spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::ArrangeAcrossLine(const std::vector<RectTransform*>& children,
                                                        Vec2 ownSize) {
    const int axis = 1 - _mainAxis;
    const float size = AxisOf(ownSize, axis);
    const float inner = size - GetPadding().Along(axis);
    const float alignment = AlignmentOnAxis(ChildAlignment(), axis);
    for (RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis, ownSize);
        const float upper = sizes.flexible > 0.0f ? size : sizes.preferred;
        // With an inner size of 100, a child preferring 60 gets 60, or 100 when it expands. An
        // uncontrolled child of 150 keeps 150 and overflows. The inner max matters when such a
        // child expands in a smaller rect, since std::clamp needs its lower bound not to exceed
        // the upper.
        const float required = std::clamp(inner, sizes.min, std::max(sizes.min, upper));
        const float start = StartOffset(axis, required, ownSize);
        if (_controlSize[axis]) {
            child->SetInsetFromTopLeft(axis, start, required);
        } else {
            const float current = sizes.preferred;
            child->SetInsetFromTopLeft(axis, start + (required - current) * alignment, current);
        }
    }
}

}  // namespace engine
