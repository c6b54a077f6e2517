#pragma once
// Analytics with no service behind it: each progression event becomes one Info line of the log,
// e.g. "Analytics: progression Start 3".

#include "game/Analytics/IAnalytics.h"

namespace Vesk::Analytics {

class LogAnalytics final : public IAnalytics {
public:
    void SendProgressionEvent(ProgressionStatus status, std::string_view progression) override;
};

}  // namespace Vesk::Analytics
