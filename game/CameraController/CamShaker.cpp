/*
 * Listens to one tower's damage event and answers a hit with a coroutine that raises the noise
 * gains, waits, clears them and waits again. The _isCanShaked flag lets one such routine run at a
 * time.
 */
#include "game/CameraController/CamShaker.h"

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Vesk {

void CamShaker::Init(BaseTower& playerTower) {
    // Dropping the former tower first keeps a repeated Init from leaving two subscriptions.
    Unsubscribe();
    _shakeNoise = _camera;
    _playeTower = engine::Ref<BaseTower>(playerTower);
    playerTower.DamageTaked.AddListener(this, &CamShaker::OnDamageTaked);
}

void CamShaker::ChangeShakeValue(float value) {
    SetGains(value);
}

void CamShaker::OnDestroy() {
    Unsubscribe();
}

void CamShaker::OnDamageTaked(int /*damage*/) {
    if (_isCanShaked) {
        ShakeRoutine().Forget();
    }
}

// The waits end with the shaker's lifetime; after a cancelled wait nothing here is touched.
engine::Task<> CamShaker::ShakeRoutine() {
    // Cleared before the first wait, so hits during the next 0.25 + 1 = 1.25 s start no second
    // routine.
    _isCanShaked = false;
    engine::Scheduler& scheduler = GetRuntime().Tasks();
    if (!SetGains(_shakeValue)) {
        _isCanShaked = true;
        co_return;
    }
    co_await engine::DelayMs(scheduler, _timeToNormal * 1000.0, engine::Clock::Scaled,
                             LifetimeToken());
    if (!SetGains(0.0f)) {
        _isCanShaked = true;
        co_return;
    }
    co_await engine::DelayMs(scheduler, _cooldown * 1000.0, engine::Clock::Scaled, LifetimeToken());
    _isCanShaked = true;
}

bool CamShaker::SetGains(float value) {
    // Checked on every call because the camera can be destroyed during a wait.
    if (!_shakeNoise) {
        engine::Log::Warning("CamShaker '{}': its camera is gone", Name());
        return false;
    }
    _shakeNoise->SetAmplitudeGain(value);
    _shakeNoise->SetFrequencyGain(value);
    return true;
}

void CamShaker::Unsubscribe() {
    if (_playeTower) {
        _playeTower->DamageTaked.RemoveListener(this, &CamShaker::OnDamageTaked);
    }
    _playeTower.Reset();
}

}  // namespace Vesk
