#pragma once
// Holds the audio sources handed to it under its own object while they play, and mutes or
// unmutes them all together. Sources that have gone silent are dropped each frame.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vesk {

class SoundManagerComponent final : public engine::Component {
public:
    SoundManagerComponent() = default;

    [[nodiscard]] bool Mute() const { return _mute; }
    [[nodiscard]] std::size_t ActiveSourceCount() const { return _activeAudioSources.size(); }

    // Lists the source and parents its object to this one.
    void AddAudioSources(engine::AudioSource& source);
    // Stores the flag and sets it on every listed source.
    void SetMute(bool mute);

protected:
    void Update() override;

private:
    std::vector<engine::Ref<engine::AudioSource>> _activeAudioSources;
    bool _mute = false;
};

}  // namespace Vesk
