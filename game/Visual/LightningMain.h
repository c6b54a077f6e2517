#pragma once
// A pooled chain lightning: from one unit, the bolt jumps to each living enemy of a list in
// turn, _cooldownAttacking seconds of scaled time apart, striking each with 100 damage and a
// pooled explosion; after more than _maxTargets strikes, or the last enemy, it returns to its
// pool. Disabling or destroying it stops the chain.

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/LineBolt.h"

#include <vector>

namespace Vesk {

class ParticleController;
class Unit;

class LightningMain : public engine::Component {
public:
    static constexpr float kStrikeDamage = 100.0f;

    LightningMain() = default;
    LightningMain(float cooldownAttacking, int maxTargets, engine::Ref<engine::LineBolt> lineBolt,
                  engine::Ref<ParticleController> explosionFX);
    // A clone starts idle.
    LightningMain(const LightningMain& other);

    void Attack(Unit& player, std::vector<engine::Ref<Unit>> enemies);

protected:
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task<void> Chain(std::vector<engine::Ref<Unit>> enemies,
                             engine::CancellationToken token);
    void Remove();

    float _cooldownAttacking = 0.2f;
    int _maxTargets = 3;
    engine::Ref<engine::LineBolt> _lineBolt;
    engine::Ref<ParticleController> _explosionFX;

    engine::CancellationTokenSource _routines;
};

}  // namespace Vesk
