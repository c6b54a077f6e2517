/*
 * Carries work from other threads to the main thread and keeps the threads started here until they
 * are joined. Posting appends to a queue under the mutex; draining swaps that queue out, runs it
 * unlocked so items can post again, then joins finished workers. The worker list has no lock,
 * which is why it must stay on the main thread.
 */
#include "engine/async/MainThreadDispatcher.h"

#include <algorithm>

#include "engine/async/UnobservedExceptionHandler.h"
#include "engine/core/Log.h"

namespace engine {

MainThreadDispatcher::~MainThreadDispatcher() {
    // Destroying each jthread requests its stop and joins it, so no worker can post after this
    // line.
    _workers.clear();
    // Dropping work may finish tasks whose routines post more as they unwind.
    while (true) {
        // Destroyed at the end of each pass, outside the lock, so a destructor that calls Post
        // does not deadlock.
        std::vector<std::function<void()>> dropped;
        {
            std::lock_guard lock(_mutex);
            dropped.swap(_queue);
        }
        if (dropped.empty()) {
            break;
        }
    }
}

bool MainThreadDispatcher::HasPending() const {
    std::lock_guard lock(_mutex);
    return !_queue.empty();
}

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
    JoinFinishedWorkers();
}

std::stop_source MainThreadDispatcher::StartWorker(std::function<void(std::stop_token)> work) {
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::jthread thread([work = std::move(work), finished](std::stop_token stop) {
        try {
            work(stop);
        } catch (...) {
            Log::Error("Worker thread ended with an exception: {}",
                       DescribeException(std::current_exception()));
        }
        // Pairs with the acquire load in JoinFinishedWorkers. It is set after the work and its
        // logging, so that join has little left to wait for.
        finished->store(true, std::memory_order_release);
    });
    // Taken before the move below, which leaves the local thread without a stop state.
    std::stop_source stop = thread.get_stop_source();
    _workers.push_back({std::move(finished), std::move(thread)});
    return stop;
}

void MainThreadDispatcher::JoinFinishedWorkers() {
    std::erase_if(_workers, [](Worker& worker) {
        if (!worker.finished->load(std::memory_order_acquire)) {
            return false;
        }
        worker.thread.join();
        return true;
    });
}

}  // namespace engine
