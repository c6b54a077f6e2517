#pragma once
// A tower's buffs: it takes only the tower's regeneration (RecoveryTowerBuff), one per type,
// ticked each frame with the tower's scaled delta; every other kind is dropped silently.

#include "game/Buff/IBuffable.h"

#include <memory>
#include <vector>

namespace Vesk {

class TowerBuffReceiver final : public IBuffable {
public:
    [[nodiscard]] bool IsActiveBuff(EBuff eBuff) const override;

    void Add(std::unique_ptr<IBuff> newBuff) override;
    void Reset() override;
    void Update(float deltaTime) override;

private:
    std::vector<std::shared_ptr<IBuff>> _activeBuffs;
};

}  // namespace Vesk
