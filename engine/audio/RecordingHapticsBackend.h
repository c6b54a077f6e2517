#pragma once
// The haptics backend of tests and headless runs: keeps every preset played, in order.

#include <vector>

#include "engine/audio/IHapticsBackend.h"

namespace engine {

class RecordingHapticsBackend final : public IHapticsBackend {
public:
    [[nodiscard]] const std::vector<HapticPreset>& Played() const { return _played; }

    void Play(HapticPreset preset) override { _played.push_back(preset); }
    void Clear() { _played.clear(); }

private:
    std::vector<HapticPreset> _played;
};

}  // namespace engine
