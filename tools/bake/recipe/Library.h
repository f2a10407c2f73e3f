#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A fault in a recipe or a file; the text begins with the place, as "file:line: what".
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One node of a parsed YAML file.
struct Node {
    enum class Form { Scalar, List, Map };

    Form Kind = Form::Scalar;
    std::string Text;
    std::vector<std::string> Keys;  ///< a map's keys, in step with Children
    std::vector<Node> Children;
    std::string_view File;
    int Line = 0;
};

/// The files read for one recipe. It remembers their content hashes, which decide when to bake again.
class Library {
public:
    explicit Library(std::filesystem::path artFolder) : _artFolder(std::move(artFolder)) {}

    /// `name` is relative to the art folder. The node lives as long as the library.
    const Node& Load(const std::string& name);
    bool Has(const std::string& name) const { return std::filesystem::is_regular_file(_artFolder / name); }
    const std::map<std::string, uint64_t>& Hashes() const { return _hashes; }

private:
    struct Document {
        std::string Path;
        Node Root;
    };

    std::filesystem::path _artFolder;
    std::map<std::string, Document> _documents;
    std::map<std::string, uint64_t> _hashes;
};

}  // namespace bake
