#pragma once
// Where haptic presets go: a device that vibrates, or a recorder.

namespace engine {

enum class HapticPreset { LightImpact };

class IHapticsBackend {
public:
    virtual ~IHapticsBackend() = default;

    virtual void Play(HapticPreset preset) = 0;
};

}  // namespace engine
