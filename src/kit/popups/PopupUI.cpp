/*
 * Takes one popup from its start to its release. Starting fires the open event and the show
 * presets; ClosePopup fires the close event, and the end of the first close preset leads to
 * FinishClosing. There a non-stackable popup asks by message to be dropped, while a stackable one
 * releases itself. The manager learns through _onGone that the instance has left.
 */
#include "kit/popups/PopupUI.h"

#include "foundation/events/EventController.h"
#include "foundation/lifetime/Release.h"
#include "utils/tweening/Tweener.h"

namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups {

void PopupUI::InitializePopup(engine::Ref<helpful::PopupInfo> popupInfo, const helpful::MessageArguments&) {
    _popupInfo = popupInfo;
    _isInitialized = true;
}

void PopupUI::ClosePopup() {
    // The flag is set before the event fires, so a handler that calls ClosePopup again returns
    // here.
    if (std::exchange(_isClosing, true)) return;
    _onPopupClose.Invoke();
    if (!_tweener || _tweenIndexesOnClose.empty()) return FinishClosing();

    _tweener->StartTween(_tweenIndexesOnClose.front(), {this, &PopupUI::FinishClosing});
    for (std::size_t i = 1; i < _tweenIndexesOnClose.size(); ++i) _tweener->StartTween(_tweenIndexesOnClose[i]);
}

void PopupUI::OnPopupOpen() {
    _onPopupOpen.Invoke();
    // A popup that was closed before its first frame must not cut off its own close presets.
    if (!_tweener || _isClosing) return;
    for (const int index : _tweenIndexesOnShow) _tweener->StartTween(index);
}

void PopupUI::Started() {
    if (!IsDoomed()) OnPopupOpen();
}

void PopupUI::Destroyed() {
    if (!_isInitialized) return;
    // With no presets left, ClosePopup goes straight on to FinishClosing instead of waiting for a
    // tween on a dying object.
    _tweenIndexesOnClose.clear();
    if (!_isClosing) engine::RunGuarded([this] { ClosePopup(); });
    // Emptied before the call, so the callback does not run a second time if FinishClosing has
    // used it already.
    std::exchange(_onGone, {})();
}

void PopupUI::FinishClosing() {
    // A late tween of a dropped popup would otherwise send a close message that hits its
    // successor.
    if (_isDropped) return;
    if (_popupInfo && !_popupInfo->IsStackable()) {
        return helpful::EventController::Invoke(helpful::DefaultEventMessage::ClosePopupByEnum, PopupName());
    }
    helpful::HelpersAndExtensions::Release(this);
    std::exchange(_onGone, {})();
}

void PopupUI::Describe(engine::Type<PopupUI>& type) {
    type.Field("_tweener", &PopupUI::_tweener);
    type.Field("_tweenIndexesOnShow", &PopupUI::_tweenIndexesOnShow);
    type.Field("_tweenIndexesOnClose", &PopupUI::_tweenIndexesOnClose);
    type.Field("_onPopupOpen", &PopupUI::_onPopupOpen).Field("_onPopupClose", &PopupUI::_onPopupClose);
    type.Operation("ClosePopup", &PopupUI::ClosePopup);
}
ENGINE_REGISTER(PopupUI);

}  // namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups
