#pragma once
// One shop section and the kind of goods it holds.

#include <cstdint>

namespace Vesk::IAPShop {

enum class ContainerType : std::int32_t {
    ChestPack = 0,
    Perk = 1,
    SkillPack = 2,
    Gems = 3,
    GreemGems = 4,
};

struct ContainerData {
    ContainerType Type = ContainerType::ChestPack;
};

}  // namespace Vesk::IAPShop
