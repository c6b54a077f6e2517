/*
 * Passes presets to the backend while enabled; the constructor installs the recorder and null is
 * refused, so Play needs no check.
 */
#include "engine/audio/Haptics.h"

#include <stdexcept>

#include "engine/audio/SdlHapticsBackend.h"

namespace engine {

Haptics::Haptics() {
    SetBackend(std::make_unique<RecordingHapticsBackend>());
}

void Haptics::SetBackend(std::unique_ptr<IHapticsBackend> backend) {
    if (!backend) {
        throw std::invalid_argument("Haptics::SetBackend: backend is null");
    }
    // Read before the move empties backend; other backend types give null.
    _recorder = dynamic_cast<RecordingHapticsBackend*>(backend.get());
    _backend = std::move(backend);
}

bool Haptics::UseSdlBackend() {
    std::unique_ptr<SdlHapticsBackend> backend = SdlHapticsBackend::Open();
    if (!backend) {
        return false;
    }
    SetBackend(std::move(backend));
    return true;
}

void Haptics::Play(HapticPreset preset) {
    if (_enabled) {
        _backend->Play(preset);
    }
}

}  // namespace engine
