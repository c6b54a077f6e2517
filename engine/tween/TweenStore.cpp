/*
 * Keeps tweens and sequences in reusable slots and advances the top-level ones by the time passed
 * on their clock. Tick calls MoveTo, which handles delay, start and completion; Render turns a
 * position into a loop and an eased progress, then either drives the driver or plays a sequence's
 * timeline, which calls MoveTo again for its children. User callbacks can run in the middle of
 * this and may kill or create tweens, so code rechecks IsCurrent after them. A kill only marks a
 * slot dead; Sweep, at the end of Tick, frees it and makes its old ids stale.
 */
#include "engine/tween/TweenStore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace engine::detail {

namespace {
// Rounding slack on accumulated frame deltas: a tween this close to its end (or to a loop's end)
// counts as there.
constexpr double kTimeEpsilon = 1e-6;

// Gives the position of a clock in the three-element delta and last-time arrays; the fallback of 0
// keeps the index in range.
int ClockIndex(Clock clock) {
    switch (clock) {
        case Clock::Scaled:
            return 0;
        case Clock::Unscaled:
            return 1;
        case Clock::Real:
            return 2;
    }
    return 0;
}

// Restores the ticking flag however the tick ends.
struct TickScope {
    explicit TickScope(bool& flag) : flag(flag) { flag = true; }
    ~TickScope() { flag = false; }
    TickScope(const TickScope&) = delete;
    TickScope& operator=(const TickScope&) = delete;
    bool& flag;
};
}  // namespace

// Keeps a pointer to time, which must outlive the store. Reading each clock here makes the first
// tick measure from construction, not from zero.
TweenStore::TweenStore(const Time& time) : _time(&time) {
    for (Clock clock : {Clock::Scaled, Clock::Unscaled, Clock::Real}) {
        _lastNow[ClockIndex(clock)] = time.Now(clock);
    }
}

TweenStore::~TweenStore() {
    // Set before the listeners are dropped, so that Allocate refuses any tween their unwinding
    // code tries to create.
    _closed = true;
    // Awaiting routines unwind with OperationCanceled while the store is still whole; they can
    // neither start tweens here nor reach the ones being dropped.
    for (TweenSlot& slot : _slots) {
        if (slot.body) {
            // Moved out of the body first, so code that runs while the listeners are destroyed
            // does not meet a half-cleared list.
            auto listeners = std::exchange(slot.body->endListeners, {});
            listeners.clear();
        }
    }
}

// A null driver throws before a slot is taken, so nothing has to be undone. On a closed store the
// id is empty and the driver is simply destroyed.
TweenId TweenStore::CreateTweener(std::unique_ptr<TweenDriver> driver, float duration) {
    if (!driver) {
        throw std::invalid_argument("driver");
    }
    const TweenId id = Allocate(false, duration);
    if (IsCurrent(id)) {
        _slots[id.index].body->driver = std::move(driver);
    }
    return id;
}

// Starts with length 0 and grows as entries are placed; one left empty completes the first time it
// is advanced.
TweenId TweenStore::CreateSequence() {
    return Allocate(true, 0.0f);
}

// Takes a freed slot before adding a new one and lists it as a root; Place later makes it a child
// if it joins a sequence.
TweenId TweenStore::Allocate(bool isSequence, float duration) {
    if (_closed) {
        return {};
    }
    if (duration < 0.0f) {
        Log::Warning("Tween duration {} is negative; using 0", duration);
        duration = 0.0f;
    }
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    TweenSlot& slot = _slots[index];
    // The generation must survive the reset, or ids from the slot's earlier use would match the
    // new tween.
    const std::uint32_t generation = slot.generation;
    slot = TweenSlot{};
    slot.generation = generation;
    slot.state = SlotState::Alive;
    slot.isSequence = isSequence;
    // A sequence's own timeline is not warped unless asked.
    slot.ease = isSequence ? Ease::Linear : Ease::OutQuad;
    slot.duration = duration;
    slot.createdFrame = _time->FrameCount();
    slot.body = std::make_unique<TweenBody>();
    _roots.push_back(index);
    return {index, generation};
}

