#pragma once
// The wallet's in-memory form of the currency record: every currency's amount, and its recent
// changes as a bounded stack, newest on top.

#include "game/Skills/Currency/BoundedStack.h"
#include "game/Skills/Currency/TypeResource.h"

#include <cstdint>
#include <map>

namespace Vesk::Vesk_Brimholds::Skills {

struct ConvertedResourceSaveData {
    using Amounts = std::map<TypeResource, std::int32_t>;
    using Histories = std::map<TypeResource, BoundedStack<std::int32_t>>;

    Amounts Resources;
    Histories LastAddedValue;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
