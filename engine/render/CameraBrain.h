#pragma once
// Drives the Camera on its object from the virtual cameras. After each frame's updates it picks the
// live virtual camera with the highest priority (ties: the one activated most recently) and shows
// its state. When that choice changes it blends from what was shown to the new camera over
// `DefaultBlend` seconds with an ease in and out (scaled time unless told otherwise); a blend of 0
// cuts. The first camera it shows is cut to. With no live virtual camera the camera stays put.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/CameraState.h"

namespace engine {

class VirtualCamera;

class CameraBrain : public Component {
public:
    static constexpr float kDefaultBlendSeconds = 0.5f;

    CameraBrain() = default;

    // The virtual camera being shown (blended toward, while blending), or null. Borrowed.
    [[nodiscard]] VirtualCamera* ActiveVirtualCamera() const { return _active.Get(); }
    [[nodiscard]] bool IsBlending() const { return _blending; }
    [[nodiscard]] float DefaultBlend() const { return _defaultBlend; }
    [[nodiscard]] bool UsesUnscaledTime() const { return _useUnscaledTime; }

    // Seconds; 0 or less cuts.
    void SetDefaultBlend(float seconds) { _defaultBlend = seconds > 0.0f ? seconds : 0.0f; }
    void SetUseUnscaledTime(bool unscaled) { _useUnscaledTime = unscaled; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    [[nodiscard]] VirtualCamera* PickLive() const;

    float _defaultBlend = kDefaultBlendSeconds;
    bool _useUnscaledTime = false;

    Ref<VirtualCamera> _active;
    bool _hasShown = false;
    bool _blending = false;
    CameraState _blendFrom;
    float _blendElapsed = 0.0f;
    float _blendDuration = 0.0f;
};

}  // namespace engine