// Advances the roots in creation order. A nested call is refused because its sweep could free the
// body whose callback is still running.
void TweenStore::Tick() {
    if (_ticking) {
        Log::Error("TweenManager.Tick called from inside a tween callback; ignored");
        return;
    }
    const TickScope scope(_ticking);
    double deltas[3];
    for (Clock clock : {Clock::Scaled, Clock::Unscaled, Clock::Real}) {
        const int c = ClockIndex(clock);
        const double now = _time->Now(clock);
        // Taken for every clock on every tick, even if its tweens are paused, so a resumed tween
        // does not jump by the time it spent paused.
        deltas[c] = now - _lastNow[c];
        _lastNow[c] = now;
    }
    const long frame = _time->FrameCount();
    // Tweens created during this tick (by callbacks) are past the end and wait for the next one.
    const std::size_t count = _roots.size();
    // Walks by index because callbacks may append to _roots during the loop.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = _roots[i];
        TweenSlot& slot = _slots[index];
        if (slot.state != SlotState::Alive || slot.parent != kNone || slot.createdFrame >= frame) {
            continue;
        }
        // Checked before any driver call, so a tween whose linked object has died is killed
        // without writing its value.
        if (!LinkAlive(slot)) {
            KillSlot(index);
            continue;
        }
        const double delta = deltas[ClockIndex(slot.clock)];
        // With a stopped clock a started tween has nothing new to show, but one not yet started
        // still goes through once, so it can capture its start and show its first value.
        if (slot.paused || (delta <= 0.0 && slot.started)) {
            continue;
        }
        const std::uint32_t generation = slot.generation;
        MoveTo(index, slot.time + delta);
        // Callbacks run by MoveTo may already have killed the tween, hence the check before
        // reading completed.
        if (IsCurrent(index, generation) && _slots[index].completed) {
            KillSlot(index);
        }
    }
    Sweep();
}

bool TweenStore::IsActive(TweenId id) const {
    return IsCurrent(id);
}

// False if the tween or any sequence around it is paused, and for a child that has already played
// to its end. A tween waiting out its delay counts as playing.
bool TweenStore::IsPlaying(TweenId id) const {
    const TweenSlot* slot = Find(id);
    if (slot == nullptr || slot->completed) {
        return false;
    }
    for (std::uint32_t index = id.index; index != kNone; index = _slots[index].parent) {
        if (_slots[index].paused) {
            return false;
        }
    }
    return true;
}

// Length of one loop, without delay; 0 for an id that has ended.
float TweenStore::Duration(TweenId id) const {
    const TweenSlot* slot = Find(id);
    return slot != nullptr ? slot->duration : 0.0f;
}

// Children are not counted, so a sequence of five tweens counts as one.
std::size_t TweenStore::ActiveCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(_slots, [](const TweenSlot& slot) {
        return slot.state == SlotState::Alive && slot.parent == kNone;
    }));
}

bool TweenStore::IsTweening(std::uint64_t targetId) const {
    for (std::uint32_t index = 0; index < _slots.size(); ++index) {
        const TweenSlot& slot = _slots[index];
        if (slot.state == SlotState::Alive && slot.parent == kNone && Aims(index, targetId)) {
            return true;
        }
    }
    return false;
}

void TweenStore::SetEase(TweenId id, Ease ease) {
    if (TweenSlot* slot = Editable(id, "SetEase")) {
        slot->ease = ease;
        slot->easeByCurve = false;
    }
}

void TweenStore::SetEase(TweenId id, AnimationCurve curve) {
    if (TweenSlot* slot = Editable(id, "SetEase")) {
        slot->body->curve = std::move(curve);
        slot->easeByCurve = true;
    }
}

void TweenStore::SetLoops(TweenId id, int loops, LoopType type) {
    if (TweenSlot* slot = Editable(id, "SetLoops")) {
        // Any negative count loops without end; 0 plays once.
        slot->loops = loops < 0 ? -1 : std::max(loops, 1);
        slot->loopType = type;
    }
}

// Counted once before the first loop, not before each loop; a negative delay becomes 0.
void TweenStore::SetDelay(TweenId id, float seconds) {
    if (TweenSlot* slot = Editable(id, "SetDelay")) {
        slot->delay = std::max(seconds, 0.0f);
    }
}

void TweenStore::SetClock(TweenId id, Clock clock) {
    if (TweenSlot* slot = Editable(id, "SetUpdate")) {
        slot->clock = clock;
    }
}

void TweenStore::SetLink(TweenId id, const Object& object) {
    if (TweenSlot* slot = Editable(id, "SetLink")) {
        slot->link = object.Handle();
    }
}

