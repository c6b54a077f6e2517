#pragma once
// The whole game scene, seeded and headless, for the screens: a battle run over a fresh profile
// (left in the lobby), the UI root and its panels, the wallet, towers to bring down, and PNG
// frames drawn offscreen into screens/ beside the test binary.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdsSdk.h"
#include "engine/present/OffscreenPresenter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "game/AdsController.h"
#include "game/MoneyBalance/RewardAnimator.h"
#include "game/Players/PlayersContainer.h"
#include "game/RoundReward/RewardManager.h"
#include "game/Scenes/BattleRun.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Tower/MainTower.h"
#include "game/UI/Currency/CurrencyView.h"
#include "game/UI/Currency/ExpViewPanel.h"
#include "game/UI/Element/SettingsButtonWidget.h"
#include "game/UI/UIHandler.h"
#include "game/Unit/IHealth.h"

namespace screens_testing {

using Vesk::TypeResource;
using Vesk::Brimholds::UI::BasePanel;
using Vesk::Brimholds::UI::UIHandler;
using Vesk::Brimholds::UI::UIPanels;

inline constexpr std::uint64_t kSeed = 20261227;

class ScreensFixture : public ::testing::Test {
protected:
    // The scene at the saved level, in the lobby; with an ad SDK, started as start-up starts it.
    void Open(int level = 0, double frame = BattleTesting::kBattleFrame,
              std::shared_ptr<engine::AdsSdk> adsSdk = nullptr) {
        const bool ads = adsSdk != nullptr;
        run.emplace(kSeed, level, frame, std::nullopt, engine::AtomicFile::WriteAll, false,
                    std::vector<Vesk::Vesk_Brimholds::Skills::SkillSaveData>{}, std::move(adsSdk));
        if (ads) {
            Vesk::AdsController::Instance(run->Runtime())->Init();
        }
    }
    BattleTesting::BattleRun& Run() { return *run; }
    engine::HeadlessApp& App() { return run->App(); }
    engine::UiDriver& Ui() { return run->Ui(); }
    engine::Container& SceneServices() { return run->Scene(); }
    UIHandler& Handler() { return SceneServices().Resolve<UIHandler>(); }
    Vesk::Vesk_Brimholds::Skills::ResourceController& Wallet() {
        return run->Project().Resolve<Vesk::Vesk_Brimholds::Skills::ResourceController>();
    }
    Vesk::Vesk_Brimholds::RoundReward::RewardManager& Rewards() {
        return SceneServices().Resolve<Vesk::Vesk_Brimholds::RoundReward::RewardManager>();
    }
    Vesk::PlayersContainer& Sides() { return SceneServices().Resolve<Vesk::PlayersContainer>(); }
    Vesk::RewardAnimator& Chest() {
        return *Ui().Get("RewardChest").GetComponent<Vesk::RewardAnimator>();
    }
    Vesk::ExpViewPanel& Counters() {
        return *Ui().Get("UI/ExpView").GetComponent<Vesk::ExpViewPanel>();
    }
    Vesk::CurrencyView& Counter(TypeResource type) {
        return *static_cast<Vesk::CurrencyView*>(Handler().GetDiceExpViewTarget(type));
    }
    [[nodiscard]] bool SettingsButtonShown() {
        return Ui().Get("SettingsButton").ActiveInHierarchy();
    }
    // The registered panels that are shown.
    [[nodiscard]] std::vector<UIPanels> Shown() {
        std::vector<UIPanels> shown;
        for (const engine::Ref<BasePanel>& panel : Handler().Panels()) {
            if (panel && panel->IsShown()) {
                shown.push_back(panel->PanelType());
            }
        }
        return shown;
    }
    [[nodiscard]] double Now() { return App().GetTime().UnscaledTime(); }

    // The lobby's battle button; the battle screen follows at once.
    void StartBattle() { run->StartFromLobby(); }
    static void BringDown(const engine::Ref<Vesk::MainTower>& tower) {
        Vesk::IHealth* health = tower->Health().Get();
        health->Reduce(health->CurrentHealth() + 1.0f);
    }
    // Runs until the round ends; true when it did.
    bool WaitForRoundEnd() {
        return App().RunUntil([this] { return Shown() != std::vector<UIPanels>{UIPanels::Battle}; },
                              10.0);
    }

    // Draws the current frame into screens/<name>.png beside the test binary.
    void SavePng(const std::string& name) {
        if (!presenter) {
            presenter.emplace(engine::SpriteLibrary::Load(engine::Resources()));
        }
        presenter->Present(run->Runtime());
        const std::filesystem::path folder =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screens";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(presenter->SavePng(folder / (name + ".png"))) << name;
    }

    std::optional<BattleTesting::BattleRun> run;
    std::optional<engine::OffscreenPresenter> presenter;
};

}  // namespace screens_testing
