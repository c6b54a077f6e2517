#pragma once
// The lobby's stage bar: the shown era's name, "AREA <n> /<count>" (n counted from 1, the number in
// the bar's colour) or, for a completed era, the complete icon, "LVL <level>" (counted from 0), and
// one cell per level: the first cell drawn from the left set, the last from the right set, the
// rest from the middle set, each set holding the done, current and ahead pictures. Every update
// makes the cells anew; unless it is the first show, the bar scales in (0.3 s out-back after
// 0.2 s) and the current cell gets a punch (0.3 s after 0.5 s). Game time.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Colour.h"
#include "engine/tween/Tween.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Vesk {

class ProgressStageBar final : public engine::Component {
public:
    static constexpr engine::Colour kColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    // Index into a sprite set.
    static constexpr std::size_t kDone = 0;
    static constexpr std::size_t kCurrent = 1;
    static constexpr std::size_t kAhead = 2;

    using SpriteSet = std::array<std::string, 3>;
    struct Parts {
        SpriteSet spritesLeftStatusCell;
        SpriteSet spritesMidStatusCell;
        SpriteSet spritesRightStatusCell;
        engine::Ref<engine::Text> stageText;
        engine::Ref<engine::Text> areaText;
        engine::Ref<engine::Text> lvlText;
        engine::Colour color = kColor;
        // Inactive; copied for each cell.
        engine::Ref<engine::Image> imageCellExample;
        engine::Ref<engine::Image> completeIcon;
        engine::Ref<engine::RectTransform> container;
    };

    ProgressStageBar() = default;
    ProgressStageBar(const ProgressStageBar&) = delete;

    // Scene data.
    void SetParts(Parts parts) { _parts = std::move(parts); }

    // Queries.
    [[nodiscard]] const std::vector<engine::Ref<engine::Image>>& Cells() const {
        return _imageCells;
    }

    // Commands.
    void UpdateText(int currentLevel, const std::string& stageName, int countLevels,
                    bool isFirstTimeShow, bool isCompleted);
    void Clear();
    void CreateCells(int count);

protected:
    void OnDestroy() override;

private:
    [[nodiscard]] const SpriteSet& SetOf(int cell, int count) const;

    Parts _parts;
    std::vector<engine::Ref<engine::Image>> _imageCells;
    engine::Tween _tween;
};

}  // namespace Vesk
