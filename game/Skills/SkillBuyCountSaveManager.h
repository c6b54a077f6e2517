#pragma once
// Keeps the skill-buy count in the save file's "SpellBuyCount" record.

#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"
#include "game/Skills/ISkillBuyCountSaver.h"

#include <cstdint>
#include <memory>

namespace Vesk::Vesk_Brimholds::Skills {

class SkillBuyCountSaveManager final : public ISkillBuyCountSaver {
public:
    // Throws ArgumentNullError naming "skillBuyCountSaveRepository" when it is missing.
    explicit SkillBuyCountSaveManager(
        std::shared_ptr<Brimholds::Saves::Repositories::SkillBuyCountSaveRepository>
            skillBuyCountSaveRepository);

    [[nodiscard]] std::int32_t LoadSkillBuyCount() const override;

    // Rewrites the record's count, keeping its version as read.
    void SaveSkillBuyCount(std::int32_t countBuy) override;

private:
    std::shared_ptr<Brimholds::Saves::Repositories::SkillBuyCountSaveRepository>
        _skillBuyCountSaveRepository;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
