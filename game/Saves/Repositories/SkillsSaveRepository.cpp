/*
 * Loading reads the skills record, then validates it against the skills the refunder knows; an
 * entry reported as removed is priced at once and its payment queued on the deferred actions. The
 * set of refunded ids lives in this object and grows as records load, which is why Load is not
 * const. Saving hands the record on as given, so level and id checks belong to loading alone.
 */
#include "game/Saves/Repositories/SkillsSaveRepository.h"

#include "game/Skills/SkillConfigBase.h"
#include "game/Skills/SkillRefunder.h"
#include "game/Utility/ArgumentNullError.h"

#include <array>

namespace Vesk::Brimholds::Saves::Repositories {

namespace {

using Brimholds::Data::SkillsSaveData;
using Vesk_Brimholds::Skills::SkillSaveData;

// Both the bare array and the current layout are read with this one range, so a change of the
// highest level reaches old and new saves alike.
constexpr Data::IntRange kLevels{0, Vesk_Brimholds::Skills::SkillConfigBase::kMaxLevel};

// The oldest layout was the bare array of entries.
void MigrateFrom0(SkillsSaveData& record, const nlohmann::json& storedValue,
                  Data::RecordRepairs& repairs) {
    if (auto skills = Brimholds::Data::ReadSkillEntries(storedValue, SkillsSaveRepository::kKey,
                                                        repairs, kLevels)) {
        record.Skills = std::move(*skills);
    }
}

constexpr std::array<Migration<SkillsSaveData>, 1> kMigrations{{{0, 1, MigrateFrom0}}};

// Returns the reference it was given, so a check can wrap an argument inside an initializer list
// and throw before the base class receives it.
template <class T>
const T& Require(const T& argument, const char* name) {
    if (!argument) {
        throw Utility::ArgumentNullError(name);
    }
    return argument;
}

}  // namespace

// The base class is initialized before the members, so a missing save manager is reported before a
// refunder is built.
SkillsSaveRepository::SkillsSaveRepository(
    std::shared_ptr<SaveRepositoryManager> saveRepositoryManager,
    std::shared_ptr<const Vesk_Brimholds::Skills::SkillCollectionConfig> skillCollectionConfig,
    std::shared_ptr<const Vesk_Brimholds::Skills::SkillBuyCounter> skillBuyCounter,
    std::shared_ptr<const Vesk_Brimholds::Skills::SkillCostGetter> skillCostGetter,
    std::shared_ptr<Vesk_Brimholds::Skills::IResourceController> resourceController,
    std::shared_ptr<DeferredActionManager> deferredActionManager)
    : SaveRepositoryBase(Require(std::move(saveRepositoryManager), "saveRepositoryManager")),
      _skillRefunder(std::make_shared<Vesk_Brimholds::Skills::SkillRefunder>(
          std::move(skillCollectionConfig), std::move(skillBuyCounter), std::move(skillCostGetter),
          std::move(resourceController))),
      _deferredActionManager(std::move(deferredActionManager)) {
    // The parameter has been moved from by now, so the check reads the member.
    Require(_deferredActionManager, "deferredActionManager");
}

SkillsSaveRepository::SkillsSaveRepository(
    std::shared_ptr<SaveRepositoryManager> saveRepositoryManager,
    std::shared_ptr<ISkillRefunder> skillRefunder,
    std::shared_ptr<DeferredActionManager> deferredActionManager)
    : SaveRepositoryBase(std::move(saveRepositoryManager)),
      _skillRefunder(std::move(skillRefunder)),
      _deferredActionManager(std::move(deferredActionManager)) {
    Require(_skillRefunder, "skillRefunder");
    Require(_deferredActionManager, "deferredActionManager");
}

SkillsSaveData SkillsSaveRepository::Load() {
    // The current layout needs the level range to read its fields, hence the reader passed in here
    // instead of the plain LoadRecord.
    auto record = LoadRecordWith<SkillsSaveData>(
        kKey, kMigrations, [](const Data::RecordReader& reader, SkillsSaveData& skills) {
            ReadRecordFields(reader, skills, kLevels);
        });
    // Validation works on the finished record, whichever layout it came from. Levels are already
    // inside kLevels at this point, so a removed entry is priced at a level within that range.
    record.Validate([this](std::string_view id) { return _skillRefunder->HasSkill(id); },
                    [this](const SkillSaveData& removed) { QueueRefund(removed); });
    return record;
}

void SkillsSaveRepository::Save(const SkillsSaveData& record) {
    Manager().Save(kKey, record);
}

void SkillsSaveRepository::QueueRefund(const SkillSaveData& removed) {
    // The insert both tests and records the id: when the same removed skill turns up in a second
    // load, nothing is inserted and no second payment is queued.
    if (!_refundedIds.insert(removed.ID).second) {
        engine::Log::Info("Saved skill \"{}\" no longer exists; already refunded this run",
                          removed.ID);
        return;
    }
    // The amount is fixed now, so purchases made before the queued action runs cannot change it.
    const std::int32_t rubies = _skillRefunder->GetRefund(removed.Level);
    engine::Log::Info("Saved skill \"{}\" no longer exists; refunding {} rubies", removed.ID,
                      rubies);
    // The action holds its own share of the refunder and a copy of the amount, so it needs neither
    // this repository nor the removed entry to exist when it runs.
    _deferredActionManager->Add(
        [refunder = _skillRefunder, rubies] { refunder->PayRefund(rubies); });
}

}  // namespace Vesk::Brimholds::Saves::Repositories
