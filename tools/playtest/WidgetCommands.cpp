/*
 * Defines the script commands that wait for a widget and tap one. Both parse a Target while the
 * script is checked, but look the widget up only when the line runs, and throw the Target's own
 * account of what went wrong.
 */
#include <algorithm>

#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/ui/Sight.h"
#include "playtest/Script.h"

namespace playtest {
namespace {

using namespace engine;

constexpr double DefaultPatience = 30;  // seconds
constexpr int TapFinger = 1000;         // apart from those that a script holds down

/// A widget as a script names it: `#Name`, or a text that it shows.
class Target {
public:
    explicit Target(ScriptLine& line) {
        const ScriptLine::Word word = line.TakeWord();
        // Quotes turn the mark off: #Play is the widget named Play, while "#1" is a text to look
        // for.
        _byName = !word.Quoted && word.Text.starts_with('#');
        _text = word.Text.substr(_byName ? 1 : 0);
        if (_text.empty()) throw UsageError("expected a text or #Name");
    }

    SightedWidget Find() const { return _byName ? Sight::FindByName(_text) : Sight::FindByText(_text); }

    /// A text only has to be readable, which it also is behind a dimmer.
    bool HasAppeared() const {
        if (_byName) return Find().State == Reach::Reachable;
        const std::vector<std::string> texts = Sight::Texts();
        // Part of a shown text is enough: "Play" matches "Play again".
        return std::any_of(texts.begin(), texts.end(), [&](const auto& text) { return text.find(_text) != text.npos; });
    }

    std::runtime_error Failure() const {
        // Looks afresh, so the reason describes the screen at the time of failure, after any
        // waiting.
        const SightedWidget widget = Find();
        const std::string name = _byName ? "#" + _text : '"' + _text + '"';
        if (widget.State == Reach::Covered) return std::runtime_error(name + " is covered by #" + widget.CoveredBy);
        return std::runtime_error(name + (widget.State == Reach::OffScreen ? " is off screen" : " is not shown"));
    }

private:
    std::string _text;
    bool _byName = false;
};

const Command UntilCommand("until", [](ScriptLine& line) -> Action {
    const Target target(line);
    const double seconds = line.AtEnd() ? DefaultPatience : line.TakeSeconds();
    // Copies the target and the time, because the action runs long after parsing.
    return [=](Run& run) {
        if (!run.WaitUntil([&] { return target.HasAppeared(); }, seconds)) throw target.Failure();
    };
});

const Command TapCommand("tap", [](ScriptLine& line) -> Action {
    return [target = Target(line)](Run& run) {
        const SightedWidget widget = target.Find();
        // A tap does not wait, so a widget that is still to come needs an until line first.
        if (widget.State != Reach::Reachable) throw target.Failure();
        Service<Input>().Feed().SetFinger(TapFinger, widget.Centre);
        // Lets one frame see the finger down before it is lifted.
        run.Step();
        Service<Input>().Feed().LiftFinger(TapFinger);
        run.Step();
    };
});

}  // namespace
}  // namespace playtest
