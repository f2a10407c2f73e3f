#pragma once

#include <string_view>

#include "engine/content/Asset.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Tags::Base {

/// A label for scene objects. Its identity is the asset, and its name the asset's name.
class Tag : public engine::Asset {};

/// What a query asks for: one tag asset, or any tag of a name. Meant only as a parameter.
class TagQuery {
public:
    TagQuery(engine::Ref<Tag> tag) : _tag(tag) {}
    TagQuery(std::string_view name) : _name(name) {}
    TagQuery(const std::string& name) : _name(name) {}
    TagQuery(const char* name) : _name(name) {}

    engine::Ref<Tag> Asset() const { return _tag; }
    std::string_view Name() const { return _name; }
    bool IsNone() const { return !_tag && _name.empty(); }

    bool Matches(engine::Ref<Tag> tag) const {
        return tag && (_name.empty() ? tag == _tag : tag->AssetName() == _name);
    }

private:
    engine::Ref<Tag> _tag;
    std::string_view _name;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Tags::Base
