/*
 * Fetches the core settings from the asset cache and marks that shared object as started, or logs
 * an error and returns null.
 */
#include "game/Core/CoreStart.h"

#include "engine/core/Log.h"

namespace Vesk {

std::shared_ptr<CoreSettings> CoreStart::BeforeSceneLoad(Brimholds::Data::AssetCache& cache) {
    if (!cache.Exists(kAssetName)) {
        engine::Log::Error(kMissingAsset);
        return nullptr;
    }
    std::shared_ptr<CoreSettings> settings = cache.Get<CoreSettings>(kAssetName);
    settings->SetIsCoreStart(true);
    return settings;
}

}  // namespace Vesk
