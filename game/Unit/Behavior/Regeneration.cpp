/*
 * Adds a long Recovery buff to the unit through its buff receiver and keeps no state of its own.
 */
#include "game/Unit/Behavior/Regeneration.h"

#include "game/Buff/RecoveryBuff.h"

namespace Vesk {

void Regeneration::Apply(
    const ComponentContainer& container,
    const Assets::Vesk_Brimholds::Scripts::Skills::SkillConfigs::RegenerationSkillConfig& config,
    const SkillEffectArgs& args) {
    // A unit without a receiver gets no buff, and nothing else happens.
    if (IBuffable* receiver = container.BuffReceiver.Get()) {
        receiver->Add(std::make_unique<RecoveryBuff>(EBuff::Recovery, container.Health, kSeconds,
                                                     args.Value, args.Links.EffectOf(config.Vfx()),
                                                     container.TransformUnit));
    }
}

}  // namespace Vesk
