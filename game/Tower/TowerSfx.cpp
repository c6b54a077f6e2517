/*
 * Ties the fall of the nearest tower up the hierarchy to a single clip: Awake subscribes through a
 * stored reference, and OnDestroy unsubscribes through the same one if the tower still exists.
 */
#include "game/Tower/TowerSfx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Tower/MainTower.h"

namespace Vesk {

void TowerSfx::Awake() {
    _mainTower = engine::Ref<MainTower>(GetGameObject().GetComponentInParent<MainTower>());
    if (MainTower* tower = _mainTower.Get()) {
        tower->Died.AddListener(this, &TowerSfx::OnDied);
    } else {
        engine::Log::Error("TowerSfx on {} finds no tower", Name());
    }
}

void TowerSfx::OnDestroy() {
    if (MainTower* tower = _mainTower.Get()) {
        tower->Died.RemoveListener(this, &TowerSfx::OnDied);
    }
}

void TowerSfx::OnDied(BaseTower& tower) {
    (void)tower;
    // The manager is looked up at the moment of the fall, so without one the fall is simply
    // silent.
    if (SoundManager* sounds = SoundManager::Instance(GetRuntime())) {
        sounds->PlayBattleSound(_explosion);
    }
}

}  // namespace Vesk
