// The unit-stats screen on the whole scene: nothing in the game opens it, so the test shows it and
// fills it the way a caller would, then works its rows, preview, indicators and buttons.

#include "ScreensFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/Configs/Units/UnitStats.h"
#include "game/UI/UpgradePanel/UnitStatViewer.h"
#include "game/UI/UpgradePanel/UnitStatsPanel.h"
#include "game/UI/UpgradePanel/UpgradePanel.h"

namespace {

using namespace screens_testing;

// Root of every lookup here; Path() appends the "/Dynamic/" level that the rows, preview,
// indicators and buttons sit under.
constexpr std::string_view kPanel = "UI/UnitStats";

class UnitStatsTest : public ScreensFixture {
protected:
    // Open() has to come first: App(), Ui() and Handler() all reach through the optional battle
    // run that it fills.
    void SetUp() override {
        Open(1);
        App().RunFor(0.7);
    }
    // Found by its path, because asking the handler for the panel type Upgrade gives the upgrade
    // panel instead.
    Vesk::UnitStatsPanel& Panel() { return *Ui().Get(kPanel).GetComponent<Vesk::UnitStatsPanel>(); }
    [[nodiscard]] std::string Path(std::string_view part) {
        return std::string(kPanel) + "/Dynamic/" + std::string(part);
    }
    // Row(1, "Line/Up") gives "UI/UnitStats/Dynamic/Stat1/Line/Up". An empty part gives the row
    // itself, with a trailing slash.
    [[nodiscard]] std::string Row(int row, std::string_view part) {
        return Path("Stat" + std::to_string(row) + "/" + std::string(part));
    }
};

TEST_F(UnitStatsTest, TheUpgradeTabFindsTheUpgradePanelNotTheStatsScreenThatSharesItsType) {
    EXPECT_NE(dynamic_cast<Vesk::UpgradePanel*>(Handler().GetByPanelType(UIPanels::Upgrade)),
              nullptr);
    EXPECT_FALSE(Panel().IsShown());
}

TEST_F(UnitStatsTest, EachRowShowsItsOwnStatWithOneDecimalAndTheGainOnlyWhenThereIsOne) {
    Panel().Show(0, 0);
    App().Step();
    Vesk::Brimholds::Data::UnitStats stats;
    stats.Health = 120.0f;
    stats.Damage = 10.2f;
    stats.Armor = 2.0f;
    stats.MoveSpeed = 3.5f;
    // The second record holds gains, not new totals. Armor and MoveSpeed are left unset, so their
    // rows must show no gain.
    Vesk::Brimholds::Data::UnitStats diff;
    diff.Health = 12.0f;
    diff.Damage = 1.5f;
    Panel().SetStatViewers(stats, diff);
    struct Expected {
        const char* value;
        const char* next;
        bool gains;
    };
    // Listed in row order, Stat0 to Stat3. The next value is the sum of both records: 120.0 + 12.0
    // gives "132.0" and 10.2 + 1.5 gives "11.7".
    const std::vector<Expected> rows{
        {"120.0", "132.0", true}, {"10.2", "11.7", true}, {"2.0", "", false}, {"3.5", "", false}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const int row = static_cast<int>(i);
        EXPECT_TRUE(Ui().IsVisible(Row(row, "Line/Value")));
        EXPECT_EQ(Ui().Text(Row(row, "Line/Value")), rows[i].value);
        EXPECT_EQ(Ui().IsVisible(Row(row, "Background")), rows[i].gains);
        EXPECT_EQ(Ui().IsVisible(Row(row, "Line/Up")), rows[i].gains);
        EXPECT_EQ(Ui().IsVisible(Row(row, "Line/Next")), rows[i].gains);
        // A row without a gain hides its next value, so the text left in it is not checked and the
        // empty strings above are never compared.
        if (rows[i].gains) {
            EXPECT_EQ(Ui().Text(Row(row, "Line/Next")), rows[i].next);
        }
    }
    EXPECT_EQ(Vesk::UnitStatsPanel::GetStats(Vesk::UnitStatType::Crit, stats, diff),
              (std::pair{0.0f, 0.0f}));
}

TEST_F(UnitStatsTest, ACooldownRowShowsSecondsAndASignedChangeOnlyWhenItChanges) {
    Panel().Show(0, 0);
    App().Step();
    const Vesk::UnitStatViewer& row = *Ui().Get(Row(0, "")).GetComponent<Vesk::UnitStatViewer>();
    // Both signs go through the same row, so the second pass also shows that the earlier text is
    // replaced. The plus sign is written out, and the change has two decimals like the value.
    for (const auto& [diff, text] : {std::pair{-0.25f, "-0.25"}, std::pair{0.5f, "+0.50"}}) {
        row.ShowCooldown(1.5f, diff);
        EXPECT_EQ(Ui().Text(Row(0, "Line/Value")), "1.50s");
        EXPECT_EQ(Ui().Text(Row(0, "Line/Next")), text);
        EXPECT_TRUE(Ui().IsVisible(Row(0, "Line/Next")));
    }
    // The row still shows the change from the loop, so a zero change has to hide it actively.
    row.ShowCooldown(1.5f, 0.0f);
    EXPECT_FALSE(Ui().IsVisible(Row(0, "Line/Next")));
}

TEST_F(UnitStatsTest, ThePreviewIndicatorsAndButtonsFollowTheirRules) {
    Panel().Show(7, 1);
    App().Step();
    EXPECT_EQ(Panel().CurrentUnitIndex(), 1);

    // The last two calls differ only in the third identifier: with 0 the preview Unit2 matches,
    // with 1 it no longer does and must be hidden again.
    Panel().ShowRawUnit(0, 2, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Ui().IsVisible(Path("Preview/Unit" + std::to_string(i))), i == 2) << i;
    }
    Panel().ShowRawUnit(0, 2, 1);
    EXPECT_FALSE(Ui().IsVisible(Path("Preview/Unit2"))) << "every identifier must match";

