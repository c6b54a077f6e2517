#pragma once
// Keeps its rectangle under the top of the screen's safe area: on its first frame, when the safe
// area is not the whole screen, the upper anchor becomes the safe area's top edge as a share of
// the screen height plus an offset. Only the top edge is fitted.

#include "engine/core/Component.h"

namespace Vesk::Brimholds::UI {

class SafeAreaScreen final : public engine::Component {
public:
    SafeAreaScreen() = default;

    void SetOffset(float offset) { _offset = offset; }

protected:
    void Start() override;

private:
    float _offset = 0.0f;
};

}  // namespace Vesk::Brimholds::UI
