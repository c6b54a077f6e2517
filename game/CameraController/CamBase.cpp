/*
 * Passes priority, follow targets and noise to the virtual camera found in Awake, and runs two
 * independent countdowns in Update, one for the shake and one for the field of view. ShakeCamera
 * and RescaleFov only set up state; the tick methods finish the work over later frames.
 */
#include "game/CameraController/CamBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace Vesk {

engine::Vec3 CamBase::Position() const {
    return GetTransform().Position();
}

void CamBase::SetPosition(engine::Vec3 position) {
    GetTransform().SetPosition(position);
}

void CamBase::SetMain() {
    if (_virtualCam) {
        _virtualCam->SetPriority(kMainPriority);
    }
}

void CamBase::Hide() {
    if (_virtualCam) {
        _virtualCam->SetPriority(kHiddenPriority);
    }
}

void CamBase::SetFollow(engine::GameObject* follow, engine::GameObject* aim) {
    if (_virtualCam) {
        _virtualCam->SetFollow(follow);
        _virtualCam->SetLookAt(aim);
    }
}

void CamBase::ShakeCamera(float intensity, float duration) {
    if (_virtualCam) {
        _virtualCam->SetAmplitudeGain(intensity);
    }
    _shakerTimer = duration;
}

void CamBase::RescaleFov(float duration, float value, std::optional<engine::AnimationCurve> curve) {
    // With blocking on, a second call at 55 during a move from 60 to 50 keeps those ends instead
    // of aiming for 45. Its duration and curve still replace the running ones.
    if (!(_blockDoubleRescaleFov && _rescaleFovTimer > 0.0f)) {
        _fovInitial = _virtualCam ? _virtualCam->FieldOfView() : 0.0f;
        _fovTarget = _fovInitial + value;
    }
    _rescaleTimerInitial = duration;
    _curveRescaleFov = curve ? std::move(*curve) : _rescaleFovCurveDefault;
    _rescaleFovTimer = duration;
}

void CamBase::Awake() {
    _virtualCam = engine::Ref<engine::VirtualCamera>(GetComponent<engine::VirtualCamera>());
    if (!_virtualCam) {
        engine::Log::Error("CamBase '{}': no VirtualCamera on the object", Name());
    }
}

void CamBase::Update() {
    const float deltaTime = GetRuntime().GetTime().DeltaTime();
    TickShake(deltaTime);
    TickRescale(deltaTime);
}

void CamBase::TickShake(float deltaTime) {
    if (_shakerTimer <= 0.0f) {
        return;
    }
    _shakerTimer -= deltaTime;
    // The gain is cleared once, on the frame the timer crosses zero; after that the early return
    // leaves the amplitude to other writers.
    if (_shakerTimer <= 0.0f && _virtualCam) {
        _virtualCam->SetAmplitudeGain(0.0f);
    }
}

void CamBase::TickRescale(float deltaTime) {
    if (_rescaleFovTimer <= 0.0f) {
        return;
    }
    _rescaleFovTimer -= deltaTime;
    // With 2 s in total and 0.5 s left, t is 0.75. The last tick can take the timer below zero,
    // and the clamp then ends at exactly 1.
    const float t =
        _rescaleTimerInitial > 0.0f
            ? std::clamp((_rescaleTimerInitial - _rescaleFovTimer) / _rescaleTimerInitial, 0.0f,
                         1.0f)
            : 0.0f;
    // Curve values outside 0 to 1 are cut off, so the view never overshoots its start or target.
    const float c = std::clamp(_curveRescaleFov.Evaluate(t), 0.0f, 1.0f);
    if (_virtualCam) {
        _virtualCam->SetFieldOfView(_fovInitial + c * (_fovTarget - _fovInitial));
    }
}

}  // namespace Vesk
