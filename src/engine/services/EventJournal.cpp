/*
 * Builds one JSON object per event, with the UTC time and the kind ahead of the caller's fields,
 * and appends it through `DataFile`.
 */
#include "engine/services/EventJournal.h"

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFile.h"

namespace engine {

std::string EventJournal::Path() {
    return DataFile(FileName).Path();
}

void EventJournal::Write(std::string_view kind, const std::vector<Field>& fields) {
    nlohmann::ordered_json event{{"time", DateTime::UtcNow().ToText()}, {"kind", kind}};
    for (const Field& field : fields) std::visit([&](const auto& value) { event[field.Name] = value; }, field.Value);
    // The compact form escapes line breaks inside strings, so an event stays on one line.
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    const DataFile file(FileName);
    // A failed write costs this event only: it is logged, not retried.
    if (const std::string fault = file.Append(line, MostBytes); !fault.empty())
        Log::Warning("cannot write to {}: {}", file.Path(), fault);
}

}  // namespace engine
