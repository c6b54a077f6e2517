#pragma once
// What the base attack behaviours share: the target search through the unit's finder, the reach
// test (distance to the target's aim point strictly below the unit's reach plus the target's body
// radius) and the hit sound. Kinds add how one hit lands.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Targeting/TargetDetector.h"
#include "game/Unit/IAction.h"
#include "game/Unit/ITargetable.h"
#include "game/Unit/UnitProperties.h"

#include <functional>
#include <string>

namespace Vesk::UnitSystem {

class ClassicAction : public IAction {
public:
    using BattleSound = std::function<void(const std::string& clip)>;

    // The chosen target (the finder raises a chosen unit's Workload), remembering its body
    // radius; a null Ref when there is none.
    engine::Ref<ITargetable> GetTarget() override;
    // False without a living target.
    bool CheckDistance() override;

protected:
    // includeTower and isTowerPlayer are the finder's arguments for this kind.
    ClassicAction(engine::Ref<engine::Transform> transform, std::string hitClip,
                  engine::Ref<TargetDetector> detector, engine::Ref<UnitProperties> properties,
                  BattleSound playBattleSound, bool includeTower, bool isTowerPlayer);

    [[nodiscard]] const engine::Ref<ITargetable>& Target() const { return _target; }
    // The unit's current hit value; 0 once its parts are gone.
    [[nodiscard]] float ActionValue() const;
    void PlayHitClip() const;

private:
    engine::Ref<engine::Transform> _transform;
    std::string _hitClip;
    engine::Ref<TargetDetector> _detector;
    engine::Ref<UnitProperties> _properties;
    BattleSound _playBattleSound;
    bool _includeTower;
    bool _isTowerPlayer;
    float _offsetDistance = 0.0f;
    engine::Ref<ITargetable> _target;
};

}  // namespace Vesk::UnitSystem
