#pragma once
// A row of stars showing a count: star i is shown exactly when i is below it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Vesk::Brimholds::UI {

class StarContainer final : public engine::Component {
public:
    StarContainer() = default;
    StarContainer(const StarContainer&) = delete;

    // Scene data.
    void SetStars(std::vector<engine::Ref<engine::GameObject>> stars) { _stars = std::move(stars); }

    // Stars shown now.
    [[nodiscard]] int Shown() const {
        int shown = 0;
        for (const engine::Ref<engine::GameObject>& star : _stars) {
            shown += star && star->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    void Set(int count) const {
        for (std::size_t i = 0; i < _stars.size(); ++i) {
            if (engine::GameObject* star = _stars[i].Get()) {
                star->SetActive(static_cast<int>(i) < count);
            }
        }
    }

private:
    std::vector<engine::Ref<engine::GameObject>> _stars;
};

}  // namespace Vesk::Brimholds::UI
