#pragma once
// Where the game reports its progression events (a level started, completed, failed), each named
// by one progression text such as the level index. Start-up initialises it once, before any event.

#include "game/Analytics/ProgressionStatus.h"

#include <string_view>

namespace Vesk::Analytics {

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Initialize() = 0;

    virtual void SendProgressionEvent(ProgressionStatus status, std::string_view progression) = 0;
};

}  // namespace Vesk::Analytics