// _slotsByTarget counts the slots per target, children included, so that KillTweensOf can return
// early. The old target is released first, so setting the same one twice leaves the count
// unchanged.
void TweenStore::SetTarget(TweenId id, std::uint64_t targetId) {
    if (TweenSlot* slot = Editable(id, "SetTarget")) {
        if (slot->target != 0) {
            --_slotsByTarget[slot->target];
        }
        slot->target = targetId;
        if (targetId != 0) {
            ++_slotsByTarget[targetId];
        }
    }
}

void TweenStore::SetCallback(TweenId id, TweenCallback which, std::function<void()> callback) {
    // Indexed by the value of TweenCallback, so the names must stay in the order of its
    // enumerators.
    const char* names[] = {"OnUpdate", "OnComplete", "OnKill"};
    TweenSlot* slot = Editable(id, names[static_cast<int>(which)]);
    if (slot == nullptr) {
        return;
    }
    switch (which) {
        case TweenCallback::Update:
            slot->body->onUpdate = std::move(callback);
            break;
        case TweenCallback::Complete:
            slot->body->onComplete = std::move(callback);
            break;
        case TweenCallback::Kill:
            slot->body->onKill = std::move(callback);
            break;
    }
}

// Accepts children of sequences too, as listening does not change how they play. False means the
// listener was dropped and will never run, so the caller must handle the end itself.
bool TweenStore::AddEndListener(TweenId id, std::function<void()> listener) {
    if (!IsCurrent(id)) {
        return false;
    }
    _slots[id.index].body->endListeners.push_back(std::move(listener));
    return true;
}

void TweenStore::Kill(TweenId id, bool complete) {
    if (!IsCurrent(id)) {
        return;
    }
    if (_slots[id.index].parent != kNone) {
        Log::Warning("Tween.Kill: a tween inside a sequence ends with its sequence; ignored");
        return;
    }
    // Completing writes the end value through the driver, so it is skipped once the linked object
    // is gone; the tween is then only killed.
    if (complete && LinkAlive(_slots[id.index])) {
        Complete(id.index);
    }
    // The callbacks run by Complete may have killed the tween already.
    if (IsCurrent(id)) {
        KillSlot(id.index);
    }
}

void TweenStore::SetPaused(TweenId id, bool paused) {
    if (TweenSlot* slot = Editable(id, paused ? "Pause" : "Play")) {
        slot->paused = paused;
    }
}

// Looks at top-level slots only; Aims searches their children, so a sequence with two matching
// children is killed whole and counts once.
int TweenStore::KillTweensOf(std::uint64_t targetId, bool complete) {
    // The count still includes dead slots until the sweep, so zero proves there is nothing to
    // find, while a positive count only means the slots must be searched.
    if (const auto aiming = _slotsByTarget.find(targetId);
        targetId == 0 || aiming == _slotsByTarget.end() || aiming->second == 0) {
        return 0;
    }
    int killed = 0;
    // Tweens that callbacks create during the kills are left alone.
    const std::size_t count = _slots.size();
    for (std::uint32_t index = 0; index < count; ++index) {
        const TweenSlot& slot = _slots[index];
        if (slot.state == SlotState::Alive && slot.parent == kNone && Aims(index, targetId)) {
            Kill({index, slot.generation}, complete);
            ++killed;
        }
    }
    return killed;
}

void TweenStore::Insert(TweenId sequence, double at, TweenId child) {
    Place(sequence, std::max(at, 0.0), child, "Sequence.Insert");
}

// Places the child at the current end. On a sequence of length 2, a child spanning 1.5 runs from 2
// to 3.5, which becomes the new length. An ended sequence is ignored without a log entry.
void TweenStore::Append(TweenId sequence, TweenId child) {
    if (const TweenSlot* slot = Find(sequence)) {
        Place(sequence, slot->duration, child, "Sequence.Append");
    }
}

// Starts the child together with the entry placed last, whichever call placed it, not at the end
// of the timeline.
void TweenStore::Join(TweenId sequence, TweenId child) {
    if (const TweenSlot* slot = Find(sequence)) {
        Place(sequence, slot->body->lastPlacedAt, child, "Sequence.Join");
    }
}

void TweenStore::InsertCallback(TweenId sequence, double at, std::function<void()> callback) {
    PlaceCallback(sequence, std::max(at, 0.0), std::move(callback), "Sequence.InsertCallback");
}

