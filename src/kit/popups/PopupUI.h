#pragma once

#include "foundation/events/Messages.h"
#include "kit/popups/PopupInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {
class Tweener;
}

namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups {

/// The root component of every popup: it plays the show and close presets, and sees to the popup's release.
/// An override of `Started` or `Destroyed` calls the base's.
class PopupUI : public engine::Component {
public:
    engine::Ref<helpful::PopupInfo> PopupInfo() const { return _popupInfo; }
    helpful::PopupNames PopupName() const { return _popupInfo->PopupName(); }
    bool IsClosing() const { return _isClosing; }

    /// Called before the popup starts, and again whenever it is shown while open.
    virtual void InitializePopup(engine::Ref<helpful::PopupInfo> popupInfo, const helpful::MessageArguments& args);
    /// Begins closing, once. It also runs, without the presets, when an open popup is destroyed.
    virtual void ClosePopup();
    virtual void OnPopupOpen();

    static void Describe(engine::Type<PopupUI>& type);

protected:
    void Started() override;
    void Destroyed() override;

    engine::Ref<helpful::PopupInfo> _popupInfo;

private:
    friend class PopupUIManager;

    void FinishClosing();

    engine::Ref<helpful::Tweener> _tweener;
    std::vector<int> _tweenIndexesOnShow;
    std::vector<int> _tweenIndexesOnClose;  ///< the popup goes when the first of them completes
    engine::WiredEvent<> _onPopupOpen;
    engine::WiredEvent<> _onPopupClose;
    bool _isClosing = false;

    bool _isInitialized = false;  ///< false in a surplus instance, which goes without a trace
    bool _isDropped = false;      ///< by the manager, under whose name another instance may be open by now
    engine::Callback<> _onGone;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups

namespace helpful {
using namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups;
}
