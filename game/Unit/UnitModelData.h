#pragma once
// One of a unit's alternative models: which model set it belongs to, its scene object and the
// animator component on it. Template data; the balance's model type picks one at creation.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Configs/ModelType.h"

#include <utility>

namespace Vesk {

class UnitAnimator;

class UnitModelData {
public:
    UnitModelData(Vesk::ModelType modelType, engine::Ref<engine::GameObject> model,
                  engine::Ref<Vesk::UnitAnimator> unitAnimator)
        : _modelType(modelType), _model(std::move(model)), _unitAnimator(std::move(unitAnimator)) {}

    [[nodiscard]] Vesk::ModelType ModelType() const { return _modelType; }
    [[nodiscard]] const engine::Ref<engine::GameObject>& Model() const { return _model; }
    [[nodiscard]] const engine::Ref<Vesk::UnitAnimator>& UnitAnimator() const {
        return _unitAnimator;
    }

    // Re-points the references at the clone's own model (used when a template is cloned).
    void Repoint(engine::Ref<engine::GameObject> model, engine::Ref<Vesk::UnitAnimator> animator) {
        _model = std::move(model);
        _unitAnimator = std::move(animator);
    }

private:
    Vesk::ModelType _modelType;
    engine::Ref<engine::GameObject> _model;
    engine::Ref<Vesk::UnitAnimator> _unitAnimator;
};

}  // namespace Vesk
