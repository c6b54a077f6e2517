// The game as a player meets it, booted as the executable boots it over a fresh data folder and
// played by clicks and drags only: splash, lobby, unit pick, a battle won by drawing, the win
// panel, the chest, the upgrade screen, and the next battle. Saves the PNGs of the splash, the
// lobby, the pick, the upgrade screen and the era transition into screens/ beside the binary.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/present/OffscreenPresenter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/Bootstrapper.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/DrawMachine/SpinMachine.h"
#include "game/Pool/PoolManager.h"
#include "game/Scenes/AutoPilot.h"
#include "game/Scenes/GameSession.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Tower/MainTower.h"
#include "game/UI/KeyLockElement.h"
#include "game/UI/PanelSwitcher/PanelSwitcher.h"
#include "game/UI/PanelSwitcher/SwitcherPanelButton.h"
#include "game/UI/Panels/TransitionAge.h"
#include "game/UI/Panels/UnitCardPick.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace {

using screens_testing::kSeed;
using Vesk::TypeResource;
using Vesk::Brimholds::UI::UIHandler;
using Vesk::Brimholds::UI::UIPanels;

constexpr std::string_view kBattleButton = "UI/Start/Dynamic/BattleButton";
constexpr std::string_view kPickCounter = "UI/PickUnits/Dynamic/Counter";
constexpr std::string_view kPickContinue = "UI/PickUnits/Dynamic/Continue";
constexpr std::string_view kDrawButton = "ButtonDraw";
constexpr std::string_view kWinContinue = "UI/Win/Dynamic/Continue";
constexpr std::string_view kKeyLock = "UI/BattleEndReward/Dynamic/KeyLock";
constexpr std::string_view kKey = "UI/BattleEndReward/Dynamic/KeyLock/Key";
constexpr std::string_view kLock = "UI/BattleEndReward/Dynamic/KeyLock/Lock";
constexpr std::string_view kUnitsTab = "UI/Switcher/Dynamic/Row/Tab3";
constexpr std::string_view kBattleTab = "UI/Switcher/Dynamic/Row/Tab2";
constexpr std::string_view kWarriorCard = "UI/Upgrade/Dynamic/Grid/Card0";
constexpr std::string_view kTransitionContinue = "UI/TransitionAge/Dynamic/Continue";
// Seconds on the app's unscaled clock, which advances as frames are stepped, not time on the wall.
constexpr double kBattleTimeout = 900.0;
constexpr double kScreensTimeout = 60.0;

// Cards are numbered from 0 in the grid.
std::string Card(int index) {
    return "UI/PickUnits/Dynamic/Grid/Card" + std::to_string(index);
}

