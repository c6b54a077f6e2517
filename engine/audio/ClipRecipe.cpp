/*
 * Reads clip recipes from JSON, checking the range of single values first and then the rules that
 * tie fields together. A recipe reads its layers, and a layer its notes and envelope; the clip's
 * length comes last because it defaults to the latest layer end and is checked against every
 * layer. Cross-field failures are raised on the reader of the offending element where there is
 * one, so the error points there.
 */
#include "engine/audio/ClipRecipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::array<EnumName<Waveform>, 5> kWaveNames{{
    {"sine", Waveform::Sine},
    {"square", Waveform::Square},
    {"triangle", Waveform::Triangle},
    {"saw", Waveform::Saw},
    {"noise", Waveform::Noise},
}};

constexpr double kMinFrequency = 20.0;
constexpr double kMaxFrequency = 20000.0;
constexpr double kMaxSeconds = 120.0;
// Sums of times written in decimal are not exact; a hair over is still on time.
constexpr double kTimeSlack = 1e-9;

std::vector<double> ReadNotes(const JsonReader& reader) {
    std::vector<double> notes;
    for (const JsonReader& note : reader.Elements()) {
        const double frequency = note.As<double>(0.0, kMaxFrequency);
        // The range check above has to let 0 through as a rest, so the gap between 0 and the
        // lowest tone is closed here: 10 Hz passes the first check and fails this one.
        if (frequency != 0.0 && frequency < kMinFrequency) {
            note.Fail(fmt::format("a note is 0 (a rest) or in [{}, {}] Hz, found {:g}",
                                  kMinFrequency, kMaxFrequency, frequency));
        }
        notes.push_back(frequency);
    }
    if (notes.empty()) {
        reader.Fail("expected at least one note");
    }
    return notes;
}

}  // namespace

Envelope Envelope::FromJson(const JsonReader& reader) {
    return {
        .attack = reader.Optional<double>("attack", 0.005, 0.0, kMaxSeconds),
        .decay = reader.Optional<double>("decay", 0.0, 0.0, kMaxSeconds),
        .sustain = reader.Optional<double>("sustain", 1.0, 0.0, 1.0),
        .release = reader.Optional<double>("release", 0.01, 0.0, kMaxSeconds),
    };
}

ClipLayer ClipLayer::FromJson(const JsonReader& reader) {
    ClipLayer layer;
    layer.wave = reader.RequiredEnum("wave", kWaveNames);
    layer.start = reader.Optional<double>("start", 0.0, 0.0, kMaxSeconds);
    layer.duration = reader.Required<double>("duration", 0.001, kMaxSeconds);
    if (reader.Has("notes")) {
        layer.notes = ReadNotes(reader.Child("notes"));
        if (reader.Has("endFrequency")) {
            reader.Child("endFrequency").Fail("a layer with notes cannot sweep");
        }
    } else if (layer.wave != Waveform::Noise) {
        // Noise without notes skips this and keeps both frequencies at 0, which the synthesiser
        // must not take for a rest.
        layer.frequency = reader.Required<double>("frequency", kMinFrequency, kMaxFrequency);
        // Defaulting to the start frequency means no sweep.
        layer.endFrequency =
            reader.Optional<double>("endFrequency", layer.frequency, kMinFrequency, kMaxFrequency);
    }
    // By default each note plays once, so four notes give four plays. An explicit repeat may cut
    // the list short or cycle through it again.
    const int plays = layer.notes.empty() ? 1 : static_cast<int>(layer.notes.size());
    layer.repeat = reader.Optional<int>("repeat", plays, 1, 10000);
    // Several plays need a spacing, or they would all start together. It may be shorter than the
    // duration, in which case plays overlap.
    layer.every = layer.repeat > 1 ? reader.Required<double>("every", 0.001, kMaxSeconds)
                                   : reader.Optional<double>("every", 0.0, 0.0, kMaxSeconds);
    layer.gain = reader.Optional<double>("gain", 1.0, 0.0, 1.0);
    layer.pan = reader.Optional<double>("pan", 0.0, -1.0, 1.0);
    layer.lowpass = reader.Optional<double>("lowpass", 0.0, 0.0, kMaxFrequency);
    if (reader.Has("envelope")) {
        const JsonReader envelope = reader.Child("envelope");
        layer.envelope = envelope.As<Envelope>();
        const Envelope& shape = layer.envelope;
        // Fields left out of the envelope count with their defaults: an empty envelope on a 0.01 s
        // layer fails, as 0.005 + 0 + 0.01 exceeds 0.01.
        if (shape.attack + shape.decay + shape.release > layer.duration + kTimeSlack) {
            envelope.Fail(
                fmt::format("attack + decay + release ({:g} s) exceed the duration ({:g} s)",
                            shape.attack + shape.decay + shape.release, layer.duration));
        }
    } else {
        // The default ramps only soften the edges; keep them inside very short layers.
        layer.envelope.attack = std::min(layer.envelope.attack, layer.duration / 4);
        // For a 0.01 s layer both ramps become 0.0025 s, leaving half the layer at full level.
        layer.envelope.release = std::min(layer.envelope.release, layer.duration / 4);
    }
    return layer;
}

double ClipLayer::FrequencyOf(int play) const {
    // With three notes, play 4 takes notes[4 % 3], the second one.
    return notes.empty() ? frequency : notes[static_cast<std::size_t>(play) % notes.size()];
}

ClipRecipe ClipRecipe::FromJson(const JsonReader& reader) {
    ClipRecipe recipe;
    recipe.channels = reader.Optional<int>("channels", 1, 1, 2);
    recipe.gain = reader.Optional<double>("gain", 1.0, 0.0, 1.0);
    recipe.seed = reader.Optional<std::uint32_t>("seed", 1, 0, 0xFFFFFFFFu);
    const JsonReader layers = reader.Child("layers");
    recipe.layers = layers.As<std::vector<ClipLayer>>();
    if (recipe.layers.empty()) {
        layers.Fail("expected at least one layer");
    }
    double end = 0.0;
    for (const ClipLayer& layer : recipe.layers) {
        // A layer with start 0.5, three plays 1 s apart and duration 0.4 ends at 0.5 + 2 x 1 + 0.4
        // = 2.9 s.
        end = std::max(end, layer.End());
    }
    recipe.length = reader.Optional<double>("length", end, 0.001, kMaxSeconds);
    for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
        // Only an explicit length can fall short, since the default is the latest end. A longer
        // one leaves silence at the tail.
        if (recipe.layers[i].End() > recipe.length + kTimeSlack) {
            layers.At(i).Fail(
                fmt::format("the layer ends at {:g} s, after the clip's length {:g} s",
                            recipe.layers[i].End(), recipe.length));
        }
    }
    return recipe;
}

}  // namespace engine
