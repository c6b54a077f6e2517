#pragma once
// Keeps a group of canvases in their relative order above a base order: each canvas draws at the
// order it had when first seen plus the base.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Canvas;
}

namespace Vesk::Brimholds::UI {

class CanvasSortingGroup final : public engine::Component {
public:
    CanvasSortingGroup() = default;
    CanvasSortingGroup(const CanvasSortingGroup&) = delete;

    // Scene data: the base order and the canvases, before the group goes live.
    void SetCanvases(std::vector<engine::Ref<engine::Canvas>> canvases, int sortingOrder);

    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }

    // Nothing for the current base; else every canvas at its first order plus the new base.
    void SetSortingOrder(int order);
    // Records each canvas's order once, while nothing is recorded yet.
    void Init();

protected:
    // Init, then the scene's base is applied unless SetSortingOrder ran already.
    void Awake() override;

private:
    int _sortingOrder = 0;
    std::vector<engine::Ref<engine::Canvas>> _canvases;
    std::vector<int> _initialOrder;
    bool _setterCalled = false;
};

}  // namespace Vesk::Brimholds::UI
