#include "engine/async/MainThreadDispatcher.h"

namespace engine {

void MainThreadDispatcher::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(work));
}

void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(_mutex);
        work.swap(_queue);
    }
    for (auto& item : work) {
        item();
    }
}

bool MainThreadDispatcher::HasPending() const {
    std::lock_guard lock(_mutex);
    return !_queue.empty();
}

}  // namespace engine
