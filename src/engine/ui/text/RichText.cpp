/*
 * Splits markup into runs of one style and decodes their bytes into characters. The parser walks
 * the text once, keeping the current style; a recognised tag changes that style or adds a sprite
 * and ends the open run, and other bytes are appended to it. StripTags is built on the same
 * parser, so both agree on what counts as a tag.
 */
#include "engine/ui/text/RichText.h"

#include <bit>
#include <charconv>

namespace engine {

namespace {

// Accepts whole positive percentages: "80%" gives 0.8, while "80", "0%" and "12.5%" give nothing,
// which makes the tag ordinary text.
std::optional<float> ParsePercentage(std::string_view text) {
    int percent = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), percent);
    if (error != std::errc{} || percent <= 0 || std::string_view(end, text.end()) != "%") return std::nullopt;
    return static_cast<float>(percent) / 100;
}

class Parser {
public:
    std::vector<TextRun> Parse(std::string_view markup) {
        while (!markup.empty()) {
            const std::size_t close = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ApplyTag(markup.substr(1, close - 1))) {
                markup.remove_prefix(close + 1);
            } else {
                // A failed tag gives up just its '<', and scanning resumes right behind it. In `a
                // < b <b>c` the first '<' is thus kept as text and `<b>` still works.
                Append(markup.front());
                markup.remove_prefix(1);
            }
        }
        return std::move(_runs);
    }

private:
    bool ApplyTag(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);

        if (tag == "br") {
            Append('\n');
        } else if (name == "sprite" && !value.empty()) {
            BeginRun().IsSprite = true;
            _runs.back().Characters = value;
        } else if (!ApplyStyle(name, value)) {
            return false;
        }
        // The next letter must start a new run, both to pick up the changed style and to stay out
        // of a sprite's name.
        _runIsOpen = false;
        return true;
    }

    // Bold and italic are plain switches, so one `</b>` ends nested ones too. Colours and sizes
    // are stacks whose top applies alone: 80% inside 50% gives 0.8, not 0.4, and closing it
    // returns to 0.5. A closing tag without an opening one changes nothing but is still swallowed.
    bool ApplyStyle(std::string_view name, std::string_view value) {
        if (name == "b" || name == "/b") {
            _bold = name == "b";
        } else if (name == "i" || name == "/i") {
            _italic = name == "i";
        } else if (name == "color" && Color::FromHex(value)) {
            _tints.push_back(*Color::FromHex(value));
        } else if (name == "/color") {
            if (!_tints.empty()) _tints.pop_back();
        } else if (name == "size" && ParsePercentage(value)) {
            _scales.push_back(*ParsePercentage(value));
        } else if (name == "/size") {
            if (!_scales.empty()) _scales.pop_back();
        } else {
            return false;
        }
        return true;
    }

    TextRun& BeginRun() {
        TextRun run{.Bold = _bold, .Italic = _italic};
        if (!_scales.empty()) run.Scale = _scales.back();
        if (!_tints.empty()) run.Tint = _tints.back();
        return _runs.emplace_back(std::move(run));
    }

    void Append(char byte) {
        if (!_runIsOpen) BeginRun();
        _runIsOpen = true;
        _runs.back().Characters += byte;
    }

    std::vector<TextRun> _runs;
    bool _runIsOpen = false;
    bool _bold = false;
    bool _italic = false;
    std::vector<Color> _tints;
    std::vector<float> _scales;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup) {
    return Parser().Parse(markup);
}

std::string StripTags(std::string_view markup) {
    std::string plain;
    for (const TextRun& run : ParseRichText(markup)) {
        if (!run.IsSprite) plain += run.Characters;
    }
    return plain;
}

// The count of leading one bits in the first byte gives the length of the sequence. For C3 A9 it
// is 2: the lead leaves 3, the next byte adds 0x29, and the result is 0xE9.
std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t Replacement = 0xFFFD;
    std::u32string characters;
    for (std::size_t next = 0; next < text.size();) {
        const auto lead = static_cast<unsigned char>(text[next++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int missing = length == 0 ? 0 : length - 1;
        // Stops in front of a byte that does not continue the sequence, so C3 41 yields a
        // replacement and then 'A'.
        for (; missing > 0 && next < text.size() && (text[next] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (text[next++] & 0x3F);
        }
        characters += missing > 0 || length == 1 || length > 4 ? Replacement : character;
    }
    return characters;
}

}  // namespace engine
