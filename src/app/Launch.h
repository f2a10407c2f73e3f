#pragma once

#include <string>

#include "engine/runtime/Engine.h"

namespace CLI {
class App;
}

namespace app {

/// The options that the game and its tools share, and how a run begins with them.
struct Launch {
    std::string DataFolder;
    std::string ContentFolder = engine::Engine::DefaultContentFolder();
    std::string Scene;  ///< where start-up leads instead of the menu
    int Width = 1280;
    int Height = 720;
    bool Touch = false;

    /// Declares --data-dir, --content, --scene, --size and --touch. This object must outlive the parsing.
    void AddOptionsTo(CLI::App& command);

    engine::EngineOptions EngineOptions() const;
    /// Sets up the screen and the input of a new engine and asks for the first scene. Throws for an unknown scene.
    /// Should the first scene, or the one that start-up leads to, fail to load, the game cannot go on: that is logged
    /// and a quit requested.
    void Begin() const;
    /// Why the game of this engine run could not go on, or empty.
    static std::string Failure();
};

}  // namespace app
