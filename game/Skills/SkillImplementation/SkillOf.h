#pragma once
// The one skill class template every kind's skill is made from: a SkillBase that keeps its
// config class and, when the kind has an effect (SkillHooks.h), overrides that one hook to build
// the effect around the slot's occupant with the level value of that moment. The shield wall
// keeps the UI root's health-bar layer for its effects.

#include "game/Skills/SkillBase.h"
#include "game/Skills/SkillContainer.h"
#include "game/Skills/SkillImplementation/SkillHooks.h"
#include "game/UI/UIHandler.h"
#include "game/Unit/Behavior/SkillEffectArgs.h"
#include "game/Utility/EnumMembers.h"
#include "game/Utility/InvalidCastError.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Vesk::Vesk_Brimholds::Skills {

template <class Config>
class SkillOf final : public SkillBase {
public:
    using Hook = SkillHook<Config>;

    // Throws Utility::InvalidCastError when the container's config is not a Config, and
    // std::invalid_argument naming the kind when it needs the UI root and the container has
    // none.
    explicit SkillOf(const SkillContainer& container)
        : SkillBase(container.Config, container.OpenSpellManager, container.LevelSpellManager),
          _config(std::dynamic_pointer_cast<const Config>(container.Config)),
          _links(container.Links) {
        const std::string kind = Utility::EnumText(container.Config->SkillType());
        if (!_config) {
            throw Utility::InvalidCastError("The config of " + kind +
                                            " is not of its skill's config class");
        }
        [[maybe_unused]] const Brimholds::UI::UIHandler* uIHandler = container.UIHandler.Get();
        if constexpr (Hook::NeedsUIHandler) {
            if (uIHandler == nullptr) {
                throw std::invalid_argument("The skill " + kind + " needs the UI root (uIHandler)");
            }
        }
        if constexpr (Hook::UsesHealthBars) {
            _healthBarsContainer = uIHandler->HealthBarsContainer();
        }
    }

    [[nodiscard]] const Config& TypedConfig() const { return *_config; }

    std::shared_ptr<UnitSystem::IAction> WrapAction(std::shared_ptr<UnitSystem::IAction> previous,
                                                    ComponentContainer container) override {
        if constexpr (Hook::Slot == HookSlot::Attack) {
            return Build<UnitSystem::IAction>(std::move(previous), std::move(container));
        } else {
            return previous;
        }
    }

    std::shared_ptr<IDamagable> WrapDamagable(std::shared_ptr<IDamagable> previous,
                                              ComponentContainer container) override {
        if constexpr (Hook::Slot == HookSlot::Damage) {
            return Build<IDamagable>(std::move(previous), std::move(container));
        } else {
            return previous;
        }
    }

    void WrapPassiveBuff(ComponentContainer container) override {
        if constexpr (Hook::Slot == HookSlot::Passive) {
            Hook::Effect::Apply(container, *_config, EffectArgs());
        }
    }

private:
    [[nodiscard]] SkillEffectArgs EffectArgs() const {
        return {.Value = LevelValue(), .Links = _links, .HealthBars = _healthBarsContainer};
    }

    template <class Slot>
    std::shared_ptr<Slot> Build(std::shared_ptr<Slot> previous,
                                ComponentContainer container) const {
        using Behaviour = typename Hook::Behaviour;
        if constexpr (requires { Behaviour::Create; }) {
            return Behaviour::Create(std::move(container), *_config, EffectArgs(),
                                     std::move(previous));
        } else {
            return std::make_shared<Behaviour>(std::move(container), *_config, EffectArgs(),
                                               std::move(previous));
        }
    }

    std::shared_ptr<const Config> _config;
    SkillEffectLinks _links;
    engine::Ref<HealthBarsContainer> _healthBarsContainer;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
