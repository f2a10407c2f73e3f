#include "engine/storage/SettingKeys.h"

#include <algorithm>

#include "engine/content/Content.h"

namespace engine::settings {

std::string LanguageFault(const std::string& text) {
    // A language is one folder of strings/, never a path that leads elsewhere.
    const bool plain = !text.empty() && std::ranges::all_of(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
    if (plain && !Content::List("strings/" + text).empty()) return "";
    return fmt::format("must be a language of the game, a folder of strings/, and there is no strings/{}", text);
}

std::string ContentFault(const std::string& text) {
    if (!text.empty() && Content::Exists(text)) return "";
    return fmt::format("must name a file of the content, and there is no '{}'", text);
}

}  // namespace engine::settings
