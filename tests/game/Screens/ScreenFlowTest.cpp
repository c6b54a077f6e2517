// Whole battles through their screens, seeded, as a player taps and drags them: lobby, battle
// screen, win or lose panel (or the era transition), chest screen, lobby. Saves the screens'
// PNGs into screens/ beside the test binary.

#include "ScreensFixture.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "game/CameraController/BattleCam.h"
#include "game/CameraController/LobbyCam.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/SoundsConfig.h"
#include "game/Level/Level.h"
#include "game/MoneyBalance/ExpirienceObject.h"
#include "game/Players/EnemyAI.h"
#include "game/RoundReward/RewardChestCalculator.h"
#include "game/UI/KeyLockElement.h"
#include "game/UI/Panels/UnlockUnitCard.h"
#include "game/Unit/UnitConfig.h"
#include "game/Unit/UnitsManager.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace {

using namespace screens_testing;

constexpr std::string_view kWinWaves = "UI/Win/Dynamic/Content/ChestBar/Waves";
constexpr std::string_view kWinChest = "UI/Win/Dynamic/Content/ChestBar/Chest";
constexpr std::string_view kKeyLock = "UI/BattleEndReward/Dynamic/KeyLock";
constexpr std::string_view kTransitionContinue = "UI/TransitionAge/Dynamic/Continue";

class ScreenFlowTest : public ScreensFixture {
protected:
    [[nodiscard]] int Gold() { return Wallet().Get(TypeResource::Gold); }
    [[nodiscard]] Vesk::KeyLockElement& KeyLock() {
        return *Ui().Get(kKeyLock).GetComponent<Vesk::KeyLockElement>();
    }
    // A camera counts as the main one when its priority equals kMainPriority exactly.
    [[nodiscard]] bool IsMain(const char* camera) {
        return Ui().Get(camera).GetComponent<engine::VirtualCamera>()->Priority() ==
               Vesk::CamBase::kMainPriority;
    }
    // Counts RoundRequestRestart from now on.
    void CountRestarts() {
        // The callback captures the fixture, so the subscription must not outlive it. TearDown
        // removes it by the same event and key, and a change of the number 7 has to be made in
        // both places.
        run->Project().Resolve<Vesk::GlobalGameEventBus>().SubscribeTo(
            Vesk::GameEvent::RoundRequestRestart, engine::ListenerKey(this, 7),
            [this](Vesk::GameEvent, const std::any&) { ++restarts; });
    }
    // The run is optional and may be empty if the scene was never opened. Unsubscribing also
    // happens for tests that did not call CountRestarts.
    void TearDown() override {
        if (run) {
            run->Project().Resolve<Vesk::GlobalGameEventBus>().UnsubscribeFrom(
                Vesk::GameEvent::RoundRequestRestart, engine::ListenerKey(this, 7));
        }
    }
    // The key's drag once it can be dragged, then every orb thrown.
    void OpenChest() {
        // If the lock never becomes active, the ASSERT leaves the helper before the drag is tried.
        ASSERT_TRUE(Run().WaitFor([this] { return KeyLock().IsActive(); }));
        Run().UnlockChest();
    }

    int restarts = 0;
};

