/*
 * Limits alpha on writing, so 1.2 is stored as 1.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace engine
