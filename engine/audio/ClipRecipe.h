#pragma once
// How to synthesise one clip: layers of tones, sweeps and noise bursts, each shaped by an
// attack-decay-sustain-release envelope, summed and scaled. Times in seconds, frequencies in Hz.
// Read from the clips asset; every bad field fails with its JSON pointer.

#include <cstdint>
#include <vector>

#include "engine/resources/JsonReader.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Linear ramps: up over attack, down to sustain over decay, to silence over the last release.
struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.01;

    static Envelope FromJson(const JsonReader& reader);
};

// One voice of the clip, played `repeat` times `every` seconds apart from `start`. A sweep glides
// exponentially from frequency to endFrequency over each play; notes, when given, replace the
// frequency play by play (cycling; 0 is a rest). Noise may be softened by a one-pole low-pass.
struct ClipLayer {
    Waveform wave = Waveform::Sine;
    double start = 0.0;
    double duration = 0.0;
    double frequency = 0.0;
    double endFrequency = 0.0;
    std::vector<double> notes;
    int repeat = 1;
    double every = 0.0;
    double gain = 1.0;
    // -1 left, 1 right; stereo clips only.
    double pan = 0.0;
    // Cut-off of the noise filter; 0 leaves the noise unfiltered.
    double lowpass = 0.0;
    Envelope envelope;

    static ClipLayer FromJson(const JsonReader& reader);

    // When the last play of the layer ends.
    [[nodiscard]] double End() const { return start + (repeat - 1) * every + duration; }
    // The frequency of the given play (0 for a rest).
    [[nodiscard]] double FrequencyOf(int play) const;
};

struct ClipRecipe {
    int channels = 1;
    // Defaults to the end of the last layer; a loop sets it to its bar length.
    double length = 0.0;
    double gain = 1.0;
    // Seeds the noise, so the same recipe always gives the same samples.
    std::uint32_t seed = 1;
    std::vector<ClipLayer> layers;

    static ClipRecipe FromJson(const JsonReader& reader);
};

}  // namespace engine
