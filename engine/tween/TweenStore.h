#pragma once
// The state of every tween of one manager, in one contiguous slot array, and the rules that move
// it: delays, loops, easing, sequences, callbacks, links and kills. Reached through Tween, Sequence
// and TweenManager; callers never hold a slot, only a TweenId that goes stale when the tween ends.
//
// Time. Each tween accumulates the deltas of its own clock. A tween created during frame N first
// advances in frame N + 1's tween phase, with that frame's delta; its start values are read then
// (after any delay). Reaching the end, within a microsecond, completes it on that frame.
// Safety. Callbacks may kill or create tweens: a killed slot is only reused after the tick that
// follows, so ids stay unambiguous, and every step re-checks its tween after running user code.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

struct TweenId {
    std::uint32_t index = 0;
    // 0 never names a tween, so a default id is always stale.
    std::uint32_t generation = 0;

    bool operator==(const TweenId&) const = default;
};

enum class TweenCallback { Update, Complete, Kill };

namespace detail {

class TweenStore {
public:
    explicit TweenStore(const Time& time);
    // Drops every tween without its callbacks; routines awaiting one are cancelled.
    ~TweenStore();
    TweenStore(const TweenStore&) = delete;
    TweenStore& operator=(const TweenStore&) = delete;

    // Creation. Refused (a stale id) while the store is being destroyed.
    TweenId CreateTweener(std::unique_ptr<TweenDriver> driver, float duration);
    TweenId CreateSequence();

    // Lifecycle: advances every running top-level tween by its clock's delta.
    void Tick();

    // Queries.
    [[nodiscard]] bool IsActive(TweenId id) const;
    // Active, not paused (nor inside a paused sequence) and not yet complete.
    [[nodiscard]] bool IsPlaying(TweenId id) const;
    [[nodiscard]] float Duration(TweenId id) const;
    [[nodiscard]] std::size_t ActiveCount() const;
    [[nodiscard]] bool IsTweening(std::uint64_t targetId) const;

    // Options. Refused (with a warning) once the tween is inside a sequence.
    void SetEase(TweenId id, Ease ease);
    void SetEase(TweenId id, AnimationCurve curve);
    void SetLoops(TweenId id, int loops, LoopType type);
    void SetDelay(TweenId id, float seconds);
    void SetClock(TweenId id, Clock clock);
    void SetLink(TweenId id, const Object& object);
    void SetTarget(TweenId id, std::uint64_t targetId);
    void SetCallback(TweenId id, TweenCallback which, std::function<void()> callback);
    // Runs once when the tween ends, completed or killed; false (and not kept) when it already has.
    bool AddEndListener(TweenId id, std::function<void()> listener);

    // Commands on top-level tweens.
    void Kill(TweenId id, bool complete);
    void SetPaused(TweenId id, bool paused);
    // Kills every top-level tween aimed at the target, or holding a tween that is; returns how
    // many.
    int KillTweensOf(std::uint64_t targetId, bool complete);

    // Sequence building, before the sequence first plays.
    void Insert(TweenId sequence, double at, TweenId child);
    void Append(TweenId sequence, TweenId child);
    void Join(TweenId sequence, TweenId child);
    void InsertCallback(TweenId sequence, double at, std::function<void()> callback);
    void AppendCallback(TweenId sequence, std::function<void()> callback);
    void AppendInterval(TweenId sequence, float seconds);

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    enum class SlotState : std::uint8_t { Free, Alive, Dead };

    // A nested tween (child set) or a callback (child kNone) at a time on a sequence's timeline.
    struct SequenceEntry {
        double at = 0.0;
        std::uint32_t child = kNone;
        std::function<void()> callback;
    };

    // The parts of a tween that the frame loop rarely touches; heap-held so callbacks running
    // from it stay put while new tweens grow the slot array.
    struct TweenBody {
        std::unique_ptr<TweenDriver> driver;
        AnimationCurve curve;
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
        std::function<void()> onKill;
        std::vector<std::function<void()>> endListeners;
        // Sequences: entries sorted by time (ties in the order added), and where Join places.
        std::vector<SequenceEntry> entries;
        double lastPlacedAt = 0.0;
    };

