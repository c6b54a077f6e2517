// The lobby on the whole scene, seeded and headless, worked by taps: the stage bar of the era
// shown, the era carousel, the battle button's press with and without an interstitial, and the
// bottom bar's tabs at the unlock levels.

#include "ScreensFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/LocalAdOverlay.h"
#include "engine/testing/ScriptedAdsSdk.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Scenes/UiLayout.h"
#include "game/UI/Element/Island/IslandsViewController.h"
#include "game/UI/PanelSwitcher/PanelSwitcher.h"
#include "game/UI/PanelSwitcher/SwitcherPanelButton.h"
#include "game/UI/Panels/StartPanel.h"
#include "game/UI/ProgressStageBar.h"

namespace {

using namespace screens_testing;
using Vesk::SwitcherButtonType;

constexpr std::string_view kBattleButton = "UI/Start/Dynamic/BattleButton";
constexpr std::string_view kStage = "UI/Start/Dynamic/StageBar/Stage";
constexpr std::string_view kArea = "UI/Start/Dynamic/StageBar/Area";
constexpr std::string_view kLvl = "UI/Start/Dynamic/StageBar/Lvl";
constexpr std::string_view kComplete = "UI/Start/Dynamic/StageBar/Complete";
constexpr std::string_view kNext = "UI/Start/Dynamic/Islands/Next";
constexpr std::string_view kPrev = "UI/Start/Dynamic/Islands/Prev";

// Shared ground for the lobby tests: reads the stage bar back as sprite names, builds the row
// expected, and drives the carousel and the lobby panel.
class LobbyTest : public ScreensFixture {
protected:
    [[nodiscard]] static const Vesk::Scenes::UiLayout& Layout() {
        // Loaded on first use and kept for the whole run, since the tests just read tints from it.
        static const Vesk::Scenes::UiLayout layout =
            engine::Resources().Load<Vesk::Scenes::UiLayout>(Vesk::Scenes::UiLayout::kAssetName);
        return layout;
    }
    // The cells' sprites, first to last.
    [[nodiscard]] std::vector<std::string> Cells() {
        std::vector<std::string> sprites;
        engine::GameObject& cells = Ui().Get("UI/Start/Dynamic/StageBar/Cells");
        for (std::size_t i = 0; i < cells.ChildCount(); ++i) {
            // Inactive children are passed over, so the list holds the row on show and its length
            // is the number of cells seen.
            if (cells.Child(i).ActiveSelf()) {
                sprites.push_back(cells.Child(i).GetComponent<engine::Image>()->SpriteId());
            }
        }
        return sprites;
    }
    // A row of cells: left, count - 2 middles, right, each in its state (0 done, 1 current,
    // 2 ahead).
    [[nodiscard]] static std::vector<std::string> Row(std::vector<int> states) {
        static const char* const kState[] = {"Done", "Current", "Ahead"};
        std::vector<std::string> sprites;
        for (std::size_t k = 0; k < states.size(); ++k) {
            // The first cell is tested before the last, so a row of one comes from the left set.
            // The states 0, 1, 2 give LeftDone, MidCurrent and RightAhead. A state outside 0 to 2
            // would read past the names.
            const char* set = k == 0 ? "Left" : k + 1 == states.size() ? "Right" : "Mid";
            sprites.push_back(std::string("Stage/") + set + kState[states[k]]);
        }
        return sprites;
    }
    Vesk::IslandsViewController& Islands() {
        return *Ui().Get("UI/Start/Dynamic/Islands").GetComponent<Vesk::IslandsViewController>();
    }
    Vesk::Brimholds::UI::StartPanel& Lobby() {
        return *Ui().Get("UI/Start").GetComponent<Vesk::Brimholds::UI::StartPanel>();
    }
    // A browse press, then the slide's end.
    void Browse(std::string_view button) {
        Ui().Click(button);
        // A press that starts no slide passes this at once, so the method can also be used at the
        // ends of the row.
        ASSERT_TRUE(Run().WaitFor([this] { return !Islands().IsSliding(); }));
        // One more frame after the slide, so that the bar and the buttons are read in their new
        // state.
        App().Step();
    }
    [[nodiscard]] bool PickShown() {
        return Handler().GetByPanelType(UIPanels::PickUnits)->IsShown();
    }
    void ReachLobby() {
        // Time for the lobby to come up after the scene opens.
        App().RunFor(0.7);
        ASSERT_TRUE(Lobby().IsShown());
    }
};

// The first era takes 8 levels, so level 10 is the third of the second era: index 2 in the label,
// area 3, two cells done, the third current and five ahead.
TEST_F(LobbyTest, TheStageBarShowsTheLevelWithinTheEraCountedFromZeroAndTheAreaFromOne) {
    Open(10);
    ReachLobby();
    EXPECT_EQ(Ui().Text(kStage), "EGYPT");
    EXPECT_EQ(Ui().Text(kArea), "AREA <color=#FFEB04FF>3</color> /8");
    EXPECT_EQ(Ui().Text(kLvl), "LVL 2");
    EXPECT_EQ(Cells(), Row({0, 0, 1, 2, 2, 2, 2, 2}));
    EXPECT_TRUE(Ui().IsInteractable(kBattleButton));
    EXPECT_EQ(Islands().CurrentIsland(), 1);
}

// An era not yet reached has no current level. The label shows -1, the area, one higher, shows 0,
// and no cell is done or current.
TEST_F(LobbyTest, BrowsingToAnEraAheadShowsFifteenCellsAheadAndAnInertTintedBattleButton) {
    Open(10);
    ReachLobby();
    Browse(kNext);
    EXPECT_EQ(Islands().CurrentIsland(), 2);
    EXPECT_EQ(Ui().Text(kStage), "MEDIEVAL");
    EXPECT_EQ(Cells(), Row(std::vector<int>(15, 2)));
    EXPECT_EQ(Ui().Text(kArea), "AREA <color=#FFEB04FF>0</color> /15");
    EXPECT_EQ(Ui().Text(kLvl), "LVL -1");
    EXPECT_FALSE(Ui().IsInteractable(kBattleButton));
    // The tint is compared with the layout's own value, so a new colour in the layout does not
    // break the test.
    EXPECT_EQ(
        Ui().Get("UI/Start/Dynamic/BattleButton/Icon").GetComponent<engine::Image>()->GetColour(),
        Layout().Node("Start.BattleFade").Colour)
        << "the icon takes the fade tint";

    // Back on the player's own era the button works again.
    Browse(kPrev);
    EXPECT_TRUE(Ui().IsInteractable(kBattleButton));
    // The label goes back to the level within the player's own era, which browsing has not
    // changed.
    EXPECT_EQ(Ui().Text(kLvl), "LVL 2");
}

TEST_F(LobbyTest, ACompletedEraShowsTheCompleteIconAndEveryCellOfItsOwnLengthDone) {
    struct Case {
        int level;
        int browseBack;
        const char* name;
    };
    // Both cases run in one test, each opening the scene afresh at its own level, and the trace
    // names the level in a failure.
    for (const Case c : {Case{10, 1, "ANCIENT WORLD"}, Case{30, 1, "MEDIEVAL"}}) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        ReachLobby();
        for (int i = 0; i < c.browseBack; ++i) {
            Browse(kPrev);
        }
        EXPECT_EQ(Ui().Text(kStage), c.name);
        // The complete icon takes the place of the area text.
        EXPECT_TRUE(Ui().Get(kComplete).ActiveSelf());
        EXPECT_FALSE(Ui().Get(kArea).ActiveSelf());
        // Era 3 is 12 levels long; the eras before it keep their 8.
        EXPECT_EQ(Cells(), Row(std::vector<int>(8, 0)));
        // The battle can be started from the player's own era, not from one already behind it.
        EXPECT_FALSE(Ui().IsInteractable(kBattleButton));
    }
}

