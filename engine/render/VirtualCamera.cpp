/*
 * Keeps a list of enabled cameras in the runtime and computes a camera's view on request. OnEnable
 * joins the list and takes a sequence number, while OnDisable and the destructor leave it; a
 * non-null _registry marks membership throughout. Update advances only the noise clock, and State
 * reads the targets and that clock afresh on each call without changing anything.
 */
#include "engine/render/VirtualCamera.h"

#include <algorithm>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Runtime.h"
#include "engine/render/ValueNoise.h"

namespace engine {

// The sequence starts at 1, so a camera that was never enabled, still at 0, ranks below those that
// were.
struct VirtualCamera::Registry {
    std::vector<VirtualCamera*> live;
    std::uint64_t nextSequence = 1;
};

// The registry pointer, sequence and noise clock keep their defaults. A copied registry pointer
// would make OnEnable take the copy for listed and skip adding it.
VirtualCamera::VirtualCamera(const VirtualCamera& other)
    : Component(other),
      _priority(other._priority),
      _follow(other._follow),
      _lookAt(other._lookAt),
      _followOffset(other._followOffset),
      _fieldOfView(other._fieldOfView),
      _amplitudeGain(other._amplitudeGain),
      _frequencyGain(other._frequencyGain),
      _noise(other._noise),
      _noiseSeed(other._noiseSeed) {}

// Covers destruction without an earlier OnDisable, which would leave a dangling pointer in the
// list.
VirtualCamera::~VirtualCamera() {
    if (_registry != nullptr) {
        std::erase(_registry->live, this);
    }
}

std::span<VirtualCamera* const> VirtualCamera::LiveCameras(Runtime& runtime) {
    return runtime.Local<Registry>().live;
}

CameraState VirtualCamera::State() const {
    const Transform& transform = GetTransform();
    CameraState state{transform.Position(), transform.Rotation(), _fieldOfView};
    if (GameObject* follow = _follow.Get()) {
        state.position = follow->GetTransform().Position() + _followOffset;
    }
    if (GameObject* lookAt = _lookAt.Get()) {
        // Aims from the followed position, not from the camera's own object. If the target is
        // exactly there, no direction exists and the object's own rotation stays.
        const Vec3 direction = lookAt->GetTransform().Position() - state.position;
        if (direction.SqrMagnitude() > 0.0f) {
            state.rotation = Quat::LookRotation(direction);
        }
    }
    if (_amplitudeGain != 0.0f) {
        // Six independent channels: three offsets and three turns.
        auto channel = [&](std::uint32_t index) {
            // Each seed has a block of eight values and uses six: seed 1 takes 8 to 13 and seed 2
            // starts at 16, so neighbouring seeds share no channel.
            return ValueNoise::Smooth(_noiseSeed * 8u + index, _noiseClock) * _amplitudeGain;
        };
        const Vec3 offset{_noise.positionAmplitude.x * channel(0),
                          _noise.positionAmplitude.y * channel(1),
                          _noise.positionAmplitude.z * channel(2)};
        const Vec3 turn{_noise.rotationAmplitude.x * channel(3),
                        _noise.rotationAmplitude.y * channel(4),
                        _noise.rotationAmplitude.z * channel(5)};
        // The offset uses the rotation before the shake; swapping these two steps would tilt it by
        // the turn.
        state.position += state.rotation.Rotate(offset);
        state.rotation = state.rotation * Quat::Euler(turn);
    }
    return state;
}

void VirtualCamera::SetPriority(int priority) {
    // Setting the same priority again must not take a new sequence number, or it would change how
    // ties resolve.
    if (priority == _priority) {
        return;
    }
    _priority = priority;
    if (_registry != nullptr) {
        _activationSequence = _registry->nextSequence++;
    }
}

void VirtualCamera::OnEnable() {
    if (_registry == nullptr) {
        _registry = &GetRuntime().Local<Registry>();
        _registry->live.push_back(this);
        _activationSequence = _registry->nextSequence++;
    }
}

void VirtualCamera::Update() {
    // Adding up the clock step by step lets a changed gain alter the speed from now on without
    // making the noise jump.
    _noiseClock +=
        static_cast<double>(GetRuntime().GetTime().DeltaTime()) * _frequencyGain * _noise.frequency;
}

void VirtualCamera::OnDisable() {
    if (_registry != nullptr) {
        std::erase(_registry->live, this);
        _registry = nullptr;
    }
}

void VirtualCamera::OnCloned(const CloneMap& map) {
    _follow = map.Remap(_follow);
    _lookAt = map.Remap(_lookAt);
}

}  // namespace engine
