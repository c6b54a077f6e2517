#pragma once
// The run's one way to the haptics facility: plays a preset at most once per _cooldown seconds of
// unscaled time (so the wait runs on while the game is paused) and holds its on/off switch.

#include <string_view>

#include "engine/audio/IHapticsBackend.h"
#include "game/Core/Singleton.h"

namespace Vesk {

class GameSettings;

class HapticManager final : public Singleton<HapticManager> {
public:
    static constexpr std::string_view kTypeName = "HapticManager";

    HapticManager() = default;

    // Switches haptics by the setting "OnVibration".
    void Inject(const GameSettings& settings);

    [[nodiscard]] bool IsVibration() const;

    void SetIsVibration(bool value);
    // Plays only once the cooldown has run below 0, then starts it again.
    void PlayLightHaptic(engine::HapticPreset preset);

protected:
    // Lowers the cooldown by the unscaled frame time, without a floor.
    void Update() override;

private:
    float _cooldown = 0.2f;
    float _currentCooldown = 0.0f;
};

}  // namespace Vesk
