/*
 * Turns a script into a list of actions and plays them in order on a Run. Parse finds each line's
 * parser in a table that the Command objects fill as they are constructed.
 */
#include "playtest/Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/core/OutOfMemory.h"

namespace playtest {
namespace {

std::map<std::string_view, Command::Parser>& Commands() {
    // Made on first use, so Command objects in other files can register in whatever order they are
    // initialised. The keys are views, so the words must outlive the table.
    static std::map<std::string_view, Command::Parser> commands;
    return commands;
}

Action Parse(ScriptLine& line) {
    const std::string word = line.TakeText();
    const auto command = Commands().find(word);
    if (command == Commands().end()) throw UsageError(fmt::format("unknown command '{}'", word));
    const Action action = command->second(line);
    // Rejects leftover words here, so that parsers need not.
    line.ExpectEnd();
    return action;
}

}  // namespace

Command::Command(std::string_view word, Parser parser) {
    Commands().emplace(word, parser);
}

Script::Script(std::string_view text, std::string name) : _name(std::move(name)) {
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view written = text.substr(0, text.find('\n'));
        // Also skips the newline, which the last line may lack.
        text.remove_prefix(std::min(written.size() + 1, text.size()));
        try {
            ScriptLine line(written);
            // Blank lines and comments are dropped but still counted, so reported numbers match
            // the text.
            if (!line.AtEnd()) _steps.push_back({number, Parse(line)});
        } catch (const UsageError& error) {
            throw UsageError(fmt::format("{}:{}: {}", _name, number, error.what()));
        }
    }
}

bool Script::Play(Run& run) const {
    for (const Step& step : _steps) {
        try {
            step.Do(run);
        } catch (const std::exception& error) {
            engine::EndIfOutOfMemory();
            fmt::print(stderr, "{}:{}: {}\n", _name, step.Line, error.what());
            return false;
        }
    }
    return true;
}

}  // namespace playtest