TEST_F(ScreenFlowTest, AWonBattleAtTheFirstLevelGoesThroughEveryScreenBackToTheLobby) {
    Open(0);
    App().RunFor(0.6);
    EXPECT_EQ(Shown(), std::vector<UIPanels>{UIPanels::Start}) << "the lobby alone";
    EXPECT_TRUE(Counters().IsShown());
    EXPECT_TRUE(SettingsButtonShown());
    SavePng("lobby-scene");

    StartBattle();
    EXPECT_EQ(Shown(), std::vector<UIPanels>{UIPanels::Battle});
    EXPECT_EQ(Ui().Text("UI/Battle/Dynamic/Wave"), "wave  1/3");
    EXPECT_FALSE(Counters().IsShown());
    App().RunFor(0.3);
    EXPECT_FALSE(Ui().Get("UI/ExpView/Dynamic/SafeTop/Gold").ActiveSelf())
        << "the counters are out within 0.25 s";
    App().RunFor(1.5);
    SavePng("battle");

    // The gold is noted before the tower falls, because the reward is credited by the time the win
    // panel is shown.
    const int before = Gold();
    BringDown(Sides().EnemyTower());
    const double fell = App().GetTime().TimeSinceStart();
    ASSERT_TRUE(WaitForRoundEnd());
    // The round ends one second after the tower's fall. It can be noticed up to a frame late, and
    // the tiny extra absorbs rounding.
    EXPECT_NEAR(App().GetTime().TimeSinceStart() - fell, 1.0, BattleTesting::kBattleFrame + 1e-6);
    EXPECT_EQ(Shown(), std::vector<UIPanels>{UIPanels::Win});
    EXPECT_FALSE(SettingsButtonShown());
    const int reward = Rewards().GetReward(TypeResource::Gold);
    EXPECT_GT(reward, 0);
    EXPECT_EQ(Gold(), before + reward);
    // A single entry equal to the reward shows that it was added as one sum.
    EXPECT_EQ(Wallet().GetLastAddedValue(TypeResource::Gold, 5), std::vector<int>{reward});
    EXPECT_EQ(Rewards().GetChestIndex(), 3);

    // The victory clip once the panel has faded in, then the chest bar.
    const double shown = App().GetTime().RealtimeSinceStartup();
    // One second covers both the panel's fade-in and the start of the clip checked below.
    App().RunFor(1.0);
    EXPECT_EQ(Ui().Text(kWinWaves), "0/3 waves");
    EXPECT_EQ(Ui().SpriteId(kWinChest), "Chest/Icon3");
    const std::string& clip =
        Run().Project().Resolve<Vesk::Brimholds::Data::GameBalance>().Sounds()->BattleWin();
    const auto& played = Run().Runtime().Local<engine::AudioSystem>().Recorder()->Played();
    // The recorder keeps the clips played so far, so the victory clip is looked up by its id
    // instead of being expected last.
    const auto win = std::ranges::find(played, clip, &engine::AudioPlayRecord::clipId);
    ASSERT_NE(win, played.end()) << "no " << clip;
    // The clip's time is bounded from below alone: it must not start within the first 0.3 s of the
    // panel.
    EXPECT_GE(win->time, shown + 0.3 - 1e-6);
    SavePng("win");

    Run().CloseEndPanel();
    const double chestShown = Now();
    EXPECT_EQ(Shown(), std::vector<UIPanels>{UIPanels::BattleEndReward});
    EXPECT_TRUE(Counters().IsShown());
    // The wallet already holds the reward, but the counter shows the old amount so that the orbs
    // can count it up. With 100 before and a reward of 20 it would read 100 here and 120 after the
    // last orb.
    EXPECT_EQ(Ui().Text("UI/ExpView/Dynamic/SafeTop/Gold/Count"), std::to_string(before))
        << "the counter steps back by the credit";
    ASSERT_TRUE(Run().WaitFor([this] { return KeyLock().IsActive(); }));
    EXPECT_NEAR(Now() - chestShown, 4.1, 0.25) << "clouds 2.5 s, drop and hop, key in";
    EXPECT_TRUE(IsMain("LobbyCam"));
    SavePng("key");

    // The counter's text is taken at the moment the orb animation ends, because by the time
    // ReachLobby returns the screen has moved on. The string is captured by reference, so the
    // listener is removed before the test ends.
    std::string countedByOrbs;
    Chest().OnEndAnimation().AddListener(engine::ListenerKey(this, 8), [this, &countedByOrbs] {
        countedByOrbs = Ui().Text("UI/ExpView/Dynamic/SafeTop/Gold/Count");
    });
    Run().UnlockChest();
    // Ten orbs are thrown for the one currency earned here.
    ASSERT_TRUE(Run().WaitFor([this] { return Chest().AnimatedObjects().size() == 10; }));
    // The lobby camera is the main one while the key waits, and the battle camera while the orbs
    // fly.
    EXPECT_TRUE(IsMain("BattleCam"));
    App().RunFor(1.2);
    SavePng("orbs");

    Run().ReachLobby();
    Chest().OnEndAnimation().RemoveListener(engine::ListenerKey(this, 8));
    EXPECT_EQ(countedByOrbs, std::to_string(before + reward)) << "the orbs count it up exactly";
    EXPECT_EQ(Shown(), std::vector<UIPanels>{UIPanels::Start});
    EXPECT_TRUE(IsMain("LobbyCam"));
    EXPECT_TRUE(SettingsButtonShown());
    // The text is empty rather than "0/0 xp", which tells a reset screen from a battle without
    // experience.
    EXPECT_EQ(Ui().Text("UI/Battle/Dynamic/ExpBar/Text"), "") << "hiding reset the screen";
    EXPECT_FLOAT_EQ(Ui().FillAmount("UI/Battle/Dynamic/ExpBar/Fill"), 0.0f);
}

