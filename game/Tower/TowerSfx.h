#pragma once
// The explosion sound of a tower's fall, played once on the sound-effects channel. Sits on the
// tower's object (or below it) and listens to its MainTower from creation to destruction.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Vesk {

class BaseTower;
class MainTower;

class TowerSfx final : public engine::Component {
public:
    TowerSfx() = default;
    // One per tower in the scene; not cloned.
    TowerSfx(const TowerSfx&) = delete;

    // Scene set-up: a clip id of the sound manager.
    void SetExplosion(std::string explosion) { _explosion = std::move(explosion); }

protected:
    // Finds the tower; logs an error when there is none.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDied(BaseTower& tower);

    std::string _explosion;
    engine::Ref<MainTower> _mainTower;
};

}  // namespace Vesk
