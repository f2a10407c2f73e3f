#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/Run.h"
#include "playtest/ScriptLine.h"

namespace playtest {

/// What a line does. It fails by throwing a `std::exception` with the reason.
using Action = std::function<void(Run& run)>;

/// A word that can begin a line. Define one at namespace scope beside its code.
class Command {
public:
    /// Takes the rest of the line, before the game is launched.
    using Parser = Action (*)(ScriptLine& line);

    Command(std::string_view word, Parser parser);
};

/// A script, checked whole before its first line runs.
class Script {
public:
    /// Throws `UsageError`, naming the line.
    Script(std::string_view text, std::string name);

    /// Reports the first line that fails on standard error, and stops there.
    bool Play(Run& run) const;

private:
    struct Step {
        int Line;
        Action Do;
    };

    std::string _name;
    std::vector<Step> _steps;
};

}  // namespace playtest
