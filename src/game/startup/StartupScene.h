#pragma once

#include <string>

#include "engine/Core.h"

namespace Game::StartupScene {

/// Why the first scene of the project cannot start the game, as "file:line: what", or empty. Once its Initializer is
/// done it must have an OnInitializerComplete load the menu: on its own the title would stay on screen for ever, and
/// any other scene would be empty or play what nobody chose. `roots` are the scene's top-level objects, or the holder
/// of the loaded file.
std::string FaultOf(const std::vector<engine::Ref<engine::Transform>>& roots, const std::string& file);

}  // namespace Game::StartupScene
