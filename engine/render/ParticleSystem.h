#pragma once
// A stand-in for a particle effect: it runs the effect's timeline and counts its particles but
// simulates none. Playing emits `BurstCount` particles at the start of each cycle of `Duration`
// seconds (one cycle unless looping); each lives `StartLifetime` seconds. The system has stopped
// once emission has ended and its last particle has died; then its stop action runs (Callback
// raises onStopped). Time is scaled unless told to use unscaled time. Disabling clears it without
// running the stop action; enabling plays it when `PlayOnEnable`.

#include "engine/core/Event.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleStopAction { None, Disable, Destroy, Callback };
enum class ParticleStopBehaviour { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Renderer {
public:
    static constexpr float kShortestDuration = 0.05f;

    ParticleSystem() = default;

    [[nodiscard]] RendererKind Kind() const override { return RendererKind::Particles; }
    [[nodiscard]] float Duration() const { return _duration; }
    [[nodiscard]] bool Loop() const { return _loop; }
    [[nodiscard]] bool PlayOnEnable() const { return _playOnEnable; }
    [[nodiscard]] int BurstCount() const { return _burstCount; }
    [[nodiscard]] float StartLifetime() const { return _startLifetime; }
    // Particle size in world units, for the presenter.
    [[nodiscard]] float StartSize() const { return _startSize; }
    [[nodiscard]] ParticleStopAction StopAction() const { return _stopAction; }
    [[nodiscard]] bool UsesUnscaledTime() const { return _useUnscaledTime; }
    // Playing covers emitting and the time its last particles live on.
    [[nodiscard]] bool IsPlaying() const { return _playing; }
    [[nodiscard]] bool IsEmitting() const { return _emitting; }
    // Seconds since Play.
    [[nodiscard]] double ElapsedTime() const { return _elapsed; }
    [[nodiscard]] int ParticleCount() const;

    // Shorter durations are raised to kShortestDuration.
    void SetDuration(float seconds);
    void SetLoop(bool loop) { _loop = loop; }
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }
    void SetBurstCount(int count) { _burstCount = count > 0 ? count : 0; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds > 0.0f ? seconds : 0.0f; }
    void SetStartSize(float size) { _startSize = size; }
    void SetStopAction(ParticleStopAction action) { _stopAction = action; }
    void SetUseUnscaledTime(bool unscaled) { _useUnscaledTime = unscaled; }
    // Starts from the beginning unless already playing.
    void Play();
    void Stop(ParticleStopBehaviour behaviour = ParticleStopBehaviour::StopEmitting);

    // Raised when the system stops with the Callback stop action.
    Event<> onStopped;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool HasLiveParticles() const;
    void Finish();

    float _duration = 1.0f;
    bool _loop = false;
    bool _playOnEnable = true;
    int _burstCount = 10;
    float _startLifetime = 1.0f;
    float _startSize = 0.2f;
    ParticleStopAction _stopAction = ParticleStopAction::None;
    bool _useUnscaledTime = false;

    bool _playing = false;
    bool _emitting = false;
    double _elapsed = 0.0;
    // When emission ended (a non-looping system: its duration; after Stop: the time of Stop).
    double _emissionEnd = 0.0;
};

}  // namespace engine
