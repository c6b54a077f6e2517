/*
 * Shows a text that rises and fades over a screen point, using a pool of nodes under a parent
 * rect. Start finds the point, takes a node, dresses it with the current settings and runs one
 * tween that moves and fades it; killing the tween deactivates the node. The active flag is the
 * pool's only bookkeeping: TakeNode reuses inactive nodes and ActiveTexts reports the active ones.
 * Overlapping starts therefore each get their own node, and the pool grows to the largest number
 * shown at once.
 */
#include "engine/ui/FloatingTextFeedback.h"

#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenPlacement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiContext.h"

namespace engine {

namespace {
// Text nodes are wide enough for a few words; the height follows the font size.
constexpr float kNodeWidth = 400.0f;
constexpr float kLineHeight = 1.25f;
// A rough glyph width in font sizes, to put the icon just left of a centred text.
constexpr float kGlyphWidth = 0.55f;
}  // namespace

FloatingTextFeedback::FloatingTextFeedback(RectTransform& parent) : _parent(parent) {
    // Changes a copy of the base timing, so that only the duration differs from the general
    // defaults.
    FeedbackTiming timing = Timing();
    timing.duration = kDefaultDuration;
    SetTiming(timing);
}

// The node list is left out on purpose: a copy builds its own pool, since Release destroys the
// nodes in the list and sharing them would take them from the other feedback.
FloatingTextFeedback::FloatingTextFeedback(const FloatingTextFeedback& other)
    : Feedback(other),
      _parent(other._parent),
      _text(other._text),
      _colour(other._colour),
      _iconSpriteId(other._iconSpriteId),
      _fontSize(other._fontSize),
      _outline(other._outline),
      _riseDistance(other._riseDistance) {}

std::vector<GameObject*> FloatingTextFeedback::ActiveTexts() const {
    std::vector<GameObject*> active;
    for (const Ref<GameObject>& node : _nodes) {
        if (GameObject* live = node.Get(); live != nullptr && live->ActiveSelf()) {
            active.push_back(live);
        }
    }
    return active;
}

FloatingTextFeedback& FloatingTextFeedback::SetText(std::string text) {
    _text = std::move(text);
    return *this;
}

FloatingTextFeedback& FloatingTextFeedback::SetColour(Colour colour) {
    _colour = colour;
    return *this;
}

FloatingTextFeedback& FloatingTextFeedback::SetIcon(std::string spriteId) {
    _iconSpriteId = std::move(spriteId);
    return *this;
}

FloatingTextFeedback& FloatingTextFeedback::SetFontSize(float size) {
    _fontSize = size;
    return *this;
}

FloatingTextFeedback& FloatingTextFeedback::SetOutline(std::optional<TextOutline> outline) {
    _outline = outline;
    return *this;
}

FloatingTextFeedback& FloatingTextFeedback::SetRiseDistance(float distance) {
    _riseDistance = distance;
    return *this;
}

std::unique_ptr<Feedback> FloatingTextFeedback::Clone() const {
    return std::make_unique<FloatingTextFeedback>(*this);
}

void FloatingTextFeedback::Remap(const CloneMap& map) {
    // A cloned player's texts must appear under the cloned parent, not the one it was copied from.
    _parent = map.Remap(_parent);
}

void FloatingTextFeedback::RestoreInitialValues() {
    for (const Ref<GameObject>& node : _nodes) {
        if (GameObject* live = node.Get()) {
            // Finds the tweens by their target node, not through the tracked list, so it also
            // reaches a rise that is no longer tracked.
            live->GetRuntime().Tweens().KillTweensOf(*live);
            live->SetActive(false);
        }
    }
}

void FloatingTextFeedback::Start(const FeedbackContext& context) {
    RectTransform* parent = _parent.Get();
    if (parent == nullptr) {
        Log::Warning("{}: its canvas node is gone; skipped", Describe("FloatingTextFeedback"));
        return;
    }
    // Without a duration there is nothing to animate. This check and the screen point come before
    // TakeNode, so a skipped start neither creates nor occupies a node.
    if (Timing().duration <= 0.0f) {
        return;
    }
    const std::optional<Vec2> screenPoint = ScreenPoint(context);
    if (!screenPoint) {
        return;
    }
    GameObject& node = TakeNode(*parent);
    node.SetActive(true);
    Dress(node);
    RectTransform& rect = *node.GetComponent<RectTransform>();
    const Vec2 start = AnchoredPositionAt(rect, *screenPoint);
    rect.SetAnchoredPosition(start);
    // A reused node still has the alpha its last rise left, which is 0 after a full one.
    node.GetComponent<CanvasGroup>()->SetAlpha(1.0f);

    // The tween's callbacks hold a Ref, since the node may be destroyed while the tween runs.
    const Ref<GameObject> floating(node);
    // Progress runs from 0 to 1 and places the node from the captured start, so steps do not
    // accumulate: with a start y of 100 and a distance of 60, progress 0.5 gives y 130 and alpha
    // 0.5. The target is the node, which RestoreInitialValues relies on; the link to the player's
    // object is added by Track.
    Tween rise = node.GetRuntime()
                     .Tweens()
                     .To([] { return 0.0f; },
                         [floating, start, distance = _riseDistance](float progress) {
                             if (GameObject* live = floating.Get()) {
                                 live->GetComponent<RectTransform>()->SetAnchoredPosition(
                                     {start.x, start.y + distance * progress});
                                 live->GetComponent<CanvasGroup>()->SetAlpha(1.0f - progress);
                             }
                         },
                         1.0f, Timing().duration)
                     .SetEase(Timing().ease)
                     .SetTarget(node)
                     .OnKill([floating] {
                         if (GameObject* live = floating.Get()) {
                             live->SetActive(false);
                         }
                     });
    Track(rise, context);
}

void FloatingTextFeedback::Release() {
    // Empties the tracked list without killing anything; the nodes themselves are destroyed below,
    // and the callbacks check for that.
    ForgetEffects();
    for (const Ref<GameObject>& node : _nodes) {
        if (GameObject* live = node.Get()) {
            live->Destroy();
        }
    }
    _nodes.clear();
}

std::optional<Vec2> FloatingTextFeedback::ScreenPoint(const FeedbackContext& context) const {
    // A given world position is projected through the camera even when the player is on a canvas;
    // the player's own place is used only without one.
    if (!context.worldPosition) {
        // Play without a position: over the player's node, or its projected world position.
        if (const UiContext player = UiContext::Of(context.player); player.onCanvas) {
            return player.geometry.ToScreen(player.geometry.PixelRect().Center());
        }
    }
    // Reached with a given position, or for a player that is not on a canvas, whose own position
    // then serves.
    const Vec3 world = context.worldPosition.value_or(context.player.GetTransform().Position());
    const Camera* camera = Camera::Main(context.player.GetRuntime());
    if (camera == nullptr) {
        Log::Warning("{}: no main camera to place the text; skipped",
                     Describe("FloatingTextFeedback"));
        return std::nullopt;
    }
    const Vec3 screen = camera->WorldToScreenPoint(world);
    // Behind the camera: nothing to show.
    if (screen.z <= 0.0f) {
        return std::nullopt;
    }
    return Vec2{screen.x, screen.y};
}

GameObject& FloatingTextFeedback::TakeNode(RectTransform& parent) {
    // Dead references go first, because the loop below dereferences each node without a check.
    std::erase_if(_nodes, [](const Ref<GameObject>& node) { return !node; });
    for (const Ref<GameObject>& node : _nodes) {
        if (!node->ActiveSelf()) {
            return *node;
        }
    }
    GameObject& node = parent.GetGameObject().CreateChild(kNodeName);
    RectTransform::Ensure(node);
    CanvasGroup& group = node.AddComponent<CanvasGroup>();
    // The text must not take input: with these switches and the raycast targets off, a press goes
    // through it to the control underneath.
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    Text& text = node.AddComponent<Text>();
    text.SetAlignment(Alignment::MiddleCenter);
    text.SetRaycastTarget(false);
    GameObject& icon = node.CreateChild(kIconName);
    RectTransform::Ensure(icon);
    icon.AddComponent<Image>().SetRaycastTarget(false);
    _nodes.emplace_back(node);
    return node;
}

// Runs on every start, so a reused node picks up settings changed since it was last shown. It
// relies on the components and the icon child that TakeNode creates.
void FloatingTextFeedback::Dress(GameObject& node) const {
    // A font size of 40 gives a size of 400 by 50.
    node.GetComponent<RectTransform>()->SetSizeDelta({kNodeWidth, _fontSize * kLineHeight});
    Text& text = *node.GetComponent<Text>();
    text.SetText(_text);
    text.SetFontSize(_fontSize);
    text.SetColour(_colour);
    text.SetOutline(_outline);

    GameObject& icon = *node.FindDescendant(kIconName);
    // Set both ways, as a reused node may have shown an icon last time and need none now, or the
    // reverse.
    icon.SetActive(!_iconSpriteId.empty());
    if (_iconSpriteId.empty()) {
        return;
    }
    icon.GetComponent<Image>()->SetSpriteId(_iconSpriteId);
    RectTransform& iconRect = *icon.GetComponent<RectTransform>();
    iconRect.SetSizeDelta({_fontSize, _fontSize});
    // Needs the text and font size set above. Four characters at size 20 give a half width of 4 *
    // 20 * 0.55 * 0.5 = 22; half the icon's width, 10, is added, so the icon sits at x = -32. The
    // width is an estimate, so wide or narrow glyphs shift the gap.
    const float halfText =
        static_cast<float>(text.CharacterCount()) * _fontSize * kGlyphWidth * 0.5f;
    iconRect.SetAnchoredPosition({-(halfText + _fontSize * 0.5f), 0.0f});
}

}  // namespace engine
