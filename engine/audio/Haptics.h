#pragma once
// Haptic feedback of one runtime (reach it with runtime.Local<Haptics>()): presets such as the
// light impact, behind one on/off switch. Starts enabled, on the recording backend.

#include <memory>

#include "engine/audio/IHapticsBackend.h"
#include "engine/audio/RecordingHapticsBackend.h"

namespace engine {

class Haptics {
public:
    Haptics();

    [[nodiscard]] bool Enabled() const { return _enabled; }
    [[nodiscard]] IHapticsBackend& Backend() const { return *_backend; }
    // The recording backend while it is the one in use, else null.
    [[nodiscard]] RecordingHapticsBackend* Recorder() const { return _recorder; }

    void SetEnabled(bool enabled) { _enabled = enabled; }
    void SetBackend(std::unique_ptr<IHapticsBackend> backend);
    // Switches to SDL haptics when SDL finds a device that can rumble; keeps the current backend
    // otherwise. True when switched.
    bool UseSdlBackend();
    // Nothing happens while haptics are switched off.
    void Play(HapticPreset preset);
    void PlayLight() { Play(HapticPreset::LightImpact); }

private:
    bool _enabled = true;
    std::unique_ptr<IHapticsBackend> _backend;
    RecordingHapticsBackend* _recorder = nullptr;
};

}  // namespace engine
