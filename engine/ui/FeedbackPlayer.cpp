/*
 * Advances a list of feedbacks by comparing clock readings with the moment the previous entry
 * started. Start, Resume and Update all lead to Advance, which begins the due entries and then
 * checks for the end; the end listeners of effects make the same check. The run number ties these
 * callbacks to one playthrough: Start and Stop change it, so a late callback from an earlier run
 * is ignored.
 */
#include "engine/ui/FeedbackPlayer.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
// Absorbs the rounding of summed frame deltas, so a delay of 15 frames' time is due on frame 15.
constexpr double kDueTolerance = 1e-6;
}  // namespace

FeedbackPlayer::FeedbackPlayer(const FeedbackPlayer& other)
    : Component(other), _canPlay(other._canPlay) {
    _feedbacks.reserve(other._feedbacks.size());
    for (const auto& feedback : other._feedbacks) {
        _feedbacks.push_back(feedback->Clone());
    }
}

FeedbackPlayer::~FeedbackPlayer() = default;

void FeedbackPlayer::Update() {
    if (_running) {
        Advance();
    }
}

void FeedbackPlayer::OnDisable() {
    Stop();
}

void FeedbackPlayer::OnDestroy() {
    // Raising the run number first makes end reports set off by the releases below count as stale.
    ++_run;
    _running = false;
    _held = false;
    for (const auto& feedback : _feedbacks) {
        feedback->Release();
    }
}

void FeedbackPlayer::OnCloned(const CloneMap& map) {
    for (const auto& feedback : _feedbacks) {
        feedback->Remap(map);
    }
}

bool FeedbackPlayer::IsPlaying() const {
    return _running && (!_held || AnyEffectPlaying());
}

void FeedbackPlayer::Initialize() {
    _initialized = true;
    for (const auto& feedback : _feedbacks) {
        feedback->CaptureInitialValues();
    }
}

void FeedbackPlayer::Play() {
    Start(std::nullopt);
}

void FeedbackPlayer::PlayAt(Vec3 worldPosition) {
    Start(worldPosition);
}

void FeedbackPlayer::Stop() {
    // Must precede the loop: killing effects runs their end listeners, which would otherwise still
    // match the current run.
    ++_run;
    _running = false;
    _held = false;
    for (const auto& feedback : _feedbacks) {
        feedback->Stop();
    }
}

void FeedbackPlayer::Resume() {
    if (!_held) {
        return;
    }
    _held = false;
    _previousStart = Moment::Now(GetRuntime().GetTime());
    // An entry without a delay starts within this call. If the pause point was the last entry,
    // this is where the timeline can complete.
    Advance();
}

void FeedbackPlayer::RestoreInitialValues() {
    Stop();
    if (!_initialized) {
        return;
    }
    for (const auto& feedback : _feedbacks) {
        feedback->RestoreInitialValues();
    }
}

// All three clocks are read together because the next entry may count on a different clock from
// the previous one.
FeedbackPlayer::Moment FeedbackPlayer::Moment::Now(const Time& time) {
    return {time.Now(Clock::Scaled), time.Now(Clock::Unscaled), time.Now(Clock::Real)};
}

double FeedbackPlayer::Moment::On(Clock clock) const {
    switch (clock) {
        case Clock::Scaled:
            return scaled;
        case Clock::Unscaled:
            return unscaled;
        case Clock::Real:
            return real;
    }
    return scaled;
}

void FeedbackPlayer::Start(std::optional<Vec3> worldPosition) {
    // A refused start returns before Stop, so a timeline already running is left as it is.
    if (!_canPlay || !IsActiveAndEnabled()) {
        return;
    }
    if (!_initialized) {
        Initialize();
    }
    Stop();
    _running = true;
    _next = 0;
    _previousStart = Moment::Now(GetRuntime().GetTime());
    _worldPosition = worldPosition;
    Advance();
}

void FeedbackPlayer::Advance() {
    const std::uint64_t run = _run;
    while (_running && !_held && _next < _feedbacks.size()) {
        Feedback& feedback = *_feedbacks[_next];
        if (!IsDue(feedback)) {
            break;
        }
        ++_next;
        // Uses the actual time, not the due time, so lateness adds up. With frames of 0.03 s and
        // two delays of 0.1 s, the first entry starts at 0.12 and the second at 0.24. Both this
        // and the index are updated before Begin, whose callbacks may look at the player.
        _previousStart = Moment::Now(GetRuntime().GetTime());
        if (feedback.HoldsTimeline()) {
            _held = true;
            break;
        }
        feedback.Begin(Context());
        // A callback feedback may have stopped or restarted the player.
        if (run != _run) {
            return;
        }
    }
    CompleteWhenDone();
}

bool FeedbackPlayer::IsDue(const Feedback& feedback) const {
    const Clock clock = feedback.Timing().clock;
    const double waited = GetRuntime().GetTime().Now(clock) - _previousStart.On(clock);
    // A delay of zero is due at once, so a row of such entries starts in one pass.
    return waited + kDueTolerance >= feedback.Timing().delay;
}

bool FeedbackPlayer::AnyEffectPlaying() const {
    return std::ranges::any_of(_feedbacks,
                               [](const auto& feedback) { return feedback->IsPlaying(); });
}

void FeedbackPlayer::CompleteWhenDone() {
    if (_running && !_held && _next >= _feedbacks.size() && !AnyEffectPlaying()) {
        // Cleared before the event, so that the end is raised once and a listener can call Play
        // again. An empty list completes within Play itself.
        _running = false;
        _completed.Invoke();
    }
}

FeedbackContext FeedbackPlayer::Context() {
    // The callback holds a Ref and a copy of the run number, since a tween may end after the
    // player is gone or has restarted.
    return FeedbackContext{
        .player = GetGameObject(),
        .worldPosition = _worldPosition,
        .effectEnded =
            [player = Ref<FeedbackPlayer>(this), run = _run] {
                if (FeedbackPlayer* live = player.Get()) {
                    live->OnEffectEnded(run);
                }
            },
    };
}

void FeedbackPlayer::OnEffectEnded(std::uint64_t run) {
    if (run == _run) {
        CompleteWhenDone();
    }
}

}  // namespace engine
