#pragma once

#include "engine/Core.h"

namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups {

/// Shows the unfocus popup when the window loses the focus, unless the game is paused already.
class UnfocusPopupInvoker : public engine::Component {
public:
    bool ResumesOnFocus = true;  ///< false waits for the popup's button, so that a driver can get ready

    static void Describe(engine::Type<UnfocusPopupInvoker>& type);

protected:
    void FocusChanged(bool focused) override;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups
