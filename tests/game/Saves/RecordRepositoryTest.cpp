// Every repository: the default when the key is absent, a round trip through the file, and the
// stored layout that other tools read.

#include <gtest/gtest.h>

#include "FakeSkillRefunder.h"
#include "SaveFolder.h"
#include "game/Saves/Repositories/CurrencySaveRepository.h"
#include "game/Saves/Repositories/GameSettingsSaveRepository.h"
#include "game/Saves/Repositories/GeneralSaveRepository.h"
#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"
#include "game/Saves/Repositories/SkillsSaveRepository.h"
#include "game/Saves/Repositories/TowerUpgradeSaveRepository.h"

namespace {

using namespace Vesk::Brimholds::Saves::Repositories;
using Vesk::TowerUpgradeType;
using Vesk::TypeResource;
using Vesk::Brimholds::Data::GameSettingsData;
using Vesk::Brimholds::Data::General;
using Vesk::Brimholds::Data::SkillsSaveData;
using Vesk::Brimholds::Saves::Data::CurrencySaveData;
using Vesk::Brimholds::Saves::Data::SkillBuyCountSaveData;
using Vesk::Brimholds::Saves::Data::TowerUpgradeSaveData;
using Manager = std::shared_ptr<Vesk::SaveRepositoryManager>;

// Runs the same three checks over six repositories. A case struct supplies Make to build the
// repository, Default for the record expected when the key is absent, and Changed for a record
// that differs from it; the typed fixture reaches them through TypeParam. A new repository
// therefore needs a struct with these three functions and an entry in Cases. The tests open the
// folder again between saving and loading, so a record can only come back through the file. The
// layout tests at the end reuse some Changed records but look at the raw JSON, so editing those
// values means editing both places.
struct GeneralCase {
    static GeneralSaveRepository Make(const Manager& manager) {
        return GeneralSaveRepository(manager);
    }
    static General Default() {
        General record;
        record.CurrentVersion = 1;
        record.CurrentLevel = 0;
        record.Seed = 100;
        return record;
    }
    // Units has a zero in each coordinate once, and its first pair is the one the layout test
    // looks up as x 0, y 3.
    static General Changed() { return {1, 12, 4242, {{0, 3}, {5, 0}, {2, 9}}}; }
};

struct CurrencyCase {
    static CurrencySaveRepository Make(const Manager& manager) {
        return CurrencySaveRepository(manager);
    }
    static CurrencySaveData Default() {
        CurrencySaveData record;
        record.CurrentVersion = 2;
        // Emptying both maps first means they hold exactly the seven currencies added below,
        // whatever the constructor put in them.
        record.Resources.clear();
        record.LastAddedValue.clear();
        for (const TypeResource currency :
             {TypeResource::Rubin, TypeResource::Gold, TypeResource::Blue, TypeResource::Green,
              TypeResource::Purple, TypeResource::Yellow, TypeResource::Emerald}) {
            record.Resources[currency] = 0;
            record.LastAddedValue[currency] = {};
        }
        return record;
    }
    static CurrencySaveData Changed() {
        CurrencySaveData record = Default();
        record.Resources[TypeResource::Rubin] = 250;
        record.Resources[TypeResource::Emerald] = 7;
        // The history adds up to the amount, 50 - 20 + 220 = 250, and includes a negative step.
        // Emerald has 7 with an empty history, so the two need not agree for a record to load
        // back.
        record.LastAddedValue[TypeResource::Rubin] = {50, -20, 220};
        return record;
    }
};

struct SkillBuyCountCase {
    static SkillBuyCountSaveRepository Make(const Manager& manager) {
        return SkillBuyCountSaveRepository(manager);
    }
    // The first number is the version, the second the count.
    static SkillBuyCountSaveData Default() { return {1, 0}; }
    static SkillBuyCountSaveData Changed() { return {1, 6}; }
};

struct SkillsCase {
    static SkillsSaveRepository Make(const Manager& manager) {
        // Holds the two ids used by Changed, so the round trip does not depend on the treatment of
        // unknown skills.
        return SkillsSaveRepository(manager,
                                    std::make_shared<saves_testing::FakeSkillRefunder>(
                                        std::set<std::string, std::less<>>{"3", "17"}),
                                    std::make_shared<Vesk::DeferredActionManager>());
    }
    static SkillsSaveData Default() { return {1, {}}; }
    // The ids are out of numeric order on purpose of the comparison: the list must come back as
    // 17, then 3.
    static SkillsSaveData Changed() { return {1, {{"17", true, 3}, {"3", false, 0}}}; }
};

struct TowerUpgradeCase {
    static TowerUpgradeSaveRepository Make(const Manager& manager) {
        return TowerUpgradeSaveRepository(manager);
    }
    // The count is one above the sum of the levels in both records: levels of 0 go with 1 here,
    // and the level 4 in Changed goes with 5.
    static TowerUpgradeSaveData Default() {
        TowerUpgradeSaveData record;
        record.Upgrades = {{TowerUpgradeType::MaxHealth, 0},
                           {TowerUpgradeType::HealthRegeneration, 0}};
        record.TowerUpgradeCount = 1;
        // Version 0 is the current one for this record, unlike the other cases, which start at 1
        // or 2.
        record.CurrentVersion = 0;
        return record;
    }
    static TowerUpgradeSaveData Changed() {
        TowerUpgradeSaveData record = Default();
        record.Upgrades[TowerUpgradeType::HealthRegeneration] = 4;
        record.TowerUpgradeCount = 5;
        return record;
    }
};

struct GameSettingsCase {
    static GameSettingsSaveRepository Make(const Manager& manager) {
        return {manager,
                std::make_shared<Vesk::SaveKeyRemover>(std::make_shared<Vesk::SaveKeyFinder>())};
    }
    static GameSettingsData Default() {
        return {1, true, true, true, true, true, true, 0, 1.0f, 1.0f};
    }
    // The six flags alternate, so two neighbours swapped in reading or writing would show. The -3
    // checks that a negative number is kept, and 0.7f has no exact binary form, which makes it
    // harder to carry through text than 0.25f.
    static GameSettingsData Changed() {
        return {1, false, true, false, true, false, true, -3, 0.25f, 0.7f};
    }
};

template <class Case>
class RecordRepositoryTest : public ::testing::Test {
protected:
    // The base class depends on the template parameter, so the tests must reach this member
    // through this->.
    saves_testing::SaveFolder _folder;
};

using Cases = ::testing::Types<GeneralCase, CurrencyCase, SkillBuyCountCase, SkillsCase,
                               TowerUpgradeCase, GameSettingsCase>;
// Each type in the list gets its own copy of every typed test below.
TYPED_TEST_SUITE(RecordRepositoryTest, Cases);

// Opening the folder without text creates no file, and loading a default must not create one
// either.
TYPED_TEST(RecordRepositoryTest, AbsentKeyLoadsTheDefaultAndWritesNothing) {
    auto repository = TypeParam::Make(this->_folder.Open());

    EXPECT_EQ(repository.Load(), TypeParam::Default());
    EXPECT_FALSE(this->_folder.FileExists());
}

TYPED_TEST(RecordRepositoryTest, SavedRecordLoadsBackInTheNextRun) {
    TypeParam::Make(this->_folder.Open()).Save(TypeParam::Changed());

    // A second manager with its own SaveFile stands in for the next start of the game; nothing is
    // handed over from the first one in memory.
    auto nextRun = TypeParam::Make(this->_folder.Open());
    EXPECT_EQ(nextRun.Load(), TypeParam::Changed());
}

TYPED_TEST(RecordRepositoryTest, LoadingAPresentRecordWritesNothing) {
    TypeParam::Make(this->_folder.Open()).Save(TypeParam::Changed());
    // Taken from a file the repository wrote itself, so a load that wrote the record back in
    // another form would change this text.
    const std::string before = this->_folder.Text();

    (void)TypeParam::Make(this->_folder.Open()).Load();

    EXPECT_EQ(this->_folder.Text(), before);
}

// Three repositories save through one manager, and the later saves must leave the earlier entries
// in the shared file.
TEST(RecordLayoutTest, DictionariesAreKeyedByMemberNameAndPairsByXAndY) {
    saves_testing::SaveFolder folder;
    const auto manager = folder.Open();
    GeneralSaveRepository(manager).Save(GeneralCase::Changed());
    CurrencySaveRepository(manager).Save(CurrencyCase::Changed());
    TowerUpgradeSaveRepository(manager).Save(TowerUpgradeCase::Changed());

    const nlohmann::json onDisk = folder.OnDisk();
    EXPECT_EQ(onDisk["General"]["value"]["Units"][0], nlohmann::json::parse(R"({"x":0,"y":3})"));
    EXPECT_EQ(onDisk["General"]["value"]["CurrentVersion"], 1);
    const nlohmann::json& currency = onDisk["ResourceControllerKey"]["value"];
    EXPECT_EQ(currency["Resources"]["Rubin"], 250);
    EXPECT_EQ(currency["Resources"]["Emerald"], 7);
    EXPECT_EQ(currency["LastAddedValue"]["Rubin"], nlohmann::json::parse("[50,-20,220]"));
    EXPECT_EQ(currency["Resources"].size(), 7U);
    // MaxHealth is written even though its level is 0, so readers of the file find both upgrades.
    // The order of the keys does not matter to the comparison.
    EXPECT_EQ(onDisk["TowerUpgrade"]["value"]["Upgrades"],
              nlohmann::json::parse(R"({"MaxHealth":0,"HealthRegeneration":4})"));
}

// Names and numbers may be mixed in one dictionary: "0" is Rubin, "Gold" is read by name and "6"
// is Emerald.
TEST(RecordLayoutTest, DictionaryKeysAreAlsoReadAsNumbersAndUnknownKeysAreSkipped) {
    saves_testing::SaveFolder folder;
    engine::LogCapture log;
    const auto manager = folder.Open(saves_testing::SaveFolder::OneEntry("ResourceControllerKey",
                                                                         R"({"CurrentVersion": 2,
            "Resources": {"0": 5, "Gold": 8, "6": 2, "2": 1, "3": 0, "4": 0, "5": 0, "Copper": 9},
            "LastAddedValue": {"0": [5], "1": [], "2": [], "3": [], "4": [], "5": [], "6": []}})"));

    const CurrencySaveData record = CurrencySaveRepository(manager).Load();

    EXPECT_EQ(record.Resources.at(TypeResource::Rubin), 5);
    EXPECT_EQ(record.Resources.at(TypeResource::Gold), 8);
    EXPECT_EQ(record.Resources.at(TypeResource::Emerald), 2);
    // Eight keys are stored and seven remain, because Copper matches no currency. It is dropped
    // with a warning and does not make the record unreadable.
    EXPECT_EQ(record.Resources.size(), 7U);
    EXPECT_EQ(record.LastAddedValue.at(TypeResource::Rubin), std::vector<std::int32_t>{5});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "ResourceControllerKey.Resources.Copper is an unknown key; dropped"));
}

}  // namespace