TEST_F(LobbyTest, AnEraOfOneLevelShowsASingleCellFromTheLeftSet) {
    Open(0);
    ReachLobby();
    auto& bar = *Ui().Get("UI/Start/Dynamic/StageBar").GetComponent<Vesk::ProgressStageBar>();
    for (const int level : {0, 1}) {
        SCOPED_TRACE(level);
        // The bar is driven directly with a length of 1. Level 0 of 1 is current and level 1 of 1
        // is done, and both show the one cell.
        bar.UpdateText(level, "SHORT", 1, true, false);
        EXPECT_EQ(Cells(),
                  std::vector<std::string>{level == 0 ? "Stage/LeftCurrent" : "Stage/LeftDone"});
    }
}

TEST_F(LobbyTest, BrowsingStaysWithinTheIslandsOneSlideAtATimeEvenWithTheButtonsUnlocked) {
    Open(0);
    ReachLobby();
    EXPECT_FALSE(Ui().IsInteractable(kPrev)) << "era 0 has nothing before it";
    // A second press while the row slides is ignored.
    Ui().Click(kNext);
    Ui().Click(kNext);
    ASSERT_TRUE(Run().WaitFor([this] { return !Islands().IsSliding(); }));
    // Two presses moved the row by one island, so the second was dropped and not queued.
    EXPECT_EQ(Islands().CurrentIsland(), 1);
    // From island 1 these two go to 2 and then 3, the last, where the next button locks.
    Browse(kNext);
    Browse(kNext);
    EXPECT_EQ(Islands().CurrentIsland(), 3);
    EXPECT_FALSE(Ui().IsInteractable(kNext));

    // Unlocked past the last island, the next press still stays on it.
    Lobby().ChangeLockSwitchIslandButtons(true);
    Browse(kNext);
    EXPECT_EQ(Islands().CurrentIsland(), 3);
    // Goes past the buttons altogether: a switch with no direction must leave the island as it is.
    Islands().SwitchIsland({0.0f, 0.0f});
    EXPECT_EQ(Islands().CurrentIsland(), 3);
}

