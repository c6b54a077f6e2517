#include "game/Analytics/LogAnalytics.h"

#include "engine/core/Log.h"

namespace Vesk::Analytics {

namespace {
const char* StatusText(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    return "Unknown";
}
}  // namespace

void LogAnalytics::SendProgressionEvent(ProgressionStatus status, std::string_view progression) {
    engine::Log::Info("Analytics: progression {0} {1}", StatusText(status), progression);
}

}  // namespace Vesk::Analytics
