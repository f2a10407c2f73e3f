/*
 * Turns the component's settings into a request for a message popup, sent as an event, so it holds
 * no reference to the popup. Both sources of text end in the overload that takes a string.
 */
#include "kit/popups/MessagePopupInvoker.h"

#include "foundation/events/EventController.h"

namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups {

void MessagePopupInvoker::InvokeMessagePopup() {
    if (!_messageText.empty()) return InvokeMessagePopup(_messageText);
    // The text arrives through a callback, so the request may go out after this method has
    // returned.
    _messageLocalizedString.LookUp({this, [this](const std::string& text) { InvokeMessagePopup(text); }});
}

void MessagePopupInvoker::InvokeMessagePopup(const std::string& messageString) {
    // The order is the one MessagePopup reads: text, colour, timer. It matches exact types, so
    // these must stay a std::string, a Color and a TimerInfo. As the timer is always sent, the
    // popup's own default is not used.
    helpful::EventController::Invoke(helpful::DefaultEventMessage::ShowPopupByEnum, helpful::PopupNames::MessagePopup,
                                     helpful::MessageArguments{messageString, _textColor, _messageTimerInfo});
}

void MessagePopupInvoker::Started() {
    if (_invokeOnStart) InvokeMessagePopup();
}

void MessagePopupInvoker::Describe(engine::Type<MessagePopupInvoker>& type) {
    type.Field("_invokeOnStart", &MessagePopupInvoker::_invokeOnStart);
    type.Field("_messageText", &MessagePopupInvoker::_messageText);
    type.Field("_messageLocalizedString", &MessagePopupInvoker::_messageLocalizedString);
    type.Field("_textColor", &MessagePopupInvoker::_textColor, engine::ranges::Shares);
    type.Field("_messageTimerInfo", &MessagePopupInvoker::_messageTimerInfo);
    // Both overloads share one operation name, and the parameter list given to Overload selects
    // which is meant.
    type.Operation("InvokeMessagePopup", engine::Overload<>(&MessagePopupInvoker::InvokeMessagePopup));
    type.Operation("InvokeMessagePopup",
                   engine::Overload<const std::string&>(&MessagePopupInvoker::InvokeMessagePopup));
}
ENGINE_REGISTER(MessagePopupInvoker);

}  // namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups
