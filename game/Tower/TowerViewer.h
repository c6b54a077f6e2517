#pragma once
// One look of a tower: its intact and destroyed models, a short swell and blink on each hit,
// the die effect on the fall and, when asked, a fade of its renderers while units of the
// opposing tower stand close (alpha moving at _speedAlphaChange per second of scaled time).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/Vfx/DamageViewer.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vesk {

class MainTower;

class TowerViewer final : public engine::Component {
public:
    static constexpr float kDefaultDamageScaleModifier = 1.5f;
    static constexpr float kDefaultDuration = 0.1f;
    static constexpr float kDefaultDistanceForTransparant = 1.0f;
    static constexpr float kDefaultSpeedAlphaChange = 5.0f;
    // The fade writes alpha only while it is further than this from its target.
    static constexpr float kAlphaTolerance = 0.05f;
    static constexpr std::string_view kPropertyBasicColor = "_BaseColor";

    TowerViewer() = default;
    // One per tower look in the scene; not cloned.
    TowerViewer(const TowerViewer&) = delete;

    // Scene set-up.
    // Entry 0 the intact tower, entry 1 the destroyed one.
    void SetTowerViewes(std::vector<engine::Ref<engine::GameObject>> towerViewes) {
        _towerViewes = std::move(towerViewes);
    }
    void SetDamageViewer(DamageViewer damageViewer) { _damageViewer = std::move(damageViewer); }
    // A pooled effect template played at the spot, facing its forward, on the fall.
    void SetDieEffect(engine::Ref<engine::Transform> dieEffectSpot,
                      engine::Ref<engine::GameObject> dieEffect) {
        _dieEffectSpot = std::move(dieEffectSpot);
        _dieEffect = std::move(dieEffect);
    }
    void SetDamageScaleModifier(float value) { _damageScaleModifier = value; }
    void SetDuration(float seconds) { _duration = seconds; }
    // Fades renderers to minAlpha while an opposing unit is closer than distance.
    void SetTransparency(bool useTransparent, float distance, float speedAlphaChange,
                         float minAlpha, std::vector<engine::Ref<engine::Renderer>> renderers);

    // Binds the look to the opposing tower and takes model 0 as current. Throws
    // std::invalid_argument "died model is null" without a destroyed model.
    void Init(engine::Ref<MainTower> enemyTower);
    // The intact model.
    void Prepare();
    // The intact model and the blink reset.
    void Restart();

    // Queries.
    [[nodiscard]] const engine::Ref<engine::GameObject>& CurrentTowerView() const {
        return _currentTowerView;
    }
    [[nodiscard]] float CurrentAlpha() const { return _currentAlpha; }

    // Commands.
    // Hides the current model at its default scale and shows model index at its default scale.
    // Throws std::out_of_range naming the look when there is no such model.
    void ChangeCurrentTower(int index);
    // Swells the model to its default scale times the modifier and back, and blinks.
    void AnimateDamageTaked();
    // The die effect, then the destroyed model.
    void OnDied();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool IsEnemyClose() const;
    void ApplyAlpha();

    std::vector<engine::Ref<engine::GameObject>> _towerViewes;
    DamageViewer _damageViewer;
    engine::Ref<engine::Transform> _dieEffectSpot;
    engine::Ref<engine::GameObject> _dieEffect;
    float _damageScaleModifier = kDefaultDamageScaleModifier;
    float _duration = kDefaultDuration;
    bool _useTransparent = false;
    float _distanceForTransparant = kDefaultDistanceForTransparant;
    float _speedAlphaChange = kDefaultSpeedAlphaChange;
    float _minAlpha = 0.0f;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    std::string _propertyBasicColor{kPropertyBasicColor};

    float _currentAlpha = 1.0f;
    engine::Ref<engine::GameObject> _currentTowerView;
    engine::Vec3 _defaultScale = engine::Vec3::One();
    engine::Tween _tween;
    engine::Ref<MainTower> _enemyTower;
};

}  // namespace Vesk