void TweenStore::AppendCallback(TweenId sequence, std::function<void()> callback) {
    if (const TweenSlot* slot = Find(sequence)) {
        PlaceCallback(sequence, slot->duration, std::move(callback), "Sequence.AppendCallback");
    }
}

void TweenStore::AppendInterval(TweenId sequence, float seconds) {
    if (TweenSlot* slot = Buildable(sequence, "Sequence.AppendInterval")) {
        // Makes the gap count as the last thing placed. On a length of 2, an interval of 1 gives
        // length 3; a Join then starts at 2 and an Append at 3.
        slot->body->lastPlacedAt = slot->duration;
        slot->duration += std::max(seconds, 0.0f);
    }
}

// The generation rejects ids from an earlier use of the slot; the state rejects a killed tween at
// once, before the sweep changes the generation.
bool TweenStore::IsCurrent(std::uint32_t index, std::uint32_t generation) const {
    return index < _slots.size() && _slots[index].generation == generation &&
           _slots[index].state == SlotState::Alive;
}

const TweenStore::TweenSlot* TweenStore::Find(TweenId id) const {
    return IsCurrent(id) ? &_slots[id.index] : nullptr;
}

// Gate for the setters: an ended tween is skipped silently, and a child is refused with a warning,
// since its parent's length was worked out from its delay and loops.
TweenStore::TweenSlot* TweenStore::Editable(TweenId id, const char* operation) {
    if (!IsCurrent(id)) {
        return nullptr;
    }
    TweenSlot& slot = _slots[id.index];
    if (slot.parent != kNone) {
        Log::Warning("Tween.{}: a tween inside a sequence is controlled by its sequence; ignored",
                     operation);
        return nullptr;
    }
    return &slot;
}

// Gate for changes to a timeline. Refusing a sequence that is already nested also rules out
// cycles: once A is inside B, nothing can be placed in A, B included.
TweenStore::TweenSlot* TweenStore::Buildable(TweenId sequence, const char* operation) {
    if (!IsCurrent(sequence)) {
        Log::Error("{}: the sequence has ended", operation);
        return nullptr;
    }
    TweenSlot& slot = _slots[sequence.index];
    if (slot.started || slot.parent != kNone) {
        Log::Error("{}: the sequence has started playing or is inside another sequence", operation);
        return nullptr;
    }
    return &slot;
}

bool TweenStore::LinkAlive(const TweenSlot& slot) {
    return !slot.link || slot.link->alive;
}

