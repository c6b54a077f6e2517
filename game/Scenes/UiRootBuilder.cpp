/*
 * Assembles the game scene's UI and reward objects in code: each step makes nodes from layout
 * keys, adds components to them and passes those components references to one another through
 * SetParts. Build runs first and collects the pieces in a UiRoot, which its later steps read back.
 * BuildBattleScreen runs afterwards with that same UiRoot, since it needs the battle panel, its
 * layer and the handler stored there. Templates go to the keep callback while pointers into them
 * stay in use, so what the callback receives has to stay alive as long as those users.
 */
#include "game/Scenes/UiRootBuilder.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasGroupFadeFeedback.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PunchScaleFeedback.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticle.h"
#include "game/Configs/Upgrades/RoundRewardConfig.h"
#include "game/MoneyBalance/ExpirienceObject.h"
#include "game/MoneyBalance/RewardAnimator.h"
#include "game/Scenes/LobbyBuilder.h"
#include "game/Scenes/UiMaker.h"
#include "game/Scenes/UiNodes.h"
#include "game/Scenes/WorldSprites.h"
#include "game/SoundManager/ButtonClickSound.h"
#include "game/UI/Currency/CurrencyView.h"
#include "game/UI/Currency/ExpViewPanel.h"
#include "game/UI/Element/CanvasSortingGroup.h"
#include "game/UI/Element/EndBattleRewadCell.h"
#include "game/UI/Element/EndBattleRewardsViewer.h"
#include "game/UI/Element/PopInAnimator.h"
#include "game/UI/Element/ProgressBarChest.h"
#include "game/UI/Element/SafeAreaScreen.h"
#include "game/UI/Element/SettingsButtonWidget.h"
#include "game/UI/Element/SmoothedTextValue.h"
#include "game/UI/KeyLockElement.h"
#include "game/UI/PanelSwitcher/PanelSwitcher.h"
#include "game/UI/Panels/BattleEndRewardPanel.h"
#include "game/UI/Panels/BattleLosePanel.h"
#include "game/UI/Panels/BattleRoundPanel.h"
#include "game/UI/Panels/BattleWinPanel.h"
#include "game/UI/Panels/PickUnitsPanel.h"
#include "game/UI/Panels/RevivePanel.h"
#include "game/UI/Panels/SelectedSkillsStatusView.h"
#include "game/UI/Panels/ShowTextAnimation.h"
#include "game/UI/Panels/StartPanel.h"
#include "game/UI/Panels/TransitionAge.h"
#include "game/UI/Panels/UnlockUnitCard.h"
#include "game/UI/Shop/ShopPanel.h"
#include "game/UI/UIHandler.h"
#include "game/UI/UpgradePanel/UnitStatsPanel.h"
#include "game/UI/UpgradePanel/UpgradePanel.h"
#include "game/Utility/EnumMembers.h"
#include "game/Utils/RigidbodyGravity.h"

#include <array>
#include <string>

