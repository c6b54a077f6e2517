// Loading the skills record: repeated ids, skills that no longer exist, and their refunds.

#include <gtest/gtest.h>

#include "FakeSkillRefunder.h"
#include "SaveFolder.h"
#include "game/Saves/Repositories/SkillsSaveRepository.h"

namespace {

using saves_testing::FakeSkillRefunder;
using saves_testing::SaveFolder;
using Vesk::DeferredActionManager;
using Vesk::Brimholds::Saves::Repositories::SkillsSaveRepository;
using Vesk::Vesk_Brimholds::Skills::SkillSaveData;

// The ids "1", "2" and "3" are the skills that still exist; an id outside that set counts as
// removed. The refunder and the queue are shared with the repository, so a test can look at
// prices, payments and waiting actions after a load.
class SkillsSaveRepositoryTest : public ::testing::Test {
protected:
    SkillsSaveRepository Open(const std::string& skills) {
        return {_folder.Open(SaveFolder::OneEntry(
                    "Spells_key", R"({"CurrentVersion": 1, "Skills": )" + skills + "}")),
                _refunder, _deferred};
    }

    SaveFolder _folder;
    std::shared_ptr<FakeSkillRefunder> _refunder =
        std::make_shared<FakeSkillRefunder>(std::set<std::string, std::less<>>{"1", "2", "3"});
    std::shared_ptr<DeferredActionManager> _deferred = std::make_shared<DeferredActionManager>();
    engine::LogCapture _log;
};

// The first entry for "2" wins, so level 4 stays, and the later levels 3 and 2 are dropped with
// one warning each. The order of first appearance is kept. A repeated id is not a removed skill,
// so nothing is queued for a refund.
TEST_F(SkillsSaveRepositoryTest, ARepeatedIdKeepsItsFirstEntryAndLogsTheRest) {
    auto repository = Open(R"([{"ID": "2", "IsOpen": true, "Level": 4},
                               {"ID": "1", "IsOpen": true, "Level": 1},
                               {"ID": "2", "IsOpen": false, "Level": 3},
                               {"ID": "2", "IsOpen": true, "Level": 2}])");

    const auto record = repository.Load();

    EXPECT_EQ(record.Skills, (std::vector<SkillSaveData>{{"2", true, 4}, {"1", true, 1}}));
    EXPECT_EQ(_log.Messages(engine::LogLevel::Warning).size(), 2U);
    EXPECT_TRUE(_log.Contains(engine::LogLevel::Warning, "\"2\" appears more than once"));
    EXPECT_EQ(_deferred->Count(), 0U);
}

// Loading drops the unknown id and asks for its price at level 3, but the payment waits in the
// queue. The fake prices a level at 10, hence 30 after the queue has run. The closed skill "3" at
// level 0 is still a known one and stays in the record.
TEST_F(SkillsSaveRepositoryTest, ARemovedSkillIsPricedAtLoadAndPaidWhenTheQueueRuns) {
    auto repository = Open(R"([{"ID": "1", "IsOpen": true, "Level": 1},
                               {"ID": "gone", "IsOpen": true, "Level": 3},
                               {"ID": "3", "IsOpen": false, "Level": 0}])");

    const auto record = repository.Load();

    EXPECT_EQ(record.Skills, (std::vector<SkillSaveData>{{"1", true, 1}, {"3", false, 0}}));
    EXPECT_EQ(_refunder->pricedLevels, std::vector<std::int32_t>{3});
    EXPECT_TRUE(_refunder->payments.empty());
    ASSERT_EQ(_deferred->Count(), 1U);

    _deferred->InvokeAllAction();
    EXPECT_EQ(_refunder->payments, std::vector<std::int32_t>{30});
}

// Both loads happen before the queue runs, so a repository that forgot what it had already
// refunded would pay twice. The entry at level 2 gives 20; the repeated one at level 5 must not
// add 50. Ids are case-sensitive, so "Gone" at level 1 earns its own 10.
TEST_F(SkillsSaveRepositoryTest, ARemovedSkillIsRefundedOncePerRunHoweverOftenItLoads) {
    auto repository = Open(R"([{"ID": "gone", "IsOpen": true, "Level": 2},
                               {"ID": "gone", "IsOpen": true, "Level": 5},
                               {"ID": "Gone", "IsOpen": true, "Level": 1}])");

    const auto first = repository.Load();
    const auto second = repository.Load();
    _deferred->InvokeAllAction();

    EXPECT_TRUE(first.Skills.empty());
    EXPECT_EQ(second, first);
    // "gone" once at its first entry's level; "Gone" is another id.
    EXPECT_EQ(_refunder->payments, (std::vector<std::int32_t>{20, 10}));
}

// The ID is the number 5 where text is expected. The result equals a default record, and an entry
// without a readable id must not be taken for a removed skill, which would queue a refund.
TEST_F(SkillsSaveRepositoryTest, AnUnreadableRecordAtVersion1HasNoSkillsAndRefundsNothing) {
    auto repository = Open(R"([{"ID": 5, "IsOpen": true, "Level": 2}])");

    const auto record = repository.Load();

    EXPECT_EQ(record, Vesk::Brimholds::Data::SkillsSaveData{});
    EXPECT_EQ(_deferred->Count(), 0U);
}

}  // namespace
