#include "engine/audio/SdlHapticsBackend.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr float kLightStrength = 0.3f;
constexpr Uint32 kLightMilliseconds = 20;

}  // namespace

void SdlHapticsBackend::DeviceCloser::operator()(_SDL_Haptic* device) const {
    SDL_HapticClose(device);
}

SdlHapticsBackend::SdlHapticsBackend() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::Info("Haptics: not available ({})", SDL_GetError());
        return;
    }
    _subsystemStarted = true;
    for (int index = 0; index < SDL_NumHaptics() && !_device; ++index) {
        std::unique_ptr<_SDL_Haptic, DeviceCloser> device(SDL_HapticOpen(index));
        if (device && SDL_HapticRumbleInit(device.get()) == 0) {
            Log::Info("Haptics: rumble on '{}'", SDL_HapticName(index));
            _device = std::move(device);
        }
    }
}

SdlHapticsBackend::~SdlHapticsBackend() {
    _device.reset();
    if (_subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

void SdlHapticsBackend::Play(HapticPreset preset) {
    if (!_device) {
        return;
    }
    switch (preset) {
        case HapticPreset::LightImpact:
            SDL_HapticRumblePlay(_device.get(), kLightStrength, kLightMilliseconds);
            break;
    }
}

}  // namespace engine
