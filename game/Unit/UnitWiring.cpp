/*
 * Builds the set of callbacks through which a unit reaches its effects, sprites, bullet template
 * and services. Each callback receives the Unit and looks its objects up at call time, so the
 * links hold no state of a particular unit; they capture only the side colours and the two service
 * references. EffectHolder ties the bundle together: the buff receiver, the component container
 * and the deactivation all go through it and so reach the same holder.
 */
#include "game/Unit/UnitWiring.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Buff/UnitBuffReceiver.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Targeting/Bullet.h"
#include "game/Targeting/TargetingLinks.h"
#include "game/Unit/RangeUnit.h"
#include "game/Unit/Unit.h"
#include "game/Unit/UnitAnimator.h"
#include "game/Vfx/DamageViewer.h"
#include "game/Vfx/FlyingText.h"
#include "game/Vfx/UnitVfxsContainer.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Vesk {

namespace {

// The flash of the unit's shown model.
void BlinkModel(Unit& unit) {
    UnitAnimator* animator = unit.Animator().Get();
    if (animator == nullptr) {
        return;
    }
    // The flash needs both an animator and a sprite on the animator's object; a unit lacking
    // either takes the hit without one.
    auto* sprite = animator->GetGameObject().GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) {
        return;
    }
    // Back to the sprite's own tint: the flash overrides the tint it is drawn with.
    const DamageViewer viewer({engine::Ref<engine::Renderer>(sprite)}, {},
                              std::string(engine::Renderer::kColourProperty), UnitWiring::kHitFlash,
                              sprite->GetColour());
    viewer.Blink();
}

// Tints the object's sprite. An empty reference or an object without a SpriteRenderer is skipped,
// so callers can pass model and ring references unchecked.
void Dress(const engine::Ref<engine::GameObject>& object, engine::Colour colour) {
    if (const engine::GameObject* live = object.Get()) {
        if (auto* sprite = live->GetComponent<engine::SpriteRenderer>()) {
            sprite->SetColour(colour);
        }
    }
}

// Every model of the unit, shown or not, so a change of model set keeps the side; and the ring
// under it.
void DressForSide(Unit& unit, engine::Colour colour) {
    for (const UnitModelData& model : unit.Design().ModelData) {
        Dress(model.Model(), colour);
    }
    Dress(unit.Design().SideMark, colour);
}

}  // namespace

UnitLinks UnitWiring::Links(engine::Ref<SoundManager> sounds, engine::Ref<FlyingText> flyingText,
                            SideColours sides) {
    UnitLinks links;
    TargetingLinks::AddTo(links);
    // The buff receiver is made before the bundle, so both ask for the holder the same way.
    links.CreateBuffReceiver = [](Unit& unit) -> std::unique_ptr<IBuffable> {
        return std::make_unique<UnitBuffReceiver>(
            engine::Ref<Unit>(unit), engine::Ref<UnitVfxsContainer>(EffectHolder(unit)));
    };
    links.CompleteContainer = [](Unit& unit, ComponentContainer& container) {
        container.UnitVfxsContainer = engine::Ref<UnitVfxsContainer>(EffectHolder(unit));
        // Only ranged units have a bullet template, and the container wants its Bullet component
        // rather than the object. For other kinds, or with no prefab, the field keeps the value it
        // came with.
        if (const auto* range = dynamic_cast<const RangeUnit*>(&unit)) {
            if (const engine::GameObject* bullet = range->BulletPrefab().Get()) {
                container.BulletPrefab = engine::Ref<Bullet>(bullet->GetComponent<Bullet>());
            }
        }
    };
    links.DeactivateEffects = [](Unit& unit) {
        if (UnitVfxsContainer* holder = EffectHolder(unit)) {
            holder->Deactivate();
        }
    };
    links.Blink = &BlinkModel;
    // The colours are captured by value, so the link does not depend on the caller's SideColours
    // staying alive.
    links.ShowSide = [sides](Unit& unit, PlayerType side) { DressForSide(unit, sides.Of(side)); };
    // This check decides whether the link is set at all; the one inside the callback runs on each
    // call, because the manager can be gone by then.
    if (sounds) {
        links.PlayBattleSound = [sounds = std::move(sounds)](const std::string& clip) {
            if (SoundManager* manager = sounds.Get()) {
                manager->PlayBattleSound(clip);
            }
        };
    }
    if (flyingText) {
        links.ShowDamage = [flyingText = std::move(flyingText)](
                               float damage, engine::Vec3 position,
                               const std::optional<std::string>& icon,
                               const std::optional<engine::ColourGradient>& color) {
            if (FlyingText* relay = flyingText.Get()) {
                relay->TextFeedback(damage, position, icon, color);
            }
        };
    }
    return links;
}

UnitVfxsContainer* UnitWiring::EffectHolder(Unit& unit) {
    engine::GameObject* anchor = unit.Design().VfxsContainer.Get();
    if (anchor == nullptr) {
        return nullptr;
    }
    // Look before adding: a second holder on the anchor would leave the buff receiver and the
    // container working with different ones.
    if (auto* holder = anchor->GetComponent<UnitVfxsContainer>()) {
        return holder;
    }
    return &anchor->AddComponent<UnitVfxsContainer>();
}

}  // namespace Vesk