double TweenStore::FullDuration(const TweenSlot& slot) {
    // Tested before the loop count, so an endless tween of no length ends at once and its duration
    // is never used as a divisor.
    if (slot.duration <= kTimeEpsilon) {
        return 0.0;
    }
    if (slot.loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(slot.duration) * slot.loops;
}

// Time a tween takes up on its parent's timeline. Delay 0.5, duration 2 and 3 loops give 0.5 + 6 =
// 6.5.
double TweenStore::Span(const TweenSlot& slot) {
    return slot.delay + FullDuration(slot);
}

// Maps t from 0..1 to eased progress. A curve is stretched over its own time range: with an end
// time of 2, t = 0.5 reads it at 1.
float TweenStore::Progress(const TweenSlot& slot, float t) const {
    if (slot.easeByCurve) {
        const AnimationCurve& curve = slot.body->curve;
        return curve.Evaluate(t * curve.EndTime());
    }
    return EaseValue(slot.ease, t);
}

std::uint32_t TweenStore::RootOf(std::uint32_t index) const {
    while (_slots[index].parent != kNone) {
        index = _slots[index].parent;
    }
    return index;
}

// Recursive, so a target deep inside nested sequences still matches the outermost one.
bool TweenStore::Aims(std::uint32_t index, std::uint64_t targetId) const {
    const TweenSlot& slot = _slots[index];
    if (slot.target == targetId) {
        return true;
    }
    if (!slot.isSequence) {
        return false;
    }
    return std::ranges::any_of(slot.body->entries, [&](const SequenceEntry& entry) {
        return entry.child != kNone && Aims(entry.child, targetId);
    });
}

// Puts a tween at a time that includes its delay, then fires onUpdate and, on reaching the end,
// onComplete. With finish set it skips any remaining delay and goes straight to the end.
void TweenStore::MoveTo(std::uint32_t index, double time, bool finish) {
    const std::uint32_t generation = _slots[index].generation;
    {
        TweenSlot& slot = _slots[index];
        slot.time = time;
        if (!finish && time + kTimeEpsilon < slot.delay) {
            // Only a sequence playing backward brings a started tween back into its delay.
            if (slot.started) {
                Render(index, 0.0);
            }
            return;
        }
        if (!slot.started) {
            slot.started = true;
            if (!slot.isSequence) {
                // Runs once per tween, on the first move past the delay, so the start value is the
                // one in place at that moment. Later loops and rewinds reuse it.
                slot.body->driver->CaptureStart();
            }
        }
    }
    const TweenSlot& slot = _slots[index];
    const double full = FullDuration(slot);
    double position = std::max(0.0, time - slot.delay);
    const bool done = finish || position + kTimeEpsilon >= full;
    if (done) {
        // An endless tween being finished ends with the loop under way.
        position =
            std::isinf(full) ? (std::floor(position / slot.duration) + 1.0) * slot.duration : full;
    }
    Render(index, position);
    // Rendering calls setters and a sequence's callbacks, and any of them may have killed this
    // tween.
    if (!IsCurrent(index, generation)) {
        return;
    }
    Fire(index, &TweenBody::onUpdate);
    if (!IsCurrent(index, generation)) {
        return;
    }
    // Cleared when a parent plays the child back from its end, so onComplete fires again on the
    // next arrival; while it stays set, it cannot fire twice.
    if (!done) {
        _slots[index].completed = false;
    } else if (!_slots[index].completed) {
        _slots[index].completed = true;
        Fire(index, &TweenBody::onComplete);
    }
}

// Splits a position into loop number and t. With duration 2, position 5 is loop 2 at t = 0.5;
// position 4 is an exact boundary and becomes loop 1 at t = 1, which Yoyo turns into 0.
void TweenStore::Render(std::uint32_t index, double position) {
    TweenSlot& slot = _slots[index];
    std::int64_t loop = 0;
    float t = 1.0f;
    if (slot.duration > kTimeEpsilon) {
        const double duration = slot.duration;
        double whole = std::floor(position / duration);
        double local = position - whole * duration;
        // A loop boundary shows the end of the loop just finished, not the start of the next.
        if (local <= kTimeEpsilon && whole > 0.0) {
            whole -= 1.0;
            local = duration;
        }
        loop = static_cast<std::int64_t>(whole);
        t = local >= duration - kTimeEpsilon ? 1.0f : static_cast<float>(local / duration);
    } else if (slot.loops > 1) {
        // With no length there is only the final state: the last loop decides it, so a Yoyo of 2
        // loops ends on its start value.
        loop = slot.loops - 1;
    }
    if (slot.loopType == LoopType::Yoyo && loop % 2 == 1) {
        t = 1.0f - t;
    }
    const float progress = Progress(slot, t);
    if (!slot.isSequence) {
        slot.body->driver->Apply(progress);
        return;
    }
    const double length = slot.duration;
    // An ease may overshoot 0..1, but a timeline has nothing beyond its ends, so the playhead is
    // clamped.
    PlaySequence(index, loop, std::clamp(static_cast<double>(progress) * length, 0.0, length));
}

// Moves the playhead to target in the given loop, playing each skipped loop to its end so its
// callbacks are not lost. With Restart and length 1, a jump from 0 to loop 2 at 0.5 plays 0 to 1,
// 0 to 1, then 0 to 0.5; Yoyo plays 0 to 1, 1 to 0, then 0 to 0.5.
void TweenStore::PlaySequence(std::uint32_t index, std::int64_t loop, double target) {
    const std::uint32_t generation = _slots[index].generation;
    // Played backward past earlier loops (inside a parent playing backward): start over.
    if (loop < _slots[index].playLoop) {
        RewindChildren(index);
        TweenSlot& slot = _slots[index];
        slot.playhead = 0.0;
        slot.playLoop = 0;
        slot.playFresh = true;
    }
    while (IsCurrent(index, generation) && _slots[index].playLoop < loop) {
        TweenSlot& slot = _slots[index];
        const bool forward = !(slot.loopType == LoopType::Yoyo && slot.playLoop % 2 == 1);
        const double end = forward ? slot.duration : 0.0;
        const double from = slot.playhead;
        const bool fresh = slot.playFresh;
        slot.playhead = end;
        slot.playFresh = false;
        SweepTimeline(index, from, end, fresh);
        if (!IsCurrent(index, generation)) {
            return;
        }
        // Restart needs the children back at their start values; Yoyo goes on from the end it has
        // just reached, so its playhead stays there.
        if (_slots[index].loopType == LoopType::Restart) {
            RewindChildren(index);
            _slots[index].playhead = 0.0;
            _slots[index].playFresh = true;
        }
        ++_slots[index].playLoop;
    }
    if (!IsCurrent(index, generation)) {
        return;
    }
    TweenSlot& slot = _slots[index];
    const double from = slot.playhead;
    const bool fresh = slot.playFresh;
    slot.playhead = target;
    slot.playFresh = false;
    SweepTimeline(index, from, target, fresh);
}

// Plays entries in time order going forward and in reverse going back, so where tweens share a
// value, the earlier one has the last word when rewinding. Stops as soon as a callback kills the
// sequence.
void TweenStore::SweepTimeline(std::uint32_t sequence, double from, double to, bool fresh) {
    const std::uint32_t generation = _slots[sequence].generation;
    // Entries no longer change once a sequence plays, and the body stays put until the sweep.
    const std::vector<SequenceEntry>& entries = _slots[sequence].body->entries;
    if (to >= from) {
        for (std::size_t i = 0; i < entries.size() && IsCurrent(sequence, generation); ++i) {
            PlayEntry(sequence, entries[i], from, to, fresh);
        }
    } else {
        for (std::size_t i = entries.size(); i-- > 0 && IsCurrent(sequence, generation);) {
            PlayEntry(sequence, entries[i], from, to, fresh);
        }
    }
}

void TweenStore::PlayEntry(std::uint32_t sequence, const SequenceEntry& entry, double from,
                           double to, bool fresh) {
    if (entry.child == kNone) {
        // The starting point is left out, so a callback at 1 fires once for steps 0.9 to 1 and 1
        // to 1.1. A fresh playhead includes it, or a callback at 0 would never fire on the way
        // forward.
        const bool crossed = to >= from
                                 ? (fresh ? entry.at >= from : entry.at > from) && entry.at <= to
                                 : entry.at >= to && entry.at < from;
        if (crossed && entry.callback) {
            entry.callback();
        }
        return;
    }
    const TweenSlot& child = _slots[entry.child];
    // A child not yet reached must not start, or it would capture its start value before earlier
    // entries have finished changing it.
    if (child.state != SlotState::Alive || (!child.started && to < entry.at)) {
        return;
    }
    // For a child placed at 1 with a span of 2.5, playhead 4 gives 3, clamped to 2.5, its end.
    const double local = std::clamp(to - entry.at, 0.0, Span(child));
    // A child resting at its end is not written again, so it does not overwrite a later tween of
    // the same value.
    if (child.started && child.time == local) {
        return;
    }
    // What a linked tween animates may be gone: the whole sequence stops rather than touch it.
    if (!LinkAlive(child)) {
        KillSlot(RootOf(sequence));
        return;
    }
    MoveTo(entry.child, local);
}

// Returns started children to their start without firing callbacks. The last entry goes first, so
// the earliest tween of a shared value is applied last and its start value remains. They stay
// marked as started and keep their captured starts.
void TweenStore::RewindChildren(std::uint32_t sequence) {
    const std::vector<SequenceEntry>& entries = _slots[sequence].body->entries;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->child == kNone) {
            continue;
        }
        TweenSlot& child = _slots[entry->child];
        if (child.state != SlotState::Alive || !child.started) {
            continue;
        }
        if (child.isSequence) {
            RewindChildren(entry->child);
            child.playhead = 0.0;
            child.playLoop = 0;
            child.playFresh = true;
        } else if (LinkAlive(child)) {
            child.body->driver->Apply(Progress(child, 0.0f));
        }
        child.time = 0.0;
        child.completed = false;
    }
}

