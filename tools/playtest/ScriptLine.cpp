/*
 * Splits a line into words up front, then hands them out through a cursor that only moves forward.
 * The typed functions build on TakeWord, and failures leave as UsageError for the script to add
 * the line number.
 */
#include "playtest/ScriptLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace playtest {

ScriptLine::ScriptLine(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r";
    while (true) {
        text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
        // Slashes start a comment only where a word could begin: a//b stays one word.
        if (text.empty() || text.starts_with("//")) return;

        const bool quoted = text.starts_with('"');
        if (quoted) text.remove_prefix(1);
        // A quoted word runs to the next quote, with no escapes, so it cannot contain one.
        const std::size_t end = text.find_first_of(quoted ? "\"" : Blanks);
        if (quoted && end == text.npos) throw UsageError("a quote is not closed");
        _words.push_back({std::string(text.substr(0, end)), quoted});
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
    }
}

ScriptLine::Word ScriptLine::TakeWord() {
    if (AtEnd()) throw UsageError("a word is missing");
    return _words[_next++];
}

double ScriptLine::TakeNumber() {
    const std::string text = TakeText();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that does not fit, so 5s ends on the s and is refused.
    // The finite test is needed because from_chars accepts inf and nan.
    if (error != std::errc() || *end != '\0' || !std::isfinite(number)) {
        throw UsageError(fmt::format("'{}' is not a number", text));
    }
    return number;
}

double ScriptLine::TakeSeconds() {
    const double seconds = TakeNumber();
    if (seconds < 0) throw UsageError("a time cannot be negative");
    return seconds;
}

bool ScriptLine::TakeChoice(std::string_view yes, std::string_view no) {
    if (TakeIf(yes)) return true;
    // A failed TakeIf leaves the word in place for this second try.
    if (TakeIf(no)) return false;
    throw UsageError(fmt::format("expected '{}' or '{}'", yes, no));
}

bool ScriptLine::TakeIf(std::string_view word) {
    const bool matches = !AtEnd() && _words[_next].Text == word;
    if (matches) ++_next;
    return matches;
}

void ScriptLine::ExpectEnd() const {
    if (!AtEnd()) throw UsageError(fmt::format("'{}' is one word too many", _words[_next].Text));
}

}  // namespace playtest
