/*
 * Runs the clock of an effect: Play restarts it and counts the play, Update advances it, and Stop
 * resets it. Enabling can start a play, and disabling stops a running one.
 */
#include "engine/ui/UiParticle.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

UiParticle::UiParticle() {
    SetRaycastTarget(false);
}

void UiParticle::Play() {
    _playing = true;
    _elapsed = 0.0f;
    ++_playCount;
}

void UiParticle::Stop() {
    _playing = false;
    _elapsed = 0.0f;
}

void UiParticle::SetDuration(float seconds) {
    _duration = std::max(0.0f, seconds);
}

void UiParticle::SetBurstCount(int count) {
    _burstCount = std::max(0, count);
}

void UiParticle::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

void UiParticle::Update() {
    if (!_playing) {
        return;
    }
    const Time& time = GetRuntime().GetTime();
    _elapsed += _unscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime();
    if (_elapsed < _duration) {
        return;
    }
    if (!_loop) {
        Stop();
    } else if (_duration > 0.0f) {
        // Drops the whole loops and keeps the remainder, so a long frame loses no time: 2.3
        // seconds with a duration of 1 leaves 0.3.
        _elapsed -= _duration * static_cast<float>(static_cast<int>(_elapsed / _duration));
    }
}

void UiParticle::OnDisable() {
    Stop();
}

}  // namespace engine
