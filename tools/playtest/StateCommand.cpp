/*
 * Prints a snapshot of the running game as one line of JSON on standard output. StateLine gathers
 * the scene, the clock, the visible texts and the player's vehicle, each already turned into JSON
 * text by the helpers. Taking it steps no frame, so it shows the game as the previous script line
 * left it.
 */
#include <fmt/core.h>

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Sight.h"
#include "playtest/Json.h"
#include "playtest/Script.h"
#include "playtest/driving/PlayerVehicle.h"
#include "vehicle/core/CarController.h"
#include "vehicle/core/TrailerController.h"

namespace playtest {
namespace {

using namespace engine;

std::string VisibleTexts() {
    std::vector<std::string> texts = Sight::Texts();
    // List joins its values as they are, so each text must be quoted first.
    for (std::string& text : texts) text = json::Text(text);
    return json::List(texts);
}

std::string VehicleState() {
    const Ref<Rudvane::CarController> car = FindPlayerVehicle();
    // The vehicle key is then still present, with null as its value, just as for a missing
    // trailer.
    if (!car) return "null";
    const Ref<Rudvane::TrailerController> trailer = car->ConnectedTrailer();
    return json::Object({
        {"position", json::Vector(car->GetTransform().Position())},
        {"up", json::Vector(car->GetTransform().Up())},
        {"speed", json::Number(car->CurrentSpeed())},
        {"gear", json::Number(car->CurrentGear())},
        {"grounded", json::Bool(car->VehicleIsGrounded())},
        {"forward", json::Vector(car->GetTransform().Forward())},
        {"slide", json::Number(car->VelocityAngle())},
        {"rpm", json::Number(car->EngineRPM())},
        {"trailer", trailer ? json::Vector(trailer->GetTransform().Position()) : "null"},
    });
}

std::string StateLine() {
    return json::Object({
        {"scene", json::Text(Scenes::ActiveName())},
        {"time", json::Number(Time::RealNow())},
        {"time_scale", json::Number(Time::Scale())},
        {"objects", json::Number(Scenes::ObjectCount())},
        {"texts", VisibleTexts()},
        {"vehicle", VehicleState()},
    });
}

// The line can be ignored, since Parse itself rejects any extra word.
const Command StateCommand("state", [](ScriptLine&) -> Action {
    return [](Run&) {
        fmt::print("{}\n", StateLine());
        // Output to a pipe or file is buffered, so without this a reader might not see the line
        // until much later.
        std::fflush(stdout);
    };
});

}  // namespace
}  // namespace playtest
