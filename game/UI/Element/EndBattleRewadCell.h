#pragma once
// One currency of the end-of-battle reward: its icon, its count ("x25", counting up) and a glow
// played while the reward-boosting skill is in play.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Text;
class UiParticle;
}  // namespace engine

namespace Vesk {

class SmoothedTextValue;

class EndBattleRewadCell final : public engine::Component {
public:
    EndBattleRewadCell() = default;
    EndBattleRewadCell(const EndBattleRewadCell&) = delete;

    // Scene data.
    void SetParts(engine::Ref<SmoothedTextValue> smoothedTextValue, engine::Ref<engine::Image> icon,
                  engine::Ref<engine::Text> text, engine::Ref<engine::UiParticle> effectSkill);

    // Counts the cell's text from startValue to targetValue after its queue delay.
    void SetTextValue(int targetValue, int queue, const std::string& prefix, int startValue);
    void Show(const std::string& sprite);
    void EnabledEffect(bool enabled);

private:
    engine::Ref<SmoothedTextValue> _smoothedTextValue;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::UiParticle> _effectSkill;
};

}  // namespace Vesk
