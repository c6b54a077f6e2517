#pragma once
// The game scene's camera switch: the battle view on RoundStarted, the lobby view on
// RoundRequestRestart, and IWatcher for panels. Holds the scene's cameras weakly; lives with the
// game scene and stops listening when disposed.

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/CameraController/CamBase.h"
#include "game/CameraController/IWatcher.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Vesk {

class CamController final : public IWatcher {
public:
    CamController(std::vector<engine::Ref<CamBase>> camBases,
                  std::shared_ptr<GlobalGameEventBus> eventBus);
    CamController(const CamController&) = delete;
    CamController& operator=(const CamController&) = delete;
    ~CamController() override;

    using IWatcher::SetFollow;
    using IWatcher::SetMain;
    // Nothing happens before a camera has been made main.
    void Shake(float intensity, float duration) override;
    void Rescale(float duration, float value, std::optional<engine::AnimationCurve> curve) override;
    // Unsubscribes from the bus; a second call does nothing.
    void Dispose();

protected:
    void SetFollow(KindTest isKind, engine::GameObject* follow, engine::GameObject* aim) override;
    // Every camera of the kind gets the main priority, the rest are hidden; the last of the kind
    // becomes the active camera.
    void SetMain(KindTest isKind) override;

private:
    void OnRoundStarted(GameEvent e, const std::any& param);
    void OnRoundRequestRestart(GameEvent e, const std::any& param);

    std::vector<engine::Ref<CamBase>> _camBases;
    engine::Ref<CamBase> _activeCam;
    std::shared_ptr<GlobalGameEventBus> _eventBus;
};

}  // namespace Vesk
