/*
 * Builds the save services as members, each made from those declared above it, and hands them to
 * MakeProfile, which assembles a profile from them. The services share one save file, so a change
 * made through the wallet or a repository can be seen in the folder. Tests put any starting text,
 * often made with SaveText, into the folder before creating the world, and then make the profile.
 * The world must outlive the profiles it makes, because their clock reads its now member.
 */
#pragma once
// The player profile's services over a temporary save folder, wired as the project container
// wires them: real repositories, the shipped skill collection, a price table of the test's
// choosing, a wallet, and a clock the test moves. Counts the writes of the save file.

#include "engine/resources/Resources.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveFile.h"
#include "game/Configs/AssetCache.h"
#include "game/Data/GeneralManager.h"
#include "game/Data/LocalDateTime.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/ThresholdEvolutionsManager.h"
#include "game/Saves/DeferredActionManager.h"
#include "game/Saves/Repositories/CurrencySaveRepository.h"
#include "game/Saves/Repositories/GeneralSaveRepository.h"
#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"
#include "game/Saves/Repositories/SkillsSaveRepository.h"
#include "game/Saves/Repositories/TowerUpgradeSaveRepository.h"
#include "game/Saves/SaveFolder.h"
#include "game/Saves/SaveRepositoryManager.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Skills/Currency/ResourceSaveHelper.h"
#include "game/Skills/SkillBuyConfig.h"
#include "game/Skills/SkillBuyCountSaveManager.h"
#include "game/Skills/SkillBuyCounter.h"
#include "game/Skills/SkillCollectionConfig.h"
#include "game/Skills/SkillCostGetter.h"
#include "game/Skills/SkillRefunder.h"
#include "game/Skills/SkillSaveManager.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace profile_testing {

namespace Data = Vesk::Brimholds::Data;
namespace Repositories = Vesk::Brimholds::Saves::Repositories;
namespace Skills = Vesk::Vesk_Brimholds::Skills;

// A moment far from any clock change, so local arithmetic is plain.
inline Data::LocalDateTime NoonOfMay2024() {
    using namespace std::chrono;
    // Adds twelve hours to the start of the local day without consulting a time zone.
    return Data::LocalDateTime{local_days{year{2024} / 5 / 15} + hours{12}};
}

// Declaration order is construction order here: moving a member above one it is built from would
// pass it something not yet constructed.
class ProfileWorld {
public:
    // One run of the game over the folder's save file.
    explicit ProfileWorld(saves_testing::SaveFolder& folder,
                          std::vector<std::int32_t> costs = {100, 200, 300})
        : saveFile(std::make_shared<engine::SaveFile>(folder.SavePath(),
                                                      [this](int fd, std::string_view bytes) {
                                                          // Counted before writing, so an attempt that fails
                                                          // on disk is counted too.
                                                          ++writes;
                                                          engine::AtomicFile::WriteAll(fd, bytes);
                                                      })) {
        // Runs after the members exist. The cost getter shares this config object, so it sees the
        // prices although it was built first.
        buyConfig->SetParsedFromBalanceSheetCost(std::move(costs));
    }
    // The save file's writer captures this, so a copy would go on counting in the original.
    // Deleting the copy operations also rules out moves.
    ProfileWorld(const ProfileWorld&) = delete;
    ProfileWorld& operator=(const ProfileWorld&) = delete;

    // Each call makes a new profile over the same services. The clock reads now at the time it is
    // called, so a test can move time after the profile exists.
    [[nodiscard]] std::shared_ptr<Data::PlayerSave> MakeProfile() {
        return std::make_shared<Data::PlayerSave>(generalManager, thresholds, currencyRepository,
                                                  skillSaveManager, buyCountRepository, deferred,
                                                  towerRepository, manager, [this] { return now; });
    }

    Data::LocalDateTime now = NoonOfMay2024();
    // Declared before saveFile, whose writer increments it.
    int writes = 0;

    engine::Resources resources;
    // Built on resources, which therefore has to come first.
    Data::AssetCache cache{resources};
    std::shared_ptr<Skills::SkillCollectionConfig> skillCollection =
        Skills::SkillCollectionConfig::Load(cache);
    std::shared_ptr<Skills::SkillBuyConfig> buyConfig = std::make_shared<Skills::SkillBuyConfig>();

    std::shared_ptr<engine::SaveFile> saveFile;
    // One manager goes to all five repositories, so their records land in the same file.
    std::shared_ptr<Vesk::SaveRepositoryManager> manager =
        std::make_shared<Vesk::SaveRepositoryManager>(saveFile);
    std::shared_ptr<Vesk::DeferredActionManager> deferred =
        std::make_shared<Vesk::DeferredActionManager>();

    // The wallet below and the profile share this repository, so both work on the same currency
    // record.
    std::shared_ptr<Repositories::CurrencySaveRepository> currencyRepository =
        std::make_shared<Repositories::CurrencySaveRepository>(manager);
    std::shared_ptr<Skills::ResourceController> wallet =
        std::make_shared<Skills::ResourceController>(
            std::make_shared<Skills::ResourceSaveHelper>(currencyRepository));

    std::shared_ptr<Repositories::SkillBuyCountSaveRepository> buyCountRepository =
        std::make_shared<Repositories::SkillBuyCountSaveRepository>(manager);
    std::shared_ptr<Skills::SkillBuyCounter> buyCounter = std::make_shared<Skills::SkillBuyCounter>(
        std::make_shared<Skills::SkillBuyCountSaveManager>(buyCountRepository));
    std::shared_ptr<Skills::SkillCostGetter> costGetter =
        std::make_shared<Skills::SkillCostGetter>(buyConfig);
    // The refunder needs the skill collection, the buy counter, the prices and the wallet, which
    // is why this repository comes after them. It also gets the same deferred queue as the
    // profile.
    std::shared_ptr<Repositories::SkillsSaveRepository> skillsRepository =
        std::make_shared<Repositories::SkillsSaveRepository>(
            manager,
            std::make_shared<Skills::SkillRefunder>(skillCollection, buyCounter, costGetter,
                                                    wallet),
            deferred);
    std::shared_ptr<Skills::SkillSaveManager> skillSaveManager =
        std::make_shared<Skills::SkillSaveManager>(skillsRepository);

    std::shared_ptr<Repositories::TowerUpgradeSaveRepository> towerRepository =
        std::make_shared<Repositories::TowerUpgradeSaveRepository>(manager);
    std::shared_ptr<Data::GeneralManager> generalManager = std::make_shared<Data::GeneralManager>(
        std::make_shared<Repositories::GeneralSaveRepository>(manager));
    // Shares the general manager that the profile receives, so both work from the same one.
    std::shared_ptr<Data::ThresholdEvolutionsManager> thresholds =
        std::make_shared<Data::ThresholdEvolutionsManager>(generalManager);
};

// A save file of the given entries, each {"key": {"value": value}}.
inline std::string SaveText(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Values are inserted as they stand and must already be JSON: the entry SpellBuyCount with 3
    // becomes {"SpellBuyCount": {"value": 3}}. No entries give {}.
    std::string text = "{";
    for (const auto& [key, value] : entries) {
        // A length of 1 means only the opening brace is there, so the first entry gets no comma.
        if (text.size() > 1) {
            text += ",";
        }
        text += "\"" + key + "\": {\"value\": " + value + "}";
    }
    return text + "}";
}

}  // namespace profile_testing