TEST_F(LobbyTest, OnlyRefreshesAfterTheFirstPlayTheBarsScaleInAndTheCurrentCellsPunch) {
    Open(2);
    App().Step();
    engine::GameObject& bar = Ui().Get("UI/Start/Dynamic/StageBar");
    const auto current = [this]() -> engine::GameObject& {
        // At level 2 the current cell is the third child. It is looked up on each call, so a
        // rebuilt row would not leave a stale reference.
        return Ui().Get("UI/Start/Dynamic/StageBar/Cells").Child(2);
    };
    // Both minima start at full size and can only fall, so they stay at 1 only if no sampled frame
    // was smaller.
    float smallestCell = 1.0f;
    float smallestBar = 1.0f;
    for (int frame = 0; frame < 30; ++frame) {
        // Sampled before each step, so the state right after opening is included.
        smallestBar = std::min(smallestBar, bar.GetTransform().LocalScale().x);
        smallestCell = std::min(smallestCell, current().GetTransform().LocalScale().x);
        App().Step();
    }
    EXPECT_FLOAT_EQ(smallestBar, 1.0f) << "no scale-in on the first show";
    EXPECT_FLOAT_EQ(smallestCell, 1.0f) << "no punch on the first show";

    // The lobby is refreshed, hidden and shown again, so what follows is no longer its first show.
    Handler().ShowLobby();
    Handler().HidePanelType(UIPanels::Start);
    App().Step();
    Handler().ShowLobby();
    App().Step();
    // The bar waits at exactly 0 until its scale-in begins.
    EXPECT_EQ(bar.GetTransform().LocalScale().x, 0.0f) << "scales in after 0.2 s";
    bool punched = false;
    for (int frame = 0; frame < 30; ++frame) {
        // Any departure from 1 counts, because a punch may swing to either side of it.
        punched = punched || current().GetTransform().LocalScale().x != 1.0f;
        App().Step();
    }
    EXPECT_TRUE(punched);
    EXPECT_FLOAT_EQ(bar.GetTransform().LocalScale().x, 1.0f);
}

// Adds a scripted ad SDK whose events the test triggers by hand, so each moment of an ad's life
// can be placed between two checks.
class LobbyAdsTest : public LobbyTest {
protected:
    // The scene with both ads loaded and the interstitial's cooldown run out.
    void OpenWithReadyAds(int level) {
        Open(level, BattleTesting::kBattleFrame, sdk);
        // Initialisation is completed first and the two loads after it. The cooldown then runs
        // half a second past its end, so that it cannot be what holds an ad back.
        sdk->CompleteInit("scripted");
        sdk->InterstitialAdObject()->CompleteLoad();
        sdk->RewardedAdObject()->CompleteLoad();
        App().RunFor(Vesk::AdsController::kCooldownAdsShow + 0.5);
        // Without this check a test that expects no ad could pass merely because none was ready.
        ASSERT_TRUE(Vesk::AdsController::Instance(Run().Runtime())->IsInterstitialReady());
        ASSERT_TRUE(Lobby().IsShown());
    }

