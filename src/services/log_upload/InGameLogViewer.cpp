/*
 * Draws the newest log entries into a text element and saves the whole log on request. A new entry
 * only marks the view stale; LateFrameStep rebuilds the text at most once a frame, however many
 * entries arrived. Enabled and Disabled attach and remove the log listener.
 */
#include "services/log_upload/InGameLogViewer.h"

#include "engine/runtime/Engine.h"
#include "engine/storage/DataFile.h"
#include "engine/storage/SettingKeys.h"
#include "engine/ui/Text.h"
#include "services/log_upload/DocumentStoreLogsSender.h"

using namespace engine;

namespace {

struct LevelStyle {
    const char* TypeName;
    const char* Color;
};

LevelStyle StyleOf(LogLevel level) {
    if (level == LogLevel::Error) return {"Error", "#ff6b6b"};
    if (level == LogLevel::Warning) return {"Warning", "#ffd166"};
    return {"Log", "#dfe6f3"};
}

/// A logged text must not be taken for markup.
std::string WithoutTags(std::string text) {
    // The replacement holds no '<', so the search can go on from the same position and still end.
    for (std::size_t at = text.find('<'); at != text.npos; at = text.find('<', at)) text.replace(at, 1, "‹");
    return text;
}

}  // namespace

void InGameLogViewer::Describe(Type<InGameLogViewer>& type) {
    type.Field("Lines", &InGameLogViewer::Lines);
    type.Field("MostLines", &InGameLogViewer::MostLines, engine::ranges::Counts);
    type.Operation("SetProblemsOnly", &InGameLogViewer::SetProblemsOnly);
    type.Operation("Clear", &InGameLogViewer::Clear);
    type.Operation("SaveLogsToDevice", &InGameLogViewer::SaveLogsToDevice);
}
ENGINE_REGISTER(InGameLogViewer);

std::string InGameLogViewer::AsText(const std::vector<LogEntry>& entries) {
    std::string text;
    for (const LogEntry& entry : entries) text += fmt::format("{}\n{}\n\n", StyleOf(entry.Level).TypeName, entry.Text);
    return text;
}

void InGameLogViewer::Enabled() {
    // Entries written while the view was disabled went unnoticed, so the text has to be rebuilt.
    _stale = true;
    Log::Written().Add({this, [this](const LogEntry&) { _stale = true; }});
}

void InGameLogViewer::Disabled() {
    Log::Written().RemoveAll(this);
}

void InGameLogViewer::LateFrameStep() {
    // The flag is cleared before the entries are read, so an entry written during the rebuild
    // marks the view stale again.
    if (!std::exchange(_stale, false) || !Lines) return;
    const std::vector<LogEntry> entries = Log::Entries();
    std::string text;
    int shown = 0;
    // Walks back from the newest entry, so the latest line is on top. Filtered entries do not
    // count: with MostLines at 80 and 200 entries, the last 80 are shown, but with problems only
    // the walk goes on until 80 warnings or errors are found or the log ends.
    for (auto entry = entries.rbegin(); entry != entries.rend() && shown < MostLines; ++entry) {
        if (_problemsOnly && entry->Level < LogLevel::Warning) continue;
        text += fmt::format("<color={}>{:.1f}  {}</color>\n", StyleOf(entry->Level).Color, entry->Time,
                            WithoutTags(entry->Text));
        ++shown;
    }
    Lines->SetText(text);
}

void InGameLogViewer::SetProblemsOnly(bool problemsOnly) {
    _problemsOnly = problemsOnly;
    _stale = true;
}

void InGameLogViewer::Clear() {
    Log::Clear();
    _stale = true;
}

void InGameLogViewer::SaveLogsToDevice() {
    const std::string note =
        fmt::format("User ID = {} InGameLogViewer", Service<Settings>().Read(settings::ApplicationId));
    // The empty id lets the user send the log more than once.
    Tavrolin::Scripts::HelpfulScripts::Utils::DocumentStoreLogsSender::SendLogs(note, "", false);
    if (Engine::PlatformName() == "iOS") return;

    const DataFile file("logs.txt");
    if (file.Path().empty()) return;
    Log::Info("Saving logs to {}", file.Path());
    if (const std::string fault = file.Replace(AsText(Log::Entries())); !fault.empty())
        Log::Error("cannot write {}: {}", file.Path(), fault);
}
