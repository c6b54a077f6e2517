/*
 * Assembles a tower as a small object tree: a turned root with child points for aiming, spawning
 * and the trail, and a look branch with an intact and a ruined sprite. The constructor prepares
 * the effects once, and each Build call passes the same references on to its tower's components.
 * Build creates the children first, because the viewer and the main tower are then wired with
 * references to them. The spawn spot is a scene object of its own, not a child of the tower.
 */
#include "game/Scenes/TowerBuilder.h"

#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Buff/EBuff.h"
#include "game/Buff/RecoveryTowerBuff.h"
#include "game/Buff/TowerBuffReceiver.h"
#include "game/Scenes/WorldSprites.h"
#include "game/Tower/TowerSfx.h"
#include "game/Tower/TowerVfx.h"
#include "game/Tower/TowerViewer.h"
#include "game/Vfx/DamageViewer.h"
#include "game/Vfx/ParticleController.h"

#include <memory>
#include <string>
#include <vector>

namespace Vesk::Scenes {

namespace {

constexpr const char* kExplosionClip = "TowerDestroyed";
// Where the fall's effect plays, in tower-local units, and how it looks: a cloud of dust and
// sparks about as wide as the tower, for a little over a second.
constexpr engine::Vec3 kFallSpot{0.0f, 1.5f, 0.0f};
constexpr engine::Colour kFallColour{0.98f, 0.62f, 0.25f, 1.0f};
constexpr int kFallBurst = 16;
constexpr float kFallDuration = 0.6f;
constexpr float kFallLifetime = 1.2f;
constexpr float kFallParticleSize = 0.9f;

// Gives the finished template to the battle templates, which hold it from then on; the builder
// keeps only a reference. The 16 particles live 1.2 s, so they outlast the system's 0.6 s
// duration.
engine::GameObject& KeepFallEffect(engine::Runtime& runtime, BattleTemplates& templates) {
    auto effect = runtime.CreateTemplate(TowerBuilder::kFallEffect);
    auto& particles = effect->AddComponent<engine::ParticleSystem>();
    particles.SetDuration(kFallDuration);
    particles.SetBurstCount(kFallBurst);
    particles.SetStartLifetime(kFallLifetime);
    particles.SetStartSize(kFallParticleSize);
    particles.SetColour(kFallColour);
    effect->AddComponent<ParticleController>();
    return templates.Keep(std::move(effect));
}

// Each factory call returns a new object that the caller owns. The lambdas capture nothing, so
// they stay valid after the builder is gone.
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

// The unit spawn effect is fetched by name, while the fall effect is created here, so each builder
// constructed adds one fall template.
TowerBuilder::TowerBuilder(engine::Runtime& runtime, const GameSceneLayout& layout,
                           BattleTemplates& templates, engine::Ref<SpawnTrail> spawnTrail)
    : _layout(layout),
      _spawnTrail(std::move(spawnTrail)),
      _unitSpawnEffect(templates.Effect(kUnitSpawnEffect)),
      _fallEffect(KeepFallEffect(runtime, templates)) {}

// The result holds plain pointers to the tower and its spot and owns neither.
BuiltTower TowerBuilder::Build(engine::Scene& scene, const std::string& name,
                               const TowerLayout& tower) const {
    // A tower named "Left" gets a spot named "LeftSpawnPoint". The spot takes the tower's position
    // but not its yaw.
    std::string spotName = name;
    spotName.append("SpawnPoint");
    engine::GameObject& spot = scene.CreateObject(spotName);
    spot.GetTransform().SetPosition(tower.Position);

    engine::GameObject& root = scene.CreateObject(name);
    root.GetTransform().SetPositionAndRotation(tower.Position,
                                               engine::Quat::Euler({0.0f, tower.Yaw, 0.0f}));

    engine::GameObject& aim = root.CreateChild("AttackTarget");
    // Local offsets turn with the root: after a half turn, an offset of (0, 1, 2) lies at (0, 1,
    // -2) from the tower.
    aim.GetTransform().SetLocalPosition(_layout.AttackTarget);
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    // Points are named SpawnPoint0, SpawnPoint1 and so on, and their references keep the layout's
    // order.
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
    // Both looks share one position and size, so the ruin appears exactly where the intact tower
    // stood.
    engine::GameObject& intact = MakeSprite(
        lookRoot, "Intact", {.Sprite = tower.Sprite, .Position = {}, .Size = tower.Size});
    engine::GameObject& ruin = MakeSprite(
        lookRoot, "Ruin", {.Sprite = tower.RuinSprite, .Position = {}, .Size = tower.Size});
    // Shown only once the tower falls.
    ruin.SetActive(false);
    // Hung on the root rather than on the look branch, so hiding or moving the looks leaves the
    // effect's spot in place.
    engine::GameObject& fallSpot = root.CreateChild("DieEffectSpot");
    fallSpot.GetTransform().SetLocalPosition(kFallSpot);
    auto& viewer = lookRoot.AddComponent<TowerViewer>();
    viewer.SetTowerViewes(
        {engine::Ref<engine::GameObject>(&intact), engine::Ref<engine::GameObject>(&ruin)});
    // Both renderers are listed, so the hit flash covers the ruin as well as the intact look.
    const std::vector<engine::Ref<engine::Renderer>> looks{
        engine::Ref<engine::Renderer>(intact.GetComponent<engine::SpriteRenderer>()),
        engine::Ref<engine::Renderer>(ruin.GetComponent<engine::SpriteRenderer>())};
    viewer.SetDamageViewer(DamageViewer(looks, {}, std::string(engine::Renderer::kColourProperty),
                                        kHitFlash, engine::Colour::White(), kHitFlashSeconds));
    viewer.SetDieEffect(fallSpot.TransformRef(), _fallEffect);

    auto& mainTower = root.AddComponent<MainTower>();
    mainTower.SetTowerViews({engine::Ref<TowerViewer>(&viewer)});
    mainTower.SetAttackTarget(aim.TransformRef());
    // The list is moved into the tower and must not be used after this line.
    mainTower.SetSpawnPoints(std::move(spawnPoints));
    mainTower.SetSpawnPointForTrail(trailStart.TransformRef());
    mainTower.SetSpawnTrail(_spawnTrail);
    mainTower.SetLinks(BuffLinks());
    root.AddComponent<TowerSfx>().SetExplosion(kExplosionClip);
    root.AddComponent<TowerVfx>().SetUnitSpawn(_unitSpawnEffect);
    return {.tower = &mainTower, .spawnPoint = &spot};
}

}  // namespace Vesk::Scenes
