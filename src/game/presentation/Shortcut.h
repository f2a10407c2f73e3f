#pragma once

#include "engine/Core.h"
#include "utils/input/InputInfo.h"

namespace UI {

/// Raises an event for an action of the first player, unless a menu or dialog has the keys.
class Shortcut : public engine::Component {
public:
    Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions::InputInfo Input;
    engine::WiredEvent<> OnPressed;

    static void Describe(engine::Type<Shortcut>& type);

protected:
    void Started() override;
    void LateFrameStep() override;

private:
    void OnAction(const engine::ActionEvent& event);

    /// As of the last frame, so that the press which closes a dialog does not open it again.
    bool _dialogHadTheKeys = false;
};

}  // namespace UI
