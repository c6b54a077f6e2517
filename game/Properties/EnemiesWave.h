#pragma once
// One enemy wave of a level: its entries in spawn order (a unit type and how many of it are sent
// at once) and DelayStart, the longest wait in seconds before the next wave when waves run on a
// timer. In designer data an entry names its unit type by Name; the balance binds the name.

#include "engine/resources/JsonReader.h"
#include "game/Configs/AssetRef.h"
#include "game/Unit/UnitConfig.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vesk {

class EnemiesWavePropirty {
public:
    // Every unit of an entry is created at once.
    static constexpr std::int32_t kMaxCount = 200;

    EnemiesWavePropirty(std::shared_ptr<Vesk::UnitConfig> unitConfig, std::int32_t count);
    // {"UnitConfig": unit name, "Count": 1 to kMaxCount}; the unit is bound by ResolveUnit.
    [[nodiscard]] static EnemiesWavePropirty FromJson(const engine::JsonReader& reader);

    // Null until bound.
    [[nodiscard]] const std::shared_ptr<Vesk::UnitConfig>& UnitConfig() const {
        return _unitConfig.Get();
    }
    [[nodiscard]] std::int32_t Count() const { return _count; }

    // Binds the named unit to the first of `units` with that Name; fails at the entry's pointer
    // when none has it, or when it is a special draw entry that cannot be spawned.
    void ResolveUnit(const std::vector<std::shared_ptr<Vesk::UnitConfig>>& units);

private:
    EnemiesWavePropirty() = default;

    Brimholds::Data::AssetRef<Vesk::UnitConfig> _unitConfig;
    std::int32_t _count = 0;
};

class EnemiesWave {
public:
    EnemiesWave(std::vector<EnemiesWavePropirty> propirties, float delayStart);
    // At least one entry; DelayStart not negative.
    [[nodiscard]] static EnemiesWave FromJson(const engine::JsonReader& reader);

    [[nodiscard]] const std::vector<EnemiesWavePropirty>& Propirties() const { return _propirties; }
    [[nodiscard]] float DelayStart() const { return _delayStart; }

    void ResolveUnits(const std::vector<std::shared_ptr<Vesk::UnitConfig>>& units);

private:
    std::vector<EnemiesWavePropirty> _propirties;
    float _delayStart = 0.0f;
};

}  // namespace Vesk