// One run of the game through the boot path, played by a test's taps.
class Player {
public:
    // The audio assets are loaded and the session is built before any test code runs, but the
    // session is not booted. A saved level is written in between, so the boot already finds it; 0
    // leaves the fresh save untouched.
    explicit Player(int savedLevel = 0) : _app(BattleTesting::kBattleFrame, kSeed) {
        // The pool is reached through static calls and so outlives a single player. Clearing it
        // here and in the destructor keeps one run's objects out of the next.
        Vesk::PoolManager::ClearPool();
        _app.GetRuntime().Local<engine::AudioSystem>().LoadAssets(_resources);
        _session.emplace(_app.GetRuntime(), _resources, _folder.Path());
        if (savedLevel != 0) {
            Save().SetCurrentLevel(savedLevel);
        }
        // The round count comes from the event bus, not from a panel, so a test can tell that a
        // battle really started. The handler captures this, which is why the class cannot be
        // copied and why the destructor unsubscribes with the same key.
        _session->Project().Resolve<Vesk::GlobalGameEventBus>().SubscribeTo(
            Vesk::GameEvent::RoundStarted, engine::ListenerKey(this, 0),
            [this](Vesk::GameEvent, const std::any&) { ++battles; });
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    // The body runs before the members are destroyed, so the session can still resolve the bus
    // here.
    ~Player() {
        _session->Project().Resolve<Vesk::GlobalGameEventBus>().UnsubscribeFrom(
            Vesk::GameEvent::RoundStarted, engine::ListenerKey(this, 0));
        Vesk::PoolManager::ClearPool();
    }

    engine::HeadlessApp& App() { return _app; }
    engine::UiDriver& Ui() { return _ui; }
    Vesk::Scenes::GameSession& Session() { return *_session; }
    Vesk::Brimholds::Data::PlayerSave& Save() {
        return _session->Project().Resolve<Vesk::Brimholds::Data::PlayerSave>();
    }
    Vesk::Vesk_Brimholds::Skills::ResourceController& Wallet() {
        return _session->Project().Resolve<Vesk::Vesk_Brimholds::Skills::ResourceController>();
    }
    // Needs a loaded scene. The scene container is null until the splash is over, so waits that
    // start at the boot test it before they call this or Shown.
    UIHandler& Handler() { return _session->SceneContainer()->Resolve<UIHandler>(); }
    // A path that is not in the scene counts as not shown, so this can be polled before the object
    // exists. An inactive parent also makes it false.
    [[nodiscard]] bool Shows(std::string_view path) {
        const engine::GameObject* node = _ui.Find(path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    // Asks the panel itself, where Shows looks at the object's active state. It goes through
    // Handler and so has the same need for a loaded scene.
    [[nodiscard]] bool Shown(UIPanels panel) {
        const Vesk::Brimholds::UI::BasePanel* found = Handler().GetByPanelType(panel);
        return found != nullptr && found->IsShown();
    }
    // Steps frames until the condition holds and returns false on a timeout, so the caller has to
    // check the result.
    bool WaitFor(const std::function<bool()>& condition, double timeout = kScreensTimeout) {
        return _app.RunUntil(condition, timeout);
    }
    // Shown, taking taps and at full size.
    [[nodiscard]] bool Ready(std::string_view button) {
        // The order matters: Shows is false for a missing button and stops the two later calls
        // from looking it up. The scale test waits out the pop-in, during which a button is
        // smaller than 1.
        return Shows(button) && _ui.IsInteractable(button) && _ui.Scale(button).x >= 1.0f;
    }
    // Boots and waits for the lobby after the splash.
    void BootToLobby() {
        // A failed assertion leaves this method but not the test that called it. Callers check
        // HasFatalFailure before they go on.
        ASSERT_TRUE(_session->Boot());
        ASSERT_TRUE(WaitFor([this] {
            return _session->SceneContainer() != nullptr && Shown(UIPanels::Start) &&
                   Ready(kBattleButton);
        }));
    }
    // Draws whenever the machine is free and the battle gold covers the price, until the round
    // ends; true when it did.
    bool DrawUntilTheRoundEnds() {
        auto& round = _session->Project().Resolve<Vesk::Utility::RoundDataManager>();
        // A deadline on the app's own clock, so a battle that is not decided ends the loop instead
        // of hanging the test.
        const double end = _app.GetTime().UnscaledTime() + kBattleTimeout;
        while (round.IsRoundRunning() && _app.GetTime().UnscaledTime() < end) {
            // Looked up again on each pass and allowed to be missing; the null test below comes
            // before the first use.
            const auto* machine =
                _ui.Get(kDrawButton).GetComponentInParent<Vesk::DrawMechanic::SpinMachine>();
            // The price is read on each pass too, so a price that changes between draws is
            // respected.
            if (Ready(kDrawButton) && machine != nullptr && !machine->IsSpinning() &&
                round.CurrentRound().Gold >= machine->CurrentPrice()) {
                _ui.Click(kDrawButton);
                ++draws;
            } else {
                // When no draw is possible a frame passes, which lets the spin finish, gold come
                // in and the deadline draw nearer.
                _app.Step();
            }
        }
        // After a timeout the round is still running and the result is false.
        return !round.IsRoundRunning();
    }
    // The first four cards picked (when they are not already) and the battle started.
    void PickFourAndFight() {
        ASSERT_TRUE(WaitFor([this] { return Shown(UIPanels::PickUnits); }));
        for (int i = 0; i < 4; ++i) {
            // Picked cards are left alone, so the method works for a first pick as well as for a
            // screen that opens with the earlier four still selected.
            if (!_ui.Get(Card(i)).GetComponent<Vesk::Brimholds::UI::UnitCardPick>()->IsSelect()) {
                _ui.Click(Card(i));
            }
        }
        // Read before the press, so a round that starts during the click itself is still seen as a
        // new one.
        const int started = battles;
        _ui.Click(kPickContinue);
        ASSERT_TRUE(WaitFor([this, started] { return battles > started; }));
    }
    void SavePng(const std::string& name) {
        // The presenter and its sprites are loaded at the first picture, so a run that saves none
        // does not pay for them.
        if (!_presenter) {
            _presenter.emplace(engine::SpriteLibrary::Load(_resources));
        }
        _presenter->Present(_app.GetRuntime());
        // The folder is found from the running binary through /proc, so the pictures land beside
        // it whatever the working directory is. This path exists on Linux.
        const std::filesystem::path folder =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screens";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(_presenter->SavePng(folder / (name + ".png"))) << name;
    }

    // Rounds started since the player was built, raised by the bus handler. PickFourAndFight
    // compares it before and after its press.
    int battles = 0;
    // Clicks on the draw button made by DrawUntilTheRoundEnds.
    int draws = 0;

private:
    // The order of these members matters. The session uses the app's runtime, the resources and
    // the folder, so it is declared after them and destroyed before them. The driver holds on to
    // the app and also has to follow it.
    engine::HeadlessApp _app;
    engine::Resources _resources;
    BattleTesting::ScratchFolder _folder;
    // Optional because the constructor has to clear the pool and load the audio before the session
    // may be built.
    std::optional<Vesk::Scenes::GameSession> _session;
    engine::UiDriver _ui{_app};
    // Empty until the first SavePng.
    std::optional<engine::OffscreenPresenter> _presenter;
};

// The open tabs of the bottom bar, in tab order.
std::vector<Vesk::SwitcherButtonType> OpenTabs(UIHandler& handler) {
    std::vector<Vesk::SwitcherButtonType> open;
    // Covers the types 0 to 4, the same numbers as Tab0 to Tab4 in the bar.
    for (int i = 0; i < 5; ++i) {
        const auto type = static_cast<Vesk::SwitcherButtonType>(i);
        if (!handler.PanelSwitcher()->GetSwitchPanel(type)->IsLocked()) {
            open.push_back(type);
        }
    }
    return open;
}

// The wallet after the loop: splash to a second battle.
std::array<int, 3> PlayTheLoop(bool savePngs) {
    Player player;
    engine::UiDriver& ui = player.Ui();
    // A fatal assertion returns without a value, which a function returning an array does not
    // allow. The boot therefore sits in a lambda that returns nothing, and its failure is picked
    // up just below.
    [&] {
        ASSERT_TRUE(player.Session().Boot());
        player.App().Step(2);
        EXPECT_TRUE(ui.IsVisible("SplashScreen/LoadingScreen"));
        if (savePngs) {
            player.SavePng("splash");
        }
        ASSERT_TRUE(player.WaitFor([&] {
            return player.Session().SceneContainer() != nullptr && player.Shown(UIPanels::Start) &&
                   player.Ready(kBattleButton);
        }));
    }();
    // Stops before the scene is used, since the calls below would dereference a container that may
    // still be null. The zeros returned are not a result; the caller tests for failure first.
    if (::testing::Test::HasFatalFailure()) {
        return {};
    }
    EXPECT_FALSE(ui.IsVisible("SplashScreen/LoadingScreen"));
    EXPECT_EQ(ui.Text("UI/Start/Dynamic/StageBar/Stage"), "ANCIENT WORLD");
    EXPECT_EQ(ui.Text("UI/Start/Dynamic/StageBar/Area"), "AREA <color=#FFEB04FF>1</color> /8");
    EXPECT_EQ(ui.Text("UI/Start/Dynamic/StageBar/Lvl"), "LVL 0");
    // At level 0 the battle tab is the only open one.
    EXPECT_EQ(OpenTabs(player.Handler()),
              std::vector<Vesk::SwitcherButtonType>{Vesk::SwitcherButtonType::Battle});
    if (savePngs) {
        player.SavePng("lobby");
    }

    ui.Click(kBattleButton);
    EXPECT_TRUE(player.WaitFor([&] { return player.Shown(UIPanels::PickUnits); }));
    EXPECT_FALSE(player.Shown(UIPanels::Start)) << "the pick replaces the lobby";
    // The counter is red while the pick is short and turns green at four.
    EXPECT_EQ(ui.Text(kPickCounter), "<color=#ff0000ff>0</color>/4");
    for (int i = 0; i < 4; ++i) {
        ui.Click(Card(i));
    }
    EXPECT_EQ(ui.Text(kPickCounter), "<color=#00ff00ff>4</color>/4");
    // Gives the pick screen half a second to settle before its picture.
    player.App().RunFor(0.5);
    if (savePngs) {
        player.SavePng("pick");
    }
    // The four cards are already selected here, so this goes straight to the continue button.
    player.PickFourAndFight();

    EXPECT_TRUE(player.DrawUntilTheRoundEnds());
    EXPECT_GT(player.draws, 0);
    // The level goes from 0 to 1 on a win, so this tells a victory from a round that merely ended.
    EXPECT_EQ(player.Save().GetCurrentLevel(), 1) << "won by the draws";
    EXPECT_TRUE(player.WaitFor([&] { return player.Ready(kWinContinue); }));
    ui.Click(kWinContinue);
    // The panel can be up before its key takes drags, so both are waited for; a drag made too
    // early would be lost.
    EXPECT_TRUE(player.WaitFor([&] {
        return player.Shown(UIPanels::BattleEndReward) &&
               ui.Get(kKeyLock).GetComponent<Vesk::KeyLockElement>()->IsActive();
    }));
    // Carries the key from its own centre to the lock's, which is far enough to open the chest.
    ui.Drag(ui.Center(kKey), ui.Center(kLock), 6);
    // The chest runs its course and hands back to the lobby without another tap.
    EXPECT_TRUE(player.WaitFor([&] { return player.Shown(UIPanels::Start); }));
    EXPECT_TRUE(player.WaitFor([&] { return player.Ready(kBattleButton); }));
    // Level 1 has unlocked the upgrade tab, the one the next steps need.
    EXPECT_EQ(OpenTabs(player.Handler()),
              (std::vector<Vesk::SwitcherButtonType>{Vesk::SwitcherButtonType::Battle,
                                                     Vesk::SwitcherButtonType::Upgrade}));

    ui.Click(kUnitsTab);
    EXPECT_TRUE(player.Shown(UIPanels::Upgrade));
    EXPECT_FALSE(player.Shown(UIPanels::Start));
    player.App().RunFor(0.5);
    // Read after the half second and before the purchase, so the check after the click sees the
    // price of 40 and nothing else.
    const int gold = player.Wallet().Get(TypeResource::Gold);
    EXPECT_GE(gold, 40);
    EXPECT_EQ(ui.Text(std::string(kWarriorCard) + "/Name"), "Warrior");
    EXPECT_EQ(ui.Text(std::string(kWarriorCard) + "/Buy/Price"), "40");
    ui.Click(std::string(kWarriorCard) + "/Buy");
    EXPECT_EQ(player.Wallet().Get(TypeResource::Gold), gold - 40);
    EXPECT_EQ(ui.Text(std::string(kWarriorCard) + "/Badge/Level"), "<size=22>LVL</size>\n2");
    // The save counts upgrades from 0 and the badge from 1, so one purchase reads as 1 here and as
    // level 2 on the card.
    EXPECT_EQ(player.Save().GetUnitLevel(1), 1);
    player.App().RunFor(0.5);
    if (savePngs) {
        player.SavePng("upgrade");
    }

    ui.Click(kBattleTab);
    EXPECT_TRUE(player.Shown(UIPanels::Start));
    EXPECT_FALSE(player.Shown(UIPanels::Upgrade));
    EXPECT_TRUE(player.WaitFor([&] { return player.Ready(kBattleButton); }));
    ui.Click(kBattleButton);
    EXPECT_TRUE(player.WaitFor([&] { return player.Shown(UIPanels::PickUnits); }));
    // The selection survived the first battle, so the pick opens complete and PickFourAndFight
    // clicks no card.
    EXPECT_EQ(ui.Text(kPickCounter), "<color=#00ff00ff>4</color>/4") << "the same four, kept";
    player.PickFourAndFight();
    EXPECT_EQ(player.battles, 2);
    auto& wallet = player.Wallet();
    // Plain numbers are copied out before the player and its wallet are destroyed.
    return {wallet.Get(TypeResource::Gold), wallet.Get(TypeResource::Rubin),
            wallet.Get(TypeResource::Emerald)};
}

TEST(GameLoopTest, AFreshPlayerGoesFromTheSplashThroughABattleAndAnUpgradeIntoTheNextBattle) {
    const std::array<int, 3> first = PlayTheLoop(true);
    // Also stops on failures that were not fatal inside the loop, since a second run compared with
    // a broken first one would say nothing.
    ASSERT_FALSE(::testing::Test::HasFailure());
    // The second run has its own app, folder and save but the same seed. It takes no pictures, so
    // the match also shows that saving them leaves the wallet's result unchanged.
    EXPECT_EQ(PlayTheLoop(false), first) << "the same seed, the same wallet";
}

// The first era has 8 levels, counted from 0, so a save at level 7 stands on its last one and a
// single win completes it.
TEST(GameLoopTest, AWinThatCompletesTheFirstEraEndsOnTheTransitionAndItsContinue) {
    Player player(7);
    engine::UiDriver& ui = player.Ui();
    player.BootToLobby();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ui.Click(kBattleButton);
    player.PickFourAndFight();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    Vesk::IHealth* enemy = player.Session()
                               .SceneContainer()
                               ->Resolve<Vesk::PlayersContainer>()
                               .EnemyTower()
                               ->Health()
                               .Get();
    // One more than the health left, so the tower falls from a single hit and the win does not
    // depend on how the draws turn out.
    enemy->Reduce(enemy->CurrentHealth() + 1.0f);
    ASSERT_TRUE(player.WaitFor([&] { return player.Shown(UIPanels::TransitionAge); }));

    EXPECT_EQ(ui.Text("UI/TransitionAge/Dynamic/Era"), "EGYPT");
    const engine::Colour locked = Vesk::Brimholds::UI::TransitionAge::kLockedTint;
    // Has to be read before any more time passes, because the slot brightens later in the
    // sequence.
    EXPECT_EQ(
        ui.Get("UI/TransitionAge/Dynamic/Slot1/Tower").GetComponent<engine::Image>()->GetColour(),
        locked);
    // The button pops in last, once 0.6 s, the slide, the lock and the brightening have run.
    player.App().RunFor(4.05);
    // At 4.05 s after the panel came up the button has not begun to grow. After another 0.7 s, at
    // 4.75 s, it must be at full size, so the two checks fence in its pop.
    EXPECT_EQ(ui.Scale(kTransitionContinue).x, 0.0f);
    EXPECT_FALSE(player.Ready(kTransitionContinue));
    player.App().RunFor(0.7);
    EXPECT_FLOAT_EQ(ui.Scale(kTransitionContinue).x, 1.0f);
    // Comparing the two lines avoids writing the era's text into the test.
    EXPECT_EQ(ui.Get("UI/TransitionAge/Dynamic/Slot0/Line").GetComponent<engine::Text>()->GetText(),
              ui.Get("UI/TransitionAge/Dynamic/Slot1/Line").GetComponent<engine::Text>()->GetText())
        << "the new era stands in slot 0";
    // A little more time before the picture, after the checks on the timing are done.
    player.App().RunFor(0.2);
    player.SavePng("transition");

    ui.Click(kTransitionContinue);
    EXPECT_TRUE(player.Shown(UIPanels::Start));
    EXPECT_FALSE(player.Handler().GetByPanelType(UIPanels::TransitionAge)->IsShown());
    EXPECT_FALSE(ui.Find("UI/ExpView")->ActiveSelf()) << "no counters until the next chest";
}

TEST(GameLoopTest, TheAutoPilotAlonePlaysIntoASecondBattle) {
    Player player;
    // Set before the boot, so that the whole run from the splash on goes without a player's taps.
    player.Session().SetUnattended(true);
    ASSERT_TRUE(player.Session().Boot());
    // Allows two full battle timeouts, 1800 s of app time, for one battle and the way into the
    // next. The result is kept, not asserted at once, so that the block below can report where the
    // run got stuck.
    const bool second = player.WaitFor([&] { return player.battles >= 2; }, 2 * kBattleTimeout);
    EXPECT_TRUE(second);
    if (!second) {
        // Names each panel still shown by its number, which points to the screen the pilot could
        // not leave.
        for (const auto& panel : player.Handler().Panels()) {
            if (panel && panel->IsShown()) {
                ADD_FAILURE() << "shown: " << static_cast<int>(panel->PanelType());
            }
        }
        ADD_FAILURE() << "battles " << player.battles << " time "
                      << player.App().GetTime().UnscaledTime();
    }
    auto* pilot = player.Session().GameScene()->FindObjectOfType<Vesk::Scenes::AutoPilot>();
    ASSERT_NE(pilot, nullptr);
    // Reaching a second battle could also follow from a lost round without draws. This shows that
    // the pilot did tap the draw button.
    EXPECT_GT(pilot->DrawTaps(), 0);
}

}  // namespace