    struct TweenSlot {
        std::uint32_t generation = 1;
        SlotState state = SlotState::Free;
        bool isSequence = false;
        bool paused = false;
        bool started = false;
        bool completed = false;
        bool easeByCurve = false;
        Ease ease = Ease::OutQuad;
        LoopType loopType = LoopType::Restart;
        Clock clock = Clock::Scaled;
        int loops = 1;
        // One loop; for a sequence, the length of its timeline.
        float duration = 0.0f;
        float delay = 0.0f;
        // Seconds since the tween started playing, its delay included.
        double time = 0.0;
        long createdFrame = 0;
        std::uint64_t target = 0;
        std::uint32_t parent = kNone;
        std::shared_ptr<ObjectHandle> link;
        // Sequences: where the timeline was last played to, in which loop, and whether
        // callbacks at that very time are still due.
        double playhead = 0.0;
        std::int64_t playLoop = 0;
        bool playFresh = true;
        std::unique_ptr<TweenBody> body;
    };

    TweenId Allocate(bool isSequence, float duration);
    [[nodiscard]] bool IsCurrent(std::uint32_t index, std::uint32_t generation) const;
    [[nodiscard]] bool IsCurrent(TweenId id) const { return IsCurrent(id.index, id.generation); }
    [[nodiscard]] const TweenSlot* Find(TweenId id) const;
    // The slot when its options may change; logs why not otherwise.
    TweenSlot* Editable(TweenId id, const char* operation);
    // The sequence when it may still be built; logs why not otherwise.
    TweenSlot* Buildable(TweenId sequence, const char* operation);
    [[nodiscard]] static bool LinkAlive(const TweenSlot& slot);
    [[nodiscard]] static double FullDuration(const TweenSlot& slot);
    [[nodiscard]] static double Span(const TweenSlot& slot);
    [[nodiscard]] float Progress(const TweenSlot& slot, float t) const;
    [[nodiscard]] std::uint32_t RootOf(std::uint32_t index) const;
    [[nodiscard]] bool Aims(std::uint32_t index, std::uint64_t targetId) const;

    // Moves a tween to a time since it started (delay included), writes its value and runs its
    // update and, once, its completion callback; finish completes an endless tween.
    void MoveTo(std::uint32_t index, double time, bool finish = false);
    // Writes the value at a position past the delay, in [0, full duration].
    void Render(std::uint32_t index, double position);
    void PlaySequence(std::uint32_t index, std::int64_t loop, double target);
    void SweepTimeline(std::uint32_t sequence, double from, double to, bool fresh);
    void PlayEntry(std::uint32_t sequence, const SequenceEntry& entry, double from, double to,
                   bool fresh);
    // Puts every started nested tween back to its start, last entry first, without callbacks.
    void RewindChildren(std::uint32_t sequence);
    void Complete(std::uint32_t index);
    void KillSlot(std::uint32_t index);
    void Place(TweenId sequence, double at, TweenId child, const char* operation);
    void PlaceCallback(TweenId sequence, double at, std::function<void()> callback,
                       const char* operation);
    void Fire(std::uint32_t index, std::function<void()> TweenBody::*callback);
    // Frees the slots of ended tweens and drops them and nested tweens from the top-level list.
    void Sweep();

    const Time* _time;
    double _lastNow[3] = {0.0, 0.0, 0.0};
    std::vector<TweenSlot> _slots;
    // Top-level tweens in creation order; nested and ended ones are dropped at the next sweep.
    std::vector<std::uint32_t> _roots;
    std::vector<std::uint32_t> _free;
    bool _needsSweep = false;
    // How many slots not yet freed aim at each target, so killing the tweens of an object that
    // has none needs no walk over every slot.
    std::unordered_map<std::uint64_t, std::uint32_t> _slotsByTarget;
    bool _ticking = false;
    bool _closed = false;
};

}  // namespace detail
}  // namespace engine
