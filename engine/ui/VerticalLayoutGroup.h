#pragma once
// Lays its children out top to bottom in one column; see HorizontalOrVerticalLayoutGroup.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
};

}  // namespace engine
