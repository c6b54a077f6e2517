#pragma once
// The audible backend on SDL_mixer: each voice plays on a mixer channel; clips are converted to
// the device's format once per pitch and kept. Open() fails (null, with a log line) when there
// is no sound device; SDL_AUDIODRIVER=dummy gives a device that plays into nothing.

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace engine {

class SdlAudioBackend final : public IAudioBackend {
    // Only Open() constructs.
    class Passkey {
        friend class SdlAudioBackend;
        Passkey() = default;
    };

public:
    struct DeviceFormat {
        int frequency = 0;
        std::uint16_t format = 0;
        int channels = 0;
    };

    [[nodiscard]] static std::unique_ptr<SdlAudioBackend> Open();
    SdlAudioBackend(Passkey, DeviceFormat device);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    [[nodiscard]] std::string_view Name() const override { return "SDL_mixer"; }
    [[nodiscard]] const DeviceFormat& Device() const { return _device; }
    // Voices still sounding.
    [[nodiscard]] std::size_t ActiveVoiceCount() const;

    void Play(VoiceId voice, const PlayRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;

private:
    struct Chunk;
    struct CachedChunk {
        // Keeps the clip alive so its address is not reused by another clip while cached.
        AudioClipPtr clip;
        std::unique_ptr<Chunk> chunk;
    };

    [[nodiscard]] const Chunk* ChunkFor(const AudioClipPtr& clip, float pitch);
    [[nodiscard]] std::unique_ptr<Chunk> Convert(const AudioClip& clip, float pitch) const;
    // A copy of the chunk that starts at the offset (wrapping round for a loop).
    [[nodiscard]] std::unique_ptr<Chunk> StartingAt(const Chunk& chunk, double seconds,
                                                    bool loop) const;
    [[nodiscard]] int FreeChannel();
    [[nodiscard]] int ChannelOf(VoiceId voice) const;
    void ForgetFinishedVoices();
    void Forget(VoiceId voice);

    DeviceFormat _device;
    std::map<std::pair<const AudioClip*, float>, CachedChunk> _cache;
    std::vector<VoiceId> _channelVoices;
    std::unordered_map<VoiceId, int> _voiceChannels;
    // Chunks made for one voice (plays from an offset), freed when the voice ends.
    std::unordered_map<VoiceId, std::unique_ptr<Chunk>> _voiceChunks;
};

}  // namespace engine
