#include "engine/async/Scheduler.h"

namespace engine {

void Scheduler::Tick() {
    (void)_time;
}

}  // namespace engine