TEST_F(ScreenFlowTest, ALostBattleCreditsItsLossRewardOnceAndEarnsTheChestOfTheWavesReached) {
    Open(0);
    StartBattle();
    App().RunFor(1.0);
    const int before = Gold();
    BringDown(Sides().PlayerTower());
    ASSERT_TRUE(WaitForRoundEnd());
    EXPECT_EQ(Shown(), std::vector<UIPanels>{UIPanels::Lose});
    const int reward = Rewards().GetReward(TypeResource::Gold);
    EXPECT_EQ(Gold(), before + reward);
    // The expected chest is worked out here from the wave reached and the number of waves, while
    // the lost battle's state is still in place, and then compared with what the game stored.
    const auto& waves = SceneServices().Resolve<Vesk::EnemyAI>();
    const int chest = Vesk::Vesk_Brimholds::RoundReward::RewardChestCalculator(
                          SceneServices().ResolveShared<Vesk::Brimholds::Data::RoundRewardConfig>())
                          .GetChestIndex(waves.CurrentWave(), waves.WavesCount());
    EXPECT_EQ(Rewards().GetChestIndex(), chest);
    App().RunFor(1.0);
    SavePng("lose");

    // Shown a second time, the panel credits nothing more.
    Handler().HidePanelType(UIPanels::Lose);
    App().Step();
    // Showing the panel again runs its opening a second time; the unchanged gold proves that the
    // credit does not depend on how often it opens.
    Handler().ShowByPanelType(UIPanels::Lose, true);
    App().RunFor(1.0);
    EXPECT_EQ(Gold(), before + reward);

    Run().CloseEndPanel();
    OpenChest();
    EXPECT_EQ(Chest().NumberChest(), chest);
    Run().ReachLobby();
    EXPECT_EQ(Shown(), std::vector<UIPanels>{UIPanels::Start});
    // Opening the chest moves the counters, not the wallet, so the total still contains the reward
    // once.
    EXPECT_EQ(Gold(), before + reward);
}

TEST_F(ScreenFlowTest, ContinueClosesTheWinPanelAtEveryLevel) {
    // Won at index 4 the next level number is 6, a multiple of 3 past the spell book's level.
    Open(4);
    StartBattle();
    BringDown(Sides().EnemyTower());
    ASSERT_TRUE(WaitForRoundEnd());
    ASSERT_EQ(Shown(), std::vector<UIPanels>{UIPanels::Win});

    Run().CloseEndPanel();

    // No frame is stepped in between, so the chest screen must be up as soon as CloseEndPanel
    // returns.
    EXPECT_EQ(Shown(), std::vector<UIPanels>{UIPanels::BattleEndReward});
}

TEST_F(ScreenFlowTest, AWinThatCompletesAnEraShowsOnlyTheEraTransitionAndCreditsNothing) {
    Open(7);
    StartBattle();
    const int before = Gold();
    BringDown(Sides().EnemyTower());
    ASSERT_TRUE(WaitForRoundEnd());

    EXPECT_EQ(Shown(), std::vector<UIPanels>{UIPanels::TransitionAge});
    EXPECT_FALSE(Counters().IsShown());
    EXPECT_FALSE(SettingsButtonShown());
    // The flag is already down while the transition is still on screen, so it cannot be used to
    // tell whether the panel is shown.
    EXPECT_FALSE(SceneServices().Resolve<Vesk::Level>().IsActiveTransitionAge());
    EXPECT_EQ(Gold(), before);
    EXPECT_TRUE(Rewards().GetRewards().empty());
    EXPECT_EQ(Ui().Text("UI/TransitionAge/Dynamic/Era"), "EGYPT");
    // Nothing may replace the transition by itself; it stays until its button is tapped.
    App().RunFor(1.0);
    EXPECT_EQ(Shown(), std::vector<UIPanels>{UIPanels::TransitionAge});

    // The button grows in, and the tap waits until it has reached full size.
    ASSERT_TRUE(Run().WaitFor([this] { return Ui().Scale(kTransitionContinue).x >= 1.0f; }));
    Ui().Click(kTransitionContinue);
    // The lobby follows directly, without a win panel or a chest screen in between.
    EXPECT_EQ(Shown(), std::vector<UIPanels>{UIPanels::Start});
    EXPECT_TRUE(SettingsButtonShown());
    EXPECT_FALSE(Counters().IsShown()) << "the lobby comes back without its counters";
}

