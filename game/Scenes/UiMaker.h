#pragma once
// Makes the screens' canvas nodes from their looks in scenes/Ui.json: a node placed by its rect
// (or stretched over its parent) and dressed by its look (an image for a sprite, a label for a
// caption or a font size, a scale), buttons with their click sound, and panels with their
// dynamic layer. Buttons and panels made are recorded for the scene's wiring.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/Scenes/UiLayout.h"
#include "game/Scenes/UiNodes.h"

#include <string>
#include <vector>

namespace Vesk {
class ButtonClickSound;
}
namespace Vesk::Brimholds::UI {
class BasePanel;
}

namespace Vesk::Scenes {

class UiMaker {
public:
    UiMaker(const UiLayout& layout, std::vector<ButtonClickSound*>& clickSounds,
            std::vector<Brimholds::UI::BasePanel*>& panels)
        : _layout(layout), _clickSounds(clickSounds), _panels(panels) {}

    [[nodiscard]] const UiLayout& Layout() const { return _layout; }
    // Throws engine::AssetError when the layout lacks the look.
    engine::GameObject& Make(engine::GameObject& parent, const std::string& name,
                             const std::string& look) const;
    // A node with a button and the button's click sound.
    engine::GameObject& MakeButton(engine::GameObject& parent, const std::string& name,
                                   const std::string& look) const;
    // The click sound of a button made elsewhere.
    void AddClickSound(engine::GameObject& button) const;
    // The panel's object, hidden, stretched over the canvas, with its hidden dynamic layer
    // (returned through layer).
    template <class Panel>
    Panel& MakePanel(engine::GameObject& canvas, const std::string& name,
                     engine::GameObject*& layer) const;

private:
    const UiLayout& _layout;
    std::vector<ButtonClickSound*>& _clickSounds;
    std::vector<Brimholds::UI::BasePanel*>& _panels;
};

template <class Panel>
Panel& UiMaker::MakePanel(engine::GameObject& canvas, const std::string& name,
                          engine::GameObject*& layer) const {
    engine::GameObject& object = MakeStretched(canvas, name);
    object.SetActive(false);
    layer = &MakeStretched(object, "Dynamic");
    layer->SetActive(false);
    auto& panel = object.AddComponent<Panel>();
    panel.SetCanvases(engine::Ref<engine::Canvas>(&layer->AddComponent<engine::Canvas>()));
    _panels.push_back(&panel);
    return panel;
}

}  // namespace Vesk::Scenes
