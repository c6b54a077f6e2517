#pragma once
// Lays its children out left to right in one row; see HorizontalOrVerticalLayoutGroup.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
};

}  // namespace engine
