/*
 * Builds the list of skill configs in two steps: FromJson reads the asset names and checks how
 * many there are, then ResolveReferences loads each config and checks that its kind belongs at
 * that position. Spells is meant for use after the second step, which binds the references.
 */
#include "game/Skills/SkillCollectionConfig.h"

#include <fmt/format.h>

namespace Vesk::Vesk_Brimholds::Skills {

SkillCollectionConfig SkillCollectionConfig::FromJson(const engine::JsonReader& reader) {
    SkillCollectionConfig collection;
    const engine::JsonReader spells = reader.Child("Spells");
    for (const engine::JsonReader& name : spells.Elements()) {
        collection._spells.push_back(Brimholds::Data::AssetRef<SkillConfigBase>::Read(name));
    }
    // Taken from the enum's member table, so a new SkillType member also needs a new entry in the
    // asset.
    const std::size_t kinds = Utility::MembersOf<SkillType>().size();
    if (collection._spells.size() != kinds) {
        spells.Fail(fmt::format("expected the {} skill kinds, found {} entries", kinds,
                                collection._spells.size()));
    }
    return collection;
}

std::shared_ptr<SkillCollectionConfig> SkillCollectionConfig::Load(
    Brimholds::Data::AssetCache& cache) {
    return cache.Get<SkillCollectionConfig>(kAssetName);
}

void SkillCollectionConfig::ResolveReferences(Brimholds::Data::AssetCache& cache) {
    const auto& members = Utility::MembersOf<SkillType>();
    // The count check in FromJson keeps i inside members. A config listed twice is caught too, as
    // its kind can match only one of the two positions.
    for (std::size_t i = 0; i < _spells.size(); ++i) {
        _spells[i].Resolve(cache);
        const SkillType found = _spells[i].Get()->SkillType();
        if (found != members[i].value) {
            _spells[i].Fail(
                fmt::format("expected the config of {} here (kinds in value order), "
                            "found {}",
                            members[i].name, Utility::EnumText(found)));
        }
    }
}

std::vector<std::shared_ptr<SkillConfigBase>> SkillCollectionConfig::Spells() const {
    std::vector<std::shared_ptr<SkillConfigBase>> spells;
    spells.reserve(_spells.size());
    for (const auto& reference : _spells) {
        spells.push_back(reference.Get());
    }
    return spells;
}

}  // namespace Vesk::Vesk_Brimholds::Skills
