/*
 * Renders a recipe into an interleaved buffer of doubles, then scales, clamps and narrows it to
 * floats, so the running sum may pass 1 without being cut. SynthesiseClip makes one LayerRenderer
 * per layer, which works out pan and filter values once and adds each play to the mix. All layers
 * draw noise from the same Random, one value per rendered frame, so the order of layers and plays
 * is part of the result and must stay fixed.
 */
#include "engine/audio/ClipSynthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace engine {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The envelope's level at t seconds into a play of the given duration.
double EnvelopeAt(const Envelope& envelope, double t, double duration) {
    double level = envelope.sustain;
    if (t < envelope.attack) {
        // A zero attack or decay never enters its branch, so neither division can be by zero.
        level = t / envelope.attack;
    } else if (t < envelope.attack + envelope.decay) {
        level = 1.0 - (1.0 - envelope.sustain) * (t - envelope.attack) / envelope.decay;
    }
    const double untilEnd = duration - t;
    if (envelope.release > 0.0 && untilEnd < envelope.release) {
        // Scales whatever level was reached, so the fade has no jump: with a 0.2 s release and
        // 0.05 s left, a quarter of the level remains.
        level *= std::max(0.0, untilEnd / envelope.release);
    }
    return level;
}

// One period of a periodic wave at a phase in [0, 1).
double Wave(Waveform wave, double phase) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Square:
            return phase < 0.5 ? 1.0 : -1.0;
        case Waveform::Triangle:
            // Rises from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then falls back the same
            // way.
            return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        case Waveform::Saw:
            return 2.0 * phase - 1.0;
        case Waveform::Noise:
            break;
    }
    return 0.0;
}

class LayerRenderer {
public:
    LayerRenderer(const ClipLayer& layer, int channels, Random& random)
        : _layer(layer), _channels(channels), _random(random) {
        // Equal at the centre, the far side silent at a full pan.
        _left = static_cast<float>(channels == 2 ? std::min(1.0, 1.0 - layer.pan) : 1.0);
        // A pan of 0.5 gives left 0.5 and right 1. Mono uses only the left gain, which stays 1
        // whatever the pan.
        _right = static_cast<float>(std::min(1.0, 1.0 + layer.pan));
        if (layer.lowpass > 0.0) {
            // The share of the gap to the input closed per sample; a higher cut-off brings it
            // nearer 1, so less is smoothed away.
            _filter = 1.0 - std::exp(-kTwoPi * layer.lowpass / AudioClip::kSampleRate);
        }
    }

    void RenderPlay(int play, std::vector<double>& mix) const {
        const double frequency = _layer.FrequencyOf(play);
        // Noise is exempt because its frequency is normally 0, so a 0 note does not silence a
        // noise layer.
        if (_layer.wave != Waveform::Noise && frequency == 0.0) {
            return;
        }
        const double rate = AudioClip::kSampleRate;
        // Worked out from the play's index rather than added up, so rounding does not drift over
        // many repeats.
        const auto first =
            static_cast<std::size_t>(std::llround((_layer.start + play * _layer.every) * rate));
        const auto frames = static_cast<std::size_t>(std::llround(_layer.duration * rate));
        const std::size_t totalFrames = mix.size() / _channels;
        const double endFrequency = _layer.notes.empty() ? _layer.endFrequency : frequency;
        const double sweep = frequency > 0.0 ? std::log(endFrequency / frequency) : 0.0;
        double phase = 0.0;
        double filtered = 0.0;
        // Start and duration are rounded separately, so a play may run a frame past the buffer;
        // the excess is dropped.
        for (std::size_t i = 0; i < frames && first + i < totalFrames; ++i) {
            const double t = static_cast<double>(i) / rate;
            double value = 0.0;
            if (_layer.wave == Waveform::Noise) {
                const double white = 2.0 * _random.Value() - 1.0;
                filtered = _filter > 0.0 ? filtered + _filter * (white - filtered) : white;
                value = filtered;
            } else {
                value = Wave(_layer.wave, phase);
                // The glide is even in ratio, not in Hz: from 200 to 800 Hz it passes 400 halfway.
                // Adding to the phase keeps the wave continuous as the frequency moves.
                phase += frequency * std::exp(sweep * t / _layer.duration) / rate;
                // Wave expects a phase in [0, 1).
                phase -= std::floor(phase);
            }
            const double sample =
                value * _layer.gain * EnvelopeAt(_layer.envelope, t, _layer.duration);
            const std::size_t at = (first + i) * _channels;
            mix[at] += sample * _left;
            if (_channels == 2) {
                mix[at + 1] += sample * _right;
            }
        }
    }

private:
    // Borrowed, like _random: both must outlive the renderer.
    const ClipLayer& _layer;
    int _channels;
    Random& _random;
    float _left = 1.0f;
    float _right = 1.0f;
    double _filter = 0.0;
};

}  // namespace

AudioClip SynthesiseClip(std::string id, const ClipRecipe& recipe) {
    const auto frames =
        static_cast<std::size_t>(std::llround(recipe.length * AudioClip::kSampleRate));
    std::vector<double> mix(frames * recipe.channels, 0.0);
    Random random(recipe.seed);
    for (const ClipLayer& layer : recipe.layers) {
        const LayerRenderer renderer(layer, recipe.channels, random);
        for (int play = 0; play < layer.repeat; ++play) {
            renderer.RenderPlay(play, mix);
        }
    }
    std::vector<float> samples(mix.size());
    std::ranges::transform(mix, samples.begin(), [&recipe](double value) {
        return static_cast<float>(std::clamp(value * recipe.gain, -1.0, 1.0));
    });
    return AudioClip(std::move(id), recipe.channels, std::move(samples));
}

}  // namespace engine
