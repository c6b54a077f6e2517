/*
 * Shared behaviour of timeline entries: it stores the settings and keeps the list of tweens a
 * start has set going. Begin prunes that list and runs the kind's Start, which registers its
 * tweens through Track; EndEffects later empties it.
 */
#include "engine/ui/Feedback.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"

namespace engine {

bool Feedback::IsPlaying() const {
    return std::ranges::any_of(_effects, [](const Tween& effect) { return effect.IsActive(); });
}

Feedback& Feedback::SetTiming(FeedbackTiming timing) {
    _timing = timing;
    return *this;
}

Feedback& Feedback::SetLabel(std::string label) {
    _label = std::move(label);
    return *this;
}

void Feedback::Track(Tween tween, const FeedbackContext& context) {
    tween.SetUpdate(_timing.clock).SetLink(context.player);
    // A tween that does not accept the listener could not report its end, so it is not listed as
    // running.
    if (tween.AddEndListener(context.effectEnded)) {
        _effects.push_back(tween);
    }
}

void Feedback::KillEffects() {
    EndEffects(false);
}

void Feedback::CompleteEffects() {
    EndEffects(true);
}

void Feedback::EndEffects(bool complete) {
    // Ending runs end listeners, which may read this list: take it first.
    auto effects = std::move(_effects);
    _effects.clear();
    for (Tween& effect : effects) {
        effect.Kill(complete);
    }
}

std::string Feedback::Describe(std::string_view kind) const {
    std::string description(kind);
    if (!_label.empty()) {
        description += " '" + _label + "'";
    }
    return description;
}

void Feedback::Begin(const FeedbackContext& context) {
    // Drops ended tweens so the list does not grow with each start; those still running stay
    // tracked.
    std::erase_if(_effects, [](const Tween& effect) { return !effect.IsActive(); });
    Start(context);
}

}  // namespace engine
