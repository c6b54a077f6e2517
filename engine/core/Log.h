#pragma once
// The engine's log: Info, Warning and Error lines fanned out to sinks. A stderr sink is always
// present; tests add a LogCapture to read what was written. Message texts are part of behaviour.

#include <fmt/format.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Info(std::string_view{fmt::format(format, std::forward<Args>(args)...)});
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Warning(std::string_view{fmt::format(format, std::forward<Args>(args)...)});
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Error(std::string_view{fmt::format(format, std::forward<Args>(args)...)});
    }

    // Sinks are borrowed: the owner removes its sink before it goes away.
    static void AddSink(LogSink& sink);
    static void RemoveSink(LogSink& sink);
    // Turns the stderr sink off (a quiet headless run) or back on.
    static void SetStderrEnabled(bool enabled);
};

// Records every line written while it lives; safe to read from the test's thread.
class LogCapture final : public LogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(const LogEntry& entry) override;

    [[nodiscard]] std::vector<LogEntry> Entries() const;
    [[nodiscard]] std::vector<std::string> Messages(LogLevel level) const;
    [[nodiscard]] bool Contains(std::string_view text) const;
    [[nodiscard]] bool Contains(LogLevel level, std::string_view text) const;
    [[nodiscard]] bool Empty() const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
};

}  // namespace engine
