/*
 * Puts a timed Block buff on the unit and drops hits while that buff is active. Create builds the
 * behaviour and then hands it to the buff; OnHit later asks the unit's buff receiver whether Block
 * is active. The receiver is thus the shared state, and no timer is kept here.
 */
#include "game/Unit/Behavior/DefendersShieldBehaviour.h"

#include "game/Buff/BlockBuff.h"

#include <cmath>
#include <utility>

namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior {

std::shared_ptr<IDamagable> DefendersShieldBehaviour::Create(ComponentContainer container,
                                                             const Config& config,
                                                             const SkillEffectArgs& args,
                                                             std::shared_ptr<IDamagable> previous) {
    // The buff needs a shared pointer to the behaviour, which does not exist until construction is
    // done, so it is added here and not in the constructor. container has been moved from by then,
    // hence behaviour->Container().
    auto behaviour = std::make_shared<DefendersShieldBehaviour>(std::move(container), config, args,
                                                                std::move(previous));
    if (IBuffable* receiver = behaviour->Container().BuffReceiver.Get()) {
        receiver->Add(std::make_unique<BlockBuff>(EBuff::Block, behaviour, behaviour->_seconds,
                                                  behaviour->_vfx));
    }
    return behaviour;
}

// Halves round to the even second: 2.5 gives 2 and 3.5 gives 4.
DefendersShieldBehaviour::DefendersShieldBehaviour(ComponentContainer container,
                                                   const Config& config,
                                                   const SkillEffectArgs& args,
                                                   std::shared_ptr<IDamagable> previous)
    : DamageWrapper(std::move(container), args.Links, std::move(previous)),
      _vfx(args.Links.EffectOf(config.Vfx())),
      _seconds(static_cast<std::int32_t>(std::nearbyint(args.Value))) {}

void DefendersShieldBehaviour::OnHit(float damage, const std::optional<std::string>& icon,
                                     const std::optional<engine::ColourGradient>& color) {
    // Asked afresh on each hit. Without a receiver there can be no Block, so the hit passes on.
    const IBuffable* receiver = Container().BuffReceiver.Get();
    if (receiver != nullptr && receiver->IsActiveBuff(EBuff::Block)) {
        return;
    }
    Forward(damage, icon, color);
}

}  // namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior
