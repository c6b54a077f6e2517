#pragma once
// The start hook: runs once per run, before the first scene loads. It loads the core settings
// asset and marks the core as started; without the asset it logs "asset core settings does not
// exist" and the core stays not started.

#include "game/Configs/AssetCache.h"
#include "game/Core/CoreSettings.h"

#include <memory>
#include <string_view>

namespace Vesk {

class CoreStart {
public:
    static constexpr std::string_view kAssetName = "CoreSettings";
    static constexpr std::string_view kMissingAsset = "asset core settings does not exist";

    CoreStart() = delete;

    // The cache's one CoreSettings object, started; null when the asset does not exist. Throws
    // engine::AssetError naming the field of a malformed one.
    static std::shared_ptr<CoreSettings> BeforeSceneLoad(Brimholds::Data::AssetCache& cache);
};

}  // namespace Vesk
