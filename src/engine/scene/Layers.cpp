/*
 * Turns layers written in content into indices and bit masks. The mask codec passes each layer it
 * meets to Layers::Read, which takes a number as it is and looks a name up in the project
 * settings, where its position is its index.
 */
#include "engine/scene/Layers.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/content/ProjectSettings.h"
#include "engine/core/Service.h"

namespace engine {

std::optional<int> Layers::Find(std::string_view name) {
    const std::vector<std::string>& names = Service<ProjectSettings>().Layers;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

int Layers::Read(const Node& node) {
    const std::string& text = node.AsText();
    // Text that starts with a digit is read as a number, never as a name. The cast is needed
    // because isdigit does not accept negative values.
    if (std::isdigit(static_cast<unsigned char>(text[0])))
        return static_cast<int>(detail::ReadInteger(node, 0, Count - 1));
    const std::optional<int> layer = Find(text);
    if (!layer) node.Fail(fmt::format("project.yaml names no layer '{}'", text));
    return *layer;
}

void Codec<LayerMask>::Read(LayerMask& mask, const Node& node, Reader& reader) {
    mask = {};
    if (node.IsMap()) {
        node.ExpectKeys({"except"});
        // {except: [0, 2]} first reads as binary 101, and the inversion then gives 0xFFFFFFFA.
        if (const Node* excepted = node.Find("except")) Read(mask, *excepted, reader);
        mask = ~mask;
    } else if (node.IsScalar()) {
        mask = node.AsText() == "all" ? LayerMask::All() : LayerMask::Only(Layers::Read(node));
    } else {
        for (const Node& item : node.AsList()) mask = mask | LayerMask::Only(Layers::Read(item));
    }
}

}  // namespace engine
