#pragma once
// One view of the game scene on its object's virtual camera: made main or hidden by priority, and
// able to shake (noise amplitude for a time) and rescale its field of view along a curve. Timers
// count scaled seconds. The kinds (LobbyCam, BattleCam, TowerUiViewCam, ChestCam) add nothing.

#include <optional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/AnimationCurve.h"

namespace Vesk {

class CamBase : public engine::Component {
public:
    static constexpr int kMainPriority = 1;
    static constexpr int kHiddenPriority = 0;

    CamBase() = default;
    CamBase(const CamBase&) = default;

    // Scene data, before the first rescale.
    void SetRescaleFovCurveDefault(engine::AnimationCurve curve) {
        _rescaleFovCurveDefault = std::move(curve);
    }
    void SetBlockDoubleRescaleFov(bool block) { _blockDoubleRescaleFov = block; }

    // The camera object's world position.
    [[nodiscard]] engine::Vec3 Position() const;
    void SetPosition(engine::Vec3 position);

    void SetMain();
    void Hide();
    // Either target may be null.
    void SetFollow(engine::GameObject* follow, engine::GameObject* aim);
    // Amplitude gain = intensity for duration seconds, then 0; the frequency gain is left alone.
    void ShakeCamera(float intensity, float duration);
    // Moves the field of view by value degrees over duration seconds along curve (the default
    // curve when none). While one runs and blocking is on, the running start and target stay.
    void RescaleFov(float duration, float value, std::optional<engine::AnimationCurve> curve);

protected:
    void Awake() override;
    void Update() override;

private:
    void TickShake(float deltaTime);
    void TickRescale(float deltaTime);

    engine::AnimationCurve _rescaleFovCurveDefault = engine::AnimationCurve::Linear();
    bool _blockDoubleRescaleFov = true;
    // Also carries the noise gains.
    engine::Ref<engine::VirtualCamera> _virtualCam;
    engine::AnimationCurve _curveRescaleFov;
    float _rescaleTimerInitial = 0.0f;
    float _fovInitial = 0.0f;
    float _fovTarget = 0.0f;
    float _shakerTimer = 0.0f;
    float _rescaleFovTimer = 0.0f;
};

}  // namespace Vesk
