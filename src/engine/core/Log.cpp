#include "engine/core/Log.h"

#include <cstdio>
#include <deque>
#include <unordered_set>

#include "engine/core/CallbackList.h"
#include "engine/core/Clock.h"
#include "engine/core/OutOfMemory.h"
#include "engine/core/Service.h"

namespace engine {
namespace {

constexpr std::size_t LongestLine = 4096;
constexpr std::size_t RepeatsKept = 1000;  ///< distinct failures remembered; later ones are all written

struct LogState {
    std::deque<LogEntry> Entries;
    std::unordered_set<std::string> Failures;  ///< what work that failed has logged since the last `Clear`
    CallbackList<const LogEntry&> Listeners;
    std::optional<LogLevel> EchoLevel = LogLevel::Info;
    bool Notifying = false;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    constexpr const char* Prefixes[] = {"debug: ", "", "warning: ", "error: "};
    return Prefixes[static_cast<int>(level)];
}

}  // namespace

void Log::Write(LogLevel level, std::string text) {
    LogState& state = State();
    if (text.size() > LongestLine) text.resize(LongestLine);
    if (state.EchoLevel && level >= *state.EchoLevel) std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());

    const Clock* clock = FindService<Clock>();
    const LogEntry entry{level, std::move(text), clock ? clock->RealNow : 0};
    if (state.Entries.size() == Capacity) state.Entries.pop_front();
    state.Entries.push_back(entry);

    // A listener that logs does not hear itself.
    if (std::exchange(state.Notifying, true)) return;
    state.Listeners.Invoke(entry);
    state.Notifying = false;
}

namespace {

/// Whether `text` names `where` first, or another line of the same file: a fault that a part of what is read there
/// finds, such as one segment of a road, can name the part's own line.
bool BeginsAt(std::string_view text, std::string_view where) {
    if (where.empty()) return false;
    if (text.starts_with(where) && text.substr(where.size()).starts_with(':')) return true;
    const std::size_t line = where.rfind(':');
    if (line == std::string_view::npos || !text.starts_with(where.substr(0, line + 1))) return false;
    const std::string_view rest = text.substr(line + 1);
    const std::size_t digits = rest.find_first_not_of("0123456789");
    return digits > 0 && digits != std::string_view::npos && rest[digits] == ':';
}

}  // namespace

std::string Log::At(std::string_view where, std::string_view text) {
    return BeginsAt(text, where) ? std::string(text) : fmt::format("{}: {}", where, text);
}

void Log::CurrentException(std::string_view context, std::string_view where) {
    EndIfOutOfMemory(context);
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& exception) {
        what = exception.what();
    } catch (...) {
    }
    std::string text(context);
    if (!where.empty() && !BeginsAt(what, where)) text += fmt::format(" ({})", where);
    if (!text.empty()) text += ": ";
    text += what;
    // Work that fails the same way on every frame says nothing new after its first line, and would bury the others.
    LogState& state = State();
    if (state.Failures.contains(text)) return;
    if (state.Failures.size() < RepeatsKept) state.Failures.insert(text);
    Write(LogLevel::Error, std::move(text));
}

std::vector<LogEntry> Log::Entries() {
    return {State().Entries.begin(), State().Entries.end()};
}

void Log::Clear() {
    State().Entries.clear();
    State().Failures.clear();
}

CallbackList<const LogEntry&>& Log::Written() {
    return State().Listeners;
}

void Log::SetEchoLevel(std::optional<LogLevel> level) {
    State().EchoLevel = level;
}

}  // namespace engine
