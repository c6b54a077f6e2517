/*
 * Swaps a tower between its models, swells the current one on a hit and fades a set of renderers.
 * Init comes before the rest, because it records the current model and the default scale that
 * swaps and swells start from. The fade runs apart from this in Update, which moves one alpha
 * value shared by the listed renderers.
 */
#include "game/Tower/TowerViewer.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "game/Pool/PoolManager.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Unit.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Vesk {

// Replaces the fade settings together but leaves the current alpha alone, so a fade in progress
// carries on from where it is.
void TowerViewer::SetTransparency(bool useTransparent, float distance, float speedAlphaChange,
                                  float minAlpha,
                                  std::vector<engine::Ref<engine::Renderer>> renderers) {
    _useTransparent = useTransparent;
    _distanceForTransparant = distance;
    _speedAlphaChange = speedAlphaChange;
    _minAlpha = minAlpha;
    _renderers = std::move(renderers);
}

void TowerViewer::Init(engine::Ref<MainTower> enemyTower) {
    _enemyTower = std::move(enemyTower);
    // Entry 1 must exist because OnDied switches to it. Entry 0 may be null, in which case the
    // default scale stays at one.
    if (_towerViewes.size() < 2 || !_towerViewes[1]) {
        throw std::invalid_argument("died model is null");
    }
    _currentTowerView = _towerViewes[0];
    if (const engine::GameObject* model = _currentTowerView.Get()) {
        // Model 0's scale serves for every model: if it stands at 2, the destroyed model is also
        // set to 2 when shown.
        _defaultScale = model->GetTransform().LocalScale();
    }
}

void TowerViewer::Prepare() {
    ChangeCurrentTower(0);
}

void TowerViewer::Restart() {
    ChangeCurrentTower(0);
    _damageViewer.Reset();
}

void TowerViewer::ChangeCurrentTower(int index) {
    // Checked before anything changes, so a bad index leaves the current model showing.
    if (index < 0 || static_cast<std::size_t>(index) >= _towerViewes.size()) {
        throw std::out_of_range(fmt::format("Tower look {} has no model {} ({} set)", Name(), index,
                                            _towerViewes.size()));
    }
    // Hiding before showing also makes a swap to the current model work: it goes off and comes
    // back on, as when Prepare follows Init.
    if (engine::GameObject* current = _currentTowerView.Get()) {
        current->SetActive(false);
        current->GetTransform().SetLocalScale(_defaultScale);
    }
    _currentTowerView = _towerViewes[static_cast<std::size_t>(index)];
    if (engine::GameObject* next = _currentTowerView.Get()) {
        next->GetTransform().SetLocalScale(_defaultScale);
        next->SetActive(true);
    }
}

void TowerViewer::AnimateDamageTaked() {
    // The running swell is stopped and the scale reset before a new one starts; otherwise a hit in
    // mid-swell would take the enlarged scale as its base and return to that. With the defaults
    // and a scale of 1, the model goes to 1.5 in 0.1 s and back to 1 in another 0.1 s.
    _tween.Kill();
    if (engine::GameObject* model = _currentTowerView.Get()) {
        engine::Transform& transform = model->GetTransform();
        transform.SetLocalScale(_defaultScale);
        _tween = engine::Scale(transform, _defaultScale * _damageScaleModifier, _duration)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(2, engine::LoopType::Yoyo);
    }
    _damageViewer.Blink();
}

void TowerViewer::OnDied() {
    // The effect needs both the template and the spot; lacking either, the model swap still
    // happens.
    const engine::Transform* spot = _dieEffectSpot.Get();
    if (const engine::GameObject* effect = _dieEffect.Get(); effect != nullptr && spot != nullptr) {
        PoolManager::GetPool(*effect, spot->Position(),
                             engine::Quat::LookRotation(spot->Forward()));
    }
    ChangeCurrentTower(1);
}

void TowerViewer::Update() {
    if (!_useTransparent) {
        return;
    }
    const float target = IsEnemyClose() ? _minAlpha : 1.0f;
    // The step is the share of the remaining gap closed this frame, so the fade slows as it nears
    // the target. At 0.02 s and speed 5 it is 0.1: heading for 0, alpha goes from 1 to 0.9, then
    // 0.81. The upper clamp keeps a long frame from overshooting.
    const float step =
        std::clamp(GetRuntime().GetTime().DeltaTime() * _speedAlphaChange, 0.0f, 1.0f);
    _currentAlpha += (target - _currentAlpha) * step;
    if (std::abs(_currentAlpha - target) > kAlphaTolerance) {
        ApplyAlpha();
    }
}

void TowerViewer::OnDestroy() {
    _tween.Kill();
}

bool TowerViewer::IsEnemyClose() const {
    const MainTower* enemy = _enemyTower.Get();
    // Without an opposing tower nothing counts as close, so the fade heads for opaque.
    if (enemy == nullptr) {
        return false;
    }
    const engine::Vec3 own = GetTransform().Position();
    return std::ranges::any_of(enemy->Units(), [&](const engine::Ref<Unit>& entry) {
        const Unit* unit = entry.Get();
        // Units already gone are passed over, and one exactly at the set distance is not close.
        return unit != nullptr && engine::Vec3::Distance(unit->GetTransform().Position(), own) <
                                      _distanceForTransparant;
    });
}

void TowerViewer::ApplyAlpha() {
    for (const engine::Ref<engine::Renderer>& entry : _renderers) {
        engine::Renderer* renderer = entry.Get();
        if (renderer == nullptr) {
            continue;
        }
        // Starts from an override already in place, so its red, green and blue survive and only
        // alpha changes.
        engine::Colour colour =
            renderer->ColourOverride(_propertyBasicColor).value_or(renderer->GetColour());
        colour.a = _currentAlpha;
        renderer->SetColourOverride(_propertyBasicColor, colour);
    }
}

}  // namespace Vesk
