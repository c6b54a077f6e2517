#pragma once
// Builds one side's tower in the game scene: the tower object with its aim point, spawn points
// and trail start turned by the tower's yaw, its intact and fallen looks, its buff parts, the
// explosion sound and the unit spawn effect; plus the spot it is placed on each battle.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/Scenes/GameSceneLayout.h"
#include "game/Tower/MainTower.h"
#include "game/Tower/SpawnTrail.h"

#include <string>

namespace Vesk::Scenes {

struct BuiltTower {
    MainTower* tower = nullptr;
    engine::GameObject* spawnPoint = nullptr;
};

class TowerBuilder {
public:
    // Every tower shares the scene's trail and spawn-effect templates.
    TowerBuilder(const GameSceneLayout& layout, engine::Ref<SpawnTrail> spawnTrail,
                 engine::Ref<engine::GameObject> unitSpawnEffect);

    BuiltTower Build(engine::Scene& scene, const std::string& name, const TowerLayout& tower) const;

private:
    const GameSceneLayout& _layout;
    engine::Ref<SpawnTrail> _spawnTrail;
    engine::Ref<engine::GameObject> _unitSpawnEffect;
};

}  // namespace Vesk::Scenes
