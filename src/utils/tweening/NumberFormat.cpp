/*
 * Converts floats to text and back. A format, whether a letter or a picture of digits, is first
 * read into one Picture, from which Write does the rounding, padding, grouping and sign. The
 * prefix and suffix are views into the format text, which must therefore outlive the Picture.
 */
#include "utils/tweening/NumberFormat.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Tavrolin::Scripts::HelpfulScripts::Utils {
namespace {

struct Picture {
    std::string_view Prefix;
    std::string_view Suffix;
    size_t MinWholeDigits = 1;
    size_t MinDecimals = 0;
    size_t MaxDecimals = 0;
    bool Grouped = false;
    double Factor = 1;
};

// Takes a letter and at most one digit; a longer text yields nothing and is read as a picture
// instead. The format must not be empty, which FormatNumber sees to.
std::optional<Picture> ReadLetterFormat(std::string_view format) {
    const int letter = std::tolower(static_cast<unsigned char>(format.front()));
    const bool hasDigit = format.size() == 2 && std::isdigit(static_cast<unsigned char>(format[1]));
    if ((letter != 'n' && letter != 'f' && letter != 'p') || (format.size() > 1 && !hasDigit)) return std::nullopt;
    const size_t decimals = hasDigit ? format[1] - '0' : 2;
    return Picture{"", letter == 'p' ? "%" : "", 1, decimals, decimals, letter != 'f', letter == 'p' ? 100.0 : 1.0};
}

// For "x0.0#" the prefix is "x", with one whole digit and one to two decimals, so 1.5 is written
// as "x1.5".
Picture ReadPicture(std::string_view format) {
    const size_t first = std::min(format.find_first_of("0#"), format.size());
    const size_t end = first < format.size() ? format.find_last_of("0#") + 1 : first;
    const std::string_view digits = format.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    // Without a point, whole covers all the digits, and the bound keeps substr from throwing past
    // the end.
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    const auto zeros = [](std::string_view text) {
        return static_cast<size_t>(std::count(text.begin(), text.end(), '0'));
    };
    return {format.substr(0, first), format.substr(end), zeros(whole),
            zeros(decimals),         decimals.size(),    whole.find(',') != std::string_view::npos};
}

std::string Write(double value, const Picture& picture) {
    // Scales the decimals into whole units so that rounding happens once, before the digits are
    // split. With two decimals, 0.05 becomes 5 units, padded to "005" and split into "0" and "05".
    const double units = std::round(std::abs(value) * picture.Factor * std::pow(10, picture.MaxDecimals));
    std::string whole =
        fmt::format("{:0{}.0f}", units, std::max<size_t>(picture.MinWholeDigits, 1) + picture.MaxDecimals);
    std::string decimals = whole.substr(whole.size() - picture.MaxDecimals);
    whole.resize(whole.size() - decimals.size());

    while (decimals.size() > picture.MinDecimals && decimals.back() == '0') decimals.pop_back();
    // Works from the right, so places still to come do not shift: "1234567" becomes "1234,567",
    // then "1,234,567".
    if (picture.Grouped)
        for (size_t place = whole.size(); place > 3;) whole.insert(place -= 3, ",");
    // The sign depends on the rounded units, so -0.001 under "f2" gives "0.00" without a minus.
    return fmt::format("{}{}{}{}{}{}", value < 0 && units > 0 ? "-" : "", picture.Prefix, whole,
                       decimals.empty() ? "" : ".", decimals, picture.Suffix);
}

}  // namespace

std::string FormatNumber(float value, std::string_view format) {
    if (format.empty() || format == "g" || format == "G" || !std::isfinite(value)) return fmt::format("{}", value);
    return Write(value, ReadLetterFormat(format).value_or(ReadPicture(format)));
}

std::optional<float> ParseNumber(std::string_view text) {
    std::string digits(text);
    // Plus signs go as well, because from_chars does not accept a leading one.
    std::erase_if(digits, [](char character) { return character == ',' || character == ' ' || character == '+'; });
    float value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up: "1,234.5" gives 1234.5, while "12 m" gives nothing.
    const bool isNumber = error == std::errc() && end == digits.data() + digits.size() && std::isfinite(value);
    return isNumber ? std::optional(value) : std::nullopt;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
