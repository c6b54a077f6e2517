/*
 * Turns named looks into canvas nodes. Make places and scales a node and adds at most one graphic;
 * MakeButton builds on it. Click sounds are recorded in a list held by reference, which must
 * outlive the maker.
 */
#include "game/Scenes/UiMaker.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/SoundManager/ButtonClickSound.h"

namespace Vesk::Scenes {

engine::GameObject& UiMaker::Make(engine::GameObject& parent, const std::string& name,
                                  const std::string& look) const {
    const UiLook& node = _layout.Node(look);
    engine::GameObject& object =
        node.Stretch ? MakeStretched(parent, name) : MakeNode(parent, name, node.Rect);
    object.GetTransform().SetLocalScale(engine::Vec3::One() * node.Scale);
    // A sprite takes precedence, so a look with both sprite and text shows only the image. With
    // neither, and a zero font size, the node stays bare.
    if (!node.Sprite.empty()) {
        AddImage(object, node.Sprite, node.Colour);
    } else if (!node.Text.empty() || node.FontSize > 0.0f) {
        engine::Text& label = AddLabel(object, node.Text, node.FontSize);
        label.SetColour(node.Colour);
    }
    return object;
}

engine::GameObject& UiMaker::MakeButton(engine::GameObject& parent, const std::string& name,
                                        const std::string& look) const {
    engine::GameObject& button = Make(parent, name, look);
    button.AddComponent<engine::Button>();
    AddClickSound(button);
    return button;
}

void UiMaker::AddClickSound(engine::GameObject& button) const {
    _clickSounds.push_back(&button.AddComponent<ButtonClickSound>());
}

}  // namespace Vesk::Scenes
