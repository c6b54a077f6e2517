#pragma once
// An arrow-rain volley over a unit: rises 15 units in 0.5 s of scaled time, bursts there with
// two pooled explosions, sends _countArrow pooled arrows at the unit and returns to its pool.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vesk {

class ArrowRainMove;
class ParticleController;
class Unit;

class ArrowRain : public engine::Component {
public:
    ArrowRain() = default;
    ArrowRain(engine::Ref<ParticleController> explosionFX, int countArrow,
              engine::Ref<ArrowRainMove> arrowRainMove);
    // A clone starts without a unit.
    ArrowRain(const ArrowRain& other);

    void Init(Unit& unit);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Explode();
    void Burst();

    engine::Ref<ParticleController> _explosionFX;
    int _countArrow = 0;
    engine::Ref<ArrowRainMove> _arrowRainMove;

    engine::Ref<Unit> _unit;
};

}  // namespace Vesk
