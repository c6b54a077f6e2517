#pragma once
// Analytics with no service behind it: each progression event becomes one Info line of the log,
// e.g. "Analytics: progression Start 3", and, given an events file, one JSON object appended to it
// as a line of its own with the local time of the event.

#include <filesystem>
#include <optional>
#include <string_view>

#include "game/Analytics/IAnalytics.h"
#include "game/Data/LocalDateTime.h"

namespace Vesk::Analytics {

class LogAnalytics final : public IAnalytics {
public:
    // The events file's name inside the data folder.
    static constexpr std::string_view kEventsFileName = "Analytics.jsonl";

    // Log only.
    LogAnalytics() = default;
    // Log, and append each event to `eventsFile`, stamped by `clock`.
    explicit LogAnalytics(std::filesystem::path eventsFile,
                          Brimholds::Data::LocalClock clock = Brimholds::Data::SystemLocalNow);

    // Says in the log where the events go.
    void Initialize() override;
    // Never throws: a line that cannot be written is reported as a Warning naming the file.
    void SendProgressionEvent(ProgressionStatus status, std::string_view progression) override;

private:
    void AppendLine(ProgressionStatus status, std::string_view progression) const;

    std::optional<std::filesystem::path> _eventsFile;
    Brimholds::Data::LocalClock _clock;
};

}  // namespace Vesk::Analytics
