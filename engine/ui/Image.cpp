/*
 * Works out the strip of a rect that a straight fill leaves visible and keeps the fill share
 * within range.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Image::VisiblePart(const Rect& full) const {
    Rect part = full;
    if (_fillMethod == FillMethod::Horizontal) {
        part.width = full.width * _fillAmount;
        // Filling from the right moves the left edge: x 10, width 200 and amount 0.25 give x 160,
        // width 50.
        if (_fillOrigin == FillOrigin::Right) {
            part.x = full.x + full.width - part.width;
        }
    } else if (_fillMethod == FillMethod::Vertical) {
        part.height = full.height * _fillAmount;
        if (_fillOrigin == FillOrigin::Top) {
            part.y = full.y + full.height - part.height;
        }
    }
    return part;
}

void Image::SetFillAmount(float amount) {
    // NaN would pass through std::clamp unchanged.
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine
