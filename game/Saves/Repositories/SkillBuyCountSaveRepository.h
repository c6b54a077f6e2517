#pragma once
// Loads and saves the skill-buy counter under "SpellBuyCount"; the count read is moved into the
// count range.

#include "game/Saves/Data/SkillBuyCountSaveData.h"
#include "game/Saves/Repositories/SaveRepositoryBase.h"

#include <memory>
#include <string_view>

namespace Vesk::Brimholds::Saves::Repositories {

class SkillBuyCountSaveRepository : public SaveRepositoryBase {
public:
    static constexpr std::string_view kKey = "SpellBuyCount";

    explicit SkillBuyCountSaveRepository(
        std::shared_ptr<SaveRepositoryManager> saveRepositoryManager);

    [[nodiscard]] Data::SkillBuyCountSaveData Load() const;

    void Save(const Data::SkillBuyCountSaveData& record);
};

}  // namespace Vesk::Brimholds::Saves::Repositories
