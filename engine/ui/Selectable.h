#pragma once
// Base of the widgets a player works (buttons, toggles, sliders): an interactable switch, combined
// with the canvas groups above, and the tint a non-interactable widget gives the graphics on its
// own object.

#include "engine/core/Component.h"
#include "engine/math/Colour.h"

namespace engine {

class Selectable : public Component {
public:
    static constexpr Colour kDefaultDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    // Queries.
    [[nodiscard]] bool Interactable() const { return _interactable; }
    // Own switch, enabled and active, and every canvas group above allowing interaction.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] Colour DisabledTint() const { return _disabledTint; }

    // Commands.
    void SetInteractable(bool interactable) { _interactable = interactable; }
    void SetDisabledTint(Colour tint) { _disabledTint = tint; }

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

private:
    bool _interactable = true;
    Colour _disabledTint = kDefaultDisabledTint;
};

}  // namespace engine
