#include <fmt/core.h>

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Sight.h"
#include "playtest/Json.h"
#include "playtest/Script.h"

namespace playtest {
namespace {

using namespace engine;

std::string VisibleTexts() {
    std::vector<std::string> texts = Sight::Texts();
    for (std::string& text : texts) text = json::Text(text);
    return json::List(texts);
}

std::string StateLine() {
    return json::Object({
        {"scene", json::Text(Scenes::ActiveName())},
        {"time", json::Number(Time::RealNow())},
        {"time_scale", json::Number(Time::Scale())},
        {"objects", json::Number(Scenes::ObjectCount())},
        {"texts", VisibleTexts()},

        {"vehicle", "null"},
    });
}

const Command StateCommand("state", [](ScriptLine&) -> Action {
    return [](Run&) {
        fmt::print("{}\n", StateLine());
        std::fflush(stdout);
    };
});

}  // namespace
}  // namespace playtest
