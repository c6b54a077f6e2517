/*
 * Walks each canvas as its own layer and hands every enabled graphic to the visitor with its
 * context. The context is passed down the recursion, so it is derived once per child and not from
 * the root for each graphic.
 */
#include "engine/ui/UiTraversal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {

void Walk(GameObject& node, const UiContext& context, const UiTraversal::Visitor& visitor) {
    for (Graphic* graphic : node.GetComponents<Graphic>()) {
        if (graphic->Enabled()) {
            visitor(*graphic, context);
        }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        GameObject& child = node.Child(i);
        if (!child.ActiveInHierarchy()) {
            continue;
        }
        // A nested enabled canvas is in the registry's list itself; descending here would visit
        // its graphics twice.
        if (const UiContext inner = context.Enter(child); !inner.startsLayer) {
            Walk(child, inner, visitor);
        }
    }
}

}  // namespace

void UiTraversal::Visit(Runtime& runtime, const Visitor& visitor) {
    for (Canvas* canvas : runtime.Local<UiRegistry>().CanvasesInDrawOrder()) {
        GameObject& root = canvas->GetGameObject();
        Walk(root, UiContext::Of(root), visitor);
    }
}

}  // namespace engine
