#include "game/Scenes/TowerBuilder.h"

#include "engine/math/Vector.h"
#include "game/Buff/EBuff.h"
#include "game/Buff/RecoveryTowerBuff.h"
#include "game/Buff/TowerBuffReceiver.h"
#include "game/Scenes/WorldSprites.h"
#include "game/Tower/TowerSfx.h"
#include "game/Tower/TowerVfx.h"
#include "game/Tower/TowerViewer.h"

#include <memory>
#include <vector>

namespace Vesk::Scenes {

namespace {

constexpr const char* kExplosionClip = "TowerDestroyed";

TowerLinks BuffLinks() {
    TowerLinks links;
    links.CreateBuffReceiver = [](BaseTower&) { return std::make_unique<TowerBuffReceiver>(); };
    links.CreateRegeneration = [](const engine::Ref<IHealth>& health, std::int32_t seconds,
                                  float value, const engine::Ref<engine::Transform>& transform) {
        return std::make_unique<RecoveryTowerBuff>(EBuff::Recovery, health, seconds, value, nullptr,
                                                   transform);
    };
    return links;
}

}  // namespace

TowerBuilder::TowerBuilder(const GameSceneLayout& layout, engine::Ref<SpawnTrail> spawnTrail,
                           engine::Ref<engine::GameObject> unitSpawnEffect)
    : _layout(layout),
      _spawnTrail(std::move(spawnTrail)),
      _unitSpawnEffect(std::move(unitSpawnEffect)) {}

BuiltTower TowerBuilder::Build(engine::Scene& scene, const std::string& name,
                               const TowerLayout& tower) const {
    std::string spotName = name;
    spotName.append("SpawnPoint");
    engine::GameObject& spot = scene.CreateObject(spotName);
    spot.GetTransform().SetPosition(tower.Position);

    engine::GameObject& root = scene.CreateObject(name);
    root.GetTransform().SetPositionAndRotation(tower.Position,
                                               engine::Quat::Euler({0.0f, tower.Yaw, 0.0f}));

    engine::GameObject& aim = root.CreateChild("AttackTarget");
    aim.GetTransform().SetLocalPosition(_layout.AttackTarget);
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    for (std::size_t i = 0; i < _layout.SpawnPoints.size(); ++i) {
        std::string pointName = "SpawnPoint";
        pointName.append(std::to_string(i));
        engine::GameObject& point = root.CreateChild(pointName);
        point.GetTransform().SetLocalPosition(_layout.SpawnPoints[i]);
        spawnPoints.push_back(point.TransformRef());
    }
    engine::GameObject& trailStart = root.CreateChild("TrailStart");
    trailStart.GetTransform().SetLocalPosition(_layout.TrailStart);

    engine::GameObject& lookRoot = root.CreateChild("Look");
    engine::GameObject& intact = MakeSprite(
        lookRoot, "Intact", {.Sprite = tower.Sprite, .Position = {}, .Size = tower.Size});
    engine::GameObject& ruin = MakeSprite(
        lookRoot, "Ruin", {.Sprite = tower.RuinSprite, .Position = {}, .Size = tower.Size});
    auto& viewer = lookRoot.AddComponent<TowerViewer>();
    viewer.SetTowerViewes(
        {engine::Ref<engine::GameObject>(&intact), engine::Ref<engine::GameObject>(&ruin)});

    auto& mainTower = root.AddComponent<MainTower>();
    mainTower.SetTowerViews({engine::Ref<TowerViewer>(&viewer)});
    mainTower.SetAttackTarget(aim.TransformRef());
    mainTower.SetSpawnPoints(std::move(spawnPoints));
    mainTower.SetSpawnPointForTrail(trailStart.TransformRef());
    mainTower.SetSpawnTrail(_spawnTrail);
    mainTower.SetLinks(BuffLinks());
    root.AddComponent<TowerSfx>().SetExplosion(kExplosionClip);
    root.AddComponent<TowerVfx>().SetUnitSpawn(_unitSpawnEffect);
    return {.tower = &mainTower, .spawnPoint = &spot};
}

}  // namespace Vesk::Scenes
