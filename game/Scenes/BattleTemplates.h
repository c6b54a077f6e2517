#pragma once
// The detached templates of the game scene: each unit type's, built from its config on first use,
// the effects and bullets the units play and fire, one per id, and the scene's own templates
// (coin, trail, bars, environments) kept by name. The pools clone them.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "game/Configs/ModelType.h"
#include "game/Unit/Unit.h"
#include "game/Unit/UnitConfig.h"
#include "game/Unit/UnitLinks.h"
#include "game/Unit/UnitTemplateBuilder.h"

#include <map>
#include <memory>
#include <string>

namespace Vesk::Scenes {

class BattleTemplates {
public:
    // Seconds an effect plays before its object goes back to the pool.
    static constexpr float kEffectDuration = 0.5f;

    // The runtime must outlive the templates.
    BattleTemplates(engine::Runtime& runtime, ModelType modelType, UnitLinks links);
    BattleTemplates(const BattleTemplates&) = delete;
    BattleTemplates& operator=(const BattleTemplates&) = delete;

    // The unit template of the type, keyed by its name. Throws std::invalid_argument for a type
    // without a template.
    [[nodiscard]] const Unit& UnitOf(const UnitConfig& config);

    // The one-shot effect template of the id, made on first use.
    [[nodiscard]] engine::Ref<engine::GameObject> Effect(const std::string& id);
    // Keeps a detached template under its name for the templates' life.
    engine::GameObject& Keep(std::unique_ptr<engine::GameObject> templ);
    // A kept template. Throws std::invalid_argument naming an unknown one.
    [[nodiscard]] const engine::GameObject& Template(const std::string& name) const;

private:
    [[nodiscard]] engine::Ref<engine::GameObject> Bullet(const BulletTemplate& bullet);

    engine::Runtime& _runtime;
    UnitTemplateBuilder _builder;
    std::map<std::string, std::unique_ptr<engine::GameObject>> _effects;
    std::map<std::string, std::unique_ptr<engine::GameObject>> _bullets;
    std::map<std::string, std::unique_ptr<engine::GameObject>> _units;
    std::map<std::string, std::unique_ptr<engine::GameObject>> _kept;
};

}  // namespace Vesk::Scenes
