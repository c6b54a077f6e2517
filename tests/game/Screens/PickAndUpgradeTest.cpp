// The unit pick and the upgrade screen on the whole scene, worked by taps: the pick counter and its
// continue, the battle's units, and an upgrade card's captions, purchase and advertisement offer.

#include "ScreensFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/JsonReader.h"
#include "engine/testing/ScriptedAdsSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/PlayerSave.h"
#include "game/UI/Panels/PickUnitsPanel.h"
#include "game/UI/Panels/StarContainer.h"
#include "game/UI/Panels/UnitCardPick.h"
#include "game/UI/Panels/UnitCardUpgrade.h"
#include "game/Unit/UnitConfig.h"
#include "game/Unit/UnitsManager.h"

namespace {

using namespace screens_testing;
using Vesk::Brimholds::UI::UnitCardUpgrade;

constexpr std::string_view kBattleButton = "UI/Start/Dynamic/BattleButton";
constexpr std::string_view kCounter = "UI/PickUnits/Dynamic/Counter";
constexpr std::string_view kContinue = "UI/PickUnits/Dynamic/Continue";
constexpr std::string_view kUnitsTab = "UI/Switcher/Dynamic/Row/Tab3";

// Indices start at zero, so PickCard(4) names the fifth card of the grid. The result is also a
// prefix for a child's path, such as "/Name".
std::string PickCard(int index) {
    return "UI/PickUnits/Dynamic/Grid/Card" + std::to_string(index);
}
std::string UpgradeCard(int index) {
    return "UI/Upgrade/Dynamic/Grid/Card" + std::to_string(index);
}

class PickUnitsTest : public ScreensFixture {
protected:
    // A failed ASSERT in this helper leaves the helper alone: the failure is recorded, and the
    // calling test's body still runs on.
    void OpenPick(int level) {
        Open(level);
        App().RunFor(0.7);
        Ui().Click(kBattleButton);
        ASSERT_TRUE(Handler().GetByPanelType(UIPanels::PickUnits)->IsShown());
    }
};

TEST_F(PickUnitsTest, TheCounterIsGreenAndContinueWorksOnlyAtTheRequiredQuantity) {
    // Level 3 unlocks a fifth unit type.
    OpenPick(3);
    // Five unit types take Card0 to Card4, so Card5 has to stay out of sight.
    ASSERT_TRUE(Ui().IsVisible(PickCard(4)));
    EXPECT_FALSE(Ui().IsVisible(PickCard(5)));
    struct Step {
        int tap;
        const char* counter;
        bool works;
    };
    // The panel opens with nothing picked, and zero counts as a wrong quantity just as a surplus
    // does.
    EXPECT_EQ(Ui().Text(kCounter), "<color=#ff0000ff>0</color>/4");
    EXPECT_FALSE(Ui().IsInteractable(kContinue));
    // The steps share one selection, so their order matters. Taps on cards 0 to 3 raise the count
    // from 1 to 4, card 4 makes it 5 and turns it red again, and the second tap on card 4 takes
    // that card out and brings back 4.
    for (const Step step : {Step{0, "<color=#ff0000ff>1</color>/4", false},
                            Step{1, "<color=#ff0000ff>2</color>/4", false},
                            Step{2, "<color=#ff0000ff>3</color>/4", false},
                            Step{3, "<color=#00ff00ff>4</color>/4", true},
                            Step{4, "<color=#ff0000ff>5</color>/4", false},
                            Step{4, "<color=#00ff00ff>4</color>/4", true}}) {
        SCOPED_TRACE(step.counter);
        Ui().Click(PickCard(step.tap));
        EXPECT_EQ(Ui().Text(kCounter), step.counter);
        EXPECT_EQ(Ui().IsInteractable(kContinue), step.works);
    }
    // With five selected a tap on continue starts nothing.
    Ui().Click(PickCard(4));
    Ui().Click(kContinue);
    // A frame passes before the check, so that a screen change begun by the tap would have had
    // time to show.
    App().Step();
    EXPECT_TRUE(Handler().GetByPanelType(UIPanels::PickUnits)->IsShown());
    // The comparison is with the exact list, so a second panel shown beside the pick would fail it
    // too.
    EXPECT_EQ(Shown(), std::vector<UIPanels>{UIPanels::PickUnits}) << "no battle, no way back";
}

TEST_F(PickUnitsTest, AtTheLastLevelEveryUnitTypeOfTheRosterHasItsCard) {
    OpenPick(35);
    const auto& roster = Run().Project().Resolve<Vesk::Brimholds::Data::GameBalance>().Units();
    const auto& cards = Ui().Get("UI/PickUnits/Dynamic/Grid");
    // This has to hold before the loop, which uses one index both for the roster entry and for its
    // card.
    ASSERT_EQ(cards.ChildCount(), roster.size());
    for (std::size_t i = 0; i < roster.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Ui().IsVisible(PickCard(static_cast<int>(i))));
        EXPECT_EQ(Ui().Text(PickCard(static_cast<int>(i)) + "/Name"), roster[i]->Name());
    }
    // The checks are done by now; this wait serves the saved picture alone.
    App().RunFor(0.5);
    SavePng("pick-all");
}

