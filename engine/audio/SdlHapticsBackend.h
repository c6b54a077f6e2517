#pragma once
// Haptics through SDL: a short, soft rumble on the first haptic device that can rumble; without
// one, presets are dropped.

#include <memory>

#include "engine/audio/IHapticsBackend.h"

struct _SDL_Haptic;

namespace engine {

class SdlHapticsBackend final : public IHapticsBackend {
public:
    SdlHapticsBackend();
    ~SdlHapticsBackend() override;
    SdlHapticsBackend(const SdlHapticsBackend&) = delete;
    SdlHapticsBackend& operator=(const SdlHapticsBackend&) = delete;

    [[nodiscard]] bool HasDevice() const { return _device != nullptr; }

    void Play(HapticPreset preset) override;

private:
    struct DeviceCloser {
        void operator()(_SDL_Haptic* device) const;
    };

    bool _subsystemStarted = false;
    std::unique_ptr<_SDL_Haptic, DeviceCloser> _device;
};

}  // namespace engine
