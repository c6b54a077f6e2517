#pragma once
// Builds one side's tower in the game scene: the tower object with its aim point, spawn points
// and trail start turned by the tower's yaw, its intact and fallen looks (the fallen one hidden
// until the fall) with the hit flash and the fall's effect and spot, its buff parts, the
// explosion sound and the unit spawn effect; plus the spot it is placed on each battle.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/math/Colour.h"
#include "game/Scenes/BattleTemplates.h"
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
    static constexpr const char* kUnitSpawnEffect = "Fx/UnitSpawn";
    static constexpr const char* kFallEffect = "Fx/TowerFall";
    // The tint of a tower's looks for the moment of a hit, and how long it lasts (seconds of
    // scaled time): long enough to catch the eye on a tower that stands far off.
    static constexpr engine::Colour kHitFlash{1.0f, 0.45f, 0.4f, 1.0f};
    static constexpr float kHitFlashSeconds = 0.2f;

    // Every tower shares the scene's trail template and the spawn and fall effects, which the
    // templates keep. The layout must outlive the builder.
    TowerBuilder(engine::Runtime& runtime, const GameSceneLayout& layout,
                 BattleTemplates& templates, engine::Ref<SpawnTrail> spawnTrail);

    BuiltTower Build(engine::Scene& scene, const std::string& name, const TowerLayout& tower) const;

private:
    const GameSceneLayout& _layout;
    engine::Ref<SpawnTrail> _spawnTrail;
    engine::Ref<engine::GameObject> _unitSpawnEffect;
    engine::Ref<engine::GameObject> _fallEffect;
};

}  // namespace Vesk::Scenes
