#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Writes a number with a point for decimals and commas for groups; halves round away from zero.
///
/// The format is "n" (grouped), "f" (plain) or "p" (per cent) followed by the number of decimals, 2 if left out;
/// empty or "g" for the shortest exact form; or a picture such as "000", "x0.0#" or "#,##0 m", in which "0" is a digit
/// that is always shown, "#" one that is shown when it counts, and the text around them is kept.
std::string FormatNumber(float value, std::string_view format);

/// The number in a text that holds nothing else but group commas and blanks.
std::optional<float> ParseNumber(std::string_view text);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
