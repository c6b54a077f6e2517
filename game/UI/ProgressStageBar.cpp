/*
 * Rebuilds the bar from scratch on each UpdateText: old cells go, copies of the example are put
 * under the container, then the texts, the icon and the cell pictures follow from the arguments.
 * The steps meet in _imageCells, which CreateCells appends to, UpdateText indexes by level and
 * Clear empties. Animation is held in two places: the bar's scale-in is reached through its game
 * object, the cell's punch through _tween.
 */
#include "game/UI/ProgressStageBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Vesk {

namespace {

constexpr float kScaleInSeconds = 0.3f;
constexpr float kScaleInDelay = 0.2f;
constexpr float kPunch = 0.1f;
constexpr float kPunchSeconds = 0.3f;
// Equals kScaleInDelay plus kScaleInSeconds (0.2 + 0.3), so the punch begins as the bar's scale-in
// ends.
constexpr float kPunchDelay = 0.5f;
constexpr int kPunchVibrato = 10;

// Eight upper-case hexadecimal digits RRGGBBAA.
std::string HexRgba(engine::Colour colour) {
    // Clamped first so that a channel outside 0..1 still fits two digits; kColor comes out as
    // FFEB04FF.
    const auto byte = [](float channel) {
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b),
                       byte(colour.a));
}

void SetShown(const engine::Ref<engine::Text>& text, bool shown) {
    if (engine::Text* live = text.Get()) {
        live->GetGameObject().SetActive(shown);
    }
}

}  // namespace

void ProgressStageBar::UpdateText(int currentLevel, const std::string& stageName, int countLevels,
                                  bool isFirstTimeShow, bool isCompleted) {
    // CreateCells only appends, so without this the old cells would keep the low indices.
    Clear();
    CreateCells(countLevels);
    if (!isFirstTimeShow) {
        engine::Transform& bar = GetTransform();
        // Stops a scale-in left from an earlier update, so that two tweens do not drive the bar's
        // scale together.
        GetRuntime().Tweens().KillTweensOf(GetGameObject());
        bar.SetLocalScale(engine::Vec3::Zero());
        (void)engine::Scale(bar, engine::Vec3::One(), kScaleInSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(kScaleInDelay);
    }
    if (engine::Text* stage = _parts.stageText.Get()) {
        stage->SetText(stageName);
    }
    if (engine::Text* area = _parts.areaText.Get()) {
        area->SetText(fmt::format("AREA <color=#{}>{}</color> /{}", HexRgba(_parts.color),
                                  currentLevel + 1, countLevels));
    }
    SetShown(_parts.areaText, !isCompleted);
    if (engine::Image* complete = _parts.completeIcon.Get()) {
        complete->GetGameObject().SetActive(isCompleted);
    }
    for (int k = 0; k < countLevels; ++k) {
        engine::Image* cell = _imageCells[static_cast<std::size_t>(k)].Get();
        if (cell == nullptr) {
            continue;
        }
        // With currentLevel 2 of 5, cells 0 and 1 are done, 2 is current, 3 and 4 are ahead;
        // currentLevel 5 makes all of them done and none gets the punch.
        const std::size_t state = k < currentLevel ? kDone : k == currentLevel ? kCurrent : kAhead;
        cell->SetSpriteId(SetOf(k, countLevels)[state]);
        if (k == currentLevel && !isFirstTimeShow) {
            _tween = engine::PunchScale(cell->GetTransform(), engine::Vec3::One() * kPunch,
                                        kPunchSeconds, kPunchVibrato, 1.0f)
                         .SetDelay(kPunchDelay);
        }
    }
    if (engine::Text* level = _parts.lvlText.Get()) {
        level->SetText(fmt::format("LVL {}", currentLevel));
    }
}

void ProgressStageBar::Clear() {
    for (const engine::Ref<engine::Image>& cell : _imageCells) {
        if (engine::Image* live = cell.Get()) {
            // Out of the layout at once; gone at the end of the frame.
            live->GetGameObject().SetActive(false);
            GetRuntime().Destroy(live->GetGameObject());
        }
    }
    _imageCells.clear();
}

void ProgressStageBar::CreateCells(int count) {
    const engine::Image* example = _parts.imageCellExample.Get();
    engine::RectTransform* container = _parts.container.Get();
    if (example == nullptr || container == nullptr) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::GameObject& cell =
            GetRuntime().Instantiate(example->GetGameObject(), &container->GetGameObject());
        // The copy starts inactive like the example, so it has to be switched on.
        cell.SetActive(true);
        _imageCells.emplace_back(cell.GetComponent<engine::Image>());
    }
}

void ProgressStageBar::OnDestroy() {
    GetRuntime().Tweens().KillTweensOf(GetGameObject());
    // The punch targets a cell rather than the bar, so it is stopped through its own handle.
    _tween.Kill();
}

const ProgressStageBar::SpriteSet& ProgressStageBar::SetOf(int cell, int count) const {
    // Tested first, so a bar with a single cell uses the left set.
    if (cell == 0) {
        return _parts.spritesLeftStatusCell;
    }
    return cell == count - 1 ? _parts.spritesRightStatusCell : _parts.spritesMidStatusCell;
}

}  // namespace Vesk
