#pragma once
// A skill-pack card's button: its own button's click raises ButtonClicked with this card, when
// anyone listens.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace Vesk {

class CardPackButton final : public engine::Component {
public:
    CardPackButton() = default;
    CardPackButton(const CardPackButton&) = delete;

    [[nodiscard]] engine::Event<CardPackButton&>& ButtonClicked() { return _buttonClicked; }

protected:
    // Takes the button on its own object and binds its click.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    engine::Ref<engine::Button> _button;
    engine::Event<CardPackButton&> _buttonClicked;
};

}  // namespace Vesk
