#pragma once
// The stage a progression event reports: a level started, completed or failed.

#include <cstdint>

namespace Vesk::Analytics {

enum class ProgressionStatus : std::int32_t {
    Start = 0,
    Complete = 1,
    Fail = 2,
};

}  // namespace Vesk::Analytics
