/*
 * Passes reward data on to the parts of one cell. Each part is optional, and a missing one only
 * skips the step that needs it. The counting is left to SmoothedTextValue, which is handed the
 * text it writes to.
 */
#include "game/UI/Element/EndBattleRewadCell.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticle.h"
#include "game/UI/Element/SmoothedTextValue.h"

#include <utility>

namespace Vesk {

void EndBattleRewadCell::SetParts(engine::Ref<SmoothedTextValue> smoothedTextValue,
                                  engine::Ref<engine::Image> icon, engine::Ref<engine::Text> text,
                                  engine::Ref<engine::UiParticle> effectSkill) {
    _smoothedTextValue = std::move(smoothedTextValue);
    _icon = std::move(icon);
    _text = std::move(text);
    _effectSkill = std::move(effectSkill);
}

void EndBattleRewadCell::SetTextValue(int targetValue, int queue, const std::string& prefix,
                                      int startValue) {
    SmoothedTextValue* counter = _smoothedTextValue.Get();
    engine::Text* text = _text.Get();
    // The counter and the text are needed together; if either is missing, no count starts. The
    // start value comes last in this method's parameters but before the target in StartSmooth.
    if (counter != nullptr && text != nullptr) {
        counter->StartSmooth(*text, startValue, targetValue, queue, prefix);
    }
}

void EndBattleRewadCell::Show(const std::string& sprite) {
    if (engine::Image* icon = _icon.Get()) {
        icon->SetSpriteId(sprite);
    }
}

void EndBattleRewadCell::EnabledEffect(bool enabled) {
    engine::UiParticle* effect = _effectSkill.Get();
    if (effect == nullptr) {
        return;
    }
    if (enabled) {
        effect->Play();
    } else {
        effect->Stop();
    }
}

}  // namespace Vesk
