#pragma once

#include "engine/content/LocalizedString.h"
#include "foundation/timers/TimersController.h"

namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups {

/// Asks for a message popup with a fixed or a localized text.
class MessagePopupInvoker : public engine::Component {
public:
    void InvokeMessagePopup();
    void InvokeMessagePopup(const std::string& messageString);

    static void Describe(engine::Type<MessagePopupInvoker>& type);

protected:
    void Started() override;

private:
    bool _invokeOnStart = false;
    std::string _messageText;
    engine::LocalizedString _messageLocalizedString;  ///< used while the text is empty
    engine::Color _textColor = engine::Color::White;
    helpful::TimerInfo _messageTimerInfo;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups
