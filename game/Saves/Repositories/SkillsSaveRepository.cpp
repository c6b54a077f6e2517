#include "game/Saves/Repositories/SkillsSaveRepository.h"

#include "game/Saves/Data/SaveJson.h"
#include "game/Utility/ArgumentNullError.h"

#include <array>

namespace Vesk::Brimholds::Saves::Repositories {

namespace {

using Brimholds::Data::SkillsSaveData;
using Vesk_Brimholds::Skills::SkillSaveData;

// The oldest layout was the bare array of entries.
void MigrateFrom0(SkillsSaveData& record, const nlohmann::json& storedValue) {
    record.Skills = Brimholds::Data::ReadSkillEntries(storedValue);
}

constexpr std::array<Migration<SkillsSaveData>, 1> kMigrations{{{0, 1, MigrateFrom0}}};

}  // namespace

SkillsSaveRepository::SkillsSaveRepository(
    std::shared_ptr<SaveRepositoryManager> saveRepositoryManager,
    std::shared_ptr<ISkillRefunder> skillRefunder,
    std::shared_ptr<DeferredActionManager> deferredActionManager)
    : SaveRepositoryBase(std::move(saveRepositoryManager)),
      _skillRefunder(std::move(skillRefunder)),
      _deferredActionManager(std::move(deferredActionManager)) {
    if (!_skillRefunder) {
        throw Utility::ArgumentNullError("skillRefunder");
    }
    if (!_deferredActionManager) {
        throw Utility::ArgumentNullError("deferredActionManager");
    }
}

SkillsSaveData SkillsSaveRepository::Load() {
    auto record = LoadRecord<SkillsSaveData>(kKey, kMigrations);
    for (SkillSaveData& skill : record.Skills) {
        skill.Level = Data::AtLeast(skill.Level, 0, fmt::format("Level of skill \"{}\"", skill.ID));
    }
    record.Validate([this](std::string_view id) { return _skillRefunder->HasSkill(id); },
                    [this](const SkillSaveData& removed) { QueueRefund(removed); });
    return record;
}

void SkillsSaveRepository::Save(const SkillsSaveData& record) {
    Manager().Save(kKey, record);
}

void SkillsSaveRepository::QueueRefund(const SkillSaveData& removed) {
    if (!_refundedIds.insert(removed.ID).second) {
        engine::Log::Info("Saved skill \"{}\" no longer exists; already refunded this run",
                          removed.ID);
        return;
    }
    const std::int32_t rubies = _skillRefunder->GetRefund(removed.Level);
    engine::Log::Info("Saved skill \"{}\" no longer exists; refunding {} rubies", removed.ID,
                      rubies);
    _deferredActionManager->Add(
        [refunder = _skillRefunder, rubies] { refunder->PayRefund(rubies); });
}

}  // namespace Vesk::Brimholds::Saves::Repositories
