#pragma once
// An open field for whole fights: a headless runtime with a fixed frame and seed, two stand-in
// towers that keep their side's unit list, and units built from the shipped unit assets with the
// real links and the game scene's templates (effects included). On request it also builds the
// game's health-bar layer and a UI root over it. Also used by the battle benchmark, so it needs no
// test framework.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Players/SideColours.h"
#include "game/Pool/PoolManager.h"
#include "game/Scenes/BattleHudBuilder.h"
#include "game/Scenes/BattleTemplates.h"
#include "game/Scenes/GameSceneLayout.h"
#include "game/Targeting/ITargetSide.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/UI/UIHandler.h"
#include "game/Unit/ITargetable.h"
#include "game/Unit/Unit.h"
#include "game/Unit/UnitConfig.h"
#include "game/Unit/UnitHealth.h"
#include "game/Unit/UnitProperties.h"
#include "game/Unit/UnitWiring.h"
#include "game/Vfx/FlyingText.h"
#include "game/Vfx/ParticleController.h"

namespace BattleTesting {

inline constexpr double kFrame = 1.0 / 8.0;
// Far more than any squad deals, so a fight never ends at a tower.
inline constexpr float kTowerHealth = 1.0e7f;
// What each side's figures wear.
inline constexpr Vesk::SideColours kSides{.Blue = {0.2f, 0.4f, 1.0f, 1.0f},
                                          .Red = {1.0f, 0.2f, 0.2f, 1.0f}};

// Aims like a tower: at its face in line with the attacker's x.
class TowerFace final : public Vesk::IDamagable {
public:
    TowerFace(float faceZ, engine::Ref<Vesk::IHealth> health)
        : _faceZ(faceZ), _health(std::move(health)) {}

    [[nodiscard]] float OffsetDistance() const override { return 1.0f; }
    [[nodiscard]] float HealthPercentage() const override {
        const Vesk::IHealth* health = _health.Get();
        return health != nullptr ? health->CurrentHealth() / health->InitialHealth() : 0.0f;
    }
    [[nodiscard]] engine::Vec3 GetPosition(engine::Vec3 from) const override {
        return {from.x, 0.0f, _faceZ};
    }
    void TakeDamage(float damage, const std::optional<std::string>&,
                    const std::optional<engine::ColourGradient>&) override {
        if (Vesk::IHealth* health = _health.Get()) {
            health->Reduce(damage);
        }
    }

private:
    float _faceZ;
    engine::Ref<Vesk::IHealth> _health;
};

// A side's tower: a target that keeps the side's living units in spawn order.
class StandInTower final : public engine::Component,
                           public Vesk::ITargetable,
                           public Vesk::ITargetSide {
public:
    StandInTower()
        : _properties("Tower"), _health((_properties.SetMaxHealth(kTowerHealth), _properties)) {
        _health.Restart();
    }

    [[nodiscard]] std::shared_ptr<Vesk::IDamagable> Damagable() const override { return _face; }
    [[nodiscard]] Vesk::IDamagable* DamagableSlot() const override { return _face.get(); }
    [[nodiscard]] engine::Ref<Vesk::IHealth> Health() const override {
        return engine::Ref<Vesk::IHealth>(const_cast<Vesk::UnitHealth*>(&_health), Handle());
    }
    [[nodiscard]] engine::Ref<Vesk::IBuffable> BuffReceiver() const override { return {}; }
    [[nodiscard]] std::int32_t Workload() const override { return _workload; }
    void SetWorkload(std::int32_t workload) override { _workload = workload; }
    [[nodiscard]] const Vesk::SideUnits& Units() const override { return _units; }

    // The face the side's enemies walk to, at the tower's z.
    void Place(float faceZ) { _face = std::make_shared<TowerFace>(faceZ, Health()); }
    void Add(Vesk::Unit& unit) {
        _units.Add(unit);
        unit.OnDied.AddListener(this, &StandInTower::Remove);
    }

private:
    void Remove(Vesk::Unit& unit) {
        unit.OnDied.RemoveListener(this, &StandInTower::Remove);
        _units.Remove(unit);
    }

    Vesk::UnitProperties _properties;
    Vesk::UnitHealth _health;
    std::shared_ptr<TowerFace> _face;
    std::int32_t _workload = 0;
    Vesk::SideUnits _units;
};

inline Vesk::UnitConfig LoadUnit(const std::string& name) {
    std::ifstream file(std::filesystem::path(BRIMHOLDS_ASSETS_DIR) / "units" / (name + ".json"));
    return Vesk::UnitConfig::FromJson(
        engine::JsonReader(nlohmann::json::parse(file), "units/" + name + ".json"));
}

class BattleField {
public:
    // Blue's tower stands at -towerZ, Red's at +towerZ.
    explicit BattleField(std::uint64_t seed, float towerZ = 30.0f) : _app(kFrame, seed) {
        Vesk::PoolManager::ClearPool();
        _runtime.Scenes().AddToBuild("Battle", [](engine::Scene&) {});
        _scene = &_runtime.Scenes().LoadScene(0);
        _blue = &_scene->CreateObject("BlueTower").AddComponent<StandInTower>();
        _red = &_scene->CreateObject("RedTower").AddComponent<StandInTower>();
        _blue->Place(-towerZ);
        _red->Place(towerZ);
        _templates.emplace(
            _runtime, Vesk::ModelType::DefaultBH,
            Vesk::UnitWiring::Links(
                {}, engine::Ref<Vesk::FlyingText>(Vesk::FlyingText::Instance(_runtime)), kSides));
    }
    BattleField(const BattleField&) = delete;
    BattleField& operator=(const BattleField&) = delete;
    ~BattleField() { Vesk::PoolManager::ClearPool(); }

