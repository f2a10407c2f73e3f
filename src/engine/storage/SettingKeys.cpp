#include "engine/storage/SettingKeys.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/ReferenceKind.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/AdvertCard.h"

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

std::string CardFault(const std::string& text) {
    if (std::string fault = ContentFault(text); !fault.empty()) return fault;
    // Built for the look and let go: the adverts build their own copy when one shows.
    const Ref<Object> loaded = Content::Acquire(text);
    const Ref<SceneObject> root = loaded ? loaded.As<SceneObject>() : nullptr;
    const bool isCard = root && root->Find<engine::AdvertCard>();
    // A copy is made each time that an advert shows: a whole level in it would be laid again with each.
    const std::string holds = root ? detail::HoldsLevel(*root) : "";
    if (loaded) Content::Release(text);
    if (isCard && holds.empty()) return "";
    if (isCard)
        return fmt::format("must name an advert card to copy each time that one shows, and '{}' is not one: {}", text,
                           holds);
    return fmt::format("must name an advert card, a template whose root holds an AdvertCard, and '{}' is not one",
                       text);
}

}  // namespace engine::settings
