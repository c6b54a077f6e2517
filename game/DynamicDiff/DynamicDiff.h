#pragma once
// Dynamic difficulty: a step that wins raise by 1 and losses lower (a loss from above 0 resets
// it to 0), kept in [kMinStep, kMaxStep] and in the "DifficultyModifier" setting. Enemy stats
// are scaled by Modifier().

#include "game/Core/Singleton.h"
#include "game/Saves/Data/GameSettingsData.h"
#include "game/Utils/GameEvent.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

namespace Vesk {

class GameSettings;
class GlobalGameEventBus;

class DynamicDiff final : public Singleton<DynamicDiff> {
public:
    static constexpr std::string_view kTypeName = "Vesk.DynamicDiff";
    static constexpr float kStepModifier = 0.05f;
    // The step's range, as the setting keeps it: at the lowest the modifier stays at 0.05, so
    // enemy stats stay positive; at the highest enemy stats triple.
    static constexpr std::int32_t kMinStep =
        Brimholds::Data::GameSettingsData::kMinDifficultyModifier;
    static constexpr std::int32_t kMaxStep =
        Brimholds::Data::GameSettingsData::kMaxDifficultyModifier;

    DynamicDiff() = default;

    // Reads the stored step and follows round ends from now on.
    void Inject(std::shared_ptr<GameSettings> settings,
                std::shared_ptr<GlobalGameEventBus> eventBus);

    // 1 + 0.05 per step.
    [[nodiscard]] float Modifier() const;
    [[nodiscard]] std::int32_t CounterStep() const { return _counterStep; }

protected:
    void OnDestroy() override;

private:
    void ReceiveRoundEnded(GameEvent e, const std::any& isWin);

    std::int32_t _counterStep = 0;
    std::shared_ptr<GlobalGameEventBus> _eventBus;
    std::shared_ptr<GameSettings> _gameSettings;
};

}  // namespace Vesk
