#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// A line that is not written as its command wants.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of one line of a script, taken from left to right. A word in double quotes may hold spaces.
/// Every function throws `UsageError` for a word that is missing or of the wrong kind.
class ScriptLine {
public:
    struct Word {
        std::string Text;
        bool Quoted = false;
    };

    explicit ScriptLine(std::string_view text);

    /// True for a blank line or a comment, and once all words are taken.
    bool AtEnd() const { return _next == _words.size(); }
    std::size_t WordsLeft() const { return _words.size() - _next; }

    Word TakeWord();
    std::string TakeText() { return TakeWord().Text; }
    double TakeNumber();
    double TakeSeconds();
    /// True for the first of two words, false for the second.
    bool TakeChoice(std::string_view yes, std::string_view no);
    /// Takes the next word only if it is this one.
    bool TakeIf(std::string_view word);
    void ExpectEnd() const;

private:
    std::vector<Word> _words;
    std::size_t _next = 0;
};

}  // namespace playtest
