#pragma once
// The one skill class template every kind's skill is made from: a SkillBase that keeps its
// config class and, when the kind has an effect (SkillHooks.h), overrides that one hook to build
// the effect around the slot's occupant with the level value of that moment.

#include "game/Skills/SkillBase.h"
#include "game/Skills/SkillContainer.h"
#include "game/Skills/SkillImplementation/SkillHooks.h"
#include "game/Unit/Behavior/SkillEffectArgs.h"
#include "game/Utility/EnumMembers.h"
#include "game/Utility/InvalidCastError.h"

#include <memory>
#include <string>
#include <utility>

namespace Vesk::Vesk_Brimholds::Skills {

template <class Config>
class SkillOf final : public SkillBase {
public:
    using Hook = SkillHook<Config>;

    // Throws Utility::InvalidCastError when the container's config is not a Config.
    explicit SkillOf(const SkillContainer& container)
        : SkillBase(container.Config, container.OpenSpellManager, container.LevelSpellManager),
          _config(std::dynamic_pointer_cast<const Config>(container.Config)),
          _links(container.Links) {
        if (!_config) {
            throw Utility::InvalidCastError("The config of " +
                                            Utility::EnumText(container.Config->SkillType()) +
                                            " is not of its skill's config class");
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
        return {.Value = LevelValue(), .Links = _links, .HealthBars = {}};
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
};

}  // namespace Vesk::Vesk_Brimholds::Skills
