/*
 * Copies a pause point by its concrete type for Clone.
 */
#include "engine/ui/PausePointFeedback.h"

namespace engine {

std::unique_ptr<Feedback> PausePointFeedback::Clone() const {
    return std::make_unique<PausePointFeedback>(*this);
}

}  // namespace engine