TEST_F(PickUnitsTest, ContinueSetsThePicksInCardOrderThenTheSpecialEntriesAndStartsTheBattle) {
    OpenPick(3);
    // The tap order differs from the card order on purpose: 4, 2, 0, 1 must come out as 0, 1, 2,
    // 4. Card 3 is left out, so the picks are not simply the first four cards.
    for (const int card : {4, 2, 0, 1}) {
        Ui().Click(PickCard(card));
    }
    // The expected names are read off the cards while the pick panel is still shown, before
    // continue moves on to the battle.
    std::vector<std::string> expected;
    for (const int card : {0, 1, 2, 4}) {
        expected.push_back(Ui().Text(PickCard(card) + "/Name"));
    }
    // The gold entry comes before the empty one, which gives six names in all: four picks and two
    // special entries.
    expected.emplace_back(Vesk::UnitConfig::kGoldName);
    expected.emplace_back(Vesk::UnitConfig::kEmptyName);
    Ui().Click(kContinue);
    // The selection is read without stepping a frame, so it must already be set when the tap on
    // continue returns. The battle screen is given one frame to appear.
    std::vector<std::string> selected;
    for (const auto& unit : SceneServices().Resolve<Vesk::UnitsManager>().SelectedUnits()) {
        selected.push_back(unit->Name());
    }
    EXPECT_EQ(selected, expected);
    App().Step();
    EXPECT_EQ(Shown(), std::vector<UIPanels>{UIPanels::Battle});
}

// A unit type with the given stat rows (health, attack speed, damage, price each).
struct Row {
    int health;
    float attackSpeed;
    float damage;
    int price;
};

// Builds a unit from the Warrior's JSON with its stat rows replaced. The level is a zero-based
// index into the rows, so level 0 uses the first row and level 4 the last of kRows.
std::shared_ptr<Vesk::UnitConfig> UnitWith(const std::vector<Row>& rows, int level = 0) {
    nlohmann::json json = engine::Resources().LoadJson("units/Warrior");
    nlohmann::json stats = nlohmann::json::array();
    for (const Row& row : rows) {
        // The Warrior's own first row is the template, so fields not set here keep valid values.
        // It is copied while json still holds the original Stats, which are replaced after the
        // loop.
        nlohmann::json line = json["Stats"][0];
        line["Health"] = row.health;
        line["AttackSpeed"] = row.attackSpeed;
        line["Damage"] = row.damage;
        line["Price"] = row.price;
        stats.push_back(line);
    }
    json["Stats"] = stats;
    auto unit = std::make_shared<Vesk::UnitConfig>(
        Vesk::UnitConfig::FromJson(engine::JsonReader(json, "units/Warrior.json")));
    unit->SetLevel(level);
    return unit;
}

// A row's price is what it costs to leave that row: at level 0 the player pays 50 and reaches the
// row with 130 health. The last row has nothing after it, hence its price of 0. Attack speed times
// damage gives the power shown on the card, 1.5 * 10 = 15 for the first row.
const std::vector<Row> kRows{{120, 1.5f, 10.0f, 50},
                             {130, 1.5f, 11.0f, 60},
                             {140, 1.5f, 12.0f, 70},
                             {150, 1.5f, 13.0f, 80},
                             {160, 1.5f, 14.0f, 0}};

