/*
 * Runs the layout pass over a UI tree. Collect gathers the objects that carry a layout component,
 * parents first, and Run goes over that list several times: safe areas, then preferred sizes from
 * the leaves up, then placement from the root down. The entry points differ only in which root
 * they start from and whether the collected list is kept between calls.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {

using LayoutNode = LayoutRebuilder::Node;

// The layout nodes of the tree in pre-order (a parent before its children), so the list read
// backwards has every child before its parent.
void Collect(GameObject& node, std::vector<LayoutNode>& nodes) {
    LayoutNode entry;
    for (Component* component : node.GetComponents<Component>()) {
        if (!component->Enabled()) {
            continue;
        }
        // Groups are matched through their base class, so derived ones count; the two fitters
        // match by exact type only. If an object has several enabled groups, the last one is used.
        if (auto* group = dynamic_cast<LayoutGroup*>(component)) {
            entry.group = group;
        } else if (typeid(*component) == typeid(ContentSizeFitter)) {
            entry.fitter = static_cast<ContentSizeFitter*>(component);
        } else if (typeid(*component) == typeid(SafeAreaFitter)) {
            entry.safeArea = static_cast<SafeAreaFitter*>(component);
        }
    }
    if (entry.group != nullptr || entry.fitter != nullptr || entry.safeArea != nullptr) {
        nodes.push_back(entry);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        // An inactive child drops its whole subtree from the pass; the root's own flag is not
        // checked.
        if (GameObject& child = node.Child(i); child.ActiveSelf()) {
            Collect(child, nodes);
        }
    }
}

}  // namespace

void LayoutRebuilder::Rebuild(GameObject& root) {
    std::vector<LayoutNode> nodes;
    Collect(root, nodes);
    Run(nodes);
}

void LayoutRebuilder::Rebuild(GameObject& root, Cache& cache) {
    const std::uint64_t revision = root.GetRuntime().StructureRevision();
    // The list stays in use while the structure revision is unchanged. The root is not part of the
    // check, so a cache belongs to a single root.
    if (!cache._collected || cache._revision != revision) {
        cache._nodes.clear();
        Collect(root, cache._nodes);
        cache._revision = revision;
        cache._collected = true;
    }
    Run(cache._nodes);
}

void LayoutRebuilder::Run(const std::vector<Node>& nodes) {
    for (const LayoutNode& node : nodes) {
        if (node.safeArea != nullptr) {
            node.safeArea->Apply();
        }
    }
    // All widths come before any height, because a height can depend on the width, as in a
    // flexible grid. On one node the group goes first, so the fitter runs once the preferred size
    // is up to date.
    for (int axis = 0; axis < 2; ++axis) {
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            if (node->group != nullptr) {
                node->group->CalculateLayout(axis);
            }
            if (node->fitter != nullptr) {
                node->fitter->Fit(axis);
            }
        }
    }
    // Parents first: a group may resize its children, and their own groups then read that new
    // size.
    for (const LayoutNode& node : nodes) {
        if (node.group != nullptr) {
            node.group->ArrangeChildren();
        }
    }
}

void LayoutRebuilder::ForceRebuildLayout(RectTransform& rect) {
    GameObject* root = &rect.GetGameObject();
    // Climbs to the top without stopping at the first match, so the outermost enabled canvas wins;
    // with none, only the given rect's tree is rebuilt.
    for (GameObject* node = root; node != nullptr; node = node->Parent()) {
        if (const Canvas* canvas = node->GetComponent<Canvas>(); canvas && canvas->Enabled()) {
            root = node;
        }
    }
    Rebuild(*root);
}

void LayoutRebuilder::RebuildAll(Runtime& runtime) {
    for (Canvas* canvas : runtime.Local<UiRegistry>().CanvasesInDrawOrder()) {
        // A nested canvas is reached through the tree of its root canvas.
        if (canvas->IsRootCanvas()) {
            Rebuild(canvas->GetGameObject());
        }
    }
}

}  // namespace engine
