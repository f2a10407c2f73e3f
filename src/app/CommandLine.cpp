/*
 * Declares number options with a range on a CLI11 command, makes options refuse other options as
 * values, and looks for a version request in the raw arguments. The number reader and the refusing
 * transform are stored in the command and run later, while it parses. The first reports bad text
 * by throwing, the second by returning a message, where an empty one means the value is accepted.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cctype>
#include <charconv>
#include <string_view>

namespace app {
namespace {

/// A value such as "--touch" or "-x" is an option; "-5" and "-" are values.
bool IsOption(std::string_view text) {
    return text.size() > 1 && text[0] == '-' && !std::isdigit(static_cast<unsigned char>(text[1])) && text[1] != '.';
}

}  // namespace

template <class Number>
CLI::Option* AddWholeNumber(CLI::App& command, const std::string& name, std::function<void(Number)> set, Number least,
                            Number most, const std::string& description) {
    const auto read = [set = std::move(set), name, least, most](const std::string& text) {
        Number number{};
        const char* const end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        // `from_chars` stops at the first character it cannot use, so "12x" reads 12 but leaves
        // `stop` short of the end. Empty text and overflow set `error`.
        if (error != std::errc() || stop != end || number < least || number > most) {
            throw CLI::ValidationError(
                name, fmt::format("expected a whole number from {} to {}, not '{}'", least, most, text));
        }
        set(number);
    };
    return command.add_option_function<std::string>(name, read, description)->type_name("NUMBER");
}

// The template's body is in this source file, so a further number type needs its own line here to
// link.
template CLI::Option* AddWholeNumber<int>(CLI::App&, const std::string&, std::function<void(int)>, int, int,
                                          const std::string&);
template CLI::Option* AddWholeNumber<std::uint64_t>(CLI::App&, const std::string&, std::function<void(std::uint64_t)>,
                                                    std::uint64_t, std::uint64_t, const std::string&);

void RefuseOptionsAsValues(CLI::App& command) {
    for (CLI::Option* option : command.get_options()) {
        if (!option->nonpositional() || option->get_items_expected_max() == 0) continue;
        // Put first, so that a check of the value, such as that a folder exists, never takes an option for it.
        option->transform(CLI::Validator(
            [](std::string& text) {
                return IsOption(text) ? "expected a value, not the option " + text : std::string();
            },
            ""));
    }
}

bool AsksForVersion(int argc, const char* const* argv) {
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        // What follows "--" is positional, so "-- --version" does not ask for the version.
        if (argument == "--") return false;
        if (argument == "--version") return true;
    }
    return false;
}

}  // namespace app
