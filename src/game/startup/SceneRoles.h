#pragma once

#include <string>

#include "engine/Core.h"

namespace Game::SceneRoles {

/// Why a scene of the project cannot do its part of the game, as "file:1: what", or empty. Each mode is driven by one
/// component, and without it the scene would sit for ever behind its title or the loader's curtain. A scene's part
/// follows from its name and from what among `leads` opens it, such as a demo menu's entry; a scene that neither gives
/// a part needs nothing. `roots` are the scene's top-level objects, or the holder of the loaded file.
std::string FaultOf(const std::string& scene, const std::vector<engine::Ref<engine::Transform>>& roots,
                    const std::string& file, const std::vector<engine::Ref<engine::Transform>>& leads);

/// The scenes that something among `leads` opens, whether or not the project lists them.
std::vector<std::string> Opened(const std::vector<engine::Ref<engine::Transform>>& leads);

}  // namespace Game::SceneRoles
