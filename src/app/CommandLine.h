#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace app {

/// An option or positional argument that takes a whole number from `least` to `most`. Anything else, such as a word,
/// a fraction or a number too long for the type, is a usage error that says what is allowed.
/// It is declared for `int` and `std::uint64_t`.
template <class Number>
CLI::Option* AddWholeNumber(CLI::App& command, const std::string& name, std::function<void(Number)> set, Number least,
                            Number most, const std::string& description);

template <class Number>
CLI::Option* AddWholeNumber(CLI::App& command, const std::string& name, Number& value, Number least, Number most,
                            const std::string& description) {
    return AddWholeNumber<Number>(
        command, name, [&value](Number number) { value = number; }, least, most, description);
}

/// Makes every option of the command that takes a value refuse another option in its place, so that
/// `--data-dir --touch` is a usage error rather than a folder named "--touch". Call it once all options are declared.
void RefuseOptionsAsValues(CLI::App& command);

/// Whether the command line asks for the version, which is answered whatever else it holds.
bool AsksForVersion(int argc, const char* const* argv);

}  // namespace app
