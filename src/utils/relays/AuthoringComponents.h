#pragma once

#include "engine/Core.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

// Components that content may carry and that do nothing in the game.

/// A remark for whoever edits the object.
class Notes : public engine::Component {
public:
    std::string text;

    static void Describe(engine::Type<Notes>& type);
};

/// A marker without behaviour.
class InvokeEventDelay : public engine::Component {};

/// A harmless target for wired events.
class DoBehaviourTask : public engine::Component {
public:
    void DoTask() {}

    static void Describe(engine::Type<DoBehaviourTask>& type);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils

namespace HelpfulScripts {

/// Tells level authors which vehicle spawner belongs in the levels.
class VehicleSpawnerHelper : public engine::Component {
public:
    static constexpr std::string_view LevelsFolder = "levels";

    engine::Ref<engine::SceneObject> _vehicleSpawner;

    static void Describe(engine::Type<VehicleSpawnerHelper>& type);
};

}  // namespace HelpfulScripts
