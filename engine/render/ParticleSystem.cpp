/*
 * Runs a particle effect as arithmetic on a clock: Update advances the elapsed time, and
 * ParticleCount derives from it which bursts still live. Play resets the clock. Emission ends
 * through Stop or, without looping, at the duration, and the system keeps playing until its last
 * burst dies.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace engine {

int ParticleSystem::ParticleCount() const {
    if (!_playing) {
        return 0;
    }
    // Burst k leaves at k × duration while emitting; only looping systems emit more than one.
    const double lastEmission = _emitting ? _elapsed : _emissionEnd;
    const long lastBurst = _loop ? static_cast<long>(std::floor(lastEmission / _duration)) : 0L;
    int alive = 0;
    // Goes from the newest burst back, so the first expired one ends the search. Looping with
    // duration 1, lifetime 2.5 and elapsed 3.2, bursts 3, 2 and 1 are aged 0.2, 1.2 and 2.2 and
    // count; burst 0 is 3.2 old and does not.
    for (long burst = lastBurst; burst >= 0; --burst) {
        if (_elapsed - static_cast<double>(burst) * _duration >= _startLifetime) {
            break;
        }
        ++alive;
    }
    return alive * _burstCount;
}

void ParticleSystem::SetDuration(float seconds) {
    _duration = std::max(seconds, kShortestDuration);
}

void ParticleSystem::Play() {
    if (_playing) {
        return;
    }
    _playing = true;
    _emitting = true;
    _elapsed = 0.0;
    _emissionEnd = 0.0;
}

void ParticleSystem::Stop(ParticleStopBehaviour behaviour) {
    if (!_playing) {
        return;
    }
    // Only the first stop records the time; a later one would move it forward and count bursts
    // that never left.
    if (_emitting) {
        _emitting = false;
        _emissionEnd = _elapsed;
    }
    if (behaviour == ParticleStopBehaviour::StopEmittingAndClear || !HasLiveParticles()) {
        Finish();
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (_playOnEnable) {
        Play();
    }
}

void ParticleSystem::Update() {
    if (!_playing) {
        return;
    }
    const Time& time = GetRuntime().GetTime();
    _elapsed += _useUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime();
    if (_emitting && !_loop && _elapsed >= _duration) {
        _emitting = false;
        _emissionEnd = _duration;
    }
    if (!_emitting && !HasLiveParticles()) {
        Finish();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _playing = false;
    _emitting = false;
}

bool ParticleSystem::HasLiveParticles() const {
    return ParticleCount() > 0;
}

void ParticleSystem::Finish() {
    // Cleared before the stop action, because Play does nothing while the playing flag is set and
    // an onStopped handler may want to restart.
    _playing = false;
    _emitting = false;
    switch (_stopAction) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Disable:
            GetGameObject().SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            GetGameObject().Destroy();
            break;
        case ParticleStopAction::Callback:
            onStopped.Invoke();
            break;
    }
}

}  // namespace engine
