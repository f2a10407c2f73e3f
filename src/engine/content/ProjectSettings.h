#pragma once

#include <string>
#include <vector>

namespace engine {

/// What project.yaml says about the content as a whole. Reach it as `Service<ProjectSettings>()`.
struct ProjectSettings {
    ProjectSettings();

    std::vector<std::string> Scenes;  ///< by build index
    std::vector<std::string> Layers;  ///< by number
};

}  // namespace engine
