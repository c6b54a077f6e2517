#pragma once
// Base of everything the UI draws (images, texts, particle stand-ins): a colour whose alpha is the
// graphic's own alpha, and whether pointers hit it. Its rect is the object's RectTransform (an
// object without one passes its parent's rect on). The presenter reads the final values and the
// draw order through UiDrawList; the queries here derive the values for one graphic.

#include "engine/core/Component.h"
#include "engine/core/Screen.h"
#include "engine/math/Colour.h"

namespace engine {

class RectTransform;
struct UiContext;

enum class GraphicKind { Image, Text, Particle };

class Graphic : public Component {
public:
    // Queries.
    [[nodiscard]] virtual GraphicKind Kind() const = 0;
    [[nodiscard]] Colour GetColour() const { return _colour; }
    [[nodiscard]] float Alpha() const { return _colour.a; }
    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    [[nodiscard]] RectTransform* GetRectTransform() const;
    [[nodiscard]] ScreenRect ScreenBounds() const;
    // The colour drawn: own colour, dimmed by a non-interactable selectable on the same object,
    // alpha times the canvas groups above.
    [[nodiscard]] Colour FinalColour() const;
    [[nodiscard]] Colour FinalColourIn(const UiContext& context) const;

    // Commands.
    void SetColour(Colour colour) { _colour = colour; }
    void SetAlpha(float alpha) { _colour.a = alpha; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Colour _colour = Colour::White();
    bool _raycastTarget = true;
};

}  // namespace engine