class UpgradeCardTest : public ScreensFixture {
protected:
    // The upgrade screen at level 1, the wallet holding the gold, card 0 showing the rows.
    void OpenUpgrade(int gold, std::shared_ptr<engine::AdsSdk> adsSdk = nullptr) {
        Open(1, BattleTesting::kBattleFrame, std::move(adsSdk));
        App().RunFor(0.7);
        // Add takes a change, not a total, so the difference is what brings the wallet to exactly
        // the wanted gold, whatever the save began with. With 30 held and 50 wanted it adds 20;
        // with more held than wanted the change is negative.
        Wallet().Add(TypeResource::Gold, gold - Wallet().Get(TypeResource::Gold));
        Ui().Click(kUnitsTab);
        ASSERT_TRUE(Handler().GetByPanelType(UIPanels::Upgrade)->IsShown());
        // The test unit goes in after the screen is open, replacing what card 0 showed. The other
        // cards keep their own units and prices.
        Show(UnitWith(kRows));
    }
    // Puts the unit on card 0 and runs the purchase check at once. Without that call the buttons
    // and the price colour could lag behind the wallet until the card's periodic check.
    void Show(std::shared_ptr<Vesk::UnitConfig> unit) {
        Card().SetUnit(std::move(unit));
        Card().CheckPurchase();
    }
    UnitCardUpgrade& Card(int index = 0) {
        return *Ui().Get(UpgradeCard(index)).GetComponent<UnitCardUpgrade>();
    }
    [[nodiscard]] std::string Text(int card, std::string_view part) {
        return Ui().Text(UpgradeCard(card) + "/" + std::string(part));
    }
    [[nodiscard]] int Stars(int card = 0) {
        return Ui()
            .Get(UpgradeCard(card) + "/Stars")
            .GetComponent<Vesk::Brimholds::UI::StarContainer>()
            ->Shown();
    }
    // Tells whether the button can be seen, while Takes tells whether it reacts to a tap. The two
    // differ for a player short of gold: Buy is still offered but not taken.
    [[nodiscard]] bool Offers(int card, std::string_view button) {
        return Ui().IsVisible(UpgradeCard(card) + "/" + std::string(button));
    }
    [[nodiscard]] bool Takes(int card, std::string_view button) {
        return Ui().IsInteractable(UpgradeCard(card) + "/" + std::string(button));
    }
    Vesk::Brimholds::Data::PlayerSave& Save() {
        return Run().Project().Resolve<Vesk::Brimholds::Data::PlayerSave>();
    }
    [[nodiscard]] engine::Colour PriceColour(int card = 0) {
        return Ui().Get(UpgradeCard(card) + "/Buy/Price").GetComponent<engine::Text>()->GetColour();
    }
};

TEST_F(UpgradeCardTest, AtTheLastLevelEveryUnitTypeHasItsCardAboveTheBottomBar) {
    Open(35);
    App().RunFor(0.7);
    Ui().Click(kUnitsTab);
    App().RunFor(0.5);
    const std::size_t roster =
        Run().Project().Resolve<Vesk::Brimholds::Data::GameBalance>().Units().size();
    for (std::size_t i = 0; i < roster; ++i) {
        SCOPED_TRACE(i);
        const int card = static_cast<int>(i);
        EXPECT_TRUE(Ui().IsVisible(UpgradeCard(card)));
    }
    SavePng("upgrade-all");
}

// The unit's level counts from 0 and the badge from 1, so level 0 reads as 1.
TEST_F(UpgradeCardTest, ShowsTheLevelFromOneTheHealthThePowerThePriceAndAStarPerThreeLevels) {
    OpenUpgrade(0);
    EXPECT_EQ(Text(0, "Badge/Level"), "<size=22>LVL</size>\n1");
    EXPECT_EQ(Text(0, "Health"), "120 HP");
    // Power is attack speed times damage, 1.5 * 10, printed with two decimals.
    EXPECT_EQ(Text(0, "Power"), "15.00 PW");
    EXPECT_EQ(Text(0, "Buy/Price"), "50");
    EXPECT_EQ(Stars(), 1);
    // These two levels lie on either side of a step: level 2 is the third one and still has one
    // star, level 3 is the fourth and has two. That fits level / 3 + 1 in whole numbers.
    for (const auto& [level, stars] : {std::pair{2, 1}, std::pair{3, 2}}) {
        SCOPED_TRACE(level);
        Show(UnitWith(kRows, level));
        EXPECT_EQ(Stars(), stars);
    }
}

TEST_F(UpgradeCardTest, GoldEqualToThePriceBuysTheLevelAndEveryOtherCardTurnsRedAtOnce) {
    OpenUpgrade(50);
    ASSERT_TRUE(Takes(0, "Buy"));
    EXPECT_EQ(PriceColour(), UnitCardUpgrade::kColorWhite);
    // Card 1 must be affordable beforehand, or its red price after the purchase would prove
    // nothing about the spending.
    ASSERT_TRUE(Takes(1, "Buy")) << "the second card costs no more than 50 either";
    const std::int32_t id = Card().Unit()->ID();
    // The test unit's level was set by hand and need not match the save, so the saved level is
    // compared with its own earlier value rather than with a fixed number.
    const std::int32_t saved = Save().GetUnitLevel(id);

    // No frame is stepped after this tap: the wallet, the card, the save and the other cards must
    // all be up to date when it returns.
    Ui().Click(UpgradeCard(0) + "/Buy");
    EXPECT_EQ(Wallet().Get(TypeResource::Gold), 0);
    EXPECT_EQ(Text(0, "Badge/Level"), "<size=22>LVL</size>\n2");
    EXPECT_EQ(Text(0, "Health"), "130 HP");
    EXPECT_EQ(Save().GetUnitLevel(id), saved + 1);
    // The other three cards keep Buy in sight but inert, with a red price, since the wallet is now
    // empty.
    for (int card = 1; card < 4; ++card) {
        SCOPED_TRACE(card);
        EXPECT_TRUE(Offers(card, "Buy"));
        EXPECT_FALSE(Takes(card, "Buy"));
        EXPECT_EQ(PriceColour(card), UnitCardUpgrade::kColorRed);
        EXPECT_FALSE(Offers(card, "Reward")) << "no advertisement is ready";
    }
}

