#pragma once
// Shakes one virtual camera briefly whenever the player's tower takes a non-lethal hit: full
// noise for 0.25 s, then a 1 s cooldown in which hits do nothing (both scaled time, so a pause
// holds them). If its camera is gone the shake stops and the shaker is ready again.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"
#include "game/Tower/BaseTower.h"

namespace Vesk {

class CamShaker final : public engine::Component {
public:
    CamShaker() = default;
    CamShaker(const CamShaker&) = delete;

    // Scene data, before Init.
    void SetCamera(engine::Ref<engine::VirtualCamera> camera) { _camera = std::move(camera); }

    // Once at scene start with the player's tower; listens to its DamageTaked until destroyed.
    void Init(BaseTower& playerTower);

    // Sets both noise gains at once.
    void ChangeShakeValue(float value);

protected:
    void OnDestroy() override;

private:
    void OnDamageTaked(int damage);
    engine::Task<> ShakeRoutine();
    // False when the camera is gone.
    bool SetGains(float value);
    void Unsubscribe();

    engine::Ref<engine::VirtualCamera> _camera;
    float _timeToNormal = 0.25f;
    float _shakeValue = 1.0f;
    float _cooldown = 1.0f;
    engine::Ref<engine::VirtualCamera> _shakeNoise;
    engine::Ref<BaseTower> _playeTower;
    bool _isCanShaked = true;
};

}  // namespace Vesk
