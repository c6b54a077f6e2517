#pragma once
// Places children one after another along a row (horizontal) or a column (vertical), spacing
// units apart. Per axis, "control" sizes each child to what it asks for (across the line: the
// line's inner size when expanding, else what it asks for, at most the inner size), and "force
// expand" shares the space left over along the line equally; otherwise a child keeps its size
// and the alignment places it, and the whole line when nothing expands.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    // Queries.
    [[nodiscard]] float Spacing() const { return _spacing; }
    [[nodiscard]] bool ChildControlWidth() const { return _controlSize[0]; }
    [[nodiscard]] bool ChildControlHeight() const { return _controlSize[1]; }
    [[nodiscard]] bool ChildForceExpandWidth() const { return _forceExpand[0]; }
    [[nodiscard]] bool ChildForceExpandHeight() const { return _forceExpand[1]; }

    // Commands.
    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetChildControlWidth(bool control) { _controlSize[0] = control; }
    void SetChildControlHeight(bool control) { _controlSize[1] = control; }
    void SetChildForceExpandWidth(bool expand) { _forceExpand[0] = expand; }
    void SetChildForceExpandHeight(bool expand) { _forceExpand[1] = expand; }

    void CalculateLayout(int axis) override;
    void ArrangeChildren() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    [[nodiscard]] ChildSizes SizesOf(const RectTransform& child, int axis, Vec2 ownSize) const;
    void ArrangeAlongLine(const std::vector<RectTransform*>& children, Vec2 ownSize);
    void ArrangeAcrossLine(const std::vector<RectTransform*>& children, Vec2 ownSize);

    int _mainAxis;
    float _spacing = 0.0f;
    bool _controlSize[2] = {false, false};
    bool _forceExpand[2] = {false, false};
};

}  // namespace engine
