#pragma once
// Camera switching by camera kind, offered to panels: a kind is a CamBase subclass, and each call
// acts on every scene camera of that kind. Shake and Rescale act on the camera made main last.

#include <concepts>
#include <optional>

#include "engine/tween/AnimationCurve.h"
#include "game/CameraController/CamBase.h"

namespace engine {
class GameObject;
}

namespace Vesk {

template <class T>
concept CamKind = std::derived_from<T, CamBase>;

class IWatcher {
public:
    // Whether a camera is of the asked kind.
    using KindTest = bool (*)(const CamBase& camera);

    virtual ~IWatcher() = default;

    template <CamKind T>
    void SetFollow(engine::GameObject* follow, engine::GameObject* aim) {
        SetFollow(&IsKind<T>, follow, aim);
    }
    template <CamKind T>
    void SetMain() {
        SetMain(&IsKind<T>);
    }
    virtual void Shake(float intensity, float duration) = 0;
    virtual void Rescale(float duration, float value,
                         std::optional<engine::AnimationCurve> curve) = 0;

protected:
    virtual void SetFollow(KindTest isKind, engine::GameObject* follow,
                           engine::GameObject* aim) = 0;
    virtual void SetMain(KindTest isKind) = 0;

private:
    template <CamKind T>
    static bool IsKind(const CamBase& camera) {
        return dynamic_cast<const T*>(&camera) != nullptr;
    }
};

}  // namespace Vesk