    // Taken while position 1 is current, as the look of a current indicator. With two indicators
    // and position 1 current, indicator 1 must keep this sprite, indicator 0 must differ and
    // indicator 2 must be hidden.
    const std::string own = Ui().SpriteId(Path("Indicators/Indicator1"));
    Panel().ShowCurrentIndicator(2, 1);
    EXPECT_TRUE(Ui().IsVisible(Path("Indicators/Indicator0")));
    EXPECT_TRUE(Ui().IsVisible(Path("Indicators/Indicator1")));
    EXPECT_FALSE(Ui().IsVisible(Path("Indicators/Indicator2")));
    EXPECT_EQ(Ui().SpriteId(Path("Indicators/Indicator1")), own);
    EXPECT_NE(Ui().SpriteId(Path("Indicators/Indicator0")), own);

    // Browsing stays within the three positions; back is only reported.
    for (const auto& [button, index] :
         {std::pair{"Next", 2}, std::pair{"Next", 2}, std::pair{"Prev", 1}, std::pair{"Prev", 0},
          std::pair{"Prev", 0}}) {
        // Starting from 1, Next goes to 2 and then stays there; Prev goes to 1, to 0 and then
        // stays. Showing only two indicators above does not shorten the range.
        Ui().Click(Path(button));
        EXPECT_EQ(Panel().CurrentUnitIndex(), index);
    }
    int backs = 0;
    Panel().BackButtonClicked().AddListener(engine::ListenerKey(this, 0), [&backs] { ++backs; });
    Ui().Click(Path("Back"));
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(Panel().IsShown()) << "nothing listens to back";
    // The listener holds a reference to the local counter, while the panel lives on in the
    // fixture's scene after this body ends. Removal needs the same key that was used to add it.
    Panel().BackButtonClicked().RemoveListener(engine::ListenerKey(this, 0));
}

}  // namespace