    // Shared with the opened scene. A test that opens the scene twice puts in a new one for the
    // second time.
    std::shared_ptr<engine::ScriptedAdsSdk> sdk = std::make_shared<engine::ScriptedAdsSdk>();
};

TEST_F(LobbyAdsTest, BelowLevelTwoTheBattleButtonOpensThePickAtOnceEvenWithAnAdReady) {
    OpenWithReadyAds(1);
    Ui().Click(kBattleButton);
    // The ad was ready, as the set-up has checked, so the level alone keeps it from showing.
    EXPECT_EQ(sdk->Count("Interstitial Show ClickBattle"), 0);
    EXPECT_TRUE(PickShown());
    EXPECT_FALSE(Lobby().IsShown());
    EXPECT_FALSE(Handler().PanelSwitcher()->IsShown());
}

TEST_F(LobbyAdsTest, FromLevelTwoTheInterstitialComesFirstAndThePickOpensOnlyWhenItEnds) {
    // The pick has to follow whichever way the ad ends, so both a close and a failed display are
    // played through.
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "display failed" : "closed");
        OpenWithReadyAds(2);
        Ui().Click(kBattleButton);
        Ui().Click(kBattleButton);
        EXPECT_EQ(sdk->Count("Interstitial Show ClickBattle"), 1) << "one show for two presses";
        App().RunFor(1.0);
        // A second passes with the ad still open, so the pick depends on the ad's end and not on a
        // delay.
        EXPECT_FALSE(PickShown());
        if (fails) {
            sdk->InterstitialAdObject()->FailDisplay("ClickBattle");
        } else {
            sdk->InterstitialAdObject()->Close("ClickBattle");
        }
        App().Step();
        EXPECT_TRUE(PickShown());
        EXPECT_FALSE(Lobby().IsShown());
        // A second notice finds the press already used.
        sdk->InterstitialAdObject()->Close("ClickBattle");
        App().Step();
        EXPECT_TRUE(PickShown());
        // The next pass starts with a fresh script, so its show count begins again at 0 and the
        // expected 1 holds there too.
        sdk = std::make_shared<engine::ScriptedAdsSdk>();
    }
}

TEST_F(LobbyAdsTest, WhenTheSdkFailsToStartTheBattleButtonOpensThePickAtOnce) {
    Open(2, BattleTesting::kBattleFrame, sdk);
    sdk->FailInit(engine::AdError{1, "no network"});
    // The cooldown is waited out here as well, so the failed start is the reason that no ad comes.
    App().RunFor(Vesk::AdsController::kCooldownAdsShow + 0.5);
    Ui().Click(kBattleButton);
    EXPECT_EQ(sdk->Count("Interstitial Show ClickBattle"), 0);
    EXPECT_TRUE(PickShown());
}

TEST_F(LobbyTest, ADoublePressOpensThePickOnceAndTheLobbyTakesAPressAgainAfterItsRefresh) {
    Open(0);
    ReachLobby();
    // The point is taken before the first press, since that press hides the lobby. The second
    // press then lands on the same spot, as a quick double tap would.
    const engine::Vec2 button = Ui().Center(kBattleButton);
    Ui().ClickAt(button);
    Ui().ClickAt(button);
    EXPECT_TRUE(PickShown());
    // The press stays marked as used while the pick is open and is cleared when the lobby
    // refreshes on its next show.
    EXPECT_TRUE(Lobby().IsStartPressed());
    Handler().ShowLobby();
    App().Step();
    EXPECT_FALSE(Lobby().IsStartPressed());
}

