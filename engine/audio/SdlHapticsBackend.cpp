/*
 * Opens the first haptic device that accepts SDL's simple rumble and plays presets on it. A
 * successful Open leaves the haptic subsystem started, and the backend's destructor ends that
 * start.
 */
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

std::unique_ptr<SdlHapticsBackend> SdlHapticsBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::Info("Haptics: not available ({}); presets are recorded, not felt", SDL_GetError());
        return nullptr;
    }
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        // A device that opens but cannot rumble is closed at the end of its loop pass, before the
        // next is tried.
        Device device(SDL_HapticOpen(index));
        if (device && SDL_HapticRumbleInit(device.get()) == 0) {
            Log::Info("Haptics: rumble on '{}'", SDL_HapticName(index));
            return std::make_unique<SdlHapticsBackend>(Passkey(), std::move(device));
        }
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    Log::Info("Haptics: no device can rumble; presets are recorded, not felt");
    return nullptr;
}

SdlHapticsBackend::SdlHapticsBackend(Passkey, Device device) : _device(std::move(device)) {}

SdlHapticsBackend::~SdlHapticsBackend() {
    // The device is closed by hand because members are destroyed after this body, when the
    // subsystem would already be shut down.
    _device.reset();
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHapticsBackend::Play(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::LightImpact:
            // Rumbles at 30% strength for 20 ms.
            SDL_HapticRumblePlay(_device.get(), kLightStrength, kLightMilliseconds);
            break;
    }
}

}  // namespace engine
