#include "engine/content/ProjectSettings.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {

constexpr const char* ProjectFile = "project.yaml";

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
        if (!text) throw ContentError(fmt::format("{}:1: the content folder has no such file", ProjectFile));
        const Node root = Node::Parse(*text, ProjectFile);
        root.ExpectKeys({"scenes", "layers"});
        Scenes = Names(root.Find("scenes"));
        std::vector<std::string> layers = Names(root.Find("layers"));
        if (layers.size() > engine::Layers::Count) root.Find("layers")->Fail("there are only 32 layers");
        Layers = std::move(layers);
    });
}

}  // namespace engine