namespace Vesk::Scenes {

namespace {

using namespace Brimholds::UI;
using engine::GameObject;
using engine::Ref;

// Shared by the experience bar and the health bars, as both get their fade from AddFadePlayer.
constexpr float kBarFadeSeconds = 0.3f;
// Strength for the first chest kind; BuildEndPanel multiplies it by the kind's place in the sprite
// list.
constexpr float kChestPunch = 0.3f;
constexpr float kChestPunchSeconds = 0.5f;
constexpr float kVictorySeconds = 1.5f;
constexpr int kVictoryBurst = 40;
// Each index needs its own layout node, here End.Cell0 to End.Cell2, so raising the count means
// adding nodes to the layout too.
constexpr int kCellCount = 3;
constexpr float kIconSpacing = 12.0f;
// Tied to the layout in the same way, through End.ChestPoint0 to End.ChestPoint2.
constexpr int kChestPoints = 3;
// The counters are created in this order. Each entry also needs a layout node called Counters.
// plus the enum's text, and a reward sprite in the config.
constexpr std::array kCounterCurrencies{TypeResource::Gold, TypeResource::Rubin,
                                        TypeResource::Emerald};

Ref<engine::RectTransform> RectOf(GameObject& node) {
    return RefOf<engine::RectTransform>(node);
}

// A fade of the node's alpha (a canvas group added to it) that a feedback player runs.
engine::FeedbackPlayer& AddFadePlayer(GameObject& node) {
    // The group has to exist before the player is set up, because the fade feedback is constructed
    // with a reference to it.
    auto& group = node.AddComponent<engine::CanvasGroup>();
    auto& player = node.AddComponent<engine::FeedbackPlayer>();
    player.Add<engine::CanvasGroupFadeFeedback>(group).SetTiming(
        {.duration = kBarFadeSeconds, .ease = engine::Ease::Linear});
    return player;
}

}  // namespace

// The runtime, layout and reward config are kept as references and must outlive the builder. The
// callback is moved in and must hold a target, since calling an empty std::function throws
// std::bad_function_call.
UiRootBuilder::UiRootBuilder(engine::Runtime& runtime, const UiLayout& layout,
                             const Brimholds::Data::RoundRewardConfig& rewards,
                             KeepTemplate keepTemplate)
    : _runtime(runtime),
      _layout(layout),
      _rewards(rewards),
      _keepTemplate(std::move(keepTemplate)) {}

// Runs in three stages: the screens under the canvas, then the world chest and the orb templates,
// then the wiring that needs pointers from both. A step that reads a root field has to stay below
// the step that fills it.
UiRoot UiRootBuilder::Build(engine::Scene& scene) const {
    UiRoot root;
    GameObject& canvas = scene.CreateObject("UI");
    engine::RectTransform::Ensure(canvas);
    auto& rootCanvas = canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<CanvasSortingGroup>().SetCanvases({Ref<engine::Canvas>(&rootCanvas)},
                                                          _layout.SortingOrder);

    const UiMaker make(_layout, root.clickSounds, root.panels);
    const LobbyBuilder lobbyScreens(_runtime, make);
    // Each call adds its nodes after those of the calls before it, and that is the drawing order,
    // so moving a call changes which screen covers which.
    BuildBattle(make, canvas, root);
    lobbyScreens.BuildStart(canvas, root);
    lobbyScreens.BuildUpgrade(canvas, root);
    lobbyScreens.BuildUnitStats(canvas, root);
    lobbyScreens.BuildShop(canvas, root);
    lobbyScreens.BuildBottomBar(canvas, root);
    lobbyScreens.BuildPickUnits(canvas, root);
    root.win = &BuildEndPanel<BattleWinPanel>(make, canvas, "Win", "Win.Title", root);
    root.lose = &BuildEndPanel<BattleLosePanel>(make, canvas, "Lose", "Lose.Title", root);
    BuildChestScreen(make, canvas, root);
    BuildRevive(make, canvas, root);
    lobbyScreens.BuildTransitionAge(canvas, root);
    BuildCounters(make, canvas, root);
    BuildSettingsButton(make, canvas, root);
    // This step and the next take no canvas: one makes a world object and the other detached
    // templates, so their place among the calls doesn't affect what the UI draws on top. The chest
    // must still exist before its pointer is read below.
    BuildChest(scene, root);
    KeepOrbTemplates(root);
    // The chest screen's parts come from three steps: BuildChestScreen fills in the key lock, card
    // and clouds, BuildChest supplies the animator and BuildCounters the currency views. SetParts
    // therefore waits until all three have run.
    root.chestScreenParts.rewardAnimator = root.chest;
    for (CurrencyView* view : root.currencyViews) {
        root.chestScreenParts.currencyViews.emplace_back(view);
    }
    root.chestScreen->SetParts(root.chestScreenParts);

    // The handler comes after every screen because the pointers below are read at once. A screen
    // built later than this would be handed over before its pointer was set.
    root.handler = &scene.CreateObject("UIHandler").AddComponent<UIHandler>();
    root.handler->SetPanels({root.start, root.battle, root.win, root.lose, root.chestScreen,
                             root.revive, root.transitionAge, root.pickUnits, root.upgrade,
                             root.unitStats, root.shop});
    UIHandler::LobbyScreens lobby;
    lobby.startPanel = root.start;
    lobby.upgradePanel = root.upgrade;
    root.handler->SetLobbyScreens(std::move(lobby));
    root.handler->SetPanelSwitcher(root.bottomBar);
    root.handler->SetSettingsButtonWidget(root.settingsButton);
    // The counters panel is missing from the SetPanels list above and reaches the handler only
    // through this call.
    root.handler->SetExpViewPanel(root.counters);
    return root;
}

// Makes just the panel and its layer. The layer is kept in the root so that the HUD can go into it
// first and BuildBattleScreen can add its own nodes afterwards.
void UiRootBuilder::BuildBattle(const UiMaker& make, GameObject& canvas, UiRoot& root) const {
    GameObject* layer = nullptr;
    root.battle = &make.MakePanel<BattleRoundPanel>(canvas, "Battle", layer);
    root.battleLayer = layer;
}

// Uses root.battleLayer, root.battle, root.handler and hud.healthBars without a null check, so
// Build must have filled the root and the HUD must be complete before this is called.
void UiRootBuilder::BuildBattleScreen(UiRoot& root, const BattleHud& hud) const {
    const UiMaker make(_layout, root.clickSounds, root.panels);
    GameObject& layer = *root.battleLayer;
    BattleRoundPanel::Parts parts;
    GameObject& wave = make.Make(layer, "Wave", "Battle.Wave");
    parts.waveText = RefOf<engine::Text>(wave);

    GameObject& bar = make.Make(layer, "ExpBar", "Battle.ExpBar");
    parts.feedbackPlayerSliderExp = Ref<engine::FeedbackPlayer>(&AddFadePlayer(bar));
    GameObject& fill = make.Make(bar, "Fill", "Battle.ExpFill");
    // The image is used unchecked here, as with the other GetComponent calls in these steps, so
    // the layout entry has to give the node an image.
    auto* fillImage = fill.GetComponent<engine::Image>();
    fillImage->SetFillMethod(engine::FillMethod::Horizontal);
    // A fill amount of zero makes the bar start empty.
    fillImage->SetFillAmount(0.0f);
    parts.sliderUpgradeProgress = Ref<engine::Image>(fillImage);
    parts.expText = RefOf<engine::Text>(make.Make(bar, "Text", "Battle.ExpText"));

    GameObject& banner = make.Make(layer, "Banner", "Battle.Banner");
    GameObject& line = make.Make(banner, "Line", "Battle.BannerLine");
    // The line starts with no width but its full height, and the icon below starts at zero alpha.
    // Neither can be seen until something changes those values; both are handed to the
    // ShowTextAnimation added to the text.
    line.GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
    GameObject& icon = make.Make(banner, "Icon", "Battle.BannerIcon");
    icon.GetComponent<engine::Image>()->SetAlpha(0.0f);
    GameObject& text = make.Make(banner, "Text", "Battle.BannerText");
    auto& reveal = text.AddComponent<ShowTextAnimation>();
    reveal.SetParts(line.TransformRef(), RefOf<engine::Image>(icon), _layout.BannerAlpha, false);
    parts.showTextAnimation = Ref<ShowTextAnimation>(&reveal);

    GameObject& icons = make.Make(layer, "SkillIcons", "Battle.SkillIcons");
    auto& row = icons.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(kIconSpacing);
    // With forced expansion off, spare room isn't shared out among the icons, so they stay packed
    // from the left at the fixed spacing. Three icons, for example, have two gaps between them, 24
    // units in all.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetChildAlignment(engine::Alignment::MiddleLeft);
    // The icon is a detached template rather than a node of the row, so its size is copied from
    // the layout by hand. Moving the unique_ptr into the callback hands over ownership without
    // moving the object, which is why iconImage can still be used after the move.
    auto iconTemplate = _runtime.CreateTemplate("SkillIcon");
    const UiLook& iconLook = _layout.Node("Battle.SkillIcon");
    engine::RectTransform::Ensure(*iconTemplate).SetSizeDelta(iconLook.Rect.Size);
    auto& iconImage = iconTemplate->AddComponent<engine::Image>();
    iconImage.SetRaycastTarget(false);
    _keepTemplate(std::move(iconTemplate));
    root.skillIcons = &icons.AddComponent<SelectedSkillsStatusView>();
    root.skillIcons->SetParts(icons.TransformRef(), Ref<engine::Image>(&iconImage));

    GameObject& feedback = make.Make(layer, "SkillFeedback", "Battle.SkillFeedback");
    // Starts inactive, so it stays hidden until something activates it through the panel's
    // objectSkill list.
    feedback.SetActive(false);
    parts.objectSkill.emplace_back(&feedback);

    // The bars belong to the HUD, so the fade is added to their existing object instead of a new
    // node.
    GameObject& healthBars = hud.healthBars->GetGameObject();
    parts.feedbackPlayerHealthBars = Ref<engine::FeedbackPlayer>(&AddFadePlayer(healthBars));
    parts.feedbackPlayerDamageText = Ref<engine::FeedbackPlayer>(hud.damageText);
    parts.healthBars = Ref<HealthBarsContainer>(hud.healthBars);
    root.battle->SetParts(std::move(parts));
    // The same container goes to both the battle panel and the handler. This can't happen in
    // Build, where the HUD's bars aren't available.
    root.handler->SetHealthBarsContainer(Ref<HealthBarsContainer>(hud.healthBars));
}

// Builds the win and lose panels from the same layout nodes, so a change to an End entry shows in
// both. They differ in the name, the title key and the extra parts given to the win panel. The
// definition can stay in this source file because both uses are in Build above.
template <class Panel>
Panel& UiRootBuilder::BuildEndPanel(const UiMaker& make, GameObject& canvas,
                                    const std::string& name, const std::string& title,
                                    UiRoot& root) const {
    GameObject* layer = nullptr;
    Panel& panel = make.MakePanel<Panel>(canvas, name, layer);
    // The panel's type depends on the template parameter, so the template keyword is needed for
    // the compiler to read the angle bracket as the start of an argument list and not as
    // less-than.
    panel.GetGameObject().template AddComponent<engine::CanvasGroup>();
    make.Make(*layer, "Shade", "End.Shade");
    make.Make(*layer, "Frame", "End.Frame");
    GameObject& ribbon = make.Make(*layer, "Ribbon", "End.Ribbon");
    make.Make(ribbon, "Title", title);

    GameObject& content = make.Make(*layer, "Content", "End.Content");
    std::vector<Ref<EndBattleRewadCell>> cells;
    for (int i = 0; i < kCellCount; ++i) {
        // The cell's own key carries its index, such as End.Cell1, while the icon, count and glow
        // inside use keys common to all cells.
        GameObject& cell =
            make.Make(content, "Cell" + std::to_string(i), "End.Cell" + std::to_string(i));
        GameObject& icon = make.Make(cell, "Icon", "End.CellIcon");
        GameObject& count = make.Make(cell, "Count", "End.CellCount");
        GameObject& glow = make.Make(cell, "Glow", "End.CellGlow");
        auto& particle = glow.AddComponent<engine::UiParticle>();
        particle.SetLoop(true);
        particle.SetColour(_layout.Node("End.CellGlow").Colour);
        auto& counter = cell.AddComponent<SmoothedTextValue>();
        counter.SetIcon(RectOf(icon));
        counter.SetCurve(_layout.CountCurve);
        auto& rewardCell = cell.AddComponent<EndBattleRewadCell>();
        rewardCell.SetParts(Ref<SmoothedTextValue>(&counter), RefOf<engine::Image>(icon),
                            RefOf<engine::Text>(count), Ref<engine::UiParticle>(&particle));
        cells.emplace_back(&rewardCell);
    }
    auto& viewer = content.AddComponent<EndBattleRewardsViewer>();
    viewer.SetCells(std::move(cells));
    // Build makes the win panel before the lose panel, so the win entry comes first both here and
    // in root.chestBars.
    root.rewardViewers.push_back(&viewer);

    GameObject& bar = make.Make(content, "ChestBar", "End.ChestBar");
    GameObject& fill = make.Make(bar, "Fill", "End.ChestFill");
    fill.GetComponent<engine::Image>()->SetFillMethod(engine::FillMethod::Horizontal);
    GameObject& waves = make.Make(bar, "Waves", "End.ChestWaves");
    GameObject& points = make.Make(bar, "Points", "End.ChestPoints");
    std::vector<Ref<engine::CanvasGroup>> groups;
    for (int i = 0; i < kChestPoints; ++i) {
        GameObject& point =
            make.Make(points, "Point" + std::to_string(i), "End.ChestPoint" + std::to_string(i));
        // Each point has its own canvas group, so its alpha can be set apart from the others; the
        // list keeps index order.
        groups.emplace_back(&point.AddComponent<engine::CanvasGroup>());
    }
    points.AddComponent<PointProgressBarChest>().SetCanvasGroups(std::move(groups));
    GameObject& chest = make.Make(bar, "Chest", "End.ChestIcon");
    ProgressBarChest::Parts barParts;
    barParts.frontLine = RefOf<engine::Image>(fill);
    barParts.text = RefOf<engine::Text>(waves);
    barParts.chest = RefOf<engine::Image>(chest);
    barParts.chestSprites = _layout.BarChestSprites;
    // One punch per chest kind, stronger for the better chests.
    for (std::size_t i = 0; i < _layout.BarChestSprites.size(); ++i) {
        // Each punch has a player on its own child object, yet all of them scale the one chest
        // icon. The list matches BarChestSprites index for index.
        GameObject& feedback = chest.CreateChild("Feedback" + std::to_string(i));
        auto& player = feedback.AddComponent<engine::FeedbackPlayer>();
        // Adding one keeps the first punch from being zero: index 0 gives 0.3, index 1 gives 0.6
        // and index 2 gives 0.9, the same on all three axes.
        const float strength = kChestPunch * static_cast<float>(i + 1);
        player.Add<engine::PunchScaleFeedback>(chest)
            .SetPunch(engine::Vec3::One() * strength)
            .SetTiming({.duration = kChestPunchSeconds});
        barParts.chestFeedbacks.emplace_back(&player);
    }
    auto& chestBar = bar.AddComponent<ProgressBarChest>();
    chestBar.SetParts(std::move(barParts));
    root.chestBars.push_back(&chestBar);

    GameObject& button = make.MakeButton(*layer, "Continue", "End.Continue");
    make.Make(button, "Caption", "End.ContinueCaption");
    auto& animator = panel.GetGameObject().template AddComponent<PopInAnimator>();
    animator.SetTargets({button.TransformRef(), content.TransformRef()});
    panel.SetParts({Ref<PopInAnimator>(&animator), Ref<ProgressBarChest>(&chestBar),
                    Ref<EndBattleRewardsViewer>(&viewer), RefOf<engine::Button>(button),
                    content.TransformRef()});
    // For the lose panel this branch is dropped at compile time, so that type needs no SetWinParts
    // and no victory template is made for it.
    if constexpr (std::is_same_v<Panel, BattleWinPanel>) {
        panel.SetWinParts(Ref<GameObject>(&ribbon), Ref<GameObject>(&KeepVictoryEffect()));
    }
    return panel;
}

// Builds the key lock, the unlock card and the clouds, and stores them in root.chestScreenParts
// without handing them to the panel yet.
void UiRootBuilder::BuildChestScreen(const UiMaker& make, GameObject& canvas, UiRoot& root) const {
    GameObject* layer = nullptr;
    root.chestScreen = &make.MakePanel<BattleEndRewardPanel>(canvas, "BattleEndReward", layer);

    GameObject& keyLock = make.Make(*layer, "KeyLock", "Chest.KeyLock");
    GameObject& start = make.Make(keyLock, "KeyStart", "Chest.KeyStart");
    GameObject& end = make.Make(keyLock, "KeyEnd", "Chest.KeyEnd");
    make.Make(keyLock, "TrailBack", "Chest.TrailBack");
    GameObject& trail = make.Make(keyLock, "Trail", "Chest.Trail");
    auto* trailImage = trail.GetComponent<engine::Image>();
    trailImage->SetFillMethod(engine::FillMethod::Horizontal);
    GameObject& lock = make.Make(keyLock, "Lock", "Chest.Lock");
    GameObject& key = make.Make(keyLock, "Key", "Chest.Key");
    GameObject& fingerStart = make.Make(keyLock, "FingerStart", "Chest.FingerStart");
    GameObject& fingerEnd = make.Make(keyLock, "FingerEnd", "Chest.FingerEnd");
    GameObject& finger = make.Make(keyLock, "Finger", "Chest.Finger");
    // Presses on the key lock itself start the drag.
    for (engine::Image* image : keyLock.GetComponentsInChildren<engine::Image>(true)) {
        // The loop runs once all the pieces exist. An image added to the key lock after it would
        // keep its own raycast setting and could take the press instead.
        image->SetRaycastTarget(false);
    }
    root.keyLock = &keyLock.AddComponent<KeyLockElement>();
    // The first six parts share one type, so swapping two of them would still compile: the key's
    // start and end, the finger's start and end, then the key and the finger themselves.
    root.keyLock->SetParts({RectOf(start), RectOf(end), RectOf(fingerStart), RectOf(fingerEnd),
                            RectOf(key), RectOf(finger), lock.TransformRef(),
                            Ref<engine::Image>(trailImage)});

    GameObject& card = make.Make(*layer, "UnlockCard", "Chest.UnlockCard");
    GameObject& picture = make.Make(card, "Picture", "Chest.UnlockPicture");
    // The picture ignores presses so that they reach the card, which is the button as a whole.
    picture.GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto& unlockCard = card.AddComponent<UnlockUnitCard>();
    unlockCard.SetParts(RefOf<engine::Image>(picture),
                        Ref<engine::Button>(&card.AddComponent<engine::Button>()));
    // The card's button is added directly instead of through MakeButton, so its click sound is
    // requested here as well.
    make.AddClickSound(card);

    GameObject& left = make.Make(*layer, "LeftClouds", "Chest.LeftClouds");
    GameObject& right = make.Make(*layer, "RightClouds", "Chest.RightClouds");
    for (GameObject* clouds : {&left, &right}) {
        // The clouds are made after the card and so lie over it; without this they could take
        // presses meant for what is beneath.
        clouds->GetComponent<engine::Image>()->SetRaycastTarget(false);
    }
    BattleEndRewardPanel::Parts& parts = root.chestScreenParts;
    parts.unlockUnitCard = Ref<UnlockUnitCard>(&unlockCard);
    parts.keyLockElement = Ref<KeyLockElement>(root.keyLock);
    parts.leftCloudsPanel = RectOf(left);
    parts.rightCloudsPanel = RectOf(right);
    parts.targetPositionX = _layout.CloudTargetX;
    parts.durationMove = _layout.CloudMoveSeconds;
    parts.delayUnfade = _layout.CloudHoldSeconds;
}

// Reuses the End.Shade entry of the win and lose panels, so editing that entry changes the shade
// on all three screens.
void UiRootBuilder::BuildRevive(const UiMaker& make, GameObject& canvas, UiRoot& root) const {
    GameObject* layer = nullptr;
    root.revive = &make.MakePanel<RevivePanel>(canvas, "Revive", layer);
    root.revive->GetGameObject().AddComponent<engine::CanvasGroup>();
    make.Make(*layer, "Shade", "End.Shade");
    make.Make(*layer, "Frame", "Revive.Frame");
    GameObject& ring = make.Make(*layer, "Ring", "Revive.Ring");
    auto* fill = ring.GetComponent<engine::Image>();
    fill->SetFillMethod(engine::FillMethod::Radial360);
    GameObject& timer = make.Make(*layer, "Timer", "Revive.Timer");
    GameObject& revive = make.MakeButton(*layer, "ReviveButton", "Revive.Revive");
    make.Make(revive, "Caption", "Revive.ReviveCaption");
    GameObject& close = make.MakeButton(*layer, "CloseButton", "Revive.Close");
    // The accept button comes before the close button. Both have the same type, so the compiler
    // wouldn't notice if they were exchanged.
    root.revive->SetParts({RefOf<engine::Button>(revive), RefOf<engine::Button>(close),
                           RefOf<engine::Text>(timer), Ref<engine::Image>(fill),
                           _layout.ReviveSeconds, false});
}

void UiRootBuilder::BuildCounters(const UiMaker& make, GameObject& canvas, UiRoot& root) const {
    GameObject* layer = nullptr;
    root.counters = &make.MakePanel<ExpViewPanel>(canvas, "ExpView", layer);
    // All counters hang below this one stretched node, so the safe-area component on it applies to
    // them as a group.
    GameObject& top = MakeStretched(*layer, "SafeTop");
    top.AddComponent<SafeAreaScreen>().SetOffset(_layout.SafeAreaOffset);
    std::vector<Ref<CurrencyViewBase>> views;
    for (const TypeResource type : kCounterCurrencies) {
        const std::string name = Utility::EnumText(type);
        GameObject& view = make.Make(top, name, "Counters." + name);
        GameObject& icon = make.Make(view, "Icon", "Counters.Icon");
        // The sprite comes from the reward config, not the layout, so a counter shows the icon
        // configured for that currency's reward.
        icon.GetComponent<engine::Image>()->SetSpriteId(_rewards.GetSpriteReward(type));
        GameObject& count = make.Make(view, "Count", "Counters.Count");
        auto& counter = view.AddComponent<CurrencyView>();
        counter.SetTypeResource(type);
        counter.SetParts(RefOf<engine::Image>(icon), RefOf<engine::Text>(count));
        // Kept twice: the root's list lets Build pass the views to the chest screen, while the
        // local list gives them to the counters panel through their base class.
        root.currencyViews.push_back(&counter);
        views.emplace_back(&counter);
    }
    root.counters->SetViews(std::move(views));
}

void UiRootBuilder::BuildSettingsButton(const UiMaker& make, GameObject& canvas,
                                        UiRoot& root) const {
    GameObject& top = MakeStretched(canvas, "SafeTop");
    // A layer of its own, so it draws over the screens' layers.
    top.AddComponent<engine::Canvas>();
    // Reads the same offset as the counters, so one layout value moves both.
    top.AddComponent<SafeAreaScreen>().SetOffset(_layout.SafeAreaOffset);
    GameObject& button = make.MakeButton(top, "SettingsButton", "Settings.Button");
    auto& widget = button.AddComponent<SettingsButtonWidget>();
    // Button and image are two components of the same node. The widget receives both sprites, so
    // it can switch the picture without a second button.
    widget.SetParts(RefOf<engine::Button>(button), RefOf<engine::Image>(button),
                    _layout.SettingsSprite, _layout.PauseSprite);
    root.settingsButton = &widget;
}

// Builds a small hierarchy: the place sets the world position, Model below it carries the bodies
// and the cap, and Cap carries the lids. Moving the model takes everything along, while moving the
// cap shifts only the lids.
void UiRootBuilder::BuildChest(engine::Scene& scene, UiRoot& root) const {
    const ChestLayout& layout = _layout.Chest;
    GameObject& place = scene.CreateObject("RewardChest");
    place.GetTransform().SetPosition(layout.Position);
    GameObject& model = place.CreateChild("Model");
    model.GetTransform().SetLocalPosition(layout.RestOffset);
    GameObject& cap = model.CreateChild("Cap");
    RewardAnimator::Parts parts;
    parts.chestModel = model.TransformRef();
    parts.chestCap = cap.TransformRef();
    for (std::size_t i = 0; i < layout.BodySprites.size(); ++i) {
        SpriteLook bodyLook;
        bodyLook.Sprite = layout.BodySprites[i];
        bodyLook.Size = layout.Size;
        GameObject& body = MakeSprite(model, "Body" + std::to_string(i), bodyLook);
        SpriteLook lidLook;
        // The lid is read with the body's index, so CapSprites needs at least as many entries as
        // BodySprites.
        lidLook.Sprite = layout.CapSprites[i];
        // A standing sprite rests on its position, so for a chest of height 2 the lid's lower edge
        // is at 1.1 and, being half as tall, its top at 2.1, just above a body that reaches from 0
        // to 2.
        lidLook.Position = {0.0f, layout.Size.y * 0.55f, -0.01f};
        lidLook.Size = {layout.Size.x, layout.Size.y * 0.5f};
        lidLook.SortingOrder = 1;
        GameObject& lid = MakeSprite(cap, "Cap" + std::to_string(i), lidLook);
        parts.partChest.push_back({Ref<GameObject>(&body), Ref<GameObject>(&lid)});
    }
    const auto effect = [&model](const char* name, int burst) {
        auto& particles = model.CreateChild(name).AddComponent<engine::ParticleSystem>();
        // Keeps the effect from starting merely because its object becomes active; it has to be
        // played explicitly.
        particles.SetPlayOnEnable(false);
        particles.SetBurstCount(burst);
        return Ref<engine::ParticleSystem>(&particles);
    };
    parts.vfx = effect("Glow", 24);
    parts.explosionVfx = effect("Dust", 16);
    root.chest = &place.AddComponent<RewardAnimator>();
    root.chest->SetParts(std::move(parts));
}

void UiRootBuilder::KeepOrbTemplates(UiRoot& root) const {
    const OrbLayout& orb = _layout.Orb;
    for (const auto& row : _rewards.CurrencyRewards()) {
        // Makes one template for each distinct prefab name. With rows naming A, B and A, the third
        // is skipped, so the A template keeps the first row's icon.
        if (root.orbTemplates.contains(row.RewardPrefab)) {
            continue;
        }
        auto templ = _runtime.CreateTemplate(row.RewardPrefab);
        templ
            ->AddComponent<engine::SpriteRenderer>(row.CurrencyIcon, engine::Colour::White(),
                                                   engine::Vec2{orb.Size, orb.Size})
            .SetBillboard(true);
        auto& body = templ->AddComponent<engine::Rigidbody>();
        body.mass = orb.Mass;
        body.drag = orb.Drag;
        body.radius = orb.Radius;
        // Both sources of gravity start switched off, so a new orb isn't pulled down until one is
        // enabled. The layout gives the pull as a positive number: 20 is set as -20.
        body.useGravity = false;
        auto& gravity = templ->AddComponent<Utility::RigidbodyGravity>();
        gravity.SetGravity(-orb.Gravity);
        gravity.SetEnabled(false);
        auto& flight = templ->AddComponent<ExpirienceObject>();
        flight.SetThrow(orb.Throw);
        // Storing the name here is what makes the check at the top of the loop skip later rows
        // that use the same prefab.
        root.orbTemplates[row.RewardPrefab] = &flight;
        _keepTemplate(std::move(templ));
    }
}

// Returns the reference the callback gives back, because the local pointer is empty after the
// move. The effect doesn't play on its own when enabled.
GameObject& UiRootBuilder::KeepVictoryEffect() const {
    auto templ = _runtime.CreateTemplate("Fx/Victory");
    auto& particles = templ->AddComponent<engine::ParticleSystem>();
    particles.SetDuration(kVictorySeconds);
    particles.SetBurstCount(kVictoryBurst);
    particles.SetPlayOnEnable(false);
    return _keepTemplate(std::move(templ));
}

}  // namespace Vesk::Scenes
