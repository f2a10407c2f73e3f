/*
 * Reads YAML files from the art folder into trees of Node, each of which knows its file and line
 * for later faults. A loaded document is kept, so asking for it again neither reads nor hashes it.
 */
#include "bake/recipe/Library.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "bake/Files.h"

namespace bake {
namespace {

Node Convert(const YAML::Node& source, std::string_view file) {
    Node node;
    node.File = file;
    node.Line = std::max(source.Mark().line, 0) + 1;
    if (source.IsScalar()) {
        node.Text = source.Scalar();
    } else if (source.IsSequence()) {
        node.Kind = Node::Form::List;
        for (const auto& item : source) node.Children.push_back(Convert(item, file));
    } else if (source.IsMap()) {
        node.Kind = Node::Form::Map;
        for (const auto& entry : source) {
            const std::string& key = entry.first.Scalar();
            if (std::ranges::count(node.Keys, key) > 0)
                throw Error(fmt::format("{}:{}: '{}' is given twice", file, entry.first.Mark().line + 1, key));
            node.Keys.push_back(key);
            node.Children.push_back(Convert(entry.second, file));
        }
    }
    return node;
}

}  // namespace

const Node& Library::Load(const std::string& name) {
    if (const auto found = _documents.find(name); found != _documents.end()) return found->second.Root;

    const std::string path = (_artFolder / name).string();
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw Error(path + ": cannot be read");
    // Hashes the raw text, so even a changed comment gives a new hash.
    _hashes[name] = HashBytes(*text);
    try {
        const YAML::Node root = YAML::Load(*text);
        Document& document = _documents[name];
        document.Path = path;
        // Nodes only view the path, so it must be the document's copy and not the local one. A
        // std::map never moves its entries, which keeps these views and the returned reference
        // valid as more files load.
        return document.Root = Convert(root, document.Path);
    } catch (const YAML::Exception& fault) {
        throw Error(fmt::format("{}:{}: {}", path, fault.mark.line + 1, fault.msg));
    }
}

}  // namespace bake
