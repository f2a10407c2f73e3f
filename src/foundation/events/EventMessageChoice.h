#pragma once

#include "engine/content/Type.h"
#include "foundation/events/Messages.h"

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem {

/// Which enumeration names a component's message.
ENGINE_ENUM(EventMessageType, Default, Custom);

/// The message of an invoker or listener. Content may set all three fields at once with `message: OnGameFinish`.
struct EventMessageChoice {
    EventMessageType _eventMessageType = EventMessageType::Default;
    helpful::DefaultEventMessage _defaultEventMessage = helpful::DefaultEventMessage::LoadScene;
    helpful::CustomEventMessage _customEventMessage = helpful::CustomEventMessage::OnFall;

protected:
    /// None for a type that is neither of the two.
    std::optional<std::string> MessageKey() const;

    template <class T>
    static void DescribeMessage(engine::Type<T>& type) {
        type.Field("_eventMessageType", &T::_eventMessageType);
        type.Field("_defaultEventMessage", &T::_defaultEventMessage);
        type.Field("_customEventMessage", &T::_customEventMessage);
        type.Notation("message", [](T& owner, const engine::Node& node, engine::Reader&) { owner.ReadMessage(node); });
        type.Bare("message");
    }

private:
    void ReadMessage(const engine::Node& node);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::EventSystem
