/*
 * Passes each report straight on to its event's listeners and keeps nothing; TextFeedback reorders
 * its arguments, since the event takes the position last.
 */
#include "game/Vfx/FlyingText.h"

namespace Vesk {

void FlyingText::TextFeedback(float damage, engine::Vec3 position,
                              const std::optional<std::string>& icon,
                              const std::optional<engine::ColourGradient>& color) {
    _onDamageEvent.Invoke(damage, icon, color, position);
}

void FlyingText::DieFeedback(Unit& unit) {
    _onDieUnit.Invoke(unit);
}

}  // namespace Vesk
