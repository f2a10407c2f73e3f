/*
 * Turns a layer's line of words into notes with a start, a length, a frequency and a strength.
 * Each word takes one step: a hit, a chord, a rest, or a hold that lengthens the note before it. A
 * layer without notes becomes a single note.
 */
#include "bake/sound/Score.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>
#include <sstream>

namespace bake {
namespace {

constexpr float SoftHit = 0.45f;

/// As "C4", "F#3" or "Bb2".
float FrequencyOf(const std::string& name, const Value& place) {
    // The index of a letter is its distance from C in semitones, with spaces for the black keys: E
    // is 4, F is 5.
    constexpr std::string_view Scale = "C D EF G A B";
    const size_t letter = name.empty() ? Scale.npos : Scale.find(name.front());
    const int accidental = name.size() != 3 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    if (letter == Scale.npos || name.size() != (accidental == 0 ? 2U : 3U) || !std::isdigit(uint8_t(name.back())))
        place.Fail(fmt::format("'{}' is not a note", name));
    // "F#3" gives 5 + 1 - 9 - 12 = -15, which is about 185 Hz.
    const int semitonesAboveA4 = int(letter) + accidental - 9 + 12 * (name.back() - '4');
    return 440 * std::exp2(float(semitonesAboveA4) / 12);
}

// A bar line that stands alone is dropped and takes no time.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;)
        if (word != "|") words.push_back(word);
    return words;
}

}  // namespace

std::vector<Note> ReadScore(const Value& layer, float soundSeconds, bool loops) {
    const float start = layer["start"].Number(0);
    const float length = layer["length"].Number(soundSeconds - start);
    if (start < 0 || length <= 0 || length > soundSeconds) layer.Fail("the layer does not lie within the sound");
    const Value text = layer["notes"];
    if (!text) return {{start, length}};

    const float step = layer["step"].Number();
    const std::vector<std::string> words = Words(text.Text());
    if (step < 0.001f || words.empty()) text.Fail("notes need a word, and a step of a millisecond or more");
    // A loop of 4 s with steps of 0.25 s has 16, so four words are played four times. Otherwise
    // each word is played once.
    const size_t steps = loops ? size_t(std::lround(length / step)) : words.size();
    std::vector<Note> notes;
    for (size_t i = 0; i < steps; ++i) {
        const std::string& word = words[i % words.size()];
        if (word == "." || word == "-") continue;
        // With steps of 0.5 s, "C4 - - ." holds for 1.5 s. In a loop a hold may run on into the
        // next round of words, but not past the last step.
        size_t held = 1;
        while (i + held < steps && words[(i + held) % words.size()] == "-") ++held;
        Note note{start + step * float(i), step * float(held)};
        if (word == "x" || word == "o") {
            note.Strength = word == "x" ? 1 : SoftHit;
            notes.push_back(note);
            continue;
        }
        std::istringstream chord(word);
        // The notes of a chord share start, length and strength.
        for (std::string name; std::getline(chord, name, '+');) {
            note.Frequency = FrequencyOf(name, text);
            notes.push_back(note);
        }
    }
    return notes;
}

}  // namespace bake
