#pragma once
// Work posted from any thread, run on the main thread during the frame's task phase, in the order
// it was posted. The dispatcher also owns worker threads started through it: finished ones are
// joined when it drains, and its destructor asks the rest to stop and joins them.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace engine {

class MainThreadDispatcher {
public:
    MainThreadDispatcher() = default;
    // Joins the workers first (they may still post), then drops work that never ran.
    ~MainThreadDispatcher();
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    [[nodiscard]] bool HasPending() const;
    [[nodiscard]] std::size_t WorkerCount() const { return _workers.size(); }

    // Thread-safe.
    void Post(std::function<void()> work);
    // Runs what was posted before this call; work posted while it runs waits for the next frame.
    // Then joins workers that have finished. Main thread only.
    void Drain();
    // Runs work on a new thread owned by this dispatcher; it gets a stop token, which is asked to
    // stop through the returned source or on destruction. An exception escaping it is logged.
    // Main thread only.
    std::stop_source StartWorker(std::function<void(std::stop_token)> work);

private:
    struct Worker {
        std::shared_ptr<std::atomic<bool>> finished;
        std::jthread thread;
    };

    void JoinFinishedWorkers();

    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
    std::vector<Worker> _workers;
};

}  // namespace engine