// The current time is passed on because an endless tween finishes the loop it is in: duration 2 at
// position 5 ends at 6.
void TweenStore::Complete(std::uint32_t index) {
    if (!_slots[index].completed) {
        MoveTo(index, _slots[index].time, true);
    }
}

// Kills children before firing the sequence's own onKill, then runs the end listeners. The body
// stays allocated until the sweep, so the pointer holds throughout.
void TweenStore::KillSlot(std::uint32_t index) {
    if (_slots[index].state != SlotState::Alive) {
        return;
    }
    // Marked first, so a kill made from the callbacks below returns at once and nothing fires
    // twice.
    _slots[index].state = SlotState::Dead;
    _needsSweep = true;
    TweenBody* body = _slots[index].body.get();
    for (const SequenceEntry& entry : body->entries) {
        if (entry.child != kNone) {
            KillSlot(entry.child);
        }
    }
    Fire(index, &TweenBody::onKill);
    auto listeners = std::move(body->endListeners);
    body->endListeners.clear();
    for (auto& listener : listeners) {
        listener();
    }
}

// Makes a top-level tween that has not started into a child and extends the sequence to cover it.
// Ended, started or already nested tweens are refused and left as they were.
void TweenStore::Place(TweenId sequence, double at, TweenId child, const char* operation) {
    TweenSlot* owner = Buildable(sequence, operation);
    if (owner == nullptr) {
        return;
    }
    if (!IsCurrent(child) || child == sequence) {
        Log::Error("{}: the tween has ended or is the sequence itself", operation);
        return;
    }
    TweenSlot& nested = _slots[child.index];
    if (nested.started || nested.parent != kNone) {
        Log::Error("{}: the tween has started playing or is already in a sequence", operation);
        return;
    }
    // An endless child would have an infinite span and give the sequence an infinite length.
    if (nested.loops < 0) {
        Log::Warning("{}: a tween inside a sequence cannot loop without end; it plays once",
                     operation);
        nested.loops = 1;
    }
    nested.parent = sequence.index;
    // A child follows its parent's pause state, and since Play is refused for children, a pause
    // left on would make IsPlaying report false for good.
    nested.paused = false;
    // Lets the next sweep take the child off the root list; until then, Tick skips it by its
    // parent.
    _needsSweep = true;
    TweenBody& body = *owner->body;
    // Keeps entries sorted by time; upper_bound puts equal times in the order they were added.
    const auto position = std::ranges::upper_bound(body.entries, at, {}, &SequenceEntry::at);
    body.entries.insert(position, SequenceEntry{at, child.index, {}});
    body.lastPlacedAt = at;
    owner->duration = std::max(owner->duration, static_cast<float>(at + Span(nested)));
}

