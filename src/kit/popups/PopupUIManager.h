#pragma once

#include <deque>
#include <map>

#include "kit/popups/PopupUI.h"
#include "utils/scene_loading/IPopupCloseWatcher.h"

namespace engine {
class Canvas;
class CanvasScaler;
}  // namespace engine

namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups {

/// Opens, queues and closes the popups of a scene, mostly on messages. A name that its list lacks is logged and
/// ignored.
class PopupUIManager : public engine::Component, public helpful::IPopupCloseWatcher {
public:
    using Name = helpful::PopupNames;
    using Info = engine::Ref<helpful::PopupInfo>;
    using Arguments = helpful::MessageArguments;

    /// The manager created last; none once it is gone.
    static engine::Ref<PopupUIManager> Instance();

    /// Loads the popup and opens it at the end of a frame. One that is open already is only initialised again.
    void ShowPopup(Name popupName, const Arguments& args);
    void ShowPopup(Info popupInfo) { ShowPopup(popupInfo->PopupName(), {}); }
    void ShowPopupInstantly(Name popupName, const Arguments& args);
    void ShowPopupInstantly(Info popupInfo) { ShowPopupInstantly(popupInfo->PopupName(), {}); }
    /// Shows it once every popup queued earlier has closed.
    void SetPopupInQueue(Name popupName, const Arguments& args);
    void SetPopupInQueue(Info popupInfo) { SetPopupInQueue(popupInfo->PopupName(), {}); }
    /// Releases a non-stackable popup without its close presets; one that is loading, as soon as it has opened.
    void ClosePopup(Name popupName);
    void ClosePopup(Info popupInfo) { ClosePopup(popupInfo->PopupName()); }

    bool IsPopupOpening(Name popupName) const;
    bool IsPopupOpened(Name popupName) const;
    bool IsPopupInQueue(Name popupName) const;
    engine::Ref<PopupUI> GetPopup(Name popupName) const;

    /// Calls back once, on the first later frame on which the popup is neither opening nor open.
    void ListenToPopupClose(Name popupName, engine::Callback<> callback) override;
    void ListenToPopupsClose(std::vector<Name> popupNames, engine::Callback<> callback);

    engine::Ref<engine::Canvas> OverlayCanvas() const { return _cachedOverlayCanvas; }
    engine::Ref<engine::CanvasScaler> OverlayCanvasScaler() const { return _cachedOverlayCanvasScaler; }
    engine::Ref<engine::Canvas> ScreenSpaceCanvas() const { return _cachedScreenSpaceCanvas; }
    engine::Ref<engine::CanvasScaler> ScreenSpaceCanvasScaler() const { return _cachedScreenSpaceCanvasScaler; }

    std::string Validate() const override;
    static void Describe(engine::Type<PopupUIManager>& type);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    /// One wish to show a popup.
    struct Request {
        Info Description;
        Arguments Values;
        bool IsFromQueue = false;
    };

    template <class Visit>
    void ForEachMessage(Visit visit);

    Info FindInfo(Name popupName) const;
    engine::Ref<engine::Transform> ParentFor(const helpful::PopupInfo& info) const;

    engine::Routine ShopPopupAsyncRoutine(Request request);
    engine::Routine PopupQueueRoutine();
    engine::Routine WaitForPopupOpening(Name popupName);
    engine::Routine WaitForPopupsClose(std::vector<Name> popupNames, engine::Callback<> callback);

    /// Gives false when there is no open instance that is going to stay.
    bool ShowOpenInstance(const Request& request);
    void FinishLoading(const Request& request, engine::Ref<engine::SceneObject> instance);
    void Open(const Request& request, engine::Ref<engine::SceneObject> instance);
    static void Initialize(PopupUI& popup, const Request& request);
    void DropIfClosing(Name popupName);
    void Drop(Name popupName);

    engine::Ref<helpful::PopupInfoList> _popupInfoList;
    engine::Ref<engine::Transform> _overlayPopupsParent;
    engine::Ref<engine::Transform> _screenSpacePopupsParent;

    std::vector<Name> _asyncLoadingPopups;  ///< once for each load that is running
    std::map<Name, engine::Ref<PopupUI>> _openedPopups;
    std::deque<Name> _popupsQueue;
    std::deque<Arguments> _popupArgsQueue;
    std::vector<Name> _openedQueuePopups;

    engine::Ref<engine::Canvas> _cachedOverlayCanvas;
    engine::Ref<engine::CanvasScaler> _cachedOverlayCanvasScaler;
    engine::Ref<engine::Canvas> _cachedScreenSpaceCanvas;
    engine::Ref<engine::CanvasScaler> _cachedScreenSpaceCanvasScaler;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups
