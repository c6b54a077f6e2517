#pragma once
// A sound by id: PCM samples as floats in [-1, 1] at 44.1 kHz, mono or interleaved stereo.
// Immutable once made; sources share it through AudioClipPtr.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    // Throws std::invalid_argument for a channel count other than 1 or 2, or samples that do not
    // fill whole frames.
    AudioClip(std::string id, int channels, std::vector<float> samples);

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] int Channels() const { return _channels; }
    [[nodiscard]] int SampleRate() const { return kSampleRate; }
    [[nodiscard]] const std::vector<float>& Samples() const { return _samples; }
    // Frames are samples per channel.
    [[nodiscard]] std::size_t FrameCount() const { return _samples.size() / _channels; }
    // Seconds at the normal pitch.
    [[nodiscard]] double Length() const { return static_cast<double>(FrameCount()) / kSampleRate; }

private:
    std::string _id;
    int _channels;
    std::vector<float> _samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
