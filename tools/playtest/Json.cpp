/*
 * Builds JSON text from the inside out: each function returns a finished value, so a caller nests
 * the results in List or Object.
 */
#include "playtest/Json.h"

#include <fmt/format.h>

#include <cmath>

namespace playtest::json {

std::string Text(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') quoted += '\\';
        if (static_cast<unsigned char>(letter) < ' ') {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(letter));
        } else {
            quoted += letter;
        }
    }
    return quoted + '"';
}

// 1.23456 gives 1.235. JSON has no infinity or NaN, so those become null.
std::string Number(double number) {
    // Adding zero turns a negative zero into a plain one.
    return std::isfinite(number) ? fmt::format("{}", std::round(number * 1000) / 1000 + 0.0) : "null";
}

std::string Bool(bool value) {
    return value ? "true" : "false";
}

std::string Vector(engine::Vector3 vector) {
    return List({Number(vector.x), Number(vector.y), Number(vector.z)});
}

std::string List(const std::vector<std::string>& values) {
    return fmt::format("[{}]", fmt::join(values, ", "));
}

// Only names are quoted here; a string value must have gone through Text first.
std::string Object(const std::vector<Member>& members) {
    std::vector<std::string> pairs;
    for (const Member& member : members) pairs.push_back(Text(member.Name) + ": " + member.Value);
    return fmt::format("{{{}}}", fmt::join(pairs, ", "));
}

}  // namespace playtest::json
