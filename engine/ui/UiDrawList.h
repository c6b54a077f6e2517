#pragma once
// What the UI shows this frame, in draw order (see UiTraversal): one item per visible graphic,
// leaving out graphics whose final alpha is 0 or that a mask clips away entirely. Reading only.

#include <vector>

#include "engine/ui/UiDrawItem.h"

namespace engine {

class Runtime;

class UiDrawList {
public:
    static std::vector<UiDrawItem> Build(Runtime& runtime);
};

}  // namespace engine
