#pragma once
// Small helpers the scene builders share to place canvas nodes, images and labels.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Scenes/GameSceneLayout.h"

#include <string>

namespace Vesk::Scenes {

// A child node anchored and sized by the rect.
engine::GameObject& MakeNode(engine::GameObject& parent, const std::string& name,
                             const UiRect& rect);
// A child that fills its parent.
engine::GameObject& MakeStretched(engine::GameObject& parent, const std::string& name);
engine::Image& AddImage(engine::GameObject& node, const std::string& sprite,
                        engine::Colour colour = engine::Colour::White());
// A centred label that lets taps through.
engine::Text& AddLabel(engine::GameObject& node, const std::string& text, float fontSize);
// The node's component of type T, held by reference (empty when it has none).
template <class T>
engine::Ref<T> RefOf(engine::GameObject& node) {
    return engine::Ref<T>(node.GetComponent<T>());
}

}  // namespace Vesk::Scenes
