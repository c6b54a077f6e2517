#pragma once
// Haptics through SDL: a short, soft rumble on the first haptic device that can rumble.

#include <memory>

#include "engine/audio/IHapticsBackend.h"

struct _SDL_Haptic;

namespace engine {

class SdlHapticsBackend final : public IHapticsBackend {
    struct DeviceCloser {
        void operator()(_SDL_Haptic* device) const;
    };
    // Only Open() constructs.
    class Passkey {
        friend class SdlHapticsBackend;
        Passkey() = default;
    };

public:
    using Device = std::unique_ptr<_SDL_Haptic, DeviceCloser>;

    // Null, with a log line, when SDL finds no device that can rumble.
    [[nodiscard]] static std::unique_ptr<SdlHapticsBackend> Open();
    // Owns the device and one start of SDL's haptic subsystem.
    SdlHapticsBackend(Passkey, Device device);

    ~SdlHapticsBackend() override;
    SdlHapticsBackend(const SdlHapticsBackend&) = delete;
    SdlHapticsBackend& operator=(const SdlHapticsBackend&) = delete;

    void Play(HapticPreset preset) override;

private:
    Device _device;
};

}  // namespace engine