TEST_F(LobbyTest, WithTheLocalStandInTheAdShowsAfterItsCooldownFromLevelTwoAndThePickFollowsIt) {
    // Level 1 is the control: same wait and same press, but the pick opens at once and no overlay
    // appears.
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        Open(level);
        Vesk::AdsController::Instance(Run().Runtime())->Init();
        App().RunFor(Vesk::AdsController::kCooldownAdsShow + 0.5);
        Ui().Click(kBattleButton);
        App().Step();
        const bool ad = level >= 2;
        // The overlay is looked up by name one frame after the press, and the pick must be in the
        // opposite state.
        EXPECT_EQ(Ui().Find(engine::LocalAdOverlay::kObjectName) != nullptr, ad);
        EXPECT_EQ(PickShown(), !ad);
        // The overlay ends itself after 3 s of real time.
        App().RunFor(3.1);
        // At level 2 the overlay has gone by itself and the pick has followed. At level 1 nothing
        // has changed since the first check.
        EXPECT_EQ(Ui().Find(engine::LocalAdOverlay::kObjectName), nullptr);
        EXPECT_TRUE(PickShown());
    }
}

// A saved level and the tabs expected to be open at it. Their order does not matter, since each
// tab is searched for in the list.
struct TabsCase {
    int level;
    std::vector<SwitcherButtonType> open;
};

// Runs once for each level in the list below.
class TabsTest : public LobbyTest, public ::testing::WithParamInterface<TabsCase> {};

TEST_P(TabsTest, TabsOpenAtTheirUnlockLevelsAndLockedOnesShowTheLockAndTakeNoTaps) {
    Open(GetParam().level);
    ReachLobby();
    const Vesk::PanelSwitcher& bar = *Handler().PanelSwitcher();
    const engine::Colour lockColour = Layout().Node("Bar.Locked").Colour;
    for (int i = 0; i < 5; ++i) {
        const auto type = static_cast<SwitcherButtonType>(i);
        SCOPED_TRACE(i);
        const Vesk::SwitcherPanelButton& tab = *bar.GetSwitchPanel(type);
        const bool open = std::ranges::find(GetParam().open, type) != GetParam().open.end();
        EXPECT_EQ(tab.IsLocked(), !open);
        const std::string icon = "UI/Switcher/Dynamic/Row/Tab" + std::to_string(i) + "/Icon";
        // A locked tab shows the lock in place of its own icon, in the layout's locked tint.
        if (!open) {
            EXPECT_EQ(Ui().SpriteId(icon), "Icon/Lock");
            EXPECT_EQ(Ui().Get(icon).GetComponent<engine::Image>()->GetColour(), lockColour);
            EXPECT_FALSE(tab.Button()->IsInteractable());
        } else {
            EXPECT_NE(Ui().SpriteId(icon), "Icon/Lock");
            // Being open is not the same as taking taps: the battle tab is open at each of these
            // levels but inert while it is selected.
            EXPECT_EQ(tab.Button()->IsInteractable(), type != SwitcherButtonType::Battle)
                << "the selected battle tab is inert";
        }
    }
}

// The tabs add up: upgrade joins at 1, skill book at 2, shop at 3, and the tower is open at 9.
INSTANTIATE_TEST_SUITE_P(
    Levels, TabsTest,
    ::testing::Values(TabsCase{0, {SwitcherButtonType::Battle}},
                      TabsCase{1, {SwitcherButtonType::Battle, SwitcherButtonType::Upgrade}},
                      TabsCase{2,
                               {SwitcherButtonType::SkillBook, SwitcherButtonType::Battle,
                                SwitcherButtonType::Upgrade}},
                      TabsCase{3,
                               {SwitcherButtonType::SkillBook, SwitcherButtonType::Battle,
                                SwitcherButtonType::Upgrade, SwitcherButtonType::Shop}},
                      TabsCase{9,
                               {SwitcherButtonType::Tower, SwitcherButtonType::SkillBook,
                                SwitcherButtonType::Battle, SwitcherButtonType::Upgrade,
                                SwitcherButtonType::Shop}}),
    [](const auto& info) { return "Index" + std::to_string(info.param.level); });

