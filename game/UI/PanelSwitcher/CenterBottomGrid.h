#pragma once
// A grid layout whose last, incomplete line along the start axis is placed by its own extent, so
// a centred alignment centres a short last row.

#include "engine/ui/GridLayoutGroup.h"

namespace Vesk {

class CenterBottomGrid final : public engine::GridLayoutGroup {
public:
    CenterBottomGrid() { SetAlignLastLineAlone(true); }
    CenterBottomGrid(const CenterBottomGrid&) = default;
};

}  // namespace Vesk
