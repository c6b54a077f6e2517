/*
 * Assembles the lobby-side screens as trees of nodes and wires their components together. A build
 * method usually asks the maker for a panel, which also hands back the layer to fill, creates
 * children by layout key, gathers references to them in a Parts value and moves that into the
 * panel at the end. The finished panels are published through UiRoot, while sizes, sprites and
 * counts come from the layout behind the maker. The builder keeps references, not copies, so the
 * maker and the runtime must outlive it.
 */
#include "game/Scenes/LobbyBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasGroupFadeFeedback.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticle.h"
#include "game/Scenes/UiNodes.h"
#include "game/UI/Element/Island/Island.h"
#include "game/UI/Element/Island/IslandsViewController.h"
#include "game/UI/PanelSwitcher/CenterBottomGrid.h"
#include "game/UI/PanelSwitcher/ContainedButton.h"
#include "game/UI/PanelSwitcher/ContainerButtonSizeChanger.h"
#include "game/UI/PanelSwitcher/PanelSwitcher.h"
#include "game/UI/PanelSwitcher/SwitcherPanelButton.h"
#include "game/UI/Panels/PickUnitsPanel.h"
#include "game/UI/Panels/StarContainer.h"
#include "game/UI/Panels/StartPanel.h"
#include "game/UI/Panels/TransitionAge.h"
#include "game/UI/Panels/UnitCardPick.h"
#include "game/UI/Panels/UnitCardUpgrade.h"
#include "game/UI/ProgressStageBar.h"
#include "game/UI/Shop/ShopPanel.h"
#include "game/UI/UpgradePanel/UnitStatViewer.h"
#include "game/UI/UpgradePanel/UnitStatsPanel.h"
#include "game/UI/UpgradePanel/UpgradePanel.h"
#include "game/Unit/RawUnit.h"
#include "game/Unit/RawUnitView.h"

#include <array>
#include <string>

