/*
 * Keeps suspended waits in reusable slots and resumes the due ones on each tick. A new wait gets a
 * slot and a pending entry; a tick in a later frame moves that entry to its clock's heap or to the
 * frame list, and the run steps take the wait out of its slot before resuming it. The queues hold
 * only ids, so cancelling just frees the slot, and leftover entries are recognised as stale and
 * dropped when next met.
 */
#include "engine/async/Scheduler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/async/Cancellation.h"

namespace engine {

namespace {

// Orders a heap so the earliest due (then the earliest started) is on top.
bool LaterThan(const auto& a, const auto& b) {
    return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
}

class TickGuard {
public:
    explicit TickGuard(bool& ticking) : _ticking(ticking) {
        if (_ticking) {
            // Throwing from the constructor means this guard's destructor never runs, so the flag
            // stays set for the outer tick that owns it.
            throw std::logic_error("Scheduler::Tick called from inside a tick");
        }
        _ticking = true;
    }
    ~TickGuard() { _ticking = false; }
    TickGuard(const TickGuard&) = delete;
    TickGuard& operator=(const TickGuard&) = delete;

private:
    bool& _ticking;
};

}  // namespace

Scheduler::~Scheduler() {
    Shutdown();
}

void Scheduler::Shutdown() {
    _closed = true;
    // A cancelled routine may cancel others as it unwinds, but cannot start new waits here.
    for (std::uint32_t index = 0; index < _slots.size(); ++index) {
        // Take returns null for slots already free, including those emptied by a routine resumed
        // earlier in this loop, so a second Shutdown resumes nothing.
        if (detail::ScheduledWait* wait = Take({index, _slots[index].generation})) {
            wait->Resume(std::make_exception_ptr(OperationCanceled()));
        }
    }
}

void Scheduler::Tick() {
    const TickGuard guard(_ticking);
    PlacePending(_time->FrameCount());
    RunTimers(Clock::Scaled);
    RunTimers(Clock::Unscaled);
    RunTimers(Clock::Real);
    RunFrameWaits();
    CompactTimers();
}

Scheduler::WaitId Scheduler::AddDelay(Clock clock, double seconds, detail::ScheduledWait& wait) {
    const WaitId id = Allocate(wait);
    // Not-a-number and negative durations count as zero.
    const double duration = seconds > 0.0 ? seconds : 0.0;
    // The clock doubles as the index into _timers, and kFrameQueue lies just past those three
    // heaps. The due time is fixed here, not at placement: 0.5 seconds begun at 2.0 is due at 2.5,
    // whichever frame places it.
    _pending.push_back(
        {id, _time->FrameCount(), static_cast<int>(clock), _time->Now(clock) + duration});
    return id;
}

Scheduler::WaitId Scheduler::AddFrameWait(detail::ScheduledWait& wait) {
    const WaitId id = Allocate(wait);
    _pending.push_back({id, _time->FrameCount(), kFrameQueue, 0.0});
    return id;
}

void Scheduler::Remove(WaitId id) {
    (void)Take(id);
}

Scheduler::WaitId Scheduler::Allocate(detail::ScheduledWait& wait) {
    std::uint32_t index = 0;
    if (_freeSlots.empty()) {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    } else {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    }
    Slot& slot = _slots[index];
    slot.wait = &wait;
    slot.inTimers = false;
    ++_liveWaits;
    return {index, slot.generation};
}

bool Scheduler::IsLive(WaitId id) const {
    return id.index < _slots.size() && _slots[id.index].wait != nullptr &&
           _slots[id.index].generation == id.generation;
}

detail::ScheduledWait* Scheduler::Take(WaitId id) {
    if (!IsLive(id)) {
        return nullptr;
    }
    Slot& slot = _slots[id.index];
    detail::ScheduledWait* wait = std::exchange(slot.wait, nullptr);
    // Makes every remaining copy of the id stale. If slot 4 is freed at generation 7, its next
    // user gets {4, 8}, and an old {4, 7} in a queue fails IsLive.
    ++slot.generation;
    // A wait removed while still pending was never counted as a timer.
    if (slot.inTimers) {
        --_liveTimers;
    }
    _freeSlots.push_back(id.index);
    --_liveWaits;
    return wait;
}

void Scheduler::PlacePending(long frame) {
    std::size_t kept = 0;
    for (const Pending& pending : _pending) {
        if (!IsLive(pending.id)) {
            continue;
        }
        // Waits begun in the frame being ticked stay pending: at frame 12, an entry from 11 is
        // placed and one from 12 is kept. Survivors are packed forward in order, and kept never
        // passes the entry being read.
        if (pending.frame >= frame) {
            _pending[kept++] = pending;
        } else if (pending.queue == kFrameQueue) {
            _frameWaits.push_back(pending.id);
        } else {
            std::vector<Timer>& heap = _timers[static_cast<std::size_t>(pending.queue)];
            // Pending entries keep their start order, so numbering them here lets delays with
            // equal due times resume in the order they began.
            heap.push_back({pending.due, _nextSequence++, pending.id});
            std::push_heap(heap.begin(), heap.end(), LaterThan<Timer, Timer>);
            _slots[pending.id.index].inTimers = true;
            ++_liveTimers;
        }
    }
    _pending.resize(kept);
}

void Scheduler::RunTimers(Clock clock) {
    std::vector<Timer>& heap = _timers[static_cast<std::size_t>(clock)];
    const double now = _time->Now(clock);
    // Resumed routines only add to the pending list, so the heap changes only here.
    while (!heap.empty() && heap.front().due <= now + kDueTolerance) {
        std::pop_heap(heap.begin(), heap.end(), LaterThan<Timer, Timer>);
        const WaitId id = heap.back().id;
        heap.pop_back();
        // Null means the delay was cancelled earlier; its heap entry has just been discarded.
        if (detail::ScheduledWait* wait = Take(id)) {
            wait->Resume(nullptr);
        }
    }
}

void Scheduler::RunFrameWaits() {
    std::size_t kept = 0;
    const std::size_t count = _frameWaits.size();
    for (std::size_t i = 0; i < count; ++i) {
        const WaitId id = _frameWaits[i];
        if (!IsLive(id)) {
            continue;
        }
        std::exception_ptr error;
        bool due = true;
        try {
            // If this throws, due is still true, so the wait leaves the list and is resumed with
            // the error.
            due = _slots[id.index].wait->IsDue();
        } catch (...) {
            error = std::current_exception();
        }
        if (!due) {
            _frameWaits[kept++] = id;
        } else if (detail::ScheduledWait* wait = Take(id)) {
            wait->Resume(error);
        }
    }
    _frameWaits.resize(kept);
}

void Scheduler::CompactTimers() {
    // Cancelled delays stay in their heap until due; rebuild when they outnumber the live ones.
    std::size_t total = 0;
    for (const std::vector<Timer>& heap : _timers) {
        total += heap.size();
    }
    constexpr std::size_t kMinimumToCompact = 64;
    // With 100 entries, 40 live ones trigger a rebuild (100 > 80) but 50 do not. Small totals are
    // left alone, since scanning them each time would gain little.
    if (total < kMinimumToCompact || total <= 2 * _liveTimers) {
        return;
    }
    for (std::vector<Timer>& heap : _timers) {
        // Erasing from the middle breaks the heap order, so each heap is rebuilt before the next
        // push or pop.
        std::erase_if(heap, [this](const Timer& timer) { return !IsLive(timer.id); });
        std::make_heap(heap.begin(), heap.end(), LaterThan<Timer, Timer>);
    }
}

}  // namespace engine
