/*
 * Creates canvas children and dresses them: callers make a node first, then add an image or a
 * label to it.
 */
#include "game/Scenes/UiNodes.h"

namespace Vesk::Scenes {

engine::GameObject& MakeNode(engine::GameObject& parent, const std::string& name,
                             const UiRect& rect) {
    engine::GameObject& node = parent.CreateChild(name);
    engine::RectTransform& transform = engine::RectTransform::Ensure(node);
    // Both anchors are one point, so the size delta is the node's full size: a 200 x 80 rect stays
    // that size whatever the parent measures.
    transform.SetAnchors(rect.Anchor, rect.Anchor);
    transform.SetAnchoredPosition(rect.Position);
    transform.SetSizeDelta(rect.Size);
    return node;
}

engine::GameObject& MakeStretched(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& node = parent.CreateChild(name);
    engine::RectTransform::Ensure(node).Stretch();
    return node;
}

engine::Image& AddImage(engine::GameObject& node, const std::string& sprite,
                        engine::Colour colour) {
    auto& image = node.AddComponent<engine::Image>();
    image.SetSpriteId(sprite);
    image.SetColour(colour);
    return image;
}

engine::Text& AddLabel(engine::GameObject& node, const std::string& text, float fontSize) {
    auto& label = node.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::Alignment::MiddleCenter);
    // Otherwise a caption lying over a button could take the tap meant for it.
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace Vesk::Scenes
