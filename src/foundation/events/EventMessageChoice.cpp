/*
 * Turns the choice between the two message enumerations into one text key, and makes that choice
 * from a single name in content.
 */
#include "foundation/events/EventMessageChoice.h"

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem {

std::optional<std::string> EventMessageChoice::MessageKey() const {
    switch (_eventMessageType) {
        case EventMessageType::Default: return engine::EnumName(_defaultEventMessage);
        case EventMessageType::Custom: return engine::EnumName(_customEventMessage);
    }
    // Reached only by a type value outside the two; a listener then neither adds nor removes a
    // handler.
    return std::nullopt;
}

void EventMessageChoice::ReadMessage(const engine::Node& node) {
    // Default names are tried first. `OnFall` is not among them, so it reaches the second test and
    // selects Custom.
    if (const auto standard = engine::ParseEnum<helpful::DefaultEventMessage>(node.AsText())) {
        _eventMessageType = EventMessageType::Default;
        _defaultEventMessage = *standard;
    } else if (const auto custom = engine::ParseEnum<helpful::CustomEventMessage>(node.AsText())) {
        _eventMessageType = EventMessageType::Custom;
        _customEventMessage = *custom;
    } else {
        node.Fail("unknown message '" + node.AsText() + "'");
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::EventSystem
