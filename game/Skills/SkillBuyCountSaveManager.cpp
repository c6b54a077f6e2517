/*
 * Reads and writes the buy count through the repository on every call, caching nothing here.
 */
#include "game/Skills/SkillBuyCountSaveManager.h"

#include "game/Utility/ArgumentNullError.h"

namespace Vesk::Vesk_Brimholds::Skills {

SkillBuyCountSaveManager::SkillBuyCountSaveManager(
    std::shared_ptr<Brimholds::Saves::Repositories::SkillBuyCountSaveRepository>
        skillBuyCountSaveRepository)
    : _skillBuyCountSaveRepository(std::move(skillBuyCountSaveRepository)) {
    // Tests the member, because the parameter is empty after the move.
    if (!_skillBuyCountSaveRepository) {
        throw Utility::ArgumentNullError("skillBuyCountSaveRepository");
    }
}

std::int32_t SkillBuyCountSaveManager::LoadSkillBuyCount() const {
    return _skillBuyCountSaveRepository->Load().BuyCount;
}

void SkillBuyCountSaveManager::SaveSkillBuyCount(std::int32_t countBuy) {
    // Loaded first so that the record's other fields go back as they were read.
    Brimholds::Saves::Data::SkillBuyCountSaveData record = _skillBuyCountSaveRepository->Load();
    record.BuyCount = countBuy;
    _skillBuyCountSaveRepository->Save(record);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
