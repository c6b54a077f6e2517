#pragma once
// Work posted from any thread, run on the main thread during the frame's task phase, in the order
// it was posted.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadDispatcher {
public:
    void Post(std::function<void()> work);
    // Runs what was posted before this call; work posted while it runs waits for the next frame.
    void Drain();
    [[nodiscard]] bool HasPending() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
};

}  // namespace engine
