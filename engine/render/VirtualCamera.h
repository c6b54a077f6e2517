#pragma once
// One view the camera brain may show: a priority, an optional follow target (the view stands at
// the target's position plus `FollowOffset`) and look-at target (the view turns toward it), a field
// of view in degrees (the zoom) and noise. Without targets the view is its own object's pose.
// Noise shakes the view repeatably: offsets are seeded noise of a noise clock that runs at
// `FrequencyGain` times the profile's frequency in scaled time, scaled by `AmplitudeGain`.

#include <cstdint>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/CameraState.h"

namespace engine {

class GameObject;
class Runtime;

class VirtualCamera : public Component {
public:
    // Shake at gain 1: offsets along the view's own right, up and forward axes in world units,
    // turns about them in degrees, and the noise clock's rate in cycles per second.
    struct NoiseProfile {
        Vec3 positionAmplitude{0.15f, 0.15f, 0.0f};
        Vec3 rotationAmplitude{0.8f, 0.8f, 0.4f};
        float frequency = 9.0f;
    };

    VirtualCamera() = default;
    // A copy starts outside the live list.
    VirtualCamera(const VirtualCamera& other);
    ~VirtualCamera() override;

    // Enabled virtual cameras on live objects. Borrowed: valid until one is enabled or disabled.
    [[nodiscard]] static std::span<VirtualCamera* const> LiveCameras(Runtime& runtime);

    [[nodiscard]] int Priority() const { return _priority; }
    // Rises each time the camera is enabled or its priority changes; breaks priority ties.
    [[nodiscard]] std::uint64_t ActivationSequence() const { return _activationSequence; }
    [[nodiscard]] GameObject* Follow() const { return _follow.Get(); }
    [[nodiscard]] GameObject* LookAt() const { return _lookAt.Get(); }
    [[nodiscard]] Vec3 FollowOffset() const { return _followOffset; }
    [[nodiscard]] float FieldOfView() const { return _fieldOfView; }
    [[nodiscard]] float AmplitudeGain() const { return _amplitudeGain; }
    [[nodiscard]] float FrequencyGain() const { return _frequencyGain; }
    [[nodiscard]] const NoiseProfile& Noise() const { return _noise; }
    // The view now: targets, then noise on top.
    [[nodiscard]] CameraState State() const;

    void SetPriority(int priority);
    void SetFollow(GameObject* target) { _follow = target; }
    void SetLookAt(GameObject* target) { _lookAt = target; }
    void SetFollowOffset(Vec3 offset) { _followOffset = offset; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    void SetAmplitudeGain(float gain) { _amplitudeGain = gain; }
    void SetFrequencyGain(float gain) { _frequencyGain = gain; }
    void SetNoise(const NoiseProfile& profile) { _noise = profile; }
    void SetNoiseSeed(std::uint32_t seed) { _noiseSeed = seed; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    struct Registry;

    int _priority = 0;
    Ref<GameObject> _follow;
    Ref<GameObject> _lookAt;
    Vec3 _followOffset{};
    float _fieldOfView = 60.0f;
    float _amplitudeGain = 0.0f;
    float _frequencyGain = 1.0f;
    NoiseProfile _noise;
    std::uint32_t _noiseSeed = 1;
    double _noiseClock = 0.0;

    Registry* _registry = nullptr;
    std::uint64_t _activationSequence = 0;
};

}  // namespace engine
