#include "engine/services/EventJournal.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/runtime/Engine.h"

namespace engine {

std::string EventJournal::Path() {
    return Engine::Options().DataFolder + "/events.jsonl";
}

void EventJournal::Write(std::string_view kind, const std::vector<Field>& fields) {
    nlohmann::ordered_json event{{"time", DateTime::UtcNow().ToText()}, {"kind", kind}};
    for (const Field& field : fields) std::visit([&](const auto& value) { event[field.Name] = value; }, field.Value);
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code error;
    // Appending to a pipe would hold the game until something read from it.
    const std::filesystem::file_type type = std::filesystem::status(Path(), error).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular) {
        Log::Warning("cannot write to {}: it is not a plain file", Path());
        return;
    }
    const std::uintmax_t size = std::filesystem::file_size(Path(), error);
    if (!error && size + line.size() > MostBytes) std::filesystem::rename(Path(), Path() + ".old", error);
    if (!(std::ofstream(Path(), std::ios::app) << line << std::flush)) Log::Warning("cannot write to {}", Path());
}

}  // namespace engine
