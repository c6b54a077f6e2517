#pragma once
// Stand-in for a particle effect on the UI: it keeps the state a real one would have (playing,
// time into the effect, how often it was played) and the number of particles a play bursts out,
// so the presenter can draw dots and tests can check it ran. A non-looping effect stops by itself
// after its duration, on the scaled clock unless told to use the unscaled one.

#include "engine/ui/Graphic.h"

namespace engine {

class UiParticle final : public Graphic {
public:
    static constexpr float kDefaultDuration = 1.0f;
    static constexpr int kDefaultBurstCount = 10;

    UiParticle();
    UiParticle(const UiParticle&) = default;

    // Queries.
    [[nodiscard]] GraphicKind Kind() const override { return GraphicKind::Particle; }
    [[nodiscard]] bool IsPlaying() const { return _playing; }
    [[nodiscard]] float Duration() const { return _duration; }
    [[nodiscard]] bool Loop() const { return _loop; }
    [[nodiscard]] bool PlayOnEnable() const { return _playOnEnable; }
    [[nodiscard]] bool UsesUnscaledTime() const { return _unscaledTime; }
    [[nodiscard]] int BurstCount() const { return _burstCount; }
    [[nodiscard]] int PlayCount() const { return _playCount; }
    // Seconds into the current play (into the current loop for a looping one; 0 when stopped).
    [[nodiscard]] float Elapsed() const { return _elapsed; }

    // Commands.
    void Play();
    void Stop();
    void SetDuration(float seconds);
    void SetLoop(bool loop) { _loop = loop; }
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }
    void SetUseUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }
    void SetBurstCount(int count);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float _duration = kDefaultDuration;
    bool _loop = false;
    bool _playOnEnable = false;
    bool _unscaledTime = false;
    int _burstCount = kDefaultBurstCount;
    bool _playing = false;
    float _elapsed = 0.0f;
    int _playCount = 0;
};

}  // namespace engine