TEST_F(UpgradeCardTest, APurchaseWithoutThePriceInTheWalletChangesNothingAndRefreshesTheCard) {
    OpenUpgrade(50);
    ASSERT_TRUE(Takes(0, "Buy"));
    // The gold goes elsewhere before the card's next check.
    Wallet().Add(TypeResource::Gold, -10);
    // The handler is called directly while the card still reflects the earlier 50 gold. It has to
    // compare the price with the wallet itself: 40 is less than 50, so neither gold nor level
    // moves, and the refusal updates the button and the colour without waiting for the periodic
    // check.
    Card().ClickUpgradeUnit();
    EXPECT_EQ(Wallet().Get(TypeResource::Gold), 40);
    EXPECT_EQ(Card().Unit()->Level(), 0);
    EXPECT_EQ(Text(0, "Badge/Level"), "<size=22>LVL</size>\n1");
    EXPECT_FALSE(Takes(0, "Buy"));
    EXPECT_EQ(PriceColour(), UnitCardUpgrade::kColorRed);
}

TEST_F(UpgradeCardTest, GoldEarnedElsewhereReachesTheCardsAtTheNextTenSecondCheck) {
    OpenUpgrade(0);
    ASSERT_FALSE(Takes(0, "Buy"));
    Wallet().Add(TypeResource::Gold, 50);
    // At 9.5 s the card still shows the old state; one more second makes 10.5 s and passes the
    // ten-second check.
    App().RunFor(9.5);
    EXPECT_FALSE(Takes(0, "Buy"));
    App().RunFor(1.0);
    EXPECT_TRUE(Takes(0, "Buy"));
    EXPECT_EQ(PriceColour(), UnitCardUpgrade::kColorWhite);
}

TEST_F(UpgradeCardTest, AtTheLastRowTheCardOffersNeitherButtonAndAGrantDoesNothing) {
    OpenUpgrade(1000);
    // Level 4 is the last of the five rows. With 1000 gold in the wallet, a lack of money cannot
    // be why Buy is missing.
    Show(UnitWith(kRows, 4));
    EXPECT_FALSE(Offers(0, "Buy"));
    EXPECT_FALSE(Offers(0, "Reward"));
    // The placement is the right one, so it is the last row that keeps the level at 4.
    Card().OnReward(UnitCardUpgrade::kPlacementRewardUpgrade);
    EXPECT_EQ(Card().Unit()->Level(), 4);
}

TEST_F(UpgradeCardTest, WithARewardedAdReadyThePoorPlayerGetsTheLevelFreeForThatPlacementOnly) {
    // The test keeps its own share of the SDK, because it goes on driving it after handing it to
    // the scene.
    auto sdk = std::make_shared<engine::ScriptedAdsSdk>();
    OpenUpgrade(0, sdk);
    // The order matters: initialisation completes first, then the rewarded ad loads, and a frame
    // passes before the card is asked to look again. The check is called by hand to avoid waiting
    // ten seconds for it.
    sdk->CompleteInit("scripted");
    sdk->RewardedAdObject()->CompleteLoad();
    App().Step();
    Card().CheckPurchase();
    // With no gold and an ad ready, Reward takes the place of Buy.
    EXPECT_FALSE(Offers(0, "Buy"));
    ASSERT_TRUE(Offers(0, "Reward"));
    ASSERT_TRUE(Takes(0, "Reward"));

    Ui().Click(UpgradeCard(0) + "/Reward");
    EXPECT_EQ(sdk->Count("Rewarded Show UpgradeUnit"), 1);
    EXPECT_FALSE(Takes(0, "Reward")) << "inert until the next check";
    // A reward for a different placement arrives while the card waits for its own, and must not
    // raise the level.
    Card().OnReward("ClickBattle");
    EXPECT_EQ(Card().Unit()->Level(), 0) << "another placement is ignored";
    // This grant comes through the SDK rather than by a direct call to the card, and its effect is
    // read after one more frame.
    sdk->RewardedAdObject()->Grant("UpgradeUnit");
    App().Step();
    EXPECT_EQ(Card().Unit()->Level(), 1);
    EXPECT_EQ(Text(0, "Badge/Level"), "<size=22>LVL</size>\n2");
    EXPECT_EQ(Wallet().Get(TypeResource::Gold), 0) << "no gold spent";
}

}  // namespace