void TweenStore::PlaceCallback(TweenId sequence, double at, std::function<void()> callback,
                               const char* operation) {
    TweenSlot* owner = Buildable(sequence, operation);
    if (owner == nullptr) {
        return;
    }
    TweenBody& body = *owner->body;
    const auto position = std::ranges::upper_bound(body.entries, at, {}, &SequenceEntry::at);
    body.entries.insert(position, SequenceEntry{at, kNone, std::move(callback)});
    body.lastPlacedAt = at;
    // A callback past the end lengthens the timeline, so the playhead can reach it.
    owner->duration = std::max(owner->duration, static_cast<float>(at));
}

void TweenStore::Fire(std::uint32_t index, std::function<void()> TweenBody::*callback) {
    TweenBody* body = _slots[index].body.get();
    if (!(body->*callback)) {
        return;
    }
    // Run a moved-out copy, so a callback that replaces itself does not destroy what is running;
    // the body outlives the call (slots are only freed by the sweep).
    std::function<void()> running = std::move(body->*callback);
    // A moved-from std::function has an unspecified value, so it is emptied here; a callback found
    // after the call must then be a new one, and otherwise the old one is put back for its next
    // firing.
    body->*callback = nullptr;
    running();
    if (!(body->*callback)) {
        body->*callback = std::move(running);
    }
}

// Frees dead slots for reuse. Tick calls it after its loop, when no callback of that tick is still
// running.
void TweenStore::Sweep() {
    if (!_needsSweep) {
        return;
    }
    _needsSweep = false;
    for (std::uint32_t index = 0; index < _slots.size(); ++index) {
        TweenSlot& slot = _slots[index];
        if (slot.state == SlotState::Dead) {
            // The target count drops here, not at the kill, so each slot is subtracted exactly
            // once.
            if (slot.target != 0) {
                --_slotsByTarget[slot.target];
            }
            slot.state = SlotState::Free;
            ++slot.generation;
            slot.link.reset();
            slot.body.reset();
            _free.push_back(index);
        }
    }
    // Must drop freed indexes before they are reused: Allocate appends the index again, and a
    // leftover copy would advance the new tween twice per tick.
    std::erase_if(_roots, [this](std::uint32_t index) {
        const TweenSlot& slot = _slots[index];
        return slot.state != SlotState::Alive || slot.parent != kNone;
    });
}

}  // namespace engine::detail