namespace Vesk::Scenes {

namespace {

using namespace Brimholds::UI;
using engine::GameObject;
using engine::Ref;

constexpr float kShineSeconds = 0.8f;
constexpr float kCellSpacing = 6.0f;
constexpr float kTabSpacing = 7.5f;
constexpr float kStarSpacing = 4.0f;
// The position in this array is also the number in the layout key: Health takes Stats.Row0 and
// MoveSpeed takes Stats.Row3. Reordering it moves the stats between rows, and a fifth entry needs
// a Stats.Row4 node in the layout.
constexpr std::array kStatRows{UnitStatType::Health, UnitStatType::Damage, UnitStatType::Armor,
                               UnitStatType::MoveSpeed};
constexpr int kRawUnits = 3;

// expandWidth sets both width flags together: true makes the children share the row's width, false
// leaves their widths alone. Height is controlled and expanded either way. The group is returned
// so that a caller can override a setting, as BuildStars does for the height.
engine::HorizontalLayoutGroup& AddRow(GameObject& node, float spacing, bool expandWidth) {
    auto& row = node.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(spacing);
    row.SetChildControlWidth(expandWidth);
    row.SetChildForceExpandWidth(expandWidth);
    row.SetChildControlHeight(true);
    row.SetChildForceExpandHeight(true);
    row.SetChildAlignment(engine::Alignment::MiddleCenter);
    return row;
}

// Joins a name and an index with no separator, so "Island" and 2 give "Island2". The result serves
// as a node name and, for the stat rows and transition slots, as a layout key too, so a change of
// format must be matched in the layout.
std::string Numbered(const char* name, std::size_t i) {
    return name + std::to_string(i);
}

}  // namespace

// Builds the start panel from its backdrop, carousel, stage bar and battle button. The references
// are collected in parts as the nodes appear and handed over in one go at the end, because parts
// is moved from there.
void LobbyBuilder::BuildStart(GameObject& canvas, UiRoot& root) const {
    GameObject* layer = nullptr;
    root.start = &_make.MakePanel<StartPanel>(canvas, "Start", layer);
    _make.Make(*layer, "Backdrop", "Start.Backdrop");
    // Must run before the parts are filled in below: it sets root.islands, which is then wrapped
    // as the panel's islandsViewController.
    BuildIslands(*layer, root);
    GameObject& bar = BuildStageBar(*layer);

    StartPanel::Parts parts;
    parts.progressStageBar = RefOf<ProgressStageBar>(bar);
    parts.islandsViewController = Ref<IslandsViewController>(root.islands);
    GameObject& glow = _make.Make(*layer, "BattleGlow", "Start.BattleGlow");
    auto& particle = glow.AddComponent<engine::UiParticle>();
    particle.SetLoop(true);
    particle.SetPlayOnEnable(true);
    // The tint comes from the same layout node the glow was made from, so one entry in the layout
    // governs both.
    particle.SetColour(_make.Layout().Node("Start.BattleGlow").Colour);
    parts.battleButtonVfx = Ref<engine::UiParticle>(&particle);
    GameObject& button = _make.MakeButton(*layer, "BattleButton", "Start.BattleButton");
    GameObject& shine = _make.Make(button, "Shine", "Start.BattleShine");
    // The shine is decoration lying inside the button, so it is taken out of hit testing. The icon
    // below is treated the same way.
    shine.GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto& shineGroup = shine.AddComponent<engine::CanvasGroup>();
    // Transparent at rest, so the shine stays unseen until its feedback plays.
    shineGroup.SetAlpha(0.0f);
    auto& shinePlayer = shine.AddComponent<engine::FeedbackPlayer>();
    // A play starts at full alpha and fades linearly to nothing over kShineSeconds: halfway, at
    // 0.4 seconds, alpha is 0.5. Ending at zero returns the shine to its resting state, ready for
    // another play.
    shinePlayer.Add<engine::CanvasGroupFadeFeedback>(shineGroup)
        .SetAlphas(1.0f, 0.0f)
        .SetTiming({.duration = kShineSeconds, .ease = engine::Ease::Linear});
    parts.shine = Ref<engine::FeedbackPlayer>(&shinePlayer);
    GameObject& icon = _make.Make(button, "Icon", "Start.BattleIcon");
    icon.GetComponent<engine::Image>()->SetRaycastTarget(false);
    parts.battleIdcon = RefOf<engine::Image>(icon);
    parts.battleText = RefOf<engine::Text>(_make.Make(button, "Caption", "Start.BattleCaption"));
    parts.battleButton = RefOf<engine::Button>(button);
    // Start.BattleFade is read for its colour alone; no node is made from it.
    parts.fadeColor = _make.Layout().Node("Start.BattleFade").Colour;

    GameObject& daily = _make.Make(*layer, "Daily", "Start.Daily");
    GameObject& dailyButton = _make.MakeButton(daily, "DailyButton", "Start.DailyButton");
    // The panel receives the outer Daily node as well as the button inside it, so the whole group
    // can be shown or hidden apart from the button's own state.
    parts.buttonsDaily = Ref<GameObject>(&daily);
    parts.dailyRewardsButton = RefOf<engine::Button>(dailyButton);
    root.start->SetParts(std::move(parts));
}

void LobbyBuilder::BuildIslands(GameObject& layer, UiRoot& root) const {
    const LobbyLayout& lobby = _make.Layout().Lobby;
    GameObject& carousel = _make.Make(layer, "Islands", "Start.Islands");
    GameObject& row = _make.Make(carousel, "Row", "Start.IslandRow");
    IslandsViewController::Parts parts;
    parts.container = RefOf<engine::RectTransform>(row);
    const UiLook& look = _make.Layout().Node("Start.Island");
    for (std::size_t i = 0; i < lobby.Eras.size(); ++i) {
        GameObject& node = _make.Make(row, Numbered("Island", i), "Start.Island");
        // Places island i at the layout position less the controller's default position and i
        // steps. Island 0 is offset by the default position alone, and each later island lies one
        // further step.x against the sign of the step; y is the same for the whole row. The
        // offsets come from the defaults in parts, so changing those moves the islands too.
        engine::RectTransform::Ensure(node).SetAnchoredPosition(
            {look.Rect.Position.x - parts.defaultPosition.x - parts.step.x * static_cast<float>(i),
             look.Rect.Position.y});
        GameObject& lock = _make.Make(node, "Lock", "Start.IslandLock");
        Island::Parts island;
        // The icon is the island node's own image while the lock is a child with its own, so
        // Start.Island must give the node an image.
        island.icon = RefOf<engine::Image>(node);
        island.lockImage = RefOf<engine::Image>(lock);
        // The unlocked sprite differs by era, but the locked one is shared by the whole carousel.
        island.activateSprite = lobby.Eras[i].Island;
        island.deactivateSprite = lobby.LockedIsland;
        island.fadeColor = _make.Layout().Node("Start.IslandFade").Colour;
        // The islands rest level with each other; the shown one bobs about its rest.
        island.offsetForContainer = 0.0f;
        auto& component = node.AddComponent<Island>();
        component.SetParts(std::move(island));
        parts.islands.emplace_back(&component);
    }
    parts.prevIslandButton =
        RefOf<engine::Button>(_make.MakeButton(carousel, "Prev", "Start.PrevIsland"));
    parts.nextIslandButton =
        RefOf<engine::Button>(_make.MakeButton(carousel, "Next", "Start.NextIsland"));
    // The controller sits on the carousel, not on the row, which it receives as its container.
    // Parts are moved only now, since the loop above still reads their default position and step.
    root.islands = &carousel.AddComponent<IslandsViewController>();
    root.islands->SetParts(std::move(parts));
}

// Returns the bar node instead of recording it in UiRoot. BuildStart then looks up the
// ProgressStageBar on it, so the component has to be attached before returning.
GameObject& LobbyBuilder::BuildStageBar(GameObject& layer) const {
    const LobbyLayout& lobby = _make.Layout().Lobby;
    GameObject& bar = _make.Make(layer, "StageBar", "Start.StageBar");
    ProgressStageBar::Parts parts;
    parts.spritesLeftStatusCell = lobby.LeftCells;
    parts.spritesMidStatusCell = lobby.MidCells;
    parts.spritesRightStatusCell = lobby.RightCells;
    parts.stageText = RefOf<engine::Text>(_make.Make(bar, "Stage", "Start.StageName"));
    parts.areaText = RefOf<engine::Text>(_make.Make(bar, "Area", "Start.Area"));
    parts.lvlText = RefOf<engine::Text>(_make.Make(bar, "Lvl", "Start.Lvl"));
    GameObject& complete = _make.Make(bar, "Complete", "Start.Complete");
    complete.GetComponent<engine::Image>()->SetSpriteId(lobby.CompleteIcon);
    // Hidden from the start, though its sprite is already set, so showing it later takes no more
    // than activating the node.
    complete.SetActive(false);
    parts.completeIcon = RefOf<engine::Image>(complete);
    GameObject& cells = _make.Make(bar, "Cells", "Start.Cells");
    // Stretching is on, so whatever cells are put here divide the bar's width between them, less
    // the gaps: four cells have three gaps of 6, which leaves the width minus 18 to share.
    AddRow(cells, kCellSpacing, true);
    parts.container = RefOf<engine::RectTransform>(cells);
    // The example hangs under the bar and not under Cells, so it takes no slot in that row, and it
    // stays inactive so that it is not seen itself.
    GameObject& example = _make.Make(bar, "CellExample", "Start.Cell");
    example.GetComponent<engine::Image>()->SetRaycastTarget(false);
    example.SetActive(false);
    parts.imageCellExample = RefOf<engine::Image>(example);
    bar.AddComponent<ProgressStageBar>().SetParts(std::move(parts));
    return bar;
}

// Builds the layout's full number of stars on the card and leaves it to StarContainer which of
// them show. The look key places the row for the calling screen, while the stars themselves share
// Card.Star, so they look alike on the upgrade and pick cards. A count of zero gives an empty
// container.
GameObject& LobbyBuilder::BuildStars(GameObject& card, const std::string& look) const {
    GameObject& stars = _make.Make(card, "Stars", look);
    // Each star keeps its size; the shown ones sit centred.
    AddRow(stars, kStarSpacing, false).SetChildControlHeight(false);
    std::vector<Ref<GameObject>> shown;
    for (int i = 0; i < _make.Layout().Lobby.Stars; ++i) {
        GameObject& star =
            _make.Make(stars, Numbered("Star", static_cast<std::size_t>(i)), "Card.Star");
        star.GetComponent<engine::Image>()->SetRaycastTarget(false);
        shown.emplace_back(&star);
    }
    stars.AddComponent<StarContainer>().SetStars(std::move(shown));
    return stars;
}

// Serves both card screens, so look must name a grid node that has a sibling key ending in Cell.
GameObject& LobbyBuilder::BuildGrid(GameObject& layer, const std::string& look) const {
    const LobbyLayout& lobby = _make.Layout().Lobby;
    GameObject& grid = _make.Make(layer, "Grid", look);
    auto& layout = grid.AddComponent<CenterBottomGrid>();
    // "Upgrade.Grid" leads to "Upgrade.GridCell", the key the upgrade cards are made from, so the
    // cell and the card take their size from one layout node. The pick screen pairs its keys in
    // the same way.
    layout.SetCellSize(_make.Layout().Node(look + "Cell").Rect.Size);
    layout.SetSpacing(lobby.CardSpacing);
    // Columns are fixed and rows follow from the number of cards. With a column count of 3, for
    // example, 7 cards fill rows of 3, 3 and 1.
    layout.SetConstraint(engine::GridConstraint::FixedColumnCount);
    layout.SetConstraintCount(lobby.CardColumns);
    layout.SetChildAlignment(engine::Alignment::UpperCenter);
    return grid;
}

// Builds as many upgrade cards as the layout asks for, whatever the number of units. The panel
// gets references to them and root.upgradeCards gets plain pointers in the same order. That list
// is appended to, not replaced, so building twice into one root would leave the earlier entries in
// it.
void LobbyBuilder::BuildUpgrade(GameObject& canvas, UiRoot& root) const {
    GameObject* layer = nullptr;
    root.upgrade = &_make.MakePanel<UpgradePanel>(canvas, "Upgrade", layer);
    _make.Make(*layer, "Backdrop", "Upgrade.Backdrop");
    _make.Make(*layer, "Title", "Upgrade.Title");
    GameObject& grid = BuildGrid(*layer, "Upgrade.Grid");
    std::vector<Ref<UnitCardUpgrade>> cards;
    for (int i = 0; i < _make.Layout().Lobby.Cards; ++i) {
        GameObject& node =
            _make.Make(grid, Numbered("Card", static_cast<std::size_t>(i)), "Upgrade.GridCell");
        UnitCard::CardParts card;
        // The lookup relies on BuildStars having added the StarContainer to the node it returns.
        card.starContainer = RefOf<StarContainer>(BuildStars(node, "Upgrade.Stars"));
        GameObject& picture = _make.Make(node, "Picture", "Upgrade.Picture");
        picture.GetComponent<engine::Image>()->SetRaycastTarget(false);
        card.imageUnit = RefOf<engine::Image>(picture);
        card.nameUnit = RefOf<engine::Text>(_make.Make(node, "Name", "Upgrade.Name"));
        UnitCardUpgrade::Parts parts;
        GameObject& badge = _make.Make(node, "Badge", "Upgrade.Badge");
        parts.levelText = RefOf<engine::Text>(_make.Make(badge, "Level", "Upgrade.Level"));
        parts.healthText = RefOf<engine::Text>(_make.Make(node, "Health", "Upgrade.Health"));
        parts.attackText = RefOf<engine::Text>(_make.Make(node, "Power", "Upgrade.Power"));
        GameObject& buy = _make.MakeButton(node, "Buy", "Upgrade.Buy");
        _make.Make(buy, "Coin", "Upgrade.BuyCoin");
        parts.priceText = RefOf<engine::Text>(_make.Make(buy, "Price", "Upgrade.Price"));
        parts.buttonUpgrade = RefOf<engine::Button>(buy);
        GameObject& reward = _make.MakeButton(node, "Reward", "Upgrade.Reward");
        _make.Make(reward, "Icon", "Upgrade.RewardIcon");
        _make.Make(reward, "Caption", "Upgrade.RewardCaption");
        // Both buttons exist on every card, but a card starts with Buy active and the reward
        // button hidden.
        reward.SetActive(false);
        parts.buttonRewardUpgrade = RefOf<engine::Button>(reward);
        // This is the card's own background image, not a child, so Upgrade.GridCell must give the
        // node an image.
        parts.panelUpgrade = RefOf<engine::Image>(node);
        auto& component = node.AddComponent<UnitCardUpgrade>();
        // The parts common to UnitCard go in through SetCardParts, as on the pick cards; SetParts
        // takes those that belong to the upgrade card. Both calls are needed for a fully wired
        // card.
        component.SetCardParts(std::move(card));
        component.SetParts(std::move(parts));
        cards.emplace_back(&component);
        root.upgradeCards.push_back(&component);
    }
    root.upgrade->SetCards(std::move(cards));
}

// Builds the stats screen: a preview of units, a row of indicators, one row per entry of kStatRows
// and the navigation buttons. It borrows the upgrade screen's backdrop, so a change to that layout
// node shows here too.
void LobbyBuilder::BuildUnitStats(GameObject& canvas, UiRoot& root) const {
    GameObject* layer = nullptr;
    root.unitStats = &_make.MakePanel<UnitStatsPanel>(canvas, "UnitStats", layer);
    _make.Make(*layer, "Backdrop", "Upgrade.Backdrop");
    UnitStatsPanel::Parts parts;
    GameObject& preview = _make.Make(*layer, "Preview", "Stats.Preview");
    std::vector<Ref<RawUnit>> units;
    for (int i = 0; i < kRawUnits; ++i) {
        GameObject& unit =
            _make.Make(preview, Numbered("Unit", static_cast<std::size_t>(i)), "Stats.Unit");
        auto& raw = unit.AddComponent<RawUnit>();
        // The preview units differ in the middle id alone, which runs 0, 1, 2 in step with their
        // place in the list given to the view.
        raw.SetIds(0, i, 0);
        units.emplace_back(&raw);
    }
    auto& view = preview.AddComponent<RawUnitView>();
    view.SetRawUnits(std::move(units));
    parts.rawUnitView = Ref<RawUnitView>(&view);
    GameObject& indicators = _make.Make(*layer, "Indicators", "Stats.Indicators");
    AddRow(indicators, kCellSpacing, true);
    // The count comes from the panel's own constant and not from the layout, so the number of
    // indicators cannot drift from what the panel expects.
    for (int i = 0; i < UnitStatsPanel::kMaxUnitCountOnDice; ++i) {
        parts.diceIndicators.push_back(RefOf<engine::Image>(_make.Make(
            indicators, Numbered("Indicator", static_cast<std::size_t>(i)), "Stats.Indicator")));
    }
    // Only the sprite of this layout node is used. The indicators above are made with their own
    // look, and this one is handed to the panel for the inactive state.
    parts.notActiveIndicatorSprite = _make.Layout().Node("Stats.IndicatorOff").Sprite;
    for (std::size_t i = 0; i < kStatRows.size(); ++i) {
        // The index goes into both the node name and the layout key, so every stat row has its own
        // layout node, unlike the indicators, which share one.
        GameObject& row = _make.Make(*layer, Numbered("Stat", i), Numbered("Stats.Row", i));
        UnitStatViewer::Parts stat;
        stat.type = kStatRows[i];
        // The background marks a row that would gain; the value shows either way.
        stat.background =
            RefOf<engine::Image>(_make.Make(row, "Background", "Stats.RowBackground"));
        GameObject& line = _make.Make(row, "Line", "Stats.Line");
        // The current value, the arrow and the next value stand in one stretched row. The viewer
        // also gets the layout group itself, along with the three elements in it.
        stat.horizontalLayoutGroup = Ref<engine::HorizontalLayoutGroup>(&AddRow(line, 12.0f, true));
        stat.valueText = RefOf<engine::Text>(_make.Make(line, "Value", "Stats.Value"));
        stat.upgradeIcon = RefOf<engine::Image>(_make.Make(line, "Up", "Stats.Up"));
        stat.nextValueText = RefOf<engine::Text>(_make.Make(line, "Next", "Stats.NextValue"));
        auto& viewer = row.AddComponent<UnitStatViewer>();
        viewer.SetParts(std::move(stat));
        parts.unitStatViewers.emplace_back(&viewer);
    }
    parts.prevUnitButton =
        RefOf<engine::Button>(_make.MakeButton(*layer, "Prev", "Stats.PrevUnit"));
    parts.nextUnitButton =
        RefOf<engine::Button>(_make.MakeButton(*layer, "Next", "Stats.NextUnit"));
    // The panel takes a list of back buttons; this screen supplies one.
    parts.backButtons.push_back(
        RefOf<engine::Button>(_make.MakeButton(*layer, "Back", "Stats.Back")));
    root.unitStats->SetParts(std::move(parts));
}

// Builds a scrolling page with two alternative contents, a notice and a loading node, and gives
// the panel a reference to both.
void LobbyBuilder::BuildShop(GameObject& canvas, UiRoot& root) const {
    GameObject* layer = nullptr;
    root.shop = &_make.MakePanel<IAPShop::ShopPanel>(canvas, "Shop", layer);
    _make.Make(*layer, "Backdrop", "Upgrade.Backdrop");
    GameObject& view = _make.Make(*layer, "Scroll", "Shop.Scroll");
    GameObject& content = _make.Make(view, "Content", "Shop.Content");
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    // Content is a child of the scrolling node, and the panel later receives this same rect as
    // scrollViewContent, so both must keep pointing at one node.
    scroll.SetContent(RefOf<engine::RectTransform>(content));
    // With horizontal movement off, the page scrolls up and down only.
    scroll.SetHorizontal(false);
    GameObject& soon = _make.Make(content, "ComingSoon", "Shop.ComingSoon");
    _make.Make(soon, "Title", "Shop.Title");
    _make.Make(soon, "Line", "Shop.Line");
    GameObject& loading = _make.Make(content, "Loading", "Shop.Loading");
    // The starting state matches the roles given below: the notice, passed as enableGo, is active
    // and the loading node, passed as disableGo, is not.
    loading.SetActive(false);
    IAPShop::ShopPanel::Parts parts;
    parts.enableGo = Ref<GameObject>(&soon);
    parts.disableGo = Ref<GameObject>(&loading);
    parts.containerData = {{IAPShop::ContainerType::ChestPack},
                           {IAPShop::ContainerType::SkillPack},
                           {IAPShop::ContainerType::Gems}};
    parts.scrollRect = Ref<engine::ScrollRect>(&scroll);
    parts.scrollViewContent = RefOf<engine::RectTransform>(content);
    root.shop->SetParts(std::move(parts));
}

// Builds one tab per layout entry and gives it two components: SwitcherPanelButton, which goes to
// the panel, and ContainedButton, which goes to the size changer. Both lists are filled in the
// same pass, so index i means the same tab in each.
void LobbyBuilder::BuildBottomBar(GameObject& canvas, UiRoot& root) const {
    const LobbyLayout& lobby = _make.Layout().Lobby;
    GameObject* layer = nullptr;
    root.bottomBar = &_make.MakePanel<PanelSwitcher>(canvas, "Switcher", layer);
    // The bar stays active through the UI root's start; the lobby shows and hides it.
    root.bottomBar->GetGameObject().SetActive(true);
    layer->SetActive(true);
    _make.Make(*layer, "Back", "Bar.Back");
    GameObject& row = _make.Make(*layer, "Row", "Bar.Row");
    PanelSwitcher::Parts parts;
    // Stretching is off here, so the row does not force the tabs to equal widths; their sizes are
    // the business of the size changer added to the same row.
    parts.layoutGroup = Ref<engine::HorizontalLayoutGroup>(&AddRow(row, kTabSpacing, false));
    ContainerButtonSizeChanger::Parts sizes;
    for (std::size_t i = 0; i < lobby.Tabs.size(); ++i) {
        const TabLook& tab = lobby.Tabs[i];
        GameObject& node = _make.MakeButton(row, Numbered("Tab", i), "Bar.Tab");
        GameObject& icon = _make.Make(node, "Icon", "Bar.Icon");
        icon.GetComponent<engine::Image>()->SetRaycastTarget(false);
        GameObject& label = _make.Make(node, "Label", "Bar.Label");
        label.GetComponent<engine::Text>()->SetText(tab.Caption);
        // Labels and indicators start hidden, so a new bar shows icons alone until something
        // activates them.
        label.SetActive(false);
        GameObject& indicator = _make.Make(node, "Indicator", "Bar.Indicator");
        indicator.GetComponent<engine::Image>()->SetRaycastTarget(false);
        indicator.SetActive(false);
        SwitcherPanelButton::Parts button;
        // The tab's position becomes its type, so the order of lobby.Tabs has to follow the values
        // of SwitcherButtonType: the first tab gets the type with value 0, the second the one with
        // value 1. Reordering the layout without the enum would attach captions and icons to the
        // wrong type.
        button.type = static_cast<SwitcherButtonType>(i);
        button.button = RefOf<engine::Button>(node);
        button.background = RefOf<engine::Image>(node);
        button.icon = RefOf<engine::Image>(icon);
        button.upgradeIndicators.emplace_back(&indicator);
        button.text = Ref<GameObject>(&label);
        // The big and small icon are the same sprite, so a tab's picture does not change with its
        // state; the selected and unselected backgrounds do differ.
        button.sprites = {.enableBack = lobby.TabSelected,
                          .disableBack = lobby.TabUnselected,
                          .bigIcon = tab.Icon,
                          .smallIcon = tab.Icon,
                          .lock = lobby.TabLock};
        button.lockColor = _make.Layout().Node("Bar.Locked").Colour;
        // Tabs share the Bar.Icon look, so the picture of this particular tab has to be set here
        // for it to be right from the beginning.
        icon.GetComponent<engine::Image>()->SetSpriteId(tab.Icon);
        auto& switcherButton = node.AddComponent<SwitcherPanelButton>();
        switcherButton.SetParts(std::move(button));
        parts.panelButtons.emplace_back(&switcherButton);
        auto& contained = node.AddComponent<ContainedButton>();
        contained.SetButton(RefOf<engine::Button>(node));
        sizes.buttons.emplace_back(&contained);
        if (button.type == SwitcherButtonType::Battle) {
            sizes.startButton = Ref<ContainedButton>(&contained);
        }
    }
    // Added after the loop because it takes the complete list of buttons, which is moved into it.
    auto& sizeChanger = row.AddComponent<ContainerButtonSizeChanger>();
    sizeChanger.SetParts(std::move(sizes));
    parts.containerButtonSizeChanger = Ref<ContainerButtonSizeChanger>(&sizeChanger);
    root.bottomBar->SetParts(std::move(parts));
}

// Builds the unit pick with the same number of cards as the upgrade screen, but here the card node
// is itself the button, so a tap anywhere on it counts. That is why the pictures and marks laid
// over it are taken out of hit testing.
void LobbyBuilder::BuildPickUnits(GameObject& canvas, UiRoot& root) const {
    GameObject* layer = nullptr;
    root.pickUnits = &_make.MakePanel<PickUnitsPanel>(canvas, "PickUnits", layer);
    _make.Make(*layer, "Backdrop", "Pick.Backdrop");
    _make.Make(*layer, "Frame", "Pick.Frame");
    _make.Make(*layer, "Title", "Pick.Title");
    GameObject& counter = _make.Make(*layer, "Counter", "Pick.Counter");
    GameObject& grid = BuildGrid(*layer, "Pick.Grid");
    PickUnitsPanel::Parts parts;
    for (int i = 0; i < _make.Layout().Lobby.Cards; ++i) {
        GameObject& node =
            _make.MakeButton(grid, Numbered("Card", static_cast<std::size_t>(i)), "Pick.GridCell");
        GameObject& frame = _make.Make(node, "Selected", "Pick.Selected");
        frame.GetComponent<engine::Image>()->SetRaycastTarget(false);
        // The frame and the check mark start hidden, so a new card reads as not picked.
        frame.SetActive(false);
        UnitCard::CardParts card;
        GameObject& picture = _make.Make(node, "Picture", "Pick.Picture");
        picture.GetComponent<engine::Image>()->SetRaycastTarget(false);
        card.imageUnit = RefOf<engine::Image>(picture);
        card.nameUnit = RefOf<engine::Text>(_make.Make(node, "Name", "Pick.Name"));
        card.starContainer = RefOf<StarContainer>(BuildStars(node, "Pick.Stars"));
        GameObject& check = _make.Make(node, "Check", "Pick.Check");
        check.GetComponent<engine::Image>()->SetRaycastTarget(false);
        check.SetActive(false);
        auto& component = node.AddComponent<UnitCardPick>();
        component.SetCardParts(std::move(card));
        // The frame and the check mark are passed as one set, which lets the card switch both
        // together when its selection changes.
        component.SetSpritesSelect({Ref<GameObject>(&frame), Ref<GameObject>(&check)});
        parts.cards.emplace_back(&component);
    }
    GameObject& button = _make.MakeButton(*layer, "Continue", "Pick.Continue");
    _make.Make(button, "Caption", "Pick.ContinueCaption");
    parts.buttonContinue = RefOf<engine::Button>(button);
    // The counter node was made before the grid; its text is handed over here, so Pick.Counter
    // must be a text node.
    parts.counterPicks = RefOf<engine::Text>(counter);
    root.pickUnits->SetParts(std::move(parts));
}

// Builds the screen for moving to another era. Texts and pictures of every era are handed over as
// lists, while just two slots are built to display them.
void LobbyBuilder::BuildTransitionAge(GameObject& canvas, UiRoot& root) const {
    const LobbyLayout& lobby = _make.Layout().Lobby;
    GameObject* layer = nullptr;
    root.transitionAge = &_make.MakePanel<TransitionAge>(canvas, "TransitionAge", layer);
    _make.Make(*layer, "Backdrop", "Transition.Backdrop");
    _make.Make(*layer, "Heading", "Transition.Heading");
    TransitionAge::Parts parts;
    parts.nameStage = RefOf<engine::Text>(_make.Make(*layer, "Era", "Transition.Era"));
    // One pass fills the three lists, so index i in towers, people and descriptions refers to the
    // same era. Adding to one of them alone would break that match.
    for (const EraLook& era : lobby.Eras) {
        parts.towerSprites.push_back(era.Tower);
        parts.peopleSprites.push_back(era.People);
        parts.descriptions.push_back(era.Line);
    }
    // The slot number picks the layout node, Transition.Slot0 or Transition.Slot1, and the place
    // in the arrays of parts. A third slot would need those arrays to grow as well.
    for (std::size_t slot = 0; slot < 2; ++slot) {
        GameObject& node =
            _make.Make(*layer, Numbered("Slot", slot), Numbered("Transition.Slot", slot));
        GameObject& tower = _make.Make(node, "Tower", "Transition.Tower");
        GameObject& people = _make.Make(node, "People", "Transition.People");
        GameObject& line = _make.Make(node, "Line", "Transition.Line");
        parts.towersTransform[slot] = RefOf<engine::RectTransform>(node);
        parts.towersIcon[slot] = RefOf<engine::Image>(tower);
        parts.peoplesIcon[slot] = RefOf<engine::Image>(people);
        parts.fieldDescription[slot] = RefOf<engine::Text>(line);
        // The lock belongs to the second slot alone, so lockPart is set once.
        if (slot == 1) {
            GameObject& lock = _make.Make(node, "Lock", "Transition.Lock");
            GameObject& shackle = _make.Make(lock, "Shackle", "Transition.Shackle");
            _make.Make(lock, "Body", "Transition.LockBody");
            // The order counts: the whole lock comes first and its shackle second. The shackle and
            // the body are children of the lock, so moving the first transform carries both, while
            // the second moves the shackle by itself.
            parts.lockPart = {lock.TransformRef(), shackle.TransformRef()};
        }
    }
    GameObject& button = _make.MakeButton(*layer, "Continue", "Transition.Continue");
    _make.Make(button, "Caption", "Transition.ContinueCaption");
    parts.continueButton = RefOf<engine::Button>(button);
    root.transitionAge->SetParts(std::move(parts));
}

}  // namespace Vesk::Scenes
