/*
 * Turns changes of window focus into popup messages: a loss asks for the popup while time is
 * running, and a return asks for its closing if ResumesOnFocus is set. It keeps no record of
 * whether the popup is open.
 */
#include "kit/popups/UnfocusPopupInvoker.h"

#include "foundation/events/EventController.h"

namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups {

using helpful::DefaultEventMessage;
using helpful::EventController;
using helpful::PopupNames;

void UnfocusPopupInvoker::FocusChanged(bool focused) {
    if (!IsActiveAndEnabled()) return;
    if (focused && ResumesOnFocus) {
        // Sent even if no popup was shown; the manager then finds the name neither open nor
        // loading and does nothing.
        EventController::Invoke(DefaultEventMessage::ClosePopupByEnum, PopupNames::UnfocusPopup);
    } else if (!focused && engine::Time::Scale() > 0) {
        // At once: an application in the background may not get another frame.
        EventController::Invoke(DefaultEventMessage::ShowPopupByEnumInstantly, PopupNames::UnfocusPopup,
                                helpful::MessageArguments{});
    }
}

void UnfocusPopupInvoker::Describe(engine::Type<UnfocusPopupInvoker>& type) {
    type.Field("ResumesOnFocus", &UnfocusPopupInvoker::ResumesOnFocus);
}
ENGINE_REGISTER(UnfocusPopupInvoker);

}  // namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups
