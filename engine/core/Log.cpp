/*
 * Sends a log line to a spdlog stderr logger, when enabled, and then to the registered sinks in
 * the order they were added. One process-wide registry holds the sink pointers under a mutex.
 * LogCapture is a sink that registers itself for its lifetime and keeps copies of the entries
 * under a mutex of its own.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>

namespace engine {

namespace {

struct LogRegistry {
    std::mutex mutex;
    std::vector<LogSink*> sinks;
    std::atomic<bool> stderrEnabled{true};
    std::shared_ptr<spdlog::logger> stderrLogger = spdlog::stderr_color_mt("brimholds");
};

// Built on first use, so logging works even from another file's static initialiser. A second
// instance would make spdlog throw on the duplicate logger name.
LogRegistry& Registry() {
    static LogRegistry registry;
    return registry;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogRegistry& registry = Registry();
    if (registry.stderrEnabled) {
        registry.stderrLogger->log(ToSpdlog(level), "{}", message);
    }
    const LogEntry entry{level, std::string(message)};
    // Stays held across the sink calls, so a sink's Write must not log or add or remove sinks: the
    // mutex is not recursive.
    std::lock_guard lock(registry.mutex);
    for (LogSink* sink : registry.sinks) {
        sink->Write(entry);
    }
}

void Log::AddSink(LogSink& sink) {
    LogRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    registry.sinks.push_back(&sink);
}

// Waits for a Write in progress to leave the sinks, so the owner can destroy the sink once this
// returns. A sink added twice loses both entries.
void Log::RemoveSink(LogSink& sink) {
    LogRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    std::erase(registry.sinks, &sink);
}

void Log::SetStderrEnabled(bool enabled) {
    Registry().stderrEnabled = enabled;
}

// Registers in the body, once the mutex and entries exist, because another thread may write at
// once.
LogCapture::LogCapture() {
    Log::AddSink(*this);
}

LogCapture::~LogCapture() {
    Log::RemoveSink(*this);
}

void LogCapture::Write(const LogEntry& entry) {
    std::lock_guard lock(_mutex);
    _entries.push_back(entry);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> messages;
    for (const LogEntry& entry : _entries) {
        if (entry.level == level) {
            messages.push_back(entry.message);
        }
    }
    return messages;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(_mutex);
    return std::ranges::any_of(
        _entries, [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(_mutex);
    return std::ranges::any_of(_entries, [&](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

bool LogCapture::Empty() const {
    std::lock_guard lock(_mutex);
    return _entries.empty();
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

}  // namespace engine
