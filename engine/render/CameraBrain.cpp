/*
 * Each LateUpdate picks one virtual camera, starts or advances a blend if needed, and writes the
 * resulting state to the Camera beside it.
 */
#include "engine/render/CameraBrain.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

namespace {

float EaseInOut(float t) {
    // Slope is zero at both ends: 0.25 gives about 0.16, and 0.5 stays 0.5.
    return t * t * (3.0f - 2.0f * t);
}

CameraState Shown(const Camera& camera) {
    const Transform& transform = camera.GetTransform();
    return {transform.Position(), transform.Rotation(), camera.FieldOfView()};
}

void Apply(Camera& camera, const CameraState& state) {
    camera.GetTransform().SetPositionAndRotation(state.position, state.rotation);
    camera.SetFieldOfView(state.fieldOfView);
}

}  // namespace

void CameraBrain::Awake() {
    if (GetComponent<Camera>() == nullptr) {
        Log::Error("CameraBrain '{}': no Camera on the object", Name());
    }
}

void CameraBrain::LateUpdate() {
    auto* camera = GetComponent<Camera>();
    if (camera == nullptr) {
        return;
    }
    VirtualCamera* live = PickLive();
    if (live == nullptr) {
        // _hasShown stays set, so the next virtual camera to go live is blended to from wherever
        // the camera rests.
        _active.Reset();
        _blending = false;
        return;
    }
    if (live != _active.Get()) {
        _blending = _hasShown && _defaultBlend > 0.0f;
        if (_blending) {
            // Starts from the camera's actual pose, so a switch in mid-blend continues from the
            // mixed view without a jump.
            _blendFrom = Shown(*camera);
            _blendElapsed = 0.0f;
            // Copied so that changing the default does not disturb a running blend.
            _blendDuration = _defaultBlend;
        }
        _active = live;
        _hasShown = true;
    } else if (_blending) {
        const Time& time = GetRuntime().GetTime();
        _blendElapsed += _useUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime();
    }

    // Read every frame, so the blend homes in on a target that may be moving.
    const CameraState target = live->State();
    if (_blending && _blendElapsed >= _blendDuration) {
        _blending = false;
    }
    Apply(*camera, _blending ? CameraState::Lerp(_blendFrom, target,
                                                 EaseInOut(_blendElapsed / _blendDuration))
                             : target);
}

VirtualCamera* CameraBrain::PickLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : VirtualCamera::LiveCameras(GetRuntime())) {
        if (best == nullptr || candidate->Priority() > best->Priority() ||
            (candidate->Priority() == best->Priority() &&
             candidate->ActivationSequence() > best->ActivationSequence())) {
            best = candidate;
        }
    }
    return best;
}

}  // namespace engine
