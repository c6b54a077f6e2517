/*
 * Assembles the battle HUD node by node under one canvas and returns non-owning pointers to the
 * pieces the scene still has to wire. Build runs three steps in turn, and each adds its nodes and
 * fills its own fields of the BattleHud. One detached health bar serves as the model for the tower
 * bars and for the container that shows the others. The draw machine is left half wired on
 * purpose: each reel's cell receives its parts here, but the machine's own parts travel back in
 * drawMachineParts for the caller to complete and set.
 */
#include "game/Scenes/BattleHudBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/FloatingTextFeedback.h"
#include "engine/ui/RectMask.h"
#include "game/DrawMachine/Cell.h"
#include "game/DrawMachine/Slot.h"
#include "game/Scenes/UiNodes.h"
#include "game/UI/HealthBar/HealthBar.h"
#include "game/UI/HealthBar/IndicatorsPanel.h"

#include <string>

namespace Vesk::Scenes {

namespace {

constexpr engine::Colour kDamageColour{1.0f, 0.9f, 0.2f, 1.0f};
constexpr engine::Colour kFrameColour{0.16f, 0.18f, 0.24f, 0.92f};
constexpr engine::Colour kReelColour{0.93f, 0.93f, 0.9f, 1.0f};
// With alpha 0 the light over a reel starts out invisible, until something raises its alpha.
constexpr engine::Colour kLightColour{1.0f, 1.0f, 1.0f, 0.0f};
constexpr float kCaptionSize = 48.0f;
constexpr float kGoldSize = 56.0f;

// Keeps the names of repeated nodes distinct under one parent: "Cell" with index 2 gives "Cell2".
std::string Numbered(const char* name, int index) {
    std::string text = name;
    text.append(std::to_string(index));
    return text;
}

}  // namespace

// The runtime and the layout are held by reference, so both must outlive the builder. The callback
// must not be empty, because building the health bars calls it.
BattleHudBuilder::BattleHudBuilder(engine::Runtime& runtime, const GameSceneLayout& layout,
                                   KeepTemplate keepTemplate)
    : _runtime(runtime), _layout(layout), _keepTemplate(std::move(keepTemplate)) {}

BattleHud BattleHudBuilder::Build(engine::GameObject& canvas) const {
    BattleHud hud;
    BuildHealthBars(canvas, hud);
    BuildDrawMachine(canvas, hud);
    BuildSpeedButton(canvas, hud);
    return hud;
}

// Needs a RectTransform on the canvas, which is dereferenced unchecked. The order follows the
// wiring: the damage player exists before the panel that refers to it, and the panel before the
// container that refers to the panel.
void BattleHudBuilder::BuildHealthBars(engine::GameObject& canvas, BattleHud& hud) const {
    auto& canvasRect = *canvas.GetComponent<engine::RectTransform>();
    engine::GameObject& damageText = MakeStretched(canvas, "DamageText");
    auto& damagePlayer = damageText.AddComponent<engine::FeedbackPlayer>();
    hud.damageText = &damagePlayer;
    damagePlayer.Add<engine::FloatingTextFeedback>(canvasRect);
    auto& panel = canvas.AddComponent<IndicatorsPanel>();
    panel.Setup(engine::Ref<engine::RectTransform>(&canvasRect),
                engine::Ref<engine::FeedbackPlayer>(&damagePlayer),
                engine::ColourGradient::Solid(kDamageColour));

    engine::GameObject& layer = MakeStretched(canvas, "HealthBars");
    auto& container = layer.AddComponent<HealthBarsContainer>();
    // The keeper takes ownership before anything uses the template. Without it the returned
    // unique_ptr would destroy the bar at the end of this statement, leaving nothing to clone or
    // refer to.
    engine::GameObject& barTemplate = _keepTemplate(MakeBarTemplate(canvasRect));
    container.Setup(engine::Ref<IndicatorsPanel>(&panel),
                    engine::Ref<HealthBar>(barTemplate.GetComponent<HealthBar>()));
    hud.healthBars = &container;

    // The towers' bars are clones of the same template but have their own layer and a fixed place
    // from the layout; the container is not told about them.
    engine::GameObject& towerBars = MakeStretched(canvas, "TowerBars");
    hud.playerTowerBar = &MakeTowerBar(barTemplate, towerBars, _layout.PlayerTowerBar);
    hud.enemyTowerBar = &MakeTowerBar(barTemplate, towerBars, _layout.EnemyTowerBar);
}

HealthBar& BattleHudBuilder::MakeTowerBar(const engine::GameObject& barTemplate,
                                          engine::GameObject& parent, const UiRect& rect) const {
    engine::GameObject& bar = _runtime.Instantiate(barTemplate, &parent);
    engine::RectTransform& transform = *bar.GetComponent<engine::RectTransform>();
    // Both anchors are the same point, so the size delta set below is the bar's full size and not
    // a difference from the parent's size.
    transform.SetAnchors(rect.Anchor, rect.Anchor);
    transform.SetAnchoredPosition(rect.Position);
    transform.SetSizeDelta(rect.Size);
    return *bar.GetComponent<HealthBar>();
}

// Root (the bar) > Bar (the visible part) > BackFill, Fill; Root > Value, Heal.
std::unique_ptr<engine::GameObject> BattleHudBuilder::MakeBarTemplate(
    engine::RectTransform& canvas) const {
    auto root = _runtime.CreateTemplate("HealthBar");
    engine::RectTransform::Ensure(*root);
    engine::GameObject& bar = MakeStretched(*root, "Bar");
    engine::Image& background = AddImage(bar, "UI/BarBackground");
    // Both fills are cut horizontally, so a fill amount of 0.25 shows a quarter of the width
    // without resizing the node.
    const auto makeFill = [&bar](const char* name, const char* sprite) -> engine::Image& {
        engine::Image& image = AddImage(MakeStretched(bar, name), sprite);
        image.SetFillMethod(engine::FillMethod::Horizontal);
        return image;
    };
    engine::Image& backFill = makeFill("BackFill", "UI/BarBackFill");
    engine::Image& fill = makeFill("Fill", "UI/White");
    engine::Text& value = AddLabel(MakeStretched(*root, "Value"), "", kCaptionSize * 0.5f);
    engine::GameObject& heal = MakeStretched(*root, "Heal");
    auto& healPlayer = heal.AddComponent<engine::FeedbackPlayer>();
    // The heal text is given the canvas's rectangle and not the bar's, which ties the template to
    // this one canvas.
    healPlayer.Add<engine::FloatingTextFeedback>(canvas);

    // These parts are positional and the first three share a type, so swapping the fill and the
    // back fill would still compile.
    root->AddComponent<HealthBar>().SetParts(
        {engine::Ref<engine::Image>(&background), engine::Ref<engine::Image>(&fill),
         engine::Ref<engine::Image>(&backFill), engine::Ref<engine::Text>(&value),
         engine::Ref<engine::FeedbackPlayer>(&healPlayer)});
    return root;
}

void BattleHudBuilder::BuildDrawMachine(engine::GameObject& canvas, BattleHud& hud) const {
    const DrawMachineLayout& layout = _layout.DrawMachine;
    engine::GameObject& frame = MakeNode(canvas, "SpinMachine", layout.Frame);
    AddImage(frame, "UI/Panel", kFrameColour);
    hud.drawMachineObject = &frame;
    hud.drawMachine = &frame.AddComponent<DrawMechanic::SpinMachine>();

    DrawMechanic::SpinMachine::Parts& parts = hud.drawMachineParts;
    // Reels are added by rising index, which BuildReel also turns into their place from left to
    // right, so the list order matches the screen.
    for (int i = 0; i < layout.Reels; ++i) {
        parts.cells.emplace_back(&BuildReel(frame, i));
    }
    engine::GameObject& button = MakeNode(frame, "ButtonDraw", layout.Button);
    AddImage(button, "UI/ButtonYellow");
    parts.buttonDraw = &button.AddComponent<engine::Button>();
    parts.buttonDrawPrice = &AddLabel(MakeStretched(button, "Price"), "", kCaptionSize);
    parts.counterCurrentGold = &AddLabel(MakeNode(frame, "Gold", layout.Gold), "0", kGoldSize);
    parts.delayBetweenCells = layout.DelayBetweenCells;
}

// Builds one reel window with its light, borders and slots, and sets the cell's parts itself, so
// the caller only needs to keep the pointer.
DrawMechanic::Cell& BattleHudBuilder::BuildReel(engine::GameObject& frame, int index) const {
    const DrawMachineLayout& layout = _layout.DrawMachine;
    // Centres the row of reels on the frame. With 3 reels spaced 200 apart the offsets are -200, 0
    // and 200; with 2 they are -100 and 100.
    const float offset = (static_cast<float>(index) - 0.5f * static_cast<float>(layout.Reels - 1)) *
                         layout.ReelSpacing;
    const UiRect reelRect{.Anchor = {0.5f, 0.5f},
                          .Position = {offset, layout.Frame.Size.y * 0.08f},
                          .Size = layout.ReelSize};
    engine::GameObject& reel = MakeNode(frame, Numbered("Cell", index), reelRect);
    AddImage(reel, "UI/ReelWindow", kReelColour);
    // The slots are children of the reel, so the mask hides whatever part of them lies outside the
    // window.
    reel.AddComponent<engine::RectMask>();
    auto& cell = reel.AddComponent<DrawMechanic::Cell>();

    DrawMechanic::Cell::Parts parts;
    parts.imageLight = &AddImage(MakeStretched(reel, "Light"), "UI/Light", kLightColour);
    // Slots enter at the top and leave at the bottom; spinning, they lie one pitch apart.
    const float halfRun = 0.5f * static_cast<float>(layout.Slots) * layout.SlotPitch;
    // Borders are bare positions without an image. With 5 slots and a pitch of 100 the half run is
    // 250, so they lie at -250 and 250 and the run has room for one pitch per slot.
    const auto border = [&reel](const char* name, float y) -> engine::RectTransform& {
        engine::GameObject& node = reel.CreateChild(name);
        engine::RectTransform& rect = engine::RectTransform::Ensure(node);
        rect.SetAnchoredPosition({0.0f, y});
        return rect;
    };
    // The reel runs vertically, so the cell's left border is the bottom one and its right border
    // the top one.
    parts.leftBorder = &border("Bottom", -halfRun);
    parts.rightBorder = &border("Top", halfRun);
    parts.speedCurve = layout.SpeedCurve;
    parts.curveScaleCellX = layout.CurveScaleCellX;
    parts.curveScaleCellY = layout.CurveScaleCellY;
    parts.curveScaleResult = layout.CurveScaleResult;
    parts.speedMove = layout.SpeedMove;
    parts.totalTime = layout.TotalTime;
    parts.timeResult = layout.TimeResult;
    // Every slot starts at the reel's centre with no sprite; nothing here spreads them out.
    for (int i = 0; i < layout.Slots; ++i) {
        const UiRect slotRect{.Anchor = {0.5f, 0.5f}, .Position = {}, .Size = layout.SlotSize};
        engine::GameObject& node = MakeNode(reel, Numbered("Slot", i), slotRect);
        auto& slot = node.AddComponent<DrawMechanic::Slot>();
        // C++ leaves the evaluation order of these two arguments open, so the rectangle must
        // already be on the node and cannot depend on the image being added first.
        slot.SetParts(&node.AddComponent<engine::Image>(),
                      node.GetComponent<engine::RectTransform>());
        parts.slots.emplace_back(&slot);
    }
    // Comes last because the parts are moved away; a slot added to them afterwards would never
    // reach the cell.
    cell.SetParts(std::move(parts));
    return cell;
}

void BattleHudBuilder::BuildSpeedButton(engine::GameObject& canvas, BattleHud& hud) const {
    engine::GameObject& node = MakeNode(canvas, "BattleSpeedButton", _layout.SpeedButton);
    // Shows the first configured speed sprite, or a fixed icon when the layout lists none.
    AddImage(node, _layout.SpeedSprites.empty() ? "Icon/Speed" : _layout.SpeedSprites.front());
    node.AddComponent<engine::Button>();
    // The label is anchored to the middle of the button's bottom edge and centred 30 units below
    // it; its text stays empty until something sets it.
    hud.speedLabel = &AddLabel(
        MakeNode(node, "Label",
                 {.Anchor = {0.5f, 0.0f}, .Position = {0.0f, -30.0f}, .Size = {240.0f, 60.0f}}),
        "", kCaptionSize * 0.8f);
    hud.speedButton = &node.AddComponent<BattleSpeedButton>();
}

}  // namespace Vesk::Scenes
