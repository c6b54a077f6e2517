#pragma once
// Plays an ordered list of feedbacks (fades, scales, punches, moves, floating texts, callbacks,
// pause points) as one timeline. Each entry starts its delay after the previous entry started,
// counted on its own clock; a pause point holds the entries after it until Resume. The timeline
// ends, raising Completed once, when every entry has started and every effect has ended. It is
// advanced in Update, so it plays only while the player is active and enabled; disabling stops it.

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "engine/ui/Feedback.h"

namespace engine {

class FeedbackPlayer final : public Component {
public:
    FeedbackPlayer() = default;
    // Copies the feedbacks and the play switch; the copy starts stopped and uninitialised.
    FeedbackPlayer(const FeedbackPlayer& other);
    ~FeedbackPlayer() override;

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const CloneMap& map) override;

public:
    // Queries.
    // From Play until the timeline ends or stops; while held at a pause point, only until every
    // effect started before it has ended.
    [[nodiscard]] bool IsPlaying() const;
    // Held at a pause point, waiting for Resume.
    [[nodiscard]] bool IsPaused() const { return _held; }
    [[nodiscard]] bool CanPlay() const { return _canPlay; }
    [[nodiscard]] bool IsInitialized() const { return _initialized; }
    [[nodiscard]] std::size_t FeedbackCount() const { return _feedbacks.size(); }
    [[nodiscard]] Feedback& GetFeedback(std::size_t index) const { return *_feedbacks.at(index); }
    // The first feedback of kind T with this label, or null.
    template <class T>
    [[nodiscard]] T* Find(std::string_view label) const;
    // Every feedback of kind T, in timeline order.
    template <class T>
    [[nodiscard]] std::vector<T*> FeedbacksOf() const;
    // Raised once each time the timeline ends; not when it is stopped or restarted.
    [[nodiscard]] Event<>& Completed() { return _completed; }

    // Commands.
    // Appends an entry; once the player is initialised, the entry captures its values at once.
    template <class T, class... Args>
    requires std::derived_from<T, Feedback> T& Add(Args&&... args);
    // Captures every feedback's initial values now (the first Play does it when this was not
    // called); calling it again captures them again.
    void Initialize();
    // Starts the timeline at its first entry; entries due at once start within the call. While
    // the timeline plays or is paused it starts again: running effects stop where they are
    // (floating texts finish). Does nothing while play is switched off or the player is not
    // active and enabled.
    void Play();
    // Play, with the world position that positional feedbacks (floating texts) appear at.
    void PlayAt(Vec3 worldPosition);
    // Stops the timeline and its effects where they are; Completed is not raised.
    void Stop();
    // Releases a hold at a pause point: the next entry's delay counts from now. At other times
    // it does nothing.
    void Resume();
    // Stops, then puts every target back to its captured values (nothing before initialisation).
    void RestoreInitialValues();
    // While off, Play and PlayAt do nothing; a timeline already running goes on.
    void SetCanPlay(bool canPlay) { _canPlay = canPlay; }

private:
    // The times of the three clocks at one moment.
    struct Moment {
        double scaled = 0.0;
        double unscaled = 0.0;
        double real = 0.0;

        static Moment Now(const Time& time);
        [[nodiscard]] double On(Clock clock) const;
    };

    void Start(std::optional<Vec3> worldPosition);
    // Starts every due entry in order, up to a pause point, then checks for the end.
    void Advance();
    [[nodiscard]] bool IsDue(const Feedback& feedback) const;
    [[nodiscard]] bool AnyEffectPlaying() const;
    void CompleteWhenDone();
    [[nodiscard]] FeedbackContext Context();
    void OnEffectEnded(std::uint64_t run);

    std::vector<std::unique_ptr<Feedback>> _feedbacks;
    Event<> _completed;
    bool _canPlay = true;
    bool _initialized = false;
    bool _running = false;
    bool _held = false;
    // The next entry to start.
    std::size_t _next = 0;
    // When the previous entry started (or the timeline started or resumed).
    Moment _previousStart;
    std::optional<Vec3> _worldPosition;
    // Counts starts and stops, so effects of an earlier run cannot end the current one.
    std::uint64_t _run = 0;
};

template <class T>
T* FeedbackPlayer::Find(std::string_view label) const {
    for (const auto& feedback : _feedbacks) {
        if (auto* match = dynamic_cast<T*>(feedback.get()); match && match->Label() == label) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> FeedbackPlayer::FeedbacksOf() const {
    std::vector<T*> result;
    for (const auto& feedback : _feedbacks) {
        if (auto* match = dynamic_cast<T*>(feedback.get())) {
            result.push_back(match);
        }
    }
    return result;
}

template <class T, class... Args>
requires std::derived_from<T, Feedback> T& FeedbackPlayer::Add(Args&&... args) {
    auto feedback = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *feedback;
    _feedbacks.push_back(std::move(feedback));
    if (_initialized) {
        static_cast<Feedback&>(added).CaptureInitialValues();
    }
    return added;
}

}  // namespace engine
