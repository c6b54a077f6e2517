#pragma once
// Walks the live UI in draw order: enabled canvases active in the hierarchy by sorting order
// (ties in hierarchy order), each canvas's tree depth first, a node's graphics before its
// children and later siblings after earlier ones, so what comes later is drawn on top. A nested
// canvas is skipped by its parent's walk and walked as its own layer. Only enabled graphics on
// objects active in the hierarchy are visited; the visitor must not change the tree.

#include <functional>

namespace engine {

class Graphic;
class Runtime;
struct UiContext;

class UiTraversal {
public:
    using Visitor = std::function<void(Graphic& graphic, const UiContext& context)>;

    static void Visit(Runtime& runtime, const Visitor& visitor);
};

}  // namespace engine