TEST_F(LobbyTest, ALockedTabIgnoresActivationAndKeepsItsIndicatorOff) {
    Open(0);
    ReachLobby();
    Vesk::SwitcherPanelButton& tower =
        *Handler().PanelSwitcher()->GetSwitchPanel(SwitcherButtonType::Tower);
    ASSERT_TRUE(tower.IsLocked());
    // Both calls are made on the locked tab on purpose and must leave it inert with its indicator
    // off.
    tower.Activate();
    tower.ChangeActiveStateUpgradeIcon(true);
    EXPECT_FALSE(Ui().IsInteractable("UI/Switcher/Dynamic/Row/Tab0"));
    EXPECT_FALSE(Ui().IsVisible("UI/Switcher/Dynamic/Row/Tab0/Indicator"));
    // Unlocked, the same calls take.
    Handler().PanelSwitcher()->UnlockButton(0);
    tower.ChangeActiveStateUpgradeIcon(true);
    EXPECT_TRUE(Ui().IsInteractable("UI/Switcher/Dynamic/Row/Tab0"));
    EXPECT_TRUE(Ui().IsVisible("UI/Switcher/Dynamic/Row/Tab0/Indicator"));
    // The bar has types 0 to 4, so 9 matches none of them. The lookup returns the tower tab, not
    // null.
    EXPECT_EQ(Handler().PanelSwitcher()->GetSwitchPanel(static_cast<SwitcherButtonType>(9)), &tower)
        << "an unknown type falls back to the first tab";
}

TEST_F(LobbyTest, TheSelectedTabIsWideWithItsIconRaisedSmallAndItsLabelAfterATenthOfASecond) {
    Open(1);
    ReachLobby();
    std::vector<int> clicks;
    // The listener writes to the local clicks, so it is removed at the end of the test under the
    // same key.
    Handler().PanelSwitcher()->ButtonClicked().AddListener(
        engine::ListenerKey(this, 1), [&clicks](int index) { clicks.push_back(index); });
    // Both helpers find their object again on each call, so they show the state at the moment of
    // asking.
    const auto iconOf = [this](int tab) -> engine::RectTransform& {
        return *Ui().Get("UI/Switcher/Dynamic/Row/Tab" + std::to_string(tab) + "/Icon")
                    .GetComponent<engine::RectTransform>();
    };
    const auto labelOf = [this](int tab) {
        return Ui()
            .Get("UI/Switcher/Dynamic/Row/Tab" + std::to_string(tab) + "/Label")
            .ActiveSelf();
    };
    Ui().Click("UI/Switcher/Dynamic/Row/Tab3");
    EXPECT_TRUE(Handler().GetByPanelType(UIPanels::Upgrade)->IsShown());
    EXPECT_FALSE(Lobby().IsShown());
    // The label waits a tenth of a second; the extra frame makes sure that the wait is over.
    App().RunFor(0.1 + BattleTesting::kBattleFrame);
    EXPECT_EQ(iconOf(3).AnchoredPosition(), (engine::Vec2{0.0f, -65.0f}));
    EXPECT_EQ(iconOf(3).SizeDelta(), (engine::Vec2{90.0f, 90.0f}));
    EXPECT_TRUE(labelOf(3));
    // The battle tab has given up the selection, so its icon is back at the larger size and lower
    // place, without a label.
    EXPECT_EQ(iconOf(2).AnchoredPosition(), (engine::Vec2{0.0f, -87.5f}));
    EXPECT_EQ(iconOf(2).SizeDelta(), (engine::Vec2{112.0f, 112.0f}));
    EXPECT_FALSE(labelOf(2));
    // The tabs are 195 wide on a 1080 bar, the selected one 270.
    EXPECT_FLOAT_EQ(Ui().Get("UI/Switcher/Dynamic/Row/Tab3")
                        .GetComponent<engine::RectTransform>()
                        ->SizeDelta()
                        .x,
                    270.0f);
    EXPECT_FLOAT_EQ(Ui().Get("UI/Switcher/Dynamic/Row/Tab2")
                        .GetComponent<engine::RectTransform>()
                        ->SizeDelta()
                        .x,
                    195.0f);

    // The selected upgrade tab takes a second tap; the battle tab goes back to the lobby.
    Ui().Click("UI/Switcher/Dynamic/Row/Tab3");
    Ui().Click("UI/Switcher/Dynamic/Row/Tab2");
    Ui().Click("UI/Switcher/Dynamic/Row/Tab2");
    // Two taps on the upgrade tab are both reported. The second tap on the battle tab is not,
    // because the first one selected it and made it inert.
    EXPECT_EQ(clicks, (std::vector<int>{3, 3, 2}));
    EXPECT_TRUE(Lobby().IsShown());
    EXPECT_FALSE(Handler().GetByPanelType(UIPanels::Upgrade)->IsShown());
    Handler().PanelSwitcher()->ButtonClicked().RemoveListener(engine::ListenerKey(this, 1));
}

}  // namespace
