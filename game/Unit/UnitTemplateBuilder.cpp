/*
 * Builds the template object of a unit type from its config: a navigation agent, two models,
 * anchors, the side's ring and the component of the unit's class. Build collects references to
 * these children in one UnitDesign and hands it to the unit at the end, when they all exist. Both
 * models get an animator controller made from the template's attack timing. Effects and bullets
 * come from the asset callbacks, and a callback that finds nothing for a requested entry stops the
 * build with an exception.
 */
#include "game/Unit/UnitTemplateBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Unit/MeleeUnit.h"
#include "game/Unit/RangeUnit.h"
#include "game/Unit/SupportUnit.h"
#include "game/Unit/UnitAnimator.h"
#include "game/Unit/UnitDesign.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace Vesk {

namespace {

using engine::AnimatorCondition;
using engine::AnimatorConditionMode;
using engine::AnimatorParameter;
using engine::AnimatorParameterType;
using engine::AnimatorState;
using engine::AnimatorTransition;

// Anchors in figure heights above the ground (the bar a little over the head) and world units
// forward.
constexpr float kHealthBarHeight = 1.08f;
// Heights scale with the figure while the forward distances do not: a figure of 2.2 units has its
// contact spot 2.2 * 0.3 = 0.66 above the ground, still 0.5 forward.
constexpr float kHitContactHeight = 0.3f;
constexpr float kHitContactForward = 0.5f;
constexpr float kBulletSpawnHeight = 0.55f;
constexpr float kBulletSpawnForward = 0.4f;
// The side's ring on the ground, in figure sizes, drawn under every figure.
constexpr const char* kSideMarkSprite = "Unit/SideMark";
// A figure of 2.2 units gets a ring 2.2 * 0.6 = 1.32 units across.
constexpr float kSideMarkSize = 0.6f;
constexpr int kSideMarkOrder = -1;

// The conversion from string_view to std::string is explicit, so the initialisers below go through
// this copy.
std::string Text(std::string_view view) {
    return std::string(view);
}

AnimatorCondition When(std::string_view parameter, AnimatorConditionMode mode) {
    return {.parameter = Text(parameter), .mode = mode};
}

AnimatorTransition Between(std::string_view from, std::string_view to,
                           AnimatorCondition condition) {
    return {.from = Text(from), .to = Text(to), .conditions = {std::move(condition)}};
}

// A model set's look: the 3D set stands as a billboard, the 2D set as an upright sprite; both
// stand on the unit's position.
void AddModel(engine::GameObject& root, const UnitConfig& config, Vesk::ModelType modelType,
              UnitDesign& design) {
    // Build has checked that the template exists before it calls this.
    const UnitTemplate& unitTemplate = *config.Template();
    engine::GameObject& model =
        root.CreateChild(modelType == Vesk::ModelType::DefaultBH ? "Model" : "Model2D");
    auto& sprite = model.AddComponent<engine::SpriteRenderer>(
        unitTemplate.Model, engine::Colour::White(),
        engine::Vec2{unitTemplate.ModelSize, unitTemplate.ModelSize});
    sprite.SetBillboard(modelType == Vesk::ModelType::DefaultBH);
    // The pivot at the bottom centre puts the feet on the unit's position. The figure then grows
    // upward with ModelSize, which is what the anchor heights measured from the ground rely on.
    sprite.SetPivot({0.5f, 0.0f});
    model.AddComponent<engine::Animator>(UnitTemplateBuilder::MakeController(unitTemplate));
    auto& animator = model.AddComponent<UnitAnimator>();
    design.ModelData.emplace_back(modelType, engine::Ref<engine::GameObject>(model),
                                  engine::Ref<UnitAnimator>(animator));
}

// The position is local to the root, so the anchor follows the unit. The returned reference lets
// the caller keep the child as a Ref in the design.
engine::GameObject& AddAnchor(engine::GameObject& root, std::string name, engine::Vec3 position) {
    engine::GameObject& anchor = root.CreateChild(std::move(name));
    anchor.GetTransform().SetLocalPosition(position);
    return anchor;
}

}  // namespace

UnitTemplateBuilder::UnitTemplateBuilder(engine::Runtime& runtime, Vesk::ModelType balanceModelType,
                                         UnitLinks links, UnitTemplateAssets assets)
    : _runtime(runtime),
      _balanceModelType(balanceModelType),
      _links(std::move(links)),
      _assets(std::move(assets)) {}

