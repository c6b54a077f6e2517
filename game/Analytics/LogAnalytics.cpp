/*
 * Turns each progression event into a log line and, when an events file was given, into a JSON
 * line appended to that file. SendProgressionEvent always logs first and then hands over to
 * AppendLine, so a failed write costs the file entry but not the log line.
 */
#include "game/Analytics/LogAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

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
    // Reached only by a value outside the three enumerators, such as one cast from an integer.
    return "Unknown";
}
}  // namespace

LogAnalytics::LogAnalytics(std::filesystem::path eventsFile, Brimholds::Data::LocalClock clock)
    : _eventsFile(std::move(eventsFile)), _clock(std::move(clock)) {}

void LogAnalytics::Initialize() {
    if (_eventsFile) {
        engine::Log::Info("Analytics: progression events go to the log and to '{}'",
                          _eventsFile->filename().string());
    } else {
        engine::Log::Info("Analytics: progression events go to the log");
    }
}

void LogAnalytics::SendProgressionEvent(ProgressionStatus status, std::string_view progression) {
    engine::Log::Info("Analytics: progression {0} {1}", StatusText(status), progression);
    // This check also protects the clock: the default constructor leaves both file and clock
    // empty, and AppendLine calls the clock.
    if (_eventsFile) {
        AppendLine(status, progression);
    }
}

void LogAnalytics::AppendLine(ProgressionStatus status, std::string_view progression) const {
    // Dumped without indentation, and with line breaks inside strings escaped, so one event stays
    // on one line.
    const nlohmann::json event = {
        {"event", "progression"},
        {"status", StatusText(status)},
        {"progression", std::string(progression)},
        {"time", Brimholds::Data::FormatLocalDateTime(_clock())},
    };
    // Text that is not UTF-8 is written with replacement characters rather than thrown on.
    const std::string line =
        event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

    // Opened per event so a folder that appears later is written to from then on.
    std::ofstream stream(*_eventsFile, std::ios::binary | std::ios::app);
    stream << line;
    // Flushed before the state is tested, so an error that shows only when the buffer is written
    // out is caught too.
    stream.flush();
    if (!stream) {
        engine::Log::Warning("Analytics: could not append an event to {}", _eventsFile->string());
    }
}

}  // namespace Vesk::Analytics
