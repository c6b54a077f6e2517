/*
 * Supplies what the concrete layout groups share: the list of children to place, their requested
 * sizes, and the padding and alignment arithmetic.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float LayoutGroup::ChildPreferredSize(const RectTransform& child, int axis, Vec2 parentSize) {
    if (const LayoutGroup* group = child.GetComponent<LayoutGroup>(); group && group->Enabled()) {
        return group->PreferredSize(axis);
    }
    return AxisOf(child.SizeIn(parentSize), axis);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const GameObject& object = GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.Child(i);
        // An object awaiting destruction is still in the child list but must not take up a place.
        if (!child.ActiveSelf() || child.IsDestroyRequested()) {
            continue;
        }
        if (RectTransform* rect = child.GetComponent<RectTransform>()) {
            children.push_back(rect);
        }
    }
    return children;
}

Vec2 LayoutGroup::OwnSize() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect != nullptr ? rect->Size() : Vec2{};
}

float LayoutGroup::StartOffset(int axis, float requiredSpace, Vec2 ownSize) const {
    // Size 300, padding 10 on both sides and a block of 100 leave 180; a factor of 0.5 starts the
    // block at 100. A block too large gives a negative surplus, which shifts it toward or past the
    // start edge.
    const float surplus = AxisOf(ownSize, axis) - _padding.Along(axis) - requiredSpace;
    return _padding.Start(axis) + surplus * AlignmentOnAxis(_childAlignment, axis);
}

void LayoutGroup::SetPreferredSize(int axis, float size) {
    AxisOf(_preferred, axis) = size;
}

}  // namespace engine
