#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// The base of data assets and of what is imported from files. An asset is one shared, mutable instance that outlives
/// scenes and is never written back.
class Asset : public Object {
public:
    /// The file's name without its folder and extension, or the part's name.
    const std::string& AssetName() const { return _name; }
    /// The content path that names it; empty for an asset written in place or made at run time.
    const std::string& AssetPath() const { return _path; }

    /// Where content gave it its fields, "file:line", or its field `field` when content gave that; empty for an asset
    /// made by code. A definition that is part of a list has the line of its own entry.
    std::string DeclaredAt(std::string_view field = {}) const;

    /// The asset inside this one that "path#name" stands for.
    virtual Ref<Asset> FindPart(std::string_view name) { return nullptr; }

    static void Describe(Type<Asset>&) {}

protected:
    /// After the fields are read.
    virtual void Loaded() {}
    /// Before the asset is unloaded, at the latest when the engine stops.
    virtual void Unloading() {}
    /// From here on `Content::Release` leaves this asset's file loaded.
    void KeepLoaded() { _keepsLoaded = true; }

private:
    friend class ContentStore;

    std::string _name;
    std::string _path;
    std::string _file;  ///< that gave its fields
    int _line = 0;
    std::vector<std::pair<std::string, int>> _fieldLines;
    bool _keepsLoaded = false;
};

/// The text of a ".txt" file.
class TextAsset : public Asset {
public:
    std::string Text;
};

}  // namespace engine
