#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Where the local analytics, attribution and social providers leave their events: one line of JSON each, in the data
/// folder, as the save is written there. Nothing is sent anywhere.
class EventJournal {
public:
    /// A full file takes the place of the previous one, so the two never hold more than twice this.
    static constexpr std::size_t MostBytes = 256 * 1024;
    static constexpr const char* FileName = "events.jsonl";

    struct Field {
        std::string Name;
        std::variant<std::string, double> Value;
    };

    static std::string Path();
    static void Write(std::string_view kind, const std::vector<Field>& fields = {});
};

}  // namespace engine
