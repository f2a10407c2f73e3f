/*
 * Fills the scene and layer lists from project.yaml during construction, inside one guard. A
 * missing file, an unknown key or too many layers ends the load at that point, so what was stored
 * before it stays and what follows is not read.
 */
#include "engine/content/ProjectSettings.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {

constexpr const char* ProjectFile = "project.yaml";

/// A scene that is not there is reported at its line, and keeps its build index, so that the others keep theirs.
void ExpectScenes(const Node* list) {
    if (!list) return;
    for (const Node& item : list->AsList()) {
        RunGuarded([&] {
            if (!Content::Exists("scenes/" + item.AsText()))
                item.Fail(fmt::format("there is no scene '{}'", item.AsText()));
        });
    }
}

std::vector<std::string> Names(const Node* list) {
    std::vector<std::string> names;
    if (!list) return names;
    for (const Node& item : list->AsList()) names.push_back(item.AsText());
    return names;
}

}  // namespace

ProjectSettings::ProjectSettings() {
    RunGuarded([this] {
        const std::optional<std::string> text = Content::ReadFile(ProjectFile);
        // There is no node yet to fail at, so the "file:line" is written by hand.
        if (!text) throw ContentError(fmt::format("{}:1: the content folder has no such file", ProjectFile));
        const Node root = Node::Parse(*text, ProjectFile);
        root.ExpectKeys({"scenes", "layers"});
        Scenes = Names(root.Find("scenes"));
        // The names are stored already, so this check can only report and never shifts a build
        // index.
        ExpectScenes(root.Find("scenes"));
        std::vector<std::string> layers = Names(root.Find("layers"));
        // More than the limit means that the key was found, so this second look-up cannot be null.
        if (layers.size() > engine::Layers::Count) root.Find("layers")->Fail("there are only 32 layers");
        Layers = std::move(layers);
    });
}

}  // namespace engine
