#pragma once
// Which interface sound a button makes when clicked.

#include <cstdint>

namespace Vesk {

enum class TypeClickSound : std::int32_t {
    Default = 0,
    Arrow = 1,
    OpenScreen = 2,
    OpenWindow = 3,
};

}  // namespace Vesk
