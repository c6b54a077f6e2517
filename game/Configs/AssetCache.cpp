#include "game/Configs/AssetCache.h"

namespace Vesk::Brimholds::Data {

AssetCache::AssetCache(const engine::Resources& resources) : _resources(resources) {}

bool AssetCache::Exists(std::string_view name) const {
    return _resources.Exists(name);
}

std::string AssetCache::FileName(std::string_view name) {
    return std::string(name) + ".json";
}

}  // namespace Vesk::Brimholds::Data
