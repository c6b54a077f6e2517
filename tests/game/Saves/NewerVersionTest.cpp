// A record written by a newer build stops its load, and the file is not overwritten in the run.

#include <gtest/gtest.h>

#include "FakeSkillRefunder.h"
#include "SaveFolder.h"
#include "game/Saves/Repositories/CurrencySaveRepository.h"
#include "game/Saves/Repositories/GameSettingsSaveRepository.h"
#include "game/Saves/Repositories/GeneralSaveRepository.h"
#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"
#include "game/Saves/Repositories/SkillsSaveRepository.h"
#include "game/Saves/Repositories/TowerUpgradeSaveRepository.h"

#include <functional>
#include <stdexcept>

namespace {

using namespace Vesk::Brimholds::Saves::Repositories;
using saves_testing::SaveFolder;
using Manager = std::shared_ptr<Vesk::SaveRepositoryManager>;

// Checks that a stored version above the one a repository knows makes Load throw, and that the
// manager then refuses later saves. A row pairs a key and its stored value with a function that
// loads it, and gets its own folder and manager in the first test. The failed load has to come
// first, since it is what puts the manager into its blocked state. The second test loads another
// record after that point and expects defaults with the file unchanged.
struct NewerRecord {
    std::string key;
    std::string value;
    // Takes the manager as an argument so the test still holds it after the throw and can ask
    // whether writes are blocked.
    std::function<void(const Manager&)> load;
};

// Each version is one above the current one, for example 3 for currency, which is at 2, and 1 for
// tower upgrades, which are at 0. Two rows also hold an unreadable field: the version error must
// win over the fallback to defaults.
std::vector<NewerRecord> NewerRecords() {
    return {
        {"General", R"({"CurrentVersion": 2, "CurrentLevel": 1})",
         [](const Manager& m) { (void)GeneralSaveRepository(m).Load(); }},
        {"ResourceControllerKey", R"({"CurrentVersion": 3})",
         [](const Manager& m) { (void)CurrencySaveRepository(m).Load(); }},
        {"ResourceControllerKey", R"({"CurrentVersion": 3, "Resources": "unreadable"})",
         [](const Manager& m) { (void)CurrencySaveRepository(m).Load(); }},
        {"SpellBuyCount", R"({"CurrentVersion": 2, "BuyCount": 1})",
         [](const Manager& m) { (void)SkillBuyCountSaveRepository(m).Load(); }},
        {"Spells_key", R"({"CurrentVersion": 2, "Skills": []})",
         [](const Manager& m) {
             (void)SkillsSaveRepository(m,
                                        std::make_shared<saves_testing::FakeSkillRefunder>(
                                            std::set<std::string, std::less<>>{}),
                                        std::make_shared<Vesk::DeferredActionManager>())
                 .Load();
         }},
        {"TowerUpgrade", R"({"CurrentVersion": 1})",
         [](const Manager& m) { (void)TowerUpgradeSaveRepository(m).Load(); }},
        {"GameSettingsValues", R"({"CurrentVersion": 2, "OnSounds": "unreadable"})",
         [](const Manager& m) {
             (void)GameSettingsSaveRepository(
                 m, std::make_shared<Vesk::SaveKeyRemover>(std::make_shared<Vesk::SaveKeyFinder>()))
                 .Load();
         }},
    };
}

TEST(NewerVersionTest, LoadRaisesTheVersionErrorAndLaterSavesDoNotTouchTheFile) {
    for (const NewerRecord& record : NewerRecords()) {
        SaveFolder folder;
        const std::string text = SaveFolder::OneEntry(record.key, record.value);
        const Manager manager = folder.Open(text);

        // The catch is written out because the message is compared too. ADD_FAILURE does not
        // throw, so the checks below still run when a load wrongly succeeds.
        try {
            record.load(manager);
            ADD_FAILURE() << record.key << " " << record.value << " loaded";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(),
                         "The current save version exceeds the data structure version");
        }

        EXPECT_TRUE(manager->WritesBlocked());
        // Both saves must fail whichever key raised the error: a newer SpellBuyCount also blocks
        // General, because the block belongs to the manager and not to one record.
        EXPECT_THROW(GeneralSaveRepository(manager).Save({}), engine::SaveError) << record.key;
        EXPECT_THROW(CurrencySaveRepository(manager).Save({}), engine::SaveError);
        EXPECT_EQ(folder.Text(), text) << record.key;
    }
}

TEST(NewerVersionTest, AnUnreadableSettingsRecordIsNotCutOnceWritesAreBlocked) {
    SaveFolder folder;
    const std::string text =
        R"({"General": {"value": {"CurrentVersion": 9}},
            "GameSettingsValues": {"value": {"OnSounds": "unreadable"}}})";
    const Manager manager = folder.Open(text);
    // Has to run before the settings are loaded, since this failure at version 9 is what blocks
    // the writes.
    EXPECT_THROW((void)GeneralSaveRepository(manager).Load(), std::out_of_range);

    const auto settings =
        GameSettingsSaveRepository(manager, std::make_shared<Vesk::SaveKeyRemover>(
                                                std::make_shared<Vesk::SaveKeyFinder>()))
            .Load();

    // The settings carry no newer version of their own, so their load returns defaults instead of
    // throwing.
    EXPECT_EQ(settings, Vesk::Brimholds::Data::GameSettingsData{});
    EXPECT_EQ(folder.Text(), text);
}

}  // namespace
