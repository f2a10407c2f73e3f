/*
 * Shows a message from loosely typed arguments and closes itself by a timer. InitializePopup
 * checks the kinds of all the arguments first and touches the text widget only if they fit.
 */
#include "kit/popups/MessagePopup.h"

#include "engine/math/Hash.h"

namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups::DefaultPopups {

namespace {

// The pointer form of any_cast gives null for another type instead of throwing. It matches the
// exact type, so an int is not accepted as a float.
template <class T>
const T* ArgumentAs(const helpful::MessageArguments& args, std::size_t index) {
    return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

// Tries the listed types in turn on the first argument: an int 5 fails the three text types, then
// becomes "5". A kind not listed gives nullopt.
template <class T, class... Others>
std::optional<std::string> TextOf(const helpful::MessageArguments& args) {
    if (const T* value = ArgumentAs<T>(args, 0)) return fmt::format("{}", *value);
    if constexpr (sizeof...(Others) > 0) return TextOf<Others...>(args);
    return std::nullopt;
}

}  // namespace

void MessagePopup::InitializePopup(engine::Ref<helpful::PopupInfo> popupInfo, const helpful::MessageArguments& args) {
    PopupUI::InitializePopup(popupInfo, args);
    const auto text = TextOf<std::string, const char*, std::string_view, int, float, double, bool>(args);
    const auto* color = ArgumentAs<engine::Color>(args, 1);
    // The default stands in only for an absent timer; a third argument of another kind gives null
    // and is refused below.
    const auto* timer = args.size() > 2 ? ArgumentAs<helpful::TimerInfo>(args, 2) : &_defaultTimer;
    if (!text || !color || !timer) {
        engine::Log::Error("[MessagePopup]: Expected a text, a colour and optionally a timer");
        return ClosePopup();
    }
    _text->SetText(*text);
    _text->SetColor(*color);
    // Made from the type's name and not from the instance, so each popup of this type uses the
    // same tag and thus the same timer.
    const int tag = engine::HashText(GetType().FullName());
    helpful::TimersController::Instance()->StartTimer(*timer, tag, {this, &MessagePopup::ClosePopup});
}

void MessagePopup::Describe(engine::Type<MessagePopup>& type) {
    type.Extends<PopupUI>();
    type.Field("_text", &MessagePopup::_text).Field("_defaultTimer", &MessagePopup::_defaultTimer);
}
ENGINE_REGISTER(MessagePopup);

}  // namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups::DefaultPopups
