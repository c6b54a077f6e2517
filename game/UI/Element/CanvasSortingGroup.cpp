/*
 * Shifts canvases by a shared base while keeping their spacing. New orders are computed from those
 * Init recorded, not from the current ones, so repeated changes do not pile up: first orders 1 and
 * 3 become 11 and 13 at base 10, then 21 and 23 at base 20.
 */
#include "game/UI/Element/CanvasSortingGroup.h"

#include "engine/ui/Canvas.h"

#include <limits>
#include <utility>

namespace Vesk::Brimholds::UI {

void CanvasSortingGroup::SetCanvases(std::vector<engine::Ref<engine::Canvas>> canvases,
                                     int sortingOrder) {
    _canvases = std::move(canvases);
    _sortingOrder = sortingOrder;
}

void CanvasSortingGroup::SetSortingOrder(int order) {
    if (order == _sortingOrder) {
        return;
    }
    _sortingOrder = order;
    _setterCalled = true;
    Init();
    for (std::size_t i = 0; i < _canvases.size() && i < _initialOrder.size(); ++i) {
        if (engine::Canvas* canvas = _canvases[i].Get()) {
            canvas->SetSortingOrder(_initialOrder[i] + order);
        }
    }
}

void CanvasSortingGroup::Init() {
    if (!_initialOrder.empty()) {
        return;
    }
    for (const engine::Ref<engine::Canvas>& canvas : _canvases) {
        // A null canvas still takes a slot, which keeps both lists aligned by index.
        _initialOrder.push_back(canvas ? canvas->SortingOrder() : 0);
    }
}

void CanvasSortingGroup::Awake() {
    Init();
    if (_setterCalled) {
        return;
    }
    // The placeholder differs from the scene's base, so SetSortingOrder does not return early.
    const int order = std::exchange(_sortingOrder, std::numeric_limits<int>::min());
    SetSortingOrder(order);
}

}  // namespace Vesk::Brimholds::UI
