#pragma once
// Paints a group of graphics one colour and gives each back its own: at construction it records
// every graphic's colour, in order; SetTargetColor paints them all, SetDefaultColor gives graphic
// i its recorded colour i. IconsColorSetter serves images, TextsColorSetter texts. Graphics
// destroyed since are skipped.

#include "engine/core/Ref.h"
#include "engine/math/Colour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Vesk {

template <class GraphicType>
class GraphicsColorSetter {
public:
    explicit GraphicsColorSetter(std::vector<engine::Ref<GraphicType>> graphics)
        : _graphics(std::move(graphics)) {
        _defaultColors.reserve(_graphics.size());
        for (const engine::Ref<GraphicType>& graphic : _graphics) {
            _defaultColors.push_back(graphic ? graphic->GetColour() : engine::Colour::White());
        }
    }

    void SetTargetColor(engine::Colour color) const {
        for (const engine::Ref<GraphicType>& graphic : _graphics) {
            if (GraphicType* live = graphic.Get()) {
                live->SetColour(color);
            }
        }
    }
    void SetDefaultColor() const {
        for (std::size_t i = 0; i < _graphics.size(); ++i) {
            if (GraphicType* live = _graphics[i].Get()) {
                live->SetColour(_defaultColors[i]);
            }
        }
    }

private:
    std::vector<engine::Ref<GraphicType>> _graphics;
    std::vector<engine::Colour> _defaultColors;
};

using IconsColorSetter = GraphicsColorSetter<engine::Image>;
using TextsColorSetter = GraphicsColorSetter<engine::Text>;

}  // namespace Vesk
