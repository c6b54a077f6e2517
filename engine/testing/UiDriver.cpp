/*
 * Turns node names into objects, and input calls into finished frames. Lookups walk the root
 * objects of the loaded scenes; Get tries a path first, then a name, and the readers and named
 * clicks go through it. Input is queued on the pointer injector and the app is then stepped until
 * that queue is empty, so the game has had frames to take it in before the call returns. Positions
 * are read only after a layout rebuild.
 */
#include "engine/testing/UiDriver.h"

#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScreenPlacement.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiContext.h"

namespace engine {

namespace {

// Visits scenes by index and their roots in order, and stops at the first root for which match
// returns an object. That object may be the root itself or something below it, and this order
// decides which of several equal names wins.
template <class Visit>
GameObject* FirstInScenes(Runtime& runtime, const Visit& match) {
    SceneManager& scenes = runtime.Scenes();
    for (std::size_t s = 0; s < scenes.SceneCount(); ++s) {
        Scene& scene = scenes.GetSceneAt(s);
        for (std::size_t r = 0; r < scene.RootCount(); ++r) {
            if (GameObject* found = match(scene.Root(r))) {
                return found;
            }
        }
    }
    return nullptr;
}

// Looks at direct children only; among siblings of the same name the first wins.
GameObject* ChildNamed(const GameObject& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        if (parent.Child(i).Name() == name) {
            return &parent.Child(i);
        }
    }
    return nullptr;
}

// The path serves only the error text, so a failed read names the node as the test wrote it.
template <class T>
T& Require(const GameObject& node, std::string_view path, const char* what) {
    if (T* found = node.GetComponentInChildren<T>(true)) {
        return *found;
    }
    throw std::runtime_error("UI node '" + std::string(path) + "' has no " + what);
}

}  // namespace

// For "Canvas/Panel/Button", first is "Canvas" and rest is "Panel/Button". A root of that name is
// preferred; only without one is the name sought at any depth.
GameObject* UiDriver::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    GameObject* node = FirstInScenes(_app->GetRuntime(), [&](GameObject& root) -> GameObject* {
        return root.Name() == first ? &root : nullptr;
    });
    if (node == nullptr) {
        node = FindByName(first);
    }
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Each turn takes one name off rest and goes down one level. There is no backtracking: if the
    // first "Panel" has no "Button", the result is null even when a second "Panel" has one. A
    // trailing slash leaves rest empty and so changes nothing.
    while (node != nullptr && !rest.empty()) {
        const std::size_t next = rest.find('/');
        node = ChildNamed(*node, rest.substr(0, next));
        rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
    }
    return node;
}

GameObject* UiDriver::FindByName(std::string_view name) const {
    return FirstInScenes(_app->GetRuntime(), [&](GameObject& root) -> GameObject* {
        return root.Name() == name ? &root : root.FindDescendant(name);
    });
}

GameObject& UiDriver::Get(std::string_view pathOrName) const {
    if (GameObject* found = Find(pathOrName)) {
        return *found;
    }
    // Find has already tried a name without a slash at any depth, so this second search matters
    // for an object whose own name contains a slash.
    if (GameObject* found = FindByName(pathOrName)) {
        return *found;
    }
    throw std::runtime_error("UI node not found: '" + std::string(pathOrName) + "'");
}

std::string UiDriver::Text(std::string_view node) const {
    return Require<engine::Text>(Get(node), node, "Text").GetText();
}

// Both tests are needed, since Alpha does not look at whether the node is active.
bool UiDriver::IsVisible(std::string_view node) const {
    return Get(node).ActiveInHierarchy() && Alpha(node) > 0.0f;
}

bool UiDriver::IsInteractable(std::string_view node) const {
    const GameObject& object = Get(node);
    // Only a Selectable on the node itself counts; a label inside a button is judged by its own
    // active state and canvas groups.
    if (const Selectable* selectable = object.GetComponent<Selectable>()) {
        return selectable->IsInteractable();
    }
    return object.ActiveInHierarchy() && UiContext::Of(object).group.interactable;
}

float UiDriver::FillAmount(std::string_view node) const {
    return Require<Image>(Get(node), node, "Image").FillAmount();
}

float UiDriver::Alpha(std::string_view node) const {
    const GameObject& object = Get(node);
    if (const Graphic* graphic = object.GetComponent<Graphic>()) {
        return graphic->FinalColour().a;
    }
    return UiContext::Of(object).group.alpha;
}

Vec3 UiDriver::Scale(std::string_view node) const {
    return Get(node).GetTransform().LocalScale();
}

std::string UiDriver::SpriteId(std::string_view node) const {
    return Require<Image>(Get(node), node, "Image").SpriteId();
}

Vec2 UiDriver::Center(std::string_view node) const {
    return Center(Get(node));
}

Vec2 UiDriver::Center(const GameObject& node) const {
    // Rebuilt first, because a change made since the last layout pass could leave the rect out of
    // date.
    RebuildLayout();
    return ScreenCenterOf(node);
}

void UiDriver::Click(std::string_view node) {
    Click(Get(node));
}

// Only the node's centre is passed on, so the tap is aimed at a screen point and not at the
// object.
void UiDriver::Click(const GameObject& node) {
    ClickAt(Center(node));
}

void UiDriver::ClickAt(Vec2 position) {
    _pointer.Tap(position);
    StepQueued();
}

void UiDriver::Press(Vec2 position) {
    _pointer.Press(position);
    StepQueued();
}

void UiDriver::MoveTo(Vec2 position) {
    _pointer.MoveTo(position);
    StepQueued();
}

void UiDriver::Release(Vec2 position) {
    _pointer.Release(position);
    StepQueued();
}

void UiDriver::Drag(Vec2 from, Vec2 to, int moveFrames) {
    _pointer.Drag(from, to, moveFrames);
    StepQueued();
}

void UiDriver::SetScreenSize(int width, int height) {
    _app->GetRuntime().GetScreen().SetSize(width, height);
    RebuildLayout();
}

void UiDriver::SetSafeArea(ScreenRect area) {
    _app->GetRuntime().GetScreen().SetSafeArea(area);
    RebuildLayout();
}

void UiDriver::RebuildLayout() const {
    LayoutRebuilder::RebuildAll(_app->GetRuntime());
}

void UiDriver::StepQueued() {
    // The number of frames depends on what was queued; with an idle injector no frame is run.
    while (!_pointer.IsIdle()) {
        _app->Step();
    }
}

}  // namespace engine
