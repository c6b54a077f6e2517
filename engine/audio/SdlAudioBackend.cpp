/*
 * Plays voices through SDL_mixer channels, after converting each clip to the format the device
 * really opened with. A play takes a converted chunk from the cache, or cuts a private one when it
 * starts at an offset, then claims a silent channel. Two tables tie voices and channels together,
 * and they can lag behind the mixer because a voice ends without telling this class. So lookups
 * check both the channel's owner and whether it is sounding, and stale entries are swept at the
 * next play.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;
constexpr int kChunkSize = 1024;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

}  // namespace

// Samples in the device's format and the mixer's view of them (which does not own the bytes).
struct SdlAudioBackend::Chunk {
    // Declared before the chunk so it is destroyed after it: the mixer reads these bytes in place,
    // so they must outlive the Mix_Chunk and must not be resized once it exists.
    std::vector<Uint8> bytes;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;

    explicit Chunk(std::vector<Uint8> data) : bytes(std::move(data)) {
        chunk.reset(Mix_QuickLoad_RAW(bytes.data(), static_cast<Uint32>(bytes.size())));
    }
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Audio: no sound device ({}); sounds are recorded, not played",
                     SDL_GetError());
        return nullptr;
    }
    // Each failure undoes what succeeded before it, so a null result leaves no audio subsystem
    // start behind.
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_F32SYS, 2, kChunkSize) != 0) {
        Log::Warning("Audio: cannot open the sound device ({}); sounds are recorded, not played",
                     Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The device may open with another rate, format or channel count than requested, so conversion
    // works from what the mixer reports.
    DeviceFormat device;
    Uint16 format = 0;
    Mix_QuerySpec(&device.frequency, &format, &device.channels);
    device.format = format;
    Log::Info("Audio: {} Hz, {} channels on the '{}' driver", device.frequency, device.channels,
              SDL_GetCurrentAudioDriver());
    return std::make_unique<SdlAudioBackend>(Passkey(), device);
}

SdlAudioBackend::SdlAudioBackend(Passkey, DeviceFormat device) : _device(device) {
    // Sized by what the mixer actually allocated; 0 marks a channel without a voice.
    _channelVoices.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Channels halt first because they read the chunks' bytes, and the chunks go before the mixer
    // that uses them closes.
    Mix_HaltChannel(-1);
    _voiceChunks.clear();
    _cache.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::size_t SdlAudioBackend::ActiveVoiceCount() const {
    // Asks the mixer about each channel, so a voice that has ended but is not yet forgotten does
    // not count while its channel is silent.
    return static_cast<std::size_t>(std::ranges::count_if(
        _voiceChannels, [](const auto& entry) { return Mix_Playing(entry.second) != 0; }));
}

void SdlAudioBackend::Play(VoiceId voice, const PlayRequest& request) {
    // Sweeping here also frees the private chunks of ended voices, so they last at most until the
    // next play.
    ForgetFinishedVoices();
    if (!request.clip || request.clip->FrameCount() == 0) {
        return;
    }
    const Chunk* chunk = ChunkFor(request.clip, request.pitch);
    if (chunk == nullptr) {
        return;
    }
    // The chunk is already resampled for the pitch, so a clip position shrinks by it: an offset of
    // 3 s at pitch 1.5 lies 2 s into the converted samples.
    if (request.offset > 0.0) {
        std::unique_ptr<Chunk> own =
            StartingAt(*chunk, request.offset / request.pitch, request.loop);
        if (!own) {
            return;
        }
        chunk = own.get();
        // The map must own the private chunk while the channel reads it; the failure paths below
        // erase it again.
        _voiceChunks[voice] = std::move(own);
    }
    const int channel = FreeChannel();
    if (channel < 0) {
        Log::Warning("Audio: no free channel for '{}'", request.clip->Id());
        _voiceChunks.erase(voice);
        return;
    }
    // The level is set before playback starts, so the first samples are not heard at the channel's
    // previous volume. A gain of 0.5 becomes 64 of 128.
    Mix_Volume(channel, static_cast<int>(
                            std::lround(std::clamp(request.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // A loop count of -1 repeats until halted; 0 plays once.
    if (Mix_PlayChannel(channel, chunk->chunk.get(), request.loop ? -1 : 0) < 0) {
        Log::Warning("Audio: cannot play '{}' ({})", request.clip->Id(), Mix_GetError());
        _voiceChunks.erase(voice);
        return;
    }
    _channelVoices[static_cast<std::size_t>(channel)] = voice;
    _voiceChannels[voice] = channel;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    // A finished voice yields -1 here, so a newer voice that took over its channel is not cut off.
    // The halt precedes Forget, which may free the chunk being played.
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
    }
    Forget(voice);
}

void SdlAudioBackend::SetGain(VoiceId voice, float gain) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_Volume(channel,
                   static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
}

const SdlAudioBackend::Chunk* SdlAudioBackend::ChunkFor(const AudioClipPtr& clip, float pitch) {
    // Pitch is part of the key because it is baked into the samples: one clip played at 1.0 and
    // 1.2 takes two entries. They stay until the destructor, so the returned pointer remains valid
    // while channels play it.
    const auto key = std::make_pair(clip.get(), pitch);
    auto found = _cache.find(key);
    if (found == _cache.end()) {
        std::unique_ptr<Chunk> chunk = Convert(*clip, pitch);
        if (!chunk) {
            return nullptr;
        }
        found = _cache.emplace(key, CachedChunk{clip, std::move(chunk)}).first;
    }
    return found->second.chunk.get();
}

std::unique_ptr<SdlAudioBackend::Chunk> SdlAudioBackend::Convert(const AudioClip& clip,
                                                                 float pitch) const {
    // Playing faster raises the pitch: treat the samples as recorded at a higher rate.
    const int sourceRate = static_cast<int>(std::lround(AudioClip::kSampleRate * pitch));
    // At pitch 2 the samples count as recorded at twice the rate, so conversion yields half as
    // many frames and the clip plays in half the time.
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_F32SYS, static_cast<Uint8>(clip.Channels()), sourceRate,
                          _device.format, static_cast<Uint8>(_device.channels),
                          _device.frequency) < 0) {
        Log::Warning("Audio: cannot convert '{}' ({})", clip.Id(), SDL_GetError());
        return nullptr;
    }
    const std::size_t sourceBytes = clip.Samples().size() * sizeof(float);
    // SDL converts in place and may need more room than the source along the way; len_mult is the
    // growth factor to reserve for.
    std::vector<Uint8> bytes(sourceBytes * static_cast<std::size_t>(std::max(1, convert.len_mult)));
    std::memcpy(bytes.data(), clip.Samples().data(), sourceBytes);
    std::size_t convertedBytes = sourceBytes;
    // When the formats already match there is nothing to convert, and the copied bytes are used as
    // they are.
    if (convert.needed != 0) {
        convert.buf = bytes.data();
        convert.len = static_cast<int>(sourceBytes);
        if (SDL_ConvertAudio(&convert) != 0) {
            Log::Warning("Audio: cannot convert '{}' ({})", clip.Id(), SDL_GetError());
            return nullptr;
        }
        convertedBytes = static_cast<std::size_t>(convert.len_cvt);
    }
    // Trimmed before the chunk is built, because the chunk records the address and length it is
    // given.
    bytes.resize(convertedBytes);
    auto chunk = std::make_unique<Chunk>(std::move(bytes));
    if (!chunk->chunk) {
        Log::Warning("Audio: cannot load '{}' ({})", clip.Id(), Mix_GetError());
        return nullptr;
    }
    return chunk;
}

std::unique_ptr<SdlAudioBackend::Chunk> SdlAudioBackend::StartingAt(const Chunk& chunk,
                                                                    double seconds,
                                                                    bool loop) const {
    // Cutting on whole frames keeps the channels in step: 32-bit stereo has 8 bytes per frame, so
    // skipping 100 frames skips 800 bytes.
    const std::size_t frameBytes =
        static_cast<std::size_t>(SDL_AUDIO_BITSIZE(_device.format) / 8 * _device.channels);
    const std::size_t frames = chunk.bytes.size() / frameBytes;
    const std::size_t skip =
        std::min(frames, static_cast<std::size_t>(std::llround(seconds * _device.frequency)));
    const auto split = chunk.bytes.begin() + static_cast<std::ptrdiff_t>(skip * frameBytes);
    std::vector<Uint8> bytes(split, chunk.bytes.end());
    // The skipped start is appended, so each repeat runs through the whole clip: skipping 4 of 10
    // frames plays 4 to 9, then 0 to 3.
    if (loop) {
        bytes.insert(bytes.end(), chunk.bytes.begin(), split);
    }
    // Reached when a non-looping sound would start at or past its end; Play then starts nothing.
    if (bytes.empty()) {
        return nullptr;
    }
    auto own = std::make_unique<Chunk>(std::move(bytes));
    return own->chunk ? std::move(own) : nullptr;
}

int SdlAudioBackend::FreeChannel() {
    for (std::size_t channel = 0; channel < _channelVoices.size(); ++channel) {
        if (Mix_Playing(static_cast<int>(channel)) == 0) {
            return static_cast<int>(channel);
        }
    }
    // With every channel busy the pool doubles, from 32 up to 256, and the first new channel is
    // returned: index 32 on the first growth. The result is -1 at the limit or when the mixer
    // allocates no more.
    const int count = static_cast<int>(_channelVoices.size());
    if (count >= kMaxChannels) {
        return -1;
    }
    _channelVoices.resize(static_cast<std::size_t>(Mix_AllocateChannels(count * 2)), 0);
    return static_cast<int>(_channelVoices.size()) > count ? count : -1;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    const auto found = _voiceChannels.find(voice);
    if (found == _voiceChannels.end()) {
        return -1;
    }
    // A finished voice's channel may already carry another voice.
    const auto channel = static_cast<std::size_t>(found->second);
    return _channelVoices[channel] == voice && Mix_Playing(found->second) != 0 ? found->second : -1;
}

void SdlAudioBackend::ForgetFinishedVoices() {
    // Collected first, because Forget erases from the map being walked.
    std::vector<VoiceId> finished;
    for (const auto& [voice, channel] : _voiceChannels) {
        if (ChannelOf(voice) < 0) {
            finished.push_back(voice);
        }
    }
    for (const VoiceId voice : finished) {
        Forget(voice);
    }
}

void SdlAudioBackend::Forget(VoiceId voice) {
    if (const auto found = _voiceChannels.find(voice); found != _voiceChannels.end()) {
        VoiceId& owner = _channelVoices[static_cast<std::size_t>(found->second)];
        // The slot is cleared only while this voice still owns it; a later voice may have claimed
        // the channel.
        if (owner == voice) {
            owner = 0;
        }
        _voiceChannels.erase(found);
    }
    _voiceChunks.erase(voice);
}

}  // namespace engine
