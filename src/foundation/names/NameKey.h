#pragma once

#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// A message name or save key: any text, or an enumeration value standing for its name.
struct NameKey {
    NameKey(std::string text) : Text(std::move(text)) {}
    NameKey(std::string_view text) : Text(text) {}
    NameKey(const char* text) : Text(text) {}
    template <engine::NamedEnum T>
    NameKey(T value) : Text(engine::EnumName(value)) {}

    std::string Text;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
