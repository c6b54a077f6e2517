#pragma once
// A scene light: its colour and intensity. The world painter draws no lighting, so a light is
// what the code that switches lights on and off works with, and its object's active state is
// whether it shines.

#include "engine/core/Component.h"
#include "engine/math/Colour.h"

namespace engine {

class Light final : public Component {
public:
    [[nodiscard]] Colour GetColour() const { return _colour; }
    [[nodiscard]] float Intensity() const { return _intensity; }

    void SetColour(Colour colour) { _colour = colour; }
    void SetIntensity(float intensity) { _intensity = intensity; }

private:
    Colour _colour = Colour::White();
    float _intensity = 1.0f;
};

}  // namespace engine
