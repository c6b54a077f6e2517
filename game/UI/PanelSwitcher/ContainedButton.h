#pragma once
// A button that tells its container of its clicks: while enabled, each click of its button raises
// ClickedEvent with this component.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace Vesk {

class ContainedButton final : public engine::Component {
public:
    ContainedButton() = default;
    ContainedButton(const ContainedButton&) = delete;

    // Scene data.
    void SetButton(engine::Ref<engine::Button> button) { _btn = std::move(button); }

    [[nodiscard]] engine::Button* Button() const { return _btn.Get(); }
    [[nodiscard]] engine::Event<ContainedButton&>& ClickedEvent() { return _clickedEvent; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    engine::Ref<engine::Button> _btn;
    engine::Event<ContainedButton&> _clickedEvent;
};

}  // namespace Vesk