    [[nodiscard]] engine::HeadlessApp& App() { return _app; }
    [[nodiscard]] engine::Runtime& Runtime() { return _runtime; }
    [[nodiscard]] StandInTower& Tower(Vesk::PlayerType side) {
        return side == Vesk::PlayerType::Blue ? *_blue : *_red;
    }

    [[nodiscard]] engine::Scene& Scene() { return *_scene; }
    // The pooled template of the named asset and its level row 0.
    [[nodiscard]] const Vesk::Unit& Template(const std::string& unitName) {
        return _templates->UnitOf(ConfigOf(unitName));
    }
    [[nodiscard]] const Vesk::Brimholds::Data::UnitStats& Stats(const std::string& unitName) {
        return ConfigOf(unitName).GetStats(0);
    }

    // The scene's effect template of the id, made on first use.
    [[nodiscard]] engine::Ref<Vesk::ParticleController> Effect(const std::string& id) {
        const engine::GameObject* templ = _templates->Effect(id).Get();
        return engine::Ref<Vesk::ParticleController>(
            templ != nullptr ? templ->GetComponent<Vesk::ParticleController>() : nullptr);
    }
    // The game's health-bar layer, built on first use.
    [[nodiscard]] Vesk::HealthBarsContainer& HealthBars() {
        if (_hud.healthBars == nullptr) {
            _layout.emplace(engine::Resources().Load<Vesk::Scenes::GameSceneLayout>(
                Vesk::Scenes::GameSceneLayout::kAssetName));
            const Vesk::Scenes::BattleHudBuilder builder(
                _runtime, *_layout,
                [this](std::unique_ptr<engine::GameObject> templ) -> engine::GameObject& {
                    return _templates->Keep(std::move(templ));
                });
            engine::GameObject& canvas = _scene->CreateObject("UI");
            engine::RectTransform::Ensure(canvas);
            canvas.AddComponent<engine::Canvas>();
            _hud = builder.Build(canvas);
        }
        return *_hud.healthBars;
    }
    // A UI root over the health-bar layer, made on first use.
    [[nodiscard]] engine::Ref<Vesk::Brimholds::UI::UIHandler> UIRoot() {
        if (_uiRoot == nullptr) {
            _uiRoot =
                &_scene->CreateObject("UIHandler").AddComponent<Vesk::Brimholds::UI::UIHandler>();
            _uiRoot->SetHealthBarsContainer(engine::Ref<Vesk::HealthBarsContainer>(&HealthBars()));
        }
        return engine::Ref<Vesk::Brimholds::UI::UIHandler>(_uiRoot);
    }

    // A unit of the named asset at level row 0, taken from its pool and initialised for the side
    // the way a tower does it.
    Vesk::Unit& Spawn(Vesk::PlayerType side, const std::string& unitName, engine::Vec3 position) {
        Vesk::Unit& unit = Vesk::PoolManager::GetPool(Template(unitName), position);
        StandInTower& own = Tower(side);
        StandInTower& enemy =
            Tower(side == Vesk::PlayerType::Blue ? Vesk::PlayerType::Red : Vesk::PlayerType::Blue);
        unit.Init(side, engine::MakeRef<Vesk::ITargetable>(enemy),
                  engine::MakeRef<Vesk::ITargetable>(own), Stats(unitName));
        own.Add(unit);
        return unit;
    }

    // count units in a row across the lane at z, spacing apart.
    std::vector<Vesk::Unit*> SpawnRow(Vesk::PlayerType side, const std::string& unitName, int count,
                                      float z, float spacing) {
        std::vector<Vesk::Unit*> units;
        const float start = -0.5f * spacing * static_cast<float>(count - 1);
        for (int i = 0; i < count; ++i) {
            units.push_back(
                &Spawn(side, unitName, {start + spacing * static_cast<float>(i), 0.0f, z}));
        }
        return units;
    }

private:
    const Vesk::UnitConfig& ConfigOf(const std::string& unitName) {
        auto found = _configs.find(unitName);
        if (found == _configs.end()) {
            found = _configs.emplace(unitName, LoadUnit(unitName)).first;
        }
        return found->second;
    }

    engine::HeadlessApp _app;
    engine::Runtime& _runtime = _app.GetRuntime();
    engine::Scene* _scene = nullptr;
    StandInTower* _blue = nullptr;
    StandInTower* _red = nullptr;
    std::optional<Vesk::Scenes::BattleTemplates> _templates;
    std::map<std::string, Vesk::UnitConfig> _configs;
    std::optional<Vesk::Scenes::GameSceneLayout> _layout;
    Vesk::Scenes::BattleHud _hud;
    Vesk::Brimholds::UI::UIHandler* _uiRoot = nullptr;
};

}  // namespace BattleTesting
