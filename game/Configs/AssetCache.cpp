/*
 * Collects the sprite and clip ids that asset readers check names against, and keeps them for the
 * cache's lifetime. The templates in the header do the loading and call KnownNames for each asset
 * they read.
 */
#include "game/Configs/AssetCache.h"

#include "engine/audio/AudioSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "game/Configs/ConfigReading.h"

namespace Vesk::Brimholds::Data {

namespace {

// The member names of the object `member` of an asset; nothing when the asset is missing.
std::optional<std::set<std::string, std::less<>>> NamesIn(const engine::Resources& resources,
                                                          std::string_view asset,
                                                          std::string_view member) {
    // No value and an empty set differ: a missing asset leaves its kind unchecked, while an empty
    // one makes every id of that kind unknown.
    if (!resources.Exists(asset)) {
        return std::nullopt;
    }
    const nlohmann::json document = resources.LoadJson(asset);
    const engine::JsonReader reader(document, std::string(asset) + ".json");
    std::set<std::string, std::less<>> names;
    for (const auto& [name, definition] : reader.Child(member).Members()) {
        names.insert(name);
    }
    return names;
}

}  // namespace

AssetCache::AssetCache(const engine::Resources& resources) : _resources(resources) {}

bool AssetCache::Exists(std::string_view name) const {
    return _resources.Exists(name);
}

const engine::KnownNames& AssetCache::KnownNames() {
    if (!_knownNames) {
        // Built in a local and stored last, so if a read throws, nothing half filled is kept and
        // the next call starts afresh.
        engine::KnownNames names;
        if (auto sprites = NamesIn(_resources, engine::SpriteLibrary::kAssetName, "sprites")) {
            names.Add(std::string(kSpriteNames), std::move(*sprites));
        }
        if (auto clips = NamesIn(_resources, engine::AudioSystem::kClipsAsset, "clips")) {
            names.Add(std::string(kClipNames), std::move(*clips));
        }
        _knownNames = std::move(names);
    }
    return *_knownNames;
}

// "units/Warrior" becomes "units/Warrior.json". AssetRef compares an error's file with the same
// form, so both must change together.
std::string AssetCache::FileName(std::string_view name) {
    return std::string(name) + ".json";
}

}  // namespace Vesk::Brimholds::Data
