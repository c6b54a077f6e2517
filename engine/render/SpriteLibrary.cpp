/*
 * Reads the sprite table into a map ordered by id and answers lookups from it.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/resources/Resources.h"

namespace engine {

SpriteLibrary SpriteLibrary::FromJson(const JsonReader& reader) {
    // Checked before the sprites are read, so a stray top-level member is reported at its own
    // place.
    for (const auto& [key, member] : reader.Members()) {
        if (key != "sprites") {
            member.Fail("unknown field");
        }
    }
    SpriteLibrary library;
    for (auto& [id, sprite] : reader.Child("sprites").Members()) {
        if (id.empty()) {
            sprite.Fail("a sprite id must not be empty");
        }
        library._sprites.emplace(std::move(id), SpriteDefinition::FromJson(sprite));
    }
    return library;
}

SpriteLibrary SpriteLibrary::Load(const Resources& resources) {
    return resources.Load<SpriteLibrary>(kAssetName);
}

const SpriteDefinition* SpriteLibrary::Find(std::string_view id) const {
    // The map's transparent comparator finds a string_view without building a string. The returned
    // pointer refers to the map's own entry and must not outlive it.
    const auto found = _sprites.find(id);
    return found != _sprites.end() ? &found->second : nullptr;
}

std::vector<std::string> SpriteLibrary::Ids() const {
    std::vector<std::string> ids;
    ids.reserve(_sprites.size());
    for (const auto& entry : _sprites) {
        ids.push_back(entry.first);
    }
    return ids;
}

}  // namespace engine
