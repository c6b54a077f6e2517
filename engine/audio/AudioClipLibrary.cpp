/*
 * Turns the recipes of the clips asset into finished clips at load time and then answers lookups
 * from a sorted map. Loading goes through Add, so a clip's key is its own id. Get builds on Find
 * and turns its null into an exception.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <stdexcept>

#include "engine/audio/ClipRecipe.h"
#include "engine/audio/ClipSynthesiser.h"

namespace engine {

AudioClipLibrary AudioClipLibrary::FromJson(const JsonReader& reader) {
    AudioClipLibrary library;
    for (const auto& [id, recipe] : reader.Child("clips").Members()) {
        library.Add(std::make_shared<const AudioClip>(SynthesiseClip(id, recipe.As<ClipRecipe>())));
    }
    return library;
}

bool AudioClipLibrary::Contains(std::string_view id) const {
    return _clips.contains(id);
}

AudioClipPtr AudioClipLibrary::Find(std::string_view id) const {
    const auto found = _clips.find(id);
    return found == _clips.end() ? nullptr : found->second;
}

AudioClipPtr AudioClipLibrary::Get(std::string_view id) const {
    AudioClipPtr clip = Find(id);
    if (!clip) {
        throw std::out_of_range("unknown audio clip '" + std::string(id) + "'");
    }
    return clip;
}

// Ids come out in the map's sorted order.
std::vector<std::string> AudioClipLibrary::Ids() const {
    std::vector<std::string> ids;
    ids.reserve(_clips.size());
    for (const auto& [id, clip] : _clips) {
        ids.push_back(id);
    }
    return ids;
}

void AudioClipLibrary::Add(AudioClipPtr clip) {
    if (!clip) {
        throw std::invalid_argument("AudioClipLibrary::Add: clip is null");
    }
    // Copied before the pointer is moved away, since the id lives in the clip. Replacing swaps
    // only the map's pointer; holders of the old clip keep it.
    std::string id = clip->Id();
    _clips.insert_or_assign(std::move(id), std::move(clip));
}

}  // namespace engine