std::unique_ptr<engine::GameObject> UnitTemplateBuilder::Build(const UnitConfig& config) const {
    // The special entries "Gold" and "Empty" end here, before anything is created.
    if (!config.Template().has_value()) {
        throw std::invalid_argument(
            fmt::format("Unit \"{}\" has no template and cannot be built", config.Name()));
    }
    const UnitTemplate& unitTemplate = *config.Template();
    // Owned by this function until it returns, so an exception further down destroys the
    // half-built object with its children.
    std::unique_ptr<engine::GameObject> root = _runtime.CreateTemplate(config.Name());
    root->AddComponent<engine::NavAgent>();

    UnitDesign design;
    design.BalanceModelType = _balanceModelType;
    design.SkillsType = unitTemplate.SkillsType;
    design.DieClip = unitTemplate.DieClips;
    design.HitClip = unitTemplate.HitClip;
    design.SpawnEffect = Effect(config, unitTemplate.SpawnEffect);
    design.DieEffect = Effect(config, unitTemplate.DieEffect);
    design.SizeHealthBar = unitTemplate.SizeHealthBar;
    // Both model sets are built whatever the balance's type is; BalanceModelType only records
    // which one to show. Each set has its own sprite, animator and controller.
    AddModel(*root, config, Vesk::ModelType::DefaultBH, design);
    AddModel(*root, config, Vesk::ModelType::Unit2D, design);
    const float height = unitTemplate.ModelSize;
    design.SpawnHealthBar = AddAnchor(*root, "HealthBar", {0.0f, height * kHealthBarHeight, 0.0f});
    design.HitContactSpot =
        AddAnchor(*root, "HitContactSpot", {0.0f, height * kHitContactHeight, kHitContactForward});
    design.VfxsContainer = AddAnchor(*root, "Vfxs", engine::Vec3{});
    engine::GameObject& mark = root->CreateChild("SideMark");
    // A quarter turn about the x axis lays the upright sprite flat on the ground.
    mark.GetTransform().SetLocalRotation(engine::Quat::Euler({90.0f, 0.0f, 0.0f}));
    mark.AddComponent<engine::SpriteRenderer>(kSideMarkSprite, engine::Colour::White(),
                                              engine::Vec2{height, height} * kSideMarkSize)
        .SetSortingOrder(kSideMarkOrder);
    design.SideMark = engine::Ref<engine::GameObject>(mark);

    // Holds whichever class is added below as the common base, so the design and the links are set
    // in one place for all kinds.
    Unit* unit = nullptr;
    if (unitTemplate.Kind == UnitKind::Range) {
        auto& ranged = root->AddComponent<RangeUnit>();
        engine::Ref<engine::GameObject> bullet;
        // Without a bullet callback the unit is built with an empty bullet Ref. With one, an empty
        // result is an error that names the unit and the sprite.
        if (_assets.Bullet && unitTemplate.Bullet.has_value()) {
            bullet = _assets.Bullet(*unitTemplate.Bullet);
            if (!bullet) {
                throw std::invalid_argument(
                    fmt::format("Unit \"{}\": no bullet template for sprite \"{}\"", config.Name(),
                                unitTemplate.Bullet->Sprite));
            }
        }
        // The muzzle of a figure of 2.2 units sits 2.2 * 0.55 = 1.21 above the ground and 0.4
        // forward.
        ranged.SetBullet(bullet,
                         AddAnchor(*root, "BulletSpawn",
                                   {0.0f, height * kBulletSpawnHeight, kBulletSpawnForward}));
        unit = &ranged;
    } else {
        // SupportUnit derives from MeleeUnit, so one reference serves both and the hit effect is
        // set the same way.
        UnitSystem::MeleeUnit& melee =
            unitTemplate.Kind == UnitKind::Support
                ? static_cast<UnitSystem::MeleeUnit&>(root->AddComponent<UnitSystem::SupportUnit>())
                : root->AddComponent<UnitSystem::MeleeUnit>();
        if (unitTemplate.HitVfx.has_value()) {
            melee.SetHitVfx(Effect(config, *unitTemplate.HitVfx));
        }
        unit = &melee;
    }
    // The design is moved, so it must not be read after this line. The links are passed from the
    // builder's own member, which stays in use for the next unit type.
    unit->SetDesign(std::move(design));
    unit->SetLinks(_links);
    return root;
}

