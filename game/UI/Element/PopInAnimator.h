#pragma once
// Brings a panel's contents in: while enabled, each target scales from 0 to 1 over 0.4 s with an
// out-back ease (game time); disabling it stops the scaling where it is.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Vesk {

class PopInAnimator final : public engine::Component {
public:
    static constexpr float kSeconds = 0.4f;

    PopInAnimator() = default;
    PopInAnimator(const PopInAnimator&) = delete;

    // Scene data.
    void SetTargets(std::vector<engine::Ref<engine::Transform>> targets) {
        _targets = std::move(targets);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<engine::Transform>> _targets;
    std::vector<engine::Tween> _tweens;
};

}  // namespace Vesk
