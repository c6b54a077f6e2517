#pragma once
// The unit-stats panel's previews: showing one makes exactly the preview with those three
// identifiers visible.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Unit/RawUnit.h"

#include <cstdint>
#include <vector>

namespace Vesk {

class RawUnitView final : public engine::Component {
public:
    RawUnitView() = default;
    RawUnitView(const RawUnitView&) = delete;

    // Scene data.
    void SetRawUnits(std::vector<engine::Ref<RawUnit>> rawUnits) {
        _rawUnits = std::move(rawUnits);
    }

    void Show(std::int32_t diceId, std::int32_t unitIndex, std::int32_t evolLevel) const {
        for (const engine::Ref<RawUnit>& unit : _rawUnits) {
            if (RawUnit* live = unit.Get()) {
                live->GetGameObject().SetActive(live->CheckUnit(diceId, unitIndex, evolLevel));
            }
        }
    }

private:
    std::vector<engine::Ref<RawUnit>> _rawUnits;
};

}  // namespace Vesk
