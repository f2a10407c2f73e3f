#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {

class SceneObject;
class Transform;

/// The one loaded scene. A scene is the file scenes/NAME.yaml; project.yaml gives the build indexes.
class Scenes {
public:
    /// At the start of the next frame, destroys the old scene, but for the objects kept across loads, and then creates
    /// the new one. The task gives false, and the old scene stays, when the scene is unknown or faulty or a later
    /// request overtook this one.
    static Task<bool> Load(std::string_view name);
    static Task<bool> Load(int buildIndex);
    /// Makes the next `Load` go to this scene, whichever it names.
    static void RedirectNextLoad(std::string name);

    /// Empty and -1 before the first load. The index is also -1 for a scene that the project does not list.
    static const std::string& ActiveName();
    static int ActiveIndex();

    /// The scenes that have a build index, in that order.
    static const std::vector<std::string>& BuildList();
    /// -1 for a name that is not in the build list.
    static int IndexOf(std::string_view name);

    /// Raised when a new scene's components are enabled and have not yet started.
    static CallbackList<>& Loaded();
    /// Raised with the name of a scene that was due to load and could not be, having logged why.
    static CallbackList<const std::string&>& Refused();
    /// Asked of each scene once its file has loaded and before the old scene goes, with the scene's name and the holder
    /// of its top-level objects. A fault, "file:line: what", is logged and refuses the scene as a faulty file is.
    using Check = std::function<std::string(const std::string& scene, SceneObject& holder)>;
    static void SetCheck(Check check);

    /// The top-level objects, those kept across loads included.
    static std::vector<Ref<Transform>> Roots();
    /// All scene objects but templates.
    static int ObjectCount();
};

}  // namespace engine