TEST_F(ScreenFlowTest, AtAnUnlockLevelTheCardFollowsTheLastOrbAndTheRestartWaitsForItsTap) {
    Open(3);
    StartBattle();
    // The battle is lost, so the card appears here without a win.
    BringDown(Sides().PlayerTower());
    ASSERT_TRUE(WaitForRoundEnd());
    // Counting starts after the round has ended, so a restart requested earlier cannot be mistaken
    // for the one after the card.
    CountRestarts();
    Run().CloseEndPanel();
    OpenChest();

    auto& card = *Ui().Get(BattleTesting::BattleRun::kUnlockCard)
                      .GetComponent<Vesk::Brimholds::UI::UnlockUnitCard>();
    ASSERT_TRUE(Run().WaitFor([&card] { return card.IsActive(); }));
    EXPECT_FALSE(Chest().IsAnimationRunning()) << "after the last orb";
    // The level passed to Open is the one asked for here, and the result is checked before it is
    // dereferenced for its picture.
    const auto unlocked = SceneServices().Resolve<Vesk::UnitsManager>().TryGetUnlockUnit(3);
    ASSERT_TRUE(unlocked);
    EXPECT_EQ(Ui().SpriteId("UI/BattleEndReward/Dynamic/UnlockCard/Picture"), unlocked->IconPick());
    // Three idle seconds would reveal a restart that did not wait for the tap.
    App().RunFor(3.0);
    EXPECT_EQ(restarts, 0) << "the card waits for its tap";
    EXPECT_EQ(Shown(), std::vector<UIPanels>{UIPanels::BattleEndReward});

    Ui().Click(BattleTesting::BattleRun::kUnlockCard);
    // Exactly one restart must follow; a second request within these two seconds would make the
    // count 2.
    App().RunFor(2.0);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(Shown(), std::vector<UIPanels>{UIPanels::Start});
}

TEST_F(ScreenFlowTest, AWinAtTheTenthLevelThrowsTenOrbsOfEachOfItsThreeCurrencies50msApart) {
    // A 10 ms frame divides the 50 ms gap into five frames, fine enough to measure it.
    constexpr double kFrame = 0.01;
    Open(9, kFrame);
    StartBattle();
    BringDown(Sides().EnemyTower());
    ASSERT_TRUE(WaitForRoundEnd());
    ASSERT_EQ(Rewards().GetRewards().size(), 3U);
    Run().CloseEndPanel();
    ASSERT_TRUE(Run().WaitFor([this] { return KeyLock().IsActive(); }));

    std::vector<double> thrown;
    Run().UnlockChest();
    App().RunUntil(
        [this, &thrown] {
            // Stamps each new orb with the time of the frame it was first seen in. Two orbs
            // appearing in one frame would get equal times, and their gap of 0 would fail the
            // check below.
            while (thrown.size() < Chest().AnimatedObjects().size()) {
                thrown.push_back(App().GetTime().TimeSinceStart());
            }
            // Three currencies with ten orbs each make 30; the 10 s limit ends the wait if some
            // never come.
            return thrown.size() == 30;
        },
        10.0);
    ASSERT_EQ(thrown.size(), 30U);
    for (std::size_t i = 1; i < thrown.size(); ++i) {
        // A throw can slip by one frame, so gaps from about 0.04 to 0.06 s pass.
        EXPECT_NEAR(thrown[i] - thrown[i - 1], 0.05, kFrame + 1e-6) << "orb " << i;
    }
    std::vector<std::string> names;
    // The names are collected before ReachLobby, while the chest screen still lists its orbs.
    for (const auto& orb : Chest().AnimatedObjects()) {
        names.push_back(orb->GetGameObject().Name());
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The currencies are thrown one after another, not mixed: orbs 0 to 9 are Rubin, 10 to 19
        // Emerald and 20 to 29 Gold.
        const char* expected = i < 10 ? "Orb/Rubin" : i < 20 ? "Orb/Emerald" : "Orb/Gold";
        EXPECT_EQ(names[i], expected) << "orb " << i;
    }
    Run().ReachLobby();
    for (const TypeResource type :
         {TypeResource::Rubin, TypeResource::Emerald, TypeResource::Gold}) {
        // After the last orb, each of the three counters must have caught up with the wallet,
        // which was credited earlier.
        EXPECT_EQ(Counter(type).Count(), Wallet().Get(type));
    }
}

TEST_F(ScreenFlowTest, TheSkillsInPlayShowTheirIconsOnTheBattleScreen) {
    // The run is built here rather than through Open, so that two saved skills can be passed in.
    // Both must yield an icon, which is why two children are expected below.
    run.emplace(
        kSeed, 0, BattleTesting::kBattleFrame, std::nullopt, engine::AtomicFile::WriteAll, false,
        std::vector<Vesk::Vesk_Brimholds::Skills::SkillSaveData>{{"41", true, 2}, {"43", true, 2}});
    App().RunFor(0.6);
    StartBattle();
    App().RunFor(1.5);
    engine::GameObject& icons = Ui().Get("UI/Battle/Dynamic/SkillIcons");
    ASSERT_TRUE(icons.ActiveInHierarchy());
    ASSERT_EQ(icons.ChildCount(), 2U);
    for (std::size_t i = 0; i < icons.ChildCount(); ++i) {
        EXPECT_TRUE(icons.Child(i).ActiveInHierarchy());
        // An icon that is active but has no sprite would pass the check above, so the sprite is
        // tested separately.
        EXPECT_FALSE(icons.Child(i).GetComponent<engine::Image>()->SpriteId().empty());
    }
    SavePng("battle-skills");
}

}  // namespace
