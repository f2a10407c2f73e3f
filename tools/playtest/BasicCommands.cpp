/*
 * Defines the script commands that wait, allow a text, save a picture, await a scene and feed
 * input. Each one takes its words from the line first and returns an action holding the parsed
 * values, so a bad argument throws before that action exists. The input commands share the feed of
 * the Input service.
 */
#include <fmt/core.h>

#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/platform/OffscreenDisplay.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "playtest/Script.h"

namespace playtest {
namespace {

using namespace engine;

InputFeed& Feed() {
    return Service<Input>().Feed();
}

// Checks the range while still in double, before narrowing: 1000000 passes, 1000001 throws a
// UsageError.
float TakeFloat(ScriptLine& line) {
    constexpr double Largest = 1e6;
    const double number = line.TakeNumber();
    if (std::abs(number) > Largest) throw UsageError(fmt::format("{} is out of range", number));
    return static_cast<float>(number);
}

const Command WaitCommand("wait", [](ScriptLine& line) -> Action {
    return [seconds = line.TakeSeconds()](Run& run) { run.Wait(seconds); };
});

const Command AllowCommand("allow", [](ScriptLine& line) -> Action {
    return [text = line.TakeText()](Run& run) { run.Allow(text); };
});

const Command ShotCommand("shot", [](ScriptLine& line) -> Action {
    return [file = line.TakeText()](Run&) { Service<OffscreenDisplay>().Capture().SavePng(file); };
});

/// `scene NAME [SECONDS]` runs until that scene is loaded.
const Command SceneCommand("scene", [](ScriptLine& line) -> Action {
    const std::string name = line.TakeText();
    // Without a number the wait is limited to 30 seconds.
    const double seconds = line.AtEnd() ? 30 : line.TakeSeconds();
    return [=](Run& run) {
        if (run.WaitUntil([&name] { return Scenes::ActiveName() == name; }, seconds)) return;
        throw std::runtime_error(fmt::format("the scene is {}, not {}", Scenes::ActiveName(), name));
    };
});

/// `focus on` and `focus off` are the window gaining and losing the focus.
const Command FocusCommand("focus", [](ScriptLine& line) -> Action {
    return [focused = line.TakeChoice("on", "off")](Run&) {
        // Held input is released before the engine is told that the focus is gone.
        if (!focused) Feed().ReleaseAll();
        Engine::SetFocused(focused);
    };
});

const Command KeyCommand("key", [](ScriptLine& line) -> Action {
    // The last word is left for the choice: "Left Shift down" joins two words and stops at "down".
    std::string name = line.TakeText();
    while (line.WordsLeft() > 1) name += " " + line.TakeText();  // "Left Shift"
    const std::optional<Key> key = KeyFromName(name);
    if (!key) throw UsageError(fmt::format("unknown key '{}'", name));
    return [key, down = line.TakeChoice("down", "up")](Run&) { Feed().SetKey(*key, down); };
});

const Command FingerCommand("finger", [](ScriptLine& line) -> Action {
    // A fraction is cut off, so 1.9 means finger 1.
    const int finger = static_cast<int>(TakeFloat(line));
    if (line.TakeIf("up")) return [finger](Run&) { Feed().LiftFinger(finger); };
    // Braces evaluate from left to right, so x is read before y.
    const Vector2 place{TakeFloat(line), TakeFloat(line)};
    // The screen's size is asked for when the action runs, not when the line is read.
    return [=](Run&) { Feed().SetFinger(finger, Scale(place, Service<Screen>().Size())); };
});

const Command TiltCommand("tilt", [](ScriptLine& line) -> Action {
    const Vector3 tilt{TakeFloat(line), TakeFloat(line), TakeFloat(line)};
    return [tilt](Run&) { Feed().SetTilt(tilt); };
});

}  // namespace
}  // namespace playtest
