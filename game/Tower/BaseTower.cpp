/*
 * Joins a tower's health, damage face, buffs and current view. A hit enters through the damage
 * face and lowers the health, whose events call back into OnDamageTaked or OnDied; these raise the
 * tower's own events and drive the view. The scene setters must run before the first Init, which
 * copies the offset, aim point and buff receiver into parts that are never rebuilt.
 * InitTowerViewer comes after Init because it passes on the enemy tower stored there.
 */
#include "game/Tower/BaseTower.h"

#include "engine/audio/IHapticsBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/HapticManager/HapticManager.h"
#include "game/Tower/MainTower.h"
#include "game/Tower/TowerDamageHandler.h"
#include "game/Tower/TowerHealth.h"
#include "game/Tower/TowerViewer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Vesk {

namespace {

// The whole part of a damage, kept inside the int range.
int WholeDamage(float damage) {
    // The lowest int is -2^31, which a float holds exactly. The highest int would round up to 2^31
    // as a float, and casting that back to int is undefined, hence the separate constant.
    // Truncation goes toward zero: 12.9 gives 12.
    constexpr float kLowest = static_cast<float>(std::numeric_limits<int>::min());
    constexpr float kHighest = 2147483520.0f;  // the largest float below 2^31
    return static_cast<int>(std::clamp(std::trunc(damage), kLowest, kHighest));
}

}  // namespace

BaseTower::BaseTower() = default;

BaseTower::~BaseTower() = default;

void BaseTower::Init(int health, Vesk::PlayerType playerType, engine::Ref<MainTower> enemyTower,
                     std::shared_ptr<ISelectedSkills> skillsManager) {
    // Must come before _skillsManager is replaced, or the old manager would keep this tower as a
    // listener. It also stops a repeated Init from subscribing twice.
    Unsubscribe();
    _skillsManager = std::move(skillsManager);
    _playerType = playerType;
    _enemyTower = std::move(enemyTower);
    // The order matters: TowerHealth reads the maximum in its constructor and keeps a reference to
    // the properties, and TowerDamageHandler copies the offset in its own.
    if (!_properties) {
        _properties = std::make_unique<UnitProperties>(GetGameObject().Name());
        _properties->SetMaxHealth(static_cast<float>(health));
        _properties->SetOffsetDistance(_offsetDistance);
        _health = std::make_unique<TowerHealth>(*_properties);
        _damagable = std::make_shared<TowerDamageHandler>(Properties(), _attackTarget, Health());
        if (_links.CreateBuffReceiver) {
            _buffReceiver = _links.CreateBuffReceiver(*this);
        }
    } else {
        // Only the stored maximum changes here. Current and initial health keep their old values
        // until the next Restart.
        _properties->SetMaxHealth(static_cast<float>(health));
    }
    Subscribe();
}

void BaseTower::InitTowerViewer(int index) {
    // The negative test comes first so that the cast to an unsigned type is exact. A bad index
    // throws before any view is hidden, so the look on screen stays as it was.
    if (index < 0 || static_cast<std::size_t>(index) >= _towerViews.size()) {
        throw std::out_of_range(
            fmt::format("Tower {} has no view {} ({} set)", Name(), index, _towerViews.size()));
    }
    for (const engine::Ref<TowerViewer>& view : _towerViews) {
        if (TowerViewer* viewer = view.Get()) {
            viewer->GetGameObject().SetActive(false);
        }
    }
    _currentTowerViewer = _towerViews[static_cast<std::size_t>(index)];
    if (TowerViewer* viewer = _currentTowerViewer.Get()) {
        viewer->GetGameObject().SetActive(true);
        viewer->Init(_enemyTower);
    }
}

void BaseTower::Prepare() {
    if (TowerViewer* viewer = _currentTowerViewer.Get()) {
        viewer->Prepare();
    }
}

void BaseTower::Restart() {
    if (_buffReceiver) {
        _buffReceiver->Reset();
    }
    if (_health) {
        _health->Restart();
    }
    if (TowerViewer* viewer = _currentTowerViewer.Get()) {
        viewer->Restart();
    }
}

void BaseTower::SetHealth(float value, float regeneration) {
    if (!_properties) {
        engine::Log::Warning("Tower {}: health set before Init is ignored", Name());
        return;
    }
    // The maximum is set first because TowerHealth::Restart copies it into both initial and
    // current health. Buffs already held are left in place.
    _properties->SetMaxHealth(value);
    _health->Restart();
    if (regeneration > 0.0f && _buffReceiver && _links.CreateRegeneration) {
        const engine::Ref<engine::Transform> transform(&GetTransform(), GetGameObject().Handle());
        // The link may return null, in which case the tower simply gets no regeneration.
        if (std::unique_ptr<IBuff> buff = _links.CreateRegeneration(Health(), kRegenerationSeconds,
                                                                    regeneration, transform)) {
            _buffReceiver->Add(std::move(buff));
        }
    }
}

engine::Ref<UnitProperties> BaseTower::Properties() const {
    // The properties are a plain object owned by the tower, so the Ref pairs their pointer with
    // the tower's handle and lasts only as long as the tower. Health and BuffReceiver do the same.
    return engine::Ref<UnitProperties>(_properties.get(), Handle());
}

engine::Ref<IHealth> BaseTower::Health() const {
    return engine::Ref<IHealth>(_health.get(), Handle());
}

engine::Ref<IBuffable> BaseTower::BuffReceiver() const {
    return engine::Ref<IBuffable>(_buffReceiver.get(), Handle());
}

void BaseTower::Update() {
    if (_buffReceiver) {
        _buffReceiver->Update(GetRuntime().GetTime().DeltaTime());
    }
}

void BaseTower::OnDestroy() {
    // The skills manager is shared and can outlive the tower, so its event must not keep a
    // listener on it.
    Unsubscribe();
}

void BaseTower::OnDied() {
    // Listeners of Died run before the buffs are reset and before the view changes to its fallen
    // look.
    Died.Invoke(*this);
    if (_buffReceiver) {
        _buffReceiver->Reset();
    }
    if (TowerViewer* viewer = _currentTowerViewer.Get()) {
        viewer->OnDied();
    }
}

void BaseTower::OnDamageTaked(float damage) {
    if (HapticManager* haptics = HapticManager::Instance(GetRuntime())) {
        haptics->PlayLightHaptic(engine::HapticPreset::LightImpact);
    }
    // The fraction is dropped, so a hit of 0.6 still raises the event, with 0.
    DamageTaked.Invoke(WholeDamage(damage));
    if (TowerViewer* viewer = _currentTowerViewer.Get()) {
        viewer->AnimateDamageTaked();
    }
}

void BaseTower::Subscribe() {
    // OnDied is virtual, so this pointer reaches the override in MainTower. Needs _health, which
    // Init has made by the time it calls this.
    _health->Died().AddListener(this, &BaseTower::OnDied);
    _health->OnChangeHealth().AddListener(this, &BaseTower::OnDamageTaked);
    if (_skillsManager) {
        _skillsManager->AddedNewSkill().AddListener(this, &BaseTower::OnSelectedNewSkill);
    }
}

void BaseTower::Unsubscribe() {
    // Both parts may be null here: on the first Init, or when the tower is destroyed without one.
    if (_health) {
        _health->Died().RemoveListener(this, &BaseTower::OnDied);
        _health->OnChangeHealth().RemoveListener(this, &BaseTower::OnDamageTaked);
    }
    if (_skillsManager) {
        _skillsManager->AddedNewSkill().RemoveListener(this, &BaseTower::OnSelectedNewSkill);
    }
}

}  // namespace Vesk