// Needs nothing but the template's attack timing. The parameter and state names are shared
// constants, and UnitAnimator's must match here because states and conditions find their
// parameters by name.
engine::AnimatorController UnitTemplateBuilder::MakeController(const UnitTemplate& unitTemplate) {
    engine::AnimatorController controller;
    controller.name = "Unit";
    // The two speed parameters start at 1 so that walking and attacking play at normal speed until
    // a value is set.
    controller.parameters = {
        {.name = Text(UnitAnimator::kMove), .type = AnimatorParameterType::Bool},
        {.name = Text(UnitAnimator::kAttack), .type = AnimatorParameterType::Bool},
        {.name = Text(UnitAnimator::kDie), .type = AnimatorParameterType::Trigger},
        {.name = Text(UnitAnimator::kWin), .type = AnimatorParameterType::Trigger},
        {.name = Text(UnitAnimator::kSpeedAttack),
         .type = AnimatorParameterType::Float,
         .defaultFloat = 1.0f},
        {.name = Text(UnitAnimator::kMoveSpeed),
         .type = AnimatorParameterType::Float,
         .defaultFloat = 1.0f},
        {.name = Text(UnitAnimator::kRandomFrame), .type = AnimatorParameterType::Float},
    };
    // Only the attack state takes its length and event from the template. As it loops, the event
    // comes once per loop: a length of 1.2 and a hit time of 0.25 give hits at 0.3 and 1.5 seconds
    // at speed 1.
    controller.states = {
        {.name = Text(kIdleState), .loop = true},
        {.name = Text(kMoveState),
         .loop = true,
         .speedParameter = Text(UnitAnimator::kMoveSpeed),
         .cycleOffsetParameter = Text(UnitAnimator::kRandomFrame)},
        {.name = Text(kAttackState),
         .length = unitTemplate.AttackClipLength,
         .loop = true,
         .speedParameter = Text(UnitAnimator::kSpeedAttack),
         .events = {{.name = Text(UnitAnimator::kAttackAnimationEnded),
                     .normalizedTime = unitTemplate.AttackHitTime}}},
        {.name = Text(kDieState)},
        {.name = Text(kWinState),
         .loop = true,
         .cycleOffsetParameter = Text(UnitAnimator::kRandomFrame)},
    };
    // Attack is tried before walking, so an attack order wins over a stale walk.
    controller.transitions = {
        Between(kIdleState, kAttackState, When(UnitAnimator::kAttack, AnimatorConditionMode::If)),
        Between(kIdleState, kMoveState, When(UnitAnimator::kMove, AnimatorConditionMode::If)),
        Between(kMoveState, kAttackState, When(UnitAnimator::kAttack, AnimatorConditionMode::If)),
        Between(kMoveState, kIdleState, When(UnitAnimator::kMove, AnimatorConditionMode::IfNot)),
        Between(kAttackState, kMoveState, When(UnitAnimator::kMove, AnimatorConditionMode::If)),
        Between(kAttackState, kIdleState,
                When(UnitAnimator::kAttack, AnimatorConditionMode::IfNot)),
    };
    // Die and Win can be entered from whatever state is playing, and none of the transitions above
    // leads out of them.
    controller.anyStateTransitions = {
        {.to = Text(kDieState),
         .conditions = {When(UnitAnimator::kDie, AnimatorConditionMode::If)}},
        {.to = Text(kWinState),
         .conditions = {When(UnitAnimator::kWin, AnimatorConditionMode::If)}},
    };
    controller.defaultState = Text(kIdleState);
    return controller;
}

engine::Ref<engine::GameObject> UnitTemplateBuilder::Effect(const UnitConfig& config,
                                                            const std::string& id) const {
    // Without an effect callback the unit is built with empty effect Refs. With one, an id it does
    // not know stops the build, and the message names the unit and the id.
    if (!_assets.Effect) {
        return {};
    }
    engine::Ref<engine::GameObject> effect = _assets.Effect(id);
    if (!effect) {
        throw std::invalid_argument(
            fmt::format("Unit \"{}\": unknown effect \"{}\"", config.Name(), id));
    }
    return effect;
}

}  // namespace Vesk
