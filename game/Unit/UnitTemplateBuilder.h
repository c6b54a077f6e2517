#pragma once
// Builds a unit type's scene template from its config: the kind's unit component on a nav
// agent, one model per model set (the type's procedural figure standing on the ground at its
// size, untinted until a side dresses it, with an animation state machine whose attack clip has
// the type's length and hit event), a ring on the ground under it for the side's colour, the
// health-bar anchor just above the figure, the hit contact spot, the effect holder and, for
// ranged units, the bullet spawn point.

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "game/Configs/ModelType.h"
#include "game/Unit/UnitConfig.h"
#include "game/Unit/UnitLinks.h"
#include "game/Unit/UnitTemplate.h"

#include <functional>
#include <memory>
#include <string>

namespace Vesk {

// Where the builder finds the pooled templates a unit plays or fires. An empty resolver leaves
// those templates out; a resolver that knows no template for an id is a configuration error.
struct UnitTemplateAssets {
    std::function<engine::Ref<engine::GameObject>(const std::string& effectId)> Effect;
    std::function<engine::Ref<engine::GameObject>(const BulletTemplate& bullet)> Bullet;
};

class UnitTemplateBuilder {
public:
    static constexpr std::string_view kIdleState = "Idle";
    static constexpr std::string_view kMoveState = "Move";
    static constexpr std::string_view kAttackState = "Attack";
    static constexpr std::string_view kDieState = "Die";
    static constexpr std::string_view kWinState = "Win";

    UnitTemplateBuilder(engine::Runtime& runtime, Vesk::ModelType balanceModelType, UnitLinks links,
                        UnitTemplateAssets assets);

    // A detached template named after the type. Throws std::invalid_argument naming the type
    // when it has no template (the draw machine's special entries) or names an unknown effect
    // or bullet.
    [[nodiscard]] std::unique_ptr<engine::GameObject> Build(const UnitConfig& config) const;
    // The animation state machine of a unit model.
    [[nodiscard]] static engine::AnimatorController MakeController(
        const UnitTemplate& unitTemplate);

private:
    [[nodiscard]] engine::Ref<engine::GameObject> Effect(const UnitConfig& config,
                                                         const std::string& id) const;

    engine::Runtime& _runtime;
    Vesk::ModelType _balanceModelType;
    UnitLinks _links;
    UnitTemplateAssets _assets;
};

}  // namespace Vesk
