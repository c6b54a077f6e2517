// Each missing constructor argument of the wallet and the pricing pieces is named.

#include "WalletWorld.h"

#include "game/Skills/Currency/ResourceControllerRubinAdapter.h"
#include "game/Skills/SkillBuyCountSaveManager.h"
#include "game/Skills/SkillBuyCounter.h"
#include "game/Skills/SkillCostGetter.h"
#include "game/Skills/SkillRefunder.h"
#include "game/Utility/ArgumentNullError.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Vesk::Vesk_Brimholds::Skills;
using Vesk::Utility::ArgumentNullError;

// Runs the constructor call and returns the argument name carried by the error. Other exception
// types are not caught and fail the test. When nothing is thrown, the returned text matches none
// of the expected names, so the comparison fails with a readable message.
std::string MissingName(const std::function<void()>& construct) {
    try {
        construct();
    } catch (const ArgumentNullError& error) {
        return error.ParamName();
    }
    return "(nothing missing)";
}

TEST(WalletArgumentsTest, EveryMissingArgumentIsNamed) {
    wallet_testing::WalletWorld world;
    // These are real objects, so that each refunder case below has exactly one null argument and
    // the reported name can only come from that one.
    const auto collection = std::make_shared<SkillCollectionConfig>();
    const auto counter =
        std::make_shared<SkillBuyCounter>(std::make_shared<SkillBuyCountSaveManager>(
            std::make_shared<Vesk::Brimholds::Saves::Repositories::SkillBuyCountSaveRepository>(
                world.manager)));
    // The config is given no prices; building the getter does not need them.
    const auto prices = std::make_shared<SkillCostGetter>(std::make_shared<SkillBuyConfig>());
    // Each call builds a temporary. The refunder cases capture the locals above by reference, so
    // they have to run within this test. The name "resourceController" is expected twice, from the
    // adapter and from the refunder.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"resourceSaver", [] { ResourceSaveHelper(nullptr); }},
        {"resourceSaveHelper", [] { ResourceController(nullptr); }},
        {"resourceController", [] { ResourceControllerRubinAdapter(nullptr); }},
        {"spellBuyConfig", [] { SkillCostGetter(nullptr); }},
        {"spellBuyCountSaver", [] { SkillBuyCounter(nullptr); }},
        {"skillBuyCountSaveRepository", [] { SkillBuyCountSaveManager(nullptr); }},
        {"skillCollectionConfig", [&] { SkillRefunder(nullptr, counter, prices, world.wallet); }},
        {"skillBuyCounter", [&] { SkillRefunder(collection, nullptr, prices, world.wallet); }},
        {"skillCostGetter", [&] { SkillRefunder(collection, counter, nullptr, world.wallet); }},
        {"resourceController", [&] { SkillRefunder(collection, counter, prices, nullptr); }},
    };
    for (const auto& [name, construct] : cases) {
        EXPECT_EQ(MissingName(construct), name);
    }
}

}  // namespace
