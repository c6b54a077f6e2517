#pragma once
// A side's tower as a target: its health, damage face and buff receiver, made at the first
// Init and reused for every battle. A non-lethal hit plays a light haptic, raises DamageTaked
// and animates the tower's look; the fall raises Died once per life. Buffs tick every frame on
// scaled time. MainTower adds the side's units.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Buff/IBuffable.h"
#include "game/Players/PlayerType.h"
#include "game/Skills/ISkill.h"
#include "game/Tower/ISelectedSkills.h"
#include "game/Tower/TowerLinks.h"
#include "game/Unit/IDamagable.h"
#include "game/Unit/IHealth.h"
#include "game/Unit/ITargetable.h"
#include "game/Unit/UnitProperties.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vesk {

class MainTower;
class TowerHealth;
class TowerViewer;

class BaseTower : public engine::Component, public ITargetable {
public:
    // How far from the aim point attackers stop, unless the scene sets another.
    static constexpr float kDefaultOffsetDistance = 5.0f;
    // Whole one-second ticks of the regeneration buff: longer than any battle.
    static constexpr std::int32_t kRegenerationSeconds = 10000;

    // One per side and scene; not cloned.
    BaseTower(const BaseTower&) = delete;
    ~BaseTower() override;

    // Scene set-up, before Init.
    // Only entry 0 is used.
    void SetTowerViews(std::vector<engine::Ref<TowerViewer>> towerViews) {
        _towerViews = std::move(towerViews);
    }
    void SetAttackTarget(engine::Ref<engine::Transform> attackTarget) {
        _attackTarget = std::move(attackTarget);
    }
    void SetOffsetDistance(float offsetDistance) { _offsetDistance = offsetDistance; }
    void SetLinks(TowerLinks links) { _links = std::move(links); }

    // Once per tower at scene start (again later only to change the maximum health). The first
    // call makes the properties, health, damage face and buff receiver. skillsManager may be null.
    void Init(int health, Vesk::PlayerType playerType, engine::Ref<MainTower> enemyTower,
              std::shared_ptr<ISelectedSkills> skillsManager);
    // Hides every view, then shows view index and binds it to the opposing tower. Throws
    // std::out_of_range naming the tower when there is no such view.
    void InitTowerViewer(int index);
    // The intact look.
    void Prepare();
    // No buffs, full health, the intact look.
    void Restart();
    // A new maximum, full health and, when regeneration > 0, regeneration health per second up
    // to the new maximum.
    void SetHealth(float value, float regeneration);

    // Queries.
    [[nodiscard]] const engine::Ref<MainTower>& EnemyTower() const { return _enemyTower; }
    [[nodiscard]] Vesk::PlayerType PlayerType() const { return _playerType; }
    // Null before the first Init.
    [[nodiscard]] engine::Ref<UnitProperties> Properties() const;
    [[nodiscard]] const engine::Ref<TowerViewer>& CurrentTowerViewer() const {
        return _currentTowerViewer;
    }

    // ITargetable. Null before the first Init.
    [[nodiscard]] std::shared_ptr<IDamagable> Damagable() const override { return _damagable; }
    [[nodiscard]] IDamagable* DamagableSlot() const override { return _damagable.get(); }
    [[nodiscard]] engine::Ref<IHealth> Health() const override;
    [[nodiscard]] engine::Ref<IBuffable> BuffReceiver() const override;
    [[nodiscard]] std::int32_t Workload() const override { return _workload; }
    void SetWorkload(std::int32_t workload) override { _workload = workload; }

    // Raised once per life when the health reaches 0.
    engine::Event<BaseTower&> Died;
    // (damage, fraction dropped) on every non-lethal hit.
    engine::Event<int> DamageTaked;

protected:
    BaseTower();

    void Update() override;
    void OnDestroy() override;

    // A skill was put in play.
    virtual void OnSelectedNewSkill(Vesk_Brimholds::Skills::ISkill& skill) = 0;
    // The health reached 0: Died, no buffs, the destroyed look.
    virtual void OnDied();
    // A non-lethal hit.
    void OnDamageTaked(float damage);

    [[nodiscard]] const std::shared_ptr<ISelectedSkills>& SkillsManager() const {
        return _skillsManager;
    }

private:
    void Subscribe();
    void Unsubscribe();

    std::vector<engine::Ref<TowerViewer>> _towerViews;
    engine::Ref<engine::Transform> _attackTarget;
    float _offsetDistance = kDefaultOffsetDistance;
    TowerLinks _links;

    std::unique_ptr<UnitProperties> _properties;
    std::unique_ptr<TowerHealth> _health;
    std::shared_ptr<IDamagable> _damagable;
    std::unique_ptr<IBuffable> _buffReceiver;
    engine::Ref<TowerViewer> _currentTowerViewer;
    std::shared_ptr<ISelectedSkills> _skillsManager;
    engine::Ref<MainTower> _enemyTower;
    Vesk::PlayerType _playerType = Vesk::PlayerType::None;
    std::int32_t _workload = 0;
};

}  // namespace Vesk
