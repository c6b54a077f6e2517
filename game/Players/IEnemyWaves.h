#pragma once
// What the screens and the round rewards read of the enemy side's waves: how many the level has
// and how many were sent in this battle (kept after it ends).

namespace Vesk {

class IEnemyWaves {
public:
    virtual ~IEnemyWaves() = default;

    [[nodiscard]] virtual int WavesCount() const = 0;
    [[nodiscard]] virtual int CurrentWave() const = 0;
};

}  // namespace Vesk
