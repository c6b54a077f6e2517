/*
 * Makes detached templates on first request and caches them in maps, so a repeated key returns the
 * same object. UnitOf leaves the building to the unit builder, which reaches back through two
 * callbacks to Effect and Bullet for what a unit plays and fires. Keep and Template share a
 * separate map that is filled only from outside.
 */
#include "game/Scenes/BattleTemplates.h"

#include <fmt/format.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Targeting/Bullet.h"
#include "game/Vfx/ParticleController.h"

#include <stdexcept>

namespace Vesk::Scenes {

// The callbacks capture this, so the object must stay where it was constructed. The builder is
// also initialised before the maps, so it must not call them from its own constructor.
BattleTemplates::BattleTemplates(engine::Runtime& runtime, ModelType modelType, UnitLinks links)
    : _runtime(runtime),
      _builder(runtime, modelType, std::move(links),
               UnitTemplateAssets{
                   .Effect = [this](const std::string& id) { return Effect(id); },
                   .Bullet = [this](const BulletTemplate& bullet) { return Bullet(bullet); }}) {}

// If the build throws, the empty entry stays in the map and the next call tries again.
const Unit& BattleTemplates::UnitOf(const UnitConfig& config) {
    std::unique_ptr<engine::GameObject>& templ = _units[config.Name()];
    if (!templ) {
        templ = _builder.Build(config);
    }
    return *templ->GetComponent<Unit>();
}

// The reference is taken before the move empties the pointer. Names must be unique, since a second
// template of the same name destroys the first.
engine::GameObject& BattleTemplates::Keep(std::unique_ptr<engine::GameObject> templ) {
    engine::GameObject& kept = *templ;
    _kept[kept.Name()] = std::move(templ);
    return kept;
}

const engine::GameObject& BattleTemplates::Template(const std::string& name) const {
    const auto found = _kept.find(name);
    if (found == _kept.end()) {
        throw std::invalid_argument(fmt::format("The scene has no template named '{}'", name));
    }
    return *found->second;
}

engine::Ref<engine::GameObject> BattleTemplates::Effect(const std::string& id) {
    std::unique_ptr<engine::GameObject>& templ = _effects[id];
    if (!templ) {
        templ = _runtime.CreateTemplate(id);
        templ->AddComponent<engine::ParticleSystem>().SetDuration(kEffectDuration);
        templ->AddComponent<ParticleController>();
    }
    return engine::Ref<engine::GameObject>(templ.get());
}

engine::Ref<engine::GameObject> BattleTemplates::Bullet(const BulletTemplate& bullet) {
    // Units that share a sprite may fly it differently.
    std::unique_ptr<engine::GameObject>& templ =
        _bullets[fmt::format("{}@{}/{}", bullet.Sprite, bullet.Speed, bullet.ArchHeight)];
    if (!templ) {
        std::string name = "Bullet/";
        name.append(bullet.Sprite);
        templ = _runtime.CreateTemplate(name);
        engine::GameObject& model = templ->CreateChild("Model");
        model.AddComponent<engine::SpriteRenderer>(bullet.Sprite);
        auto& component = templ->AddComponent<Vesk::Bullet>();
        component.SetViewModel(engine::Ref<engine::GameObject>(&model));
        component.SetFlight(bullet.Speed, bullet.ArchHeight);
    }
    return engine::Ref<engine::GameObject>(templ.get());
}

}  // namespace Vesk::Scenes
