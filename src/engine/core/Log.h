#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class... Args>
class CallbackList;

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
    LogLevel Level = LogLevel::Info;
    std::string Text;
    double Time = 0;  ///< real seconds since the engine started
};

/// The game's log: the latest lines in memory, echoed to standard error. For the game thread only.
class Log {
public:
    static constexpr std::size_t Capacity = 2000;  ///< lines kept

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(LogLevel level, std::string text);

    /// Logs the exception being handled as an error, once until `Clear` for each text. Call it from a catch block.
    /// `where` is the "file:line" of what failed: it follows the context in parentheses, unless the exception's own
    /// text begins with it, so that the line says it once.
    static void CurrentException(std::string_view context = {}, std::string_view where = {});

    /// "where: text", or the text alone when it already begins with that place or with another line of its file.
    static std::string At(std::string_view where, std::string_view text);

    /// The kept lines, oldest first.
    static std::vector<LogEntry> Entries();
    /// Forgets the kept lines, and the failures already written.
    static void Clear();

    /// Raised for every line. It outlives an engine run, so that a tool also hears the shutdown.
    static CallbackList<const LogEntry&>& Written();

    /// Lines below this level are kept but not echoed; with none, no line is.
    static void SetEchoLevel(std::optional<LogLevel> level);
};

/// Runs one piece of work so that an exception is logged and ends only that piece.
template <class Work>
void RunGuarded(Work&& work) {
    try {
        work();
    } catch (...) {
        Log::CurrentException();
    }
}

}  // namespace engine
