/*
 * Keeps the on/off state in the runtime's haptics facility itself and adds a play cooldown that
 * Update counts down.
 */
#include "game/HapticManager/HapticManager.h"

#include <optional>
#include <variant>

#include "engine/audio/Haptics.h"
#include "engine/core/Runtime.h"
#include "game/GameSettings.h"

namespace Vesk {

void HapticManager::Inject(const GameSettings& settings) {
    const std::optional<SettingValue> value = settings.TryGetParam(GameSettings::kOnVibration);
    // A missing or non-bool value leaves vibration on.
    const bool* on = value ? std::get_if<bool>(&*value) : nullptr;
    SetIsVibration(on == nullptr || *on);
}

bool HapticManager::IsVibration() const {
    return GetRuntime().Local<engine::Haptics>().Enabled();
}

void HapticManager::SetIsVibration(bool value) {
    GetRuntime().Local<engine::Haptics>().SetEnabled(value);
}

void HapticManager::PlayLightHaptic(engine::HapticPreset preset) {
    // Exactly 0 still blocks, so a call before the first Update with a positive frame time plays
    // nothing.
    if (_currentCooldown >= 0.0f) {
        return;
    }
    GetRuntime().Local<engine::Haptics>().Play(preset);
    _currentCooldown = _cooldown;
}

void HapticManager::Update() {
    _currentCooldown -= GetRuntime().GetTime().UnscaledDeltaTime();
}

}  // namespace Vesk
