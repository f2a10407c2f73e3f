#pragma once

#include "engine/ui/Text.h"
#include "foundation/timers/TimersController.h"
#include "kit/popups/PopupUI.h"

namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups::DefaultPopups {

/// Shows a text for a while. Its arguments are the text (or a number), its `Color`, and optionally a `TimerInfo`.
/// All message popups share one timer, which closes the one shown last.
class MessagePopup : public PopupUI {
public:
    /// With arguments of other kinds it logs an error and closes.
    void InitializePopup(engine::Ref<helpful::PopupInfo> popupInfo, const helpful::MessageArguments& args) override;

    static void Describe(engine::Type<MessagePopup>& type);

private:
    engine::Ref<engine::Text> _text;
    helpful::TimerInfo _defaultTimer{3, helpful::TimersController::Scheduler::FixedTimeScale};
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups::DefaultPopups
