/*
 * Installs the base damage slot and base attack as behaviours.
 */
#include "game/Unit/MeleeUnit.h"

namespace Vesk::UnitSystem {

void MeleeUnit::InitBehaviour() {
    SetBehaviours(MakeBaseDamagable(), MakeBaseAttack());
}

}  // namespace Vesk::UnitSystem
