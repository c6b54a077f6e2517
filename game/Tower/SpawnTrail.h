#pragma once
// The pooled coloured trail on which a player's unit flies from its tower to its spawn point:
// one linear jump over _duration seconds of scaled time, the landing callback, then back to the
// pool once the trail has faded for _delayFadeTrail seconds.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Colour.h"
#include "engine/math/Vector.h"
#include "engine/render/ColourGradient.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace engine {
class CloneMap;
}

namespace Vesk {

class SpawnTrail final : public engine::Component {
public:
    static constexpr float kDefaultDuration = 0.3f;
    static constexpr float kDefaultDelayFadeTrail = 0.15f;
    static constexpr float kDefaultJumpPower = 1.0f;
    static constexpr int kDefaultJumpCount = 1;
    static constexpr engine::Vec3 kDefaultOffsetUnit{0.0f, 5.0f, -1.0f};
    static constexpr float kDefaultAlphaForPath = 0.75f;

    SpawnTrail() = default;
    // A pooled clone re-points its trail into its own tree.
    SpawnTrail(const SpawnTrail& other);

    // Template set-up.
    void SetTrail(engine::Ref<engine::TrailRenderer> trail) { _trail = std::move(trail); }
    void SetDuration(float seconds) { _duration = seconds; }
    void SetDelayFadeTrail(float seconds) { _delayFadeTrail = seconds; }
    void SetJump(float jumpPower, int jumpCount) {
        _jumpPower = jumpPower;
        _jumpCount = jumpCount;
    }
    void SetOffsetUnit(engine::Vec3 offsetUnit) { _offsetUnit = offsetUnit; }
    void SetAlphaForPath(float alpha) { _alphaForPath = alpha; }

    // Queries.
    [[nodiscard]] float Duration() const { return _duration; }
    [[nodiscard]] float DelayFadeTrail() const { return _delayFadeTrail; }

    // Commands.
    // Colours the trail and jumps to targetPosition plus the unit offset; on landing runs
    // callback and starts Disable.
    void Animate(engine::Colour color, engine::Vec3 targetPosition, std::function<void()> callback);
    // color throughout, alpha 0 at both ends and _alphaForPath along the path.
    void CreateGradient(engine::Colour color, engine::TrailRenderer& trail);
    // Waits _delayFadeTrail seconds of scaled time (whole milliseconds), then goes back to the
    // pool; ends early when the trail is destroyed.
    engine::Task<> Disable();

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::TrailRenderer> _trail;
    float _duration = kDefaultDuration;
    float _delayFadeTrail = kDefaultDelayFadeTrail;
    float _jumpPower = kDefaultJumpPower;
    int _jumpCount = kDefaultJumpCount;
    engine::Vec3 _offsetUnit = kDefaultOffsetUnit;
    float _alphaForPath = kDefaultAlphaForPath;
    std::vector<engine::ColourGradient::ColourKey> _colorKey;
    std::vector<engine::ColourGradient::AlphaKey> _alphaKey;
    engine::Tween _tween;
};

}  // namespace Vesk
