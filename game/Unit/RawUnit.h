#pragma once
// One unit preview of the unit-stats panel, named by its die, unit index and evolution level.

#include "engine/core/Component.h"

#include <cstdint>

namespace Vesk {

class RawUnit final : public engine::Component {
public:
    RawUnit() = default;
    RawUnit(const RawUnit&) = delete;

    // Scene data.
    void SetIds(std::int32_t diceId, std::int32_t unitIndex, std::int32_t evolLevel) {
        _diceId = diceId;
        _unitIndex = unitIndex;
        _evolLevel = evolLevel;
    }

    [[nodiscard]] bool CheckUnit(std::int32_t diceId, std::int32_t unitIndex,
                                 std::int32_t evolLevel) const {
        return diceId == _diceId && unitIndex == _unitIndex && evolLevel == _evolLevel;
    }

private:
    std::int32_t _diceId = 0;
    std::int32_t _unitIndex = 0;
    std::int32_t _evolLevel = 0;
};

}  // namespace Vesk
