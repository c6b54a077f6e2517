/*
 * Selects cameras by running a kind test over the scene's list, and remembers the one made main so
 * that Shake and Rescale reach it. Round events and panels go through the same SetMain, so the
 * latest call decides the view.
 */
#include "game/CameraController/CamController.h"

#include <utility>

#include "game/CameraController/BattleCam.h"
#include "game/CameraController/LobbyCam.h"

namespace Vesk {

CamController::CamController(std::vector<engine::Ref<CamBase>> camBases,
                             std::shared_ptr<GlobalGameEventBus> eventBus)
    : _camBases(std::move(camBases)), _eventBus(std::move(eventBus)) {
    // The bus is used unchecked, so it must not be null. It is given this object's address, which
    // is why the controller cannot be copied and has to unsubscribe before it goes.
    _eventBus->SubscribeTo(GameEvent::RoundStarted, this, &CamController::OnRoundStarted);
    _eventBus->SubscribeTo(GameEvent::RoundRequestRestart, this,
                           &CamController::OnRoundRequestRestart);
}

CamController::~CamController() {
    Dispose();
}

void CamController::Shake(float intensity, float duration) {
    if (_activeCam) {
        _activeCam->ShakeCamera(intensity, duration);
    }
}

void CamController::Rescale(float duration, float value,
                            std::optional<engine::AnimationCurve> curve) {
    if (_activeCam) {
        _activeCam->RescaleFov(duration, value, std::move(curve));
    }
}

void CamController::Dispose() {
    // A null bus marks the controller as disposed, so the destructor can follow an explicit
    // Dispose.
    if (_eventBus == nullptr) {
        return;
    }
    _eventBus->UnsubscribeFrom(GameEvent::RoundStarted, this, &CamController::OnRoundStarted);
    _eventBus->UnsubscribeFrom(GameEvent::RoundRequestRestart, this,
                               &CamController::OnRoundRequestRestart);
    _eventBus.reset();
}

void CamController::SetFollow(KindTest isKind, engine::GameObject* follow,
                              engine::GameObject* aim) {
    for (const engine::Ref<CamBase>& camera : _camBases) {
        if (camera && isKind(*camera)) {
            camera->SetFollow(follow, aim);
        }
    }
}

void CamController::SetMain(KindTest isKind) {
    for (const engine::Ref<CamBase>& camera : _camBases) {
        // Cameras are held weakly, so one destroyed with its scene object is skipped.
        if (!camera) {
            continue;
        }
        if (isKind(*camera)) {
            // When no camera is of the kind, this is never reached: all are hidden and the earlier
            // active camera still receives shakes.
            _activeCam = camera;
            camera->SetMain();
        } else {
            camera->Hide();
        }
    }
}

void CamController::OnRoundStarted(GameEvent /*e*/, const std::any& /*param*/) {
    SetMain<BattleCam>();
}

void CamController::OnRoundRequestRestart(GameEvent /*e*/, const std::any& /*param*/) {
    SetMain<LobbyCam>();
}

}  // namespace Vesk
