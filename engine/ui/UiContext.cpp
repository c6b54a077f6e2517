/*
 * Derives what a UI node inherits by folding contexts from parent to child. Of climbs from the
 * node to the top of the tree, seeds a context at the highest enabled canvas with ForCanvas, then
 * applies Enter once per node on the way back down. Enter copies the parent's context and changes
 * just what the child's own components contribute, so a context is right only if its ancestors
 * were entered in order.
 */
#include "engine/ui/UiContext.h"

#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

bool HasEnabledCanvas(const GameObject& node) {
    const Canvas* canvas = node.GetComponent<Canvas>();
    return canvas != nullptr && canvas->Enabled();
}

// The UI components of one object that shape its context (the switchable ones only when
// enabled), found in one pass over its components.
struct UiParts {
    const RectTransform* rect = nullptr;
    const CanvasGroup* group = nullptr;
    const Canvas* canvas = nullptr;
    const RectMask* mask = nullptr;
};

// Matches exact types, so a class derived from one of these would be passed over. RectTransform is
// tested before the enabled check because its placement counts even when it is disabled.
UiParts PartsOf(const GameObject& node) {
    UiParts parts;
    for (const Component* component : node.GetComponents<Component>()) {
        const std::type_info& type = typeid(*component);
        if (type == typeid(RectTransform)) {
            parts.rect = static_cast<const RectTransform*>(component);
        } else if (!component->Enabled()) {
            continue;
        } else if (type == typeid(CanvasGroup)) {
            parts.group = static_cast<const CanvasGroup*>(component);
        } else if (type == typeid(Canvas)) {
            parts.canvas = static_cast<const Canvas*>(component);
        } else if (type == typeid(RectMask)) {
            parts.mask = static_cast<const RectMask*>(component);
        }
    }
    return parts;
}

}  // namespace

UiContext UiContext::Of(const GameObject& node) {
    // The chain from the node up; the topmost canvas in it starts the walk down.
    std::vector<const GameObject*> chain;
    std::size_t start = 0;
    bool foundCanvas = false;
    for (const GameObject* current = &node; current != nullptr; current = current->Parent()) {
        chain.push_back(current);
        if (HasEnabledCanvas(*current)) {
            // The climb goes on after a match, so a canvas higher up replaces this index.
            start = chain.size() - 1;
            foundCanvas = true;
        }
    }
    // Off any canvas the topmost node is placed in an empty rect at the origin.
    UiContext context;
    std::size_t enterFrom = chain.size();
    if (foundCanvas) {
        context = ForCanvas(*chain[start]->GetComponent<Canvas>());
        enterFrom = start;
    } else {
        // The height is needed even here, since it turns y-up pixels into top-left ones.
        context.geometry.screenHeight = static_cast<float>(node.GetRuntime().GetScreen().Height());
    }
    // Runs from enterFrom - 1 down to 0. For the chain label, panel, canvas, start is 2, so panel
    // and then label are entered and the canvas, already covered by ForCanvas, is not. Without a
    // canvas enterFrom is 3 and the topmost node is entered too.
    for (std::size_t i = enterFrom; i-- > 0;) {
        context = context.Enter(*chain[i]);
    }
    return context;
}

UiContext UiContext::ForCanvas(const Canvas& rootCanvas) {
    const GameObject& node = rootCanvas.GetGameObject();
    const UiParts parts = PartsOf(node);
    UiContext context;
    context.node = &node;
    context.geometry = rootCanvas.RootGeometry();
    context.sortingOrder = rootCanvas.SortingOrder();
    context.onCanvas = true;
    context.startsLayer = true;
    context.masksChildren = parts.mask != nullptr;
    if (parts.group != nullptr) {
        context.group = {parts.group->Alpha(), parts.group->Interactable(),
                         parts.group->BlocksRaycasts()};
    }
    return context;
}

UiContext UiContext::Enter(const GameObject& child) const {
    const UiParts parts = PartsOf(child);
    UiContext inner = *this;
    inner.node = &child;
    inner.startsLayer = parts.canvas != nullptr;
    inner.masksChildren = parts.mask != nullptr;
    // A mask clips its children and not its own node, so the parent's flag and the parent's rect
    // are used here. Nested masks intersect: x from 0 to 100 inside x from 50 to 150 leaves 50 to
    // 100.
    if (masksChildren) {
        const Rect own = geometry.PixelRect();
        inner.clip = clip ? clip->Intersect(own) : own;
    }
    if (parts.rect != nullptr) {
        const Vec3 scale = child.GetTransform().LocalScale();
        inner.geometry = parts.rect->PlaceIn(geometry, {scale.x, scale.y});
    }
    if (const CanvasGroup* group = parts.group) {
        // A group that ignores its parents replaces the inherited state instead of combining with
        // it. Alpha 0.5 under a parent at 0.5 gives 0.25 when combined, but 0.5 here.
        if (group->IgnoreParentGroups()) {
            inner.group = {group->Alpha(), group->Interactable(), group->BlocksRaycasts()};
        } else {
            inner.group.alpha *= group->Alpha();
            inner.group.interactable = inner.group.interactable && group->Interactable();
            inner.group.blocksRaycasts = inner.group.blocksRaycasts && group->BlocksRaycasts();
        }
    }
    // A nested canvas without the override still starts a layer but keeps the inherited order.
    if (parts.canvas != nullptr && parts.canvas->OverrideSorting()) {
        inner.sortingOrder = parts.canvas->SortingOrder();
    }
    return inner;
}

}  // namespace engine
