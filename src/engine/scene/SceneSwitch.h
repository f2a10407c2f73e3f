#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Task.h"

namespace engine {

class SceneObject;

/// The state behind `Scenes`: which scene is loaded, and which comes next.
struct SceneSwitch {
    struct Request {
        std::string Name;
        Task<bool> Outcome;
    };

    /// Carries out the pending request, if any. The frame loop calls it between frames.
    void Apply();

    std::string ActiveName;
    std::optional<Request> Pending;
    std::optional<std::string> Redirection;
    CallbackList<> Loaded;
    CallbackList<const std::string&> Refused;
    std::function<std::string(const std::string&, SceneObject&)> Check;
};

}  // namespace engine
