#pragma once
// Resumes suspended routines once per frame, in the task phase after Update: delays on their
// clock, next-frame waits and wait-until/while conditions. A wait that begins during frame N is
// first looked at in frame N+1, so nothing resumes in the frame its wait began. Destroying the
// scheduler cancels every wait still pending: those routines unwind with OperationCanceled.

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

namespace detail {

// A suspended wait as the scheduler sees it.
class ScheduledWait {
public:
    // Checked once per frame for per-frame waits; may throw, which fails the wait.
    virtual bool IsDue() { return true; }
    // Ends the wait: no error means it is over, otherwise the wait fails with the error.
    virtual void Resume(std::exception_ptr error) = 0;

protected:
    ~ScheduledWait() = default;
};

class SchedulerAwaiter;

}  // namespace detail

class Scheduler {
public:
    // Delays are due when their clock reaches start + duration, within this tolerance for the
    // rounding of summed frame deltas.
    static constexpr double kDueTolerance = 1e-9;

    explicit Scheduler(const Time& time) : _time(&time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Waits currently suspended here.
    [[nodiscard]] std::size_t WaitCount() const { return _liveWaits; }

    // Resumes every wait that is due this frame: delays by clock, then per-frame waits.
    void Tick();
    // Cancels every pending wait and refuses new ones; the destructor does this too.
    void Shutdown();

private:
    friend class detail::SchedulerAwaiter;

    struct WaitId {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
    };
    struct Slot {
        detail::ScheduledWait* wait = nullptr;
        std::uint32_t generation = 0;
        bool inTimers = false;
    };
    // A wait that began in the current frame, placed in its queue from the next one on.
    struct Pending {
        WaitId id;
        long frame = 0;
        int queue = 0;
        double due = 0.0;
    };
    struct Timer {
        double due = 0.0;
        std::uint64_t sequence = 0;
        WaitId id;
    };
    static constexpr int kFrameQueue = 3;

    [[nodiscard]] bool IsClosed() const { return _closed; }
    WaitId AddDelay(Clock clock, double seconds, detail::ScheduledWait& wait);
    WaitId AddFrameWait(detail::ScheduledWait& wait);
    // Forgets a wait without resuming it; stale ids are ignored.
    void Remove(WaitId id);

    WaitId Allocate(detail::ScheduledWait& wait);
    [[nodiscard]] bool IsLive(WaitId id) const;
    // Frees the slot and returns its wait, or null for a stale id.
    detail::ScheduledWait* Take(WaitId id);
    void PlacePending(long frame);
    void RunTimers(Clock clock);
    void RunFrameWaits();
    void CompactTimers();

    const Time* _time;
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<Pending> _pending;
    std::array<std::vector<Timer>, 3> _timers;
    std::vector<WaitId> _frameWaits;
    std::uint64_t _nextSequence = 0;
    std::size_t _liveWaits = 0;
    std::size_t _liveTimers = 0;
    bool _ticking = false;
    bool _closed = false;
};

}  // namespace engine
