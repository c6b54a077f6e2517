#include "engine/tween/TweenManager.h"

namespace engine {

void TweenManager::Tick() {
    (void)_time;
}

}  // namespace engine
