/*
 * Builds the ad's panel from plain UI objects, counts the time it has been on screen and ends it
 * once. Open assembles the tree, wires the button and hands the root to the persistent scene; from
 * then on Update adds up unpaused time. Both the timer and the button lead to End, which removes
 * the object and tells the caller which of the two it was.
 */
#include "engine/ads/LocalAdOverlay.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {

namespace {

constexpr Colour kShade{0.0f, 0.0f, 0.0f, 0.88f};
constexpr Colour kPanel{0.13f, 0.15f, 0.2f, 1.0f};
constexpr Colour kButton{0.85f, 0.87f, 0.9f, 1.0f};
constexpr Colour kButtonText{0.1f, 0.1f, 0.12f, 1.0f};
constexpr Colour kTitleText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Colour kPlacementText{0.7f, 0.75f, 0.82f, 1.0f};
// Rounding in a sum of frame deltas never keeps the ad up a frame longer.
constexpr double kTolerance = 1e-6;

// Both anchors sit at the parent's centre, so `position` is an offset from there and `size` is the
// full size. "Close" at y -180 with height 140 spans -250 to -110, inside the panel's 320
// half-height.
GameObject& Node(GameObject& parent, const char* name, Vec2 position, Vec2 size) {
    GameObject& node = parent.CreateChild(name);
    RectTransform& rect = RectTransform::Ensure(node);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return node;
}

// Labels are no raycast targets, so a tap on the word "Close" reaches the button behind it. Rich
// text is off so that a placement name containing markup is shown as written.
Text& Label(GameObject& node, std::string text, float size, Colour colour) {
    auto& label = node.AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColour(colour);
    label.SetAlignment(Alignment::MiddleCenter);
    label.SetRichText(false);
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace

std::string_view LocalAdOverlay::Title(AdFormat format) {
    return format == AdFormat::Rewarded ? "Rewarded advertisement" : "Advertisement";
}

LocalAdOverlay& LocalAdOverlay::Open(Runtime& runtime, AdFormat format, std::string_view placement,
                                     std::shared_ptr<const bool> paused, EndedLink onEnded) {
    // This function owns the tree until AddRoot at the end, so the overlay joins the scene with
    // its pause flag, link and start time already set. Moving the pointer does not move the
    // objects, so the references taken here stay good.
    std::unique_ptr<GameObject> root = runtime.CreateTemplate(std::string(kObjectName));
    RectTransform::Ensure(*root);
    root->AddComponent<Canvas>().SetSortingOrder(kSortingOrder);

    // The shade takes every tap that misses the button, so nothing beneath reacts.
    GameObject& shade = root->CreateChild("Shade");
    RectTransform::Ensure(shade).Stretch();
    shade.AddComponent<Image>().SetColour(kShade);

    GameObject& panel = Node(shade, "Panel", {0.0f, 0.0f}, {900.0f, 640.0f});
    panel.AddComponent<Image>().SetColour(kPanel);
    Label(Node(panel, "Title", {0.0f, 170.0f}, {860.0f, 120.0f}), std::string(Title(format)), 60.0f,
          kTitleText);
    Label(Node(panel, "Placement", {0.0f, 40.0f}, {860.0f, 80.0f}), std::string(placement), 48.0f,
          kPlacementText);
    GameObject& close = Node(panel, "Close", {0.0f, -180.0f}, {360.0f, 140.0f});
    close.AddComponent<Image>().SetColour(kButton);
    auto& button = close.AddComponent<Button>();
    Label(Node(close, "Label", {0.0f, 0.0f}, {360.0f, 140.0f}), "Close", 56.0f, kButtonText);

    auto& overlay = root->AddComponent<LocalAdOverlay>();
    overlay._paused = std::move(paused);
    overlay._onEnded = std::move(onEnded);
    // Left at 0, the first Update would add all the time since startup and end the ad at once.
    overlay._lastRealTime = runtime.GetTime().RealtimeSinceStartup();
    button.OnClick().AddListener(&overlay, &LocalAdOverlay::OnCloseClicked);
    runtime.Scenes().PersistentScene().AddRoot(std::move(root));
    return overlay;
}

void LocalAdOverlay::Update() {
    const double now = GetRuntime().GetTime().RealtimeSinceStartup();
    // A missing flag counts as not paused.
    if (!_paused || !*_paused) {
        _shownSeconds += now - _lastRealTime;
    }
    // Moves on during a pause too, so paused time is dropped instead of added on resuming: 1 s
    // shown, 10 s paused and 2 s more make 3 s.
    _lastRealTime = now;
    if (_shownSeconds + kTolerance >= kShowSeconds) {
        End(false);
    }
}

void LocalAdOverlay::OnCloseClicked() {
    End(true);
}

void LocalAdOverlay::End(bool closedByPlayer) {
    // The button and the timer can both get here before the object is gone; only the first one
    // counts.
    if (_ended) {
        return;
    }
    _ended = true;
    GetRuntime().Destroy(GetGameObject());
    // The link is moved into a local, so what it captured is released after the call. An empty
    // link is skipped.
    if (EndedLink ended = std::move(_onEnded)) {
        ended(closedByPlayer);
    }
}

}  // namespace engine
