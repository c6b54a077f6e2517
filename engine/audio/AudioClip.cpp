/*
 * Takes over the samples of a clip and refuses data that its channel count cannot split into whole
 * frames.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string id, int channels, std::vector<float> samples)
    : _id(std::move(id)), _channels(channels), _samples(std::move(samples)) {
    // Comes first because the next check divides by the channel count, which must not be zero.
    if (_channels != 1 && _channels != 2) {
        throw std::invalid_argument("audio clip '" + _id + "': channels must be 1 or 2, not " +
                                    std::to_string(_channels));
    }
    // Only stereo can fail here: five samples leave a remainder of one.
    if (_samples.size() % static_cast<std::size_t>(_channels) != 0) {
        throw std::invalid_argument("audio clip '" + _id + "': " + std::to_string(_samples.size()) +
                                    " samples do not fill whole stereo frames");
    }
}

}  // namespace engine
