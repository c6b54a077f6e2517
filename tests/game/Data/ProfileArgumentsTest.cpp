// Each missing dependency of the profile and its helpers is named.

#include "ProfileWorld.h"

#include "game/Utility/ArgumentNullError.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using profile_testing::ProfileWorld;
using saves_testing::SaveFolder;
using Vesk::Utility::ArgumentNullError;
namespace Data = Vesk::Brimholds::Data;

// Turns the thrown error into the name it carries. Other exception types pass through and fail the
// test, and the text returned when nothing is thrown matches no parameter name.
std::string MissingName(const std::function<void()>& construct) {
    try {
        construct();
    } catch (const ArgumentNullError& error) {
        return error.ParamName();
    }
    return "(nothing missing)";
}

TEST(ProfileArgumentsTest, EveryMissingDependencyIsNamed) {
    SaveFolder folder;
    // Supplies real services for the arguments that are not under test.
    ProfileWorld w(folder);
    // Each entry leaves out exactly one argument, so the result does not depend on the order in
    // which the constructor checks them. Construction is wrapped in a function so that the throw
    // happens inside MissingName and not while this list is built. A list of pairs is needed
    // because generalManager appears twice, for two different classes, and a map would keep just
    // one of them.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"generalManager",
         [&] {
             // The thresholds object still holds the real general manager, so only the direct
             // argument is null.
             Data::PlayerSave(nullptr, w.thresholds, w.currencyRepository, w.skillSaveManager,
                              w.buyCountRepository, w.deferred, w.towerRepository, w.manager,
                              Data::SystemLocalNow);
         }},
        {"thresholdEvolutionsManager",
         [&] {
             Data::PlayerSave(w.generalManager, nullptr, w.currencyRepository, w.skillSaveManager,
                              w.buyCountRepository, w.deferred, w.towerRepository, w.manager,
                              Data::SystemLocalNow);
         }},
        {"currencySaveRepository",
         [&] {
             Data::PlayerSave(w.generalManager, w.thresholds, nullptr, w.skillSaveManager,
                              w.buyCountRepository, w.deferred, w.towerRepository, w.manager,
                              Data::SystemLocalNow);
         }},
        {"skillSaveManager",
         [&] {
             Data::PlayerSave(w.generalManager, w.thresholds, w.currencyRepository, nullptr,
                              w.buyCountRepository, w.deferred, w.towerRepository, w.manager,
                              Data::SystemLocalNow);
         }},
        {"skillBuyCountSaveRepository",
         [&] {
             Data::PlayerSave(w.generalManager, w.thresholds, w.currencyRepository,
                              w.skillSaveManager, nullptr, w.deferred, w.towerRepository, w.manager,
                              Data::SystemLocalNow);
         }},
        {"deferredActionManager",
         [&] {
             Data::PlayerSave(w.generalManager, w.thresholds, w.currencyRepository,
                              w.skillSaveManager, w.buyCountRepository, nullptr, w.towerRepository,
                              w.manager, Data::SystemLocalNow);
         }},
        {"towerUpgradeSaveRepository",
         [&] {
             Data::PlayerSave(w.generalManager, w.thresholds, w.currencyRepository,
                              w.skillSaveManager, w.buyCountRepository, w.deferred, nullptr,
                              w.manager, Data::SystemLocalNow);
         }},
        {"saveRepositoryManager",
         [&] {
             // The repositories passed here keep their own pointer to the real save manager; the
             // profile must still refuse a null one of its own.
             Data::PlayerSave(w.generalManager, w.thresholds, w.currencyRepository,
                              w.skillSaveManager, w.buyCountRepository, w.deferred,
                              w.towerRepository, nullptr, Data::SystemLocalNow);
         }},
        {"localClock",
         [&] {
             // The clock is a callable and not a service, but a missing one is refused in the same
             // way.
             Data::PlayerSave(w.generalManager, w.thresholds, w.currencyRepository,
                              w.skillSaveManager, w.buyCountRepository, w.deferred,
                              w.towerRepository, w.manager, nullptr);
         }},
        {"generalSaveRepository", [] { Data::GeneralManager(nullptr); }},
        {"generalManager", [] { Data::ThresholdEvolutionsManager(nullptr); }},
        {"skillsSaveRepository", [] { Vesk::Vesk_Brimholds::Skills::SkillSaveManager(nullptr); }},
    };
    // Compares the reported name with the expected one, so a check that names the wrong parameter
    // fails as well as a check that is absent.
    for (const auto& [name, construct] : cases) {
        EXPECT_EQ(MissingName(construct), name);
    }
    // A complete profile writes its records while it is constructed. Zero writes shows that the
    // refused ones left the save file alone.
    EXPECT_EQ(w.writes, 0);
}

}  // namespace
