#pragma once
// Every skill config of the game, one per SkillType member, in the kinds' value order. Loaded as
// the asset "SkillCollection"; the entries name the kinds' assets ("skills/<Kind>").

#include "engine/resources/JsonReader.h"
#include "game/Configs/AssetCache.h"
#include "game/Configs/AssetRef.h"
#include "game/Skills/SkillConfigBase.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Vesk::Vesk_Brimholds::Skills {

class SkillCollectionConfig {
public:
    static constexpr std::string_view kAssetName = "SkillCollection";

    // {"Spells": [asset names]}; bound by ResolveReferences.
    [[nodiscard]] static SkillCollectionConfig FromJson(const engine::JsonReader& reader);
    // The collection and every config it names, through the cache.
    [[nodiscard]] static std::shared_ptr<SkillCollectionConfig> Load(
        Brimholds::Data::AssetCache& cache);
    // Loads the configs; entry i must be the config of the i-th SkillType member.
    void ResolveReferences(Brimholds::Data::AssetCache& cache);

    [[nodiscard]] std::vector<std::shared_ptr<SkillConfigBase>> Spells() const;

private:
    std::vector<Brimholds::Data::AssetRef<SkillConfigBase>> _spells;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
