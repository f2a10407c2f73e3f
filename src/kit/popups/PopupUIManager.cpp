/*
 * Turns show, queue and close requests into popup instances and keeps the books on them. A show
 * first looks for an open instance to initialise again, and otherwise instantiates the asset, at
 * once or through a routine, and passes it to Open. Non-stackable popups are booked by name in
 * _openedPopups and leave through Drop; stackable ones are not booked there, so each show makes a
 * new one. Names taken from the queue also stand in _openedQueuePopups until their popup is gone,
 * which is what holds back the next in line.
 */
#include "kit/popups/PopupUIManager.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/events/EventController.h"
#include "foundation/lifetime/Release.h"
#include "foundation/routines/RoutineController.h"

namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups {

using engine::Overload;
using engine::Ref;
using engine::Routine;
using engine::SceneObject;
using helpful::DefaultEventMessage;
using helpful::EventController;
using helpful::HelpersAndExtensions::Release;

namespace {

struct LatestManager {
    Ref<PopupUIManager> Manager;
};

bool Contains(const auto& names, helpful::PopupNames name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Takes out the first match and leaves the rest: with two loads of one name running, the first to
// finish keeps the other's entry in place. A name that is not there changes nothing.
void RemoveOne(std::vector<helpful::PopupNames>& names, helpful::PopupNames name) {
    if (const auto found = std::find(names.begin(), names.end(), name); found != names.end()) names.erase(found);
}

}  // namespace

Ref<PopupUIManager> PopupUIManager::Instance() {
    return engine::Service<LatestManager>().Manager;
}

void PopupUIManager::ShowPopup(Name popupName, const Arguments& args) {
    if (const Info info = FindInfo(popupName)) StartRoutine(ShopPopupAsyncRoutine({info, args}));
}

void PopupUIManager::ShowPopupInstantly(Name popupName, const Arguments& args) {
    const Request request{FindInfo(popupName), args};
    // The description is tested first because ShowOpenInstance dereferences it.
    if (!request.Description || ShowOpenInstance(request)) return;
    const engine::LoadBudget::Asker asker(*request.Description, "_popupAsset");
    Open(request, request.Description->PopupAsset().Instantiate(ParentFor(*request.Description)));
}

void PopupUIManager::SetPopupInQueue(Name popupName, const Arguments& args) {
    // Keeps a name without a description out of the queue, whose routine uses the description
    // untested.
    if (!FindInfo(popupName)) return;
    // The two deques run in parallel, so they are pushed and popped together; otherwise a popup
    // would get another one's arguments.
    _popupsQueue.push_back(popupName);
    _popupArgsQueue.push_back(args);
    helpful::RoutineController::StartRoutine(this, PopupQueueRoutine(), "PopupQueueRoutine");
}

// An open popup goes at once. For one still loading there is no instance to release yet, so a
// routine waits for it. A stackable popup is in neither list, and the call passes it by.
void PopupUIManager::ClosePopup(Name popupName) {
    if (_openedPopups.contains(popupName)) {
        Drop(popupName);
    } else if (IsPopupOpening(popupName)) {
        StartRoutine(WaitForPopupOpening(popupName));
    }
}

bool PopupUIManager::IsPopupOpening(Name popupName) const {
    return Contains(_asyncLoadingPopups, popupName);
}

bool PopupUIManager::IsPopupOpened(Name popupName) const {
    // A queued name is entered before its load starts, so it counts as opened while still loading.
    // A stackable popup shown outside the queue leaves no entry in either container.
    return _openedPopups.contains(popupName) || Contains(_openedQueuePopups, popupName);
}

bool PopupUIManager::IsPopupInQueue(Name popupName) const {
    return Contains(_popupsQueue, popupName);
}

Ref<PopupUI> PopupUIManager::GetPopup(Name popupName) const {
    const auto found = _openedPopups.find(popupName);
    return found != _openedPopups.end() ? found->second : nullptr;
}

void PopupUIManager::ListenToPopupClose(Name popupName, engine::Callback<> callback) {
    ListenToPopupsClose({popupName}, std::move(callback));
}

void PopupUIManager::ListenToPopupsClose(std::vector<Name> popupNames, engine::Callback<> callback) {
    engine::StartRoutine(this, WaitForPopupsClose(std::move(popupNames), std::move(callback)));
}

// One table of messages and handlers serves both Enabled and Disabled, so what is added is also
// removed. A new message needs its line here and nowhere else.
template <class Visit>
void PopupUIManager::ForEachMessage(Visit visit) {
    using enum DefaultEventMessage;
    constexpr auto ByName = Overload<Name, const Arguments&>;
    visit(SetPopupInQueueByEnum, ByName(&PopupUIManager::SetPopupInQueue));
    visit(SetPopupInQueueByInfo, Overload<Info>(&PopupUIManager::SetPopupInQueue));
    visit(ClosePopupByEnum, Overload<Name>(&PopupUIManager::ClosePopup));
    visit(ClosePopupByInfo, Overload<Info>(&PopupUIManager::ClosePopup));
    visit(ShowPopupByEnum, ByName(&PopupUIManager::ShowPopup));
    visit(ShowPopupByInfo, Overload<Info>(&PopupUIManager::ShowPopup));
    visit(ShowPopupByEnumInstantly, ByName(&PopupUIManager::ShowPopupInstantly));
    visit(ShowPopupByInfoInstantly, Overload<Info>(&PopupUIManager::ShowPopupInstantly));
}

void PopupUIManager::Created() {
    engine::Service<LatestManager>().Manager = this;
    _cachedOverlayCanvas = _overlayPopupsParent->Find<engine::Canvas>();
    _cachedOverlayCanvasScaler = _overlayPopupsParent->Find<engine::CanvasScaler>();
    _cachedScreenSpaceCanvas = _screenSpacePopupsParent->Find<engine::Canvas>();
    _cachedScreenSpaceCanvasScaler = _screenSpacePopupsParent->Find<engine::CanvasScaler>();
}

void PopupUIManager::Enabled() {
    ForEachMessage([this](auto message, auto handler) { EventController::AddListener(message, this, handler); });
}

void PopupUIManager::Disabled() {
    ForEachMessage([this](auto message, auto handler) { EventController::RemoveListener(message, this, handler); });
}

PopupUIManager::Info PopupUIManager::FindInfo(Name popupName) const {
    const Info info = _popupInfoList->GetPopupInfoByName(popupName);
    if (!info) engine::Log::Error("[PopupUIManager]: The popup list has no {}", engine::EnumName(popupName));
    return info;
}

Ref<engine::Transform> PopupUIManager::ParentFor(const helpful::PopupInfo& info) const {
    const bool onCamera = info.CanvasType() == helpful::PopupInfo::CanvasTypes::Camera;
    return onCamera ? _screenSpacePopupsParent : _overlayPopupsParent;
}

Routine PopupUIManager::ShopPopupAsyncRoutine(Request request) {
    if (ShowOpenInstance(request)) co_return;
    helpful::PopupInfo& info = *request.Description;
    // Stackable popups are not entered, so IsPopupOpening does not report their loads.
    if (!info.IsStackable()) _asyncLoadingPopups.push_back(info.PopupName());

    // The handle's result cannot tell a failure from a popup that has come and gone already.
    const auto arrived = std::make_shared<bool>(false);
    // The request and the flag are captured by value, so the callback does not depend on the
    // routine's frame.
    const auto onLoaded = [this, request, arrived](Ref<SceneObject> instance) {
        *arrived = true;
        FinishLoading(request, instance);
    };
    // Asked for before the routine waits: an asker names what this thread does now, so it never lives across a wait.
    const auto loading = [&] {
        const engine::LoadBudget::Asker asker(info, "_popupAsset");
        return info.PopupAsset().InstantiateAsync(ParentFor(info), {this, onLoaded});
    }();
    co_await loading;
    // A load that ended without calling onLoaded has failed. Passing null still clears the loading
    // entry and, for a queued request, the queue entry, without which the queue would wait
    // forever.
    if (!*arrived) FinishLoading(request, nullptr);
}

// Shows queued popups one at a time. With A and B queued, B stays in _popupsQueue until A's entry
// has left _openedQueuePopups, because A has gone or could not be opened.
Routine PopupUIManager::PopupQueueRoutine() {
    while (!_popupsQueue.empty()) {
        while (!_openedQueuePopups.empty()) co_await engine::NextFrame();
        // No wait lies between taking the name out and starting its show, so a restart of this
        // routine cannot lose a popup.
        const Name popupName = _popupsQueue.front();
        Request request{FindInfo(popupName), std::move(_popupArgsQueue.front()), true};
        _popupsQueue.pop_front();
        _popupArgsQueue.pop_front();

        // Must come before the push: Drop removes one queue entry of this name, and would
        // otherwise take the one that belongs to the coming show.
        DropIfClosing(popupName);
        // Entered before the load begins, so that a restarted routine finds the queue occupied and
        // waits.
        _openedQueuePopups.push_back(popupName);
        // The show is the manager's own routine, so that it runs to its end when the queue is restarted.
        const engine::RoutineHandle show = StartRoutine(ShopPopupAsyncRoutine(std::move(request)));
        co_await show;
        co_await engine::NextFrame();
    }
}

// Waits for all loads of the name. If they failed, Drop finds no entry and does nothing.
Routine PopupUIManager::WaitForPopupOpening(Name popupName) {
    while (IsPopupOpening(popupName)) co_await engine::NextFrame();
    Drop(popupName);
}

// The names must all be absent on the same frame: if A closes but opens again before B closes, the
// wait goes on. A name that is merely waiting in the queue counts as absent.
Routine PopupUIManager::WaitForPopupsClose(std::vector<Name> popupNames, engine::Callback<> callback) {
    const auto isPresent = [this](Name name) { return IsPopupOpening(name) || IsPopupOpened(name); };
    do {
        co_await engine::NextFrame();
    } while (std::any_of(popupNames.begin(), popupNames.end(), isPresent));
    callback();
}

bool PopupUIManager::ShowOpenInstance(const Request& request) {
    // A show that arrives during the close presets gets a new instance instead of initialising the
    // one about to go.
    DropIfClosing(request.Description->PopupName());
    const Ref<PopupUI> popup = GetPopup(request.Description->PopupName());
    if (popup) Initialize(*popup, request);
    return static_cast<bool>(popup);
}

void PopupUIManager::FinishLoading(const Request& request, Ref<SceneObject> instance) {
    const Name popupName = request.Description->PopupName();
    // Another request may have opened the same name during the load. If that popup is closing
    // already, it makes way; otherwise the new instance would be released as surplus and none
    // would remain.
    DropIfClosing(popupName);
    if (_openedPopups.contains(popupName)) {
        // The surplus instance was not initialised, so its Destroyed returns early and fires no
        // close event.
        Release(instance);
    } else {
        Open(request, instance);
    }
    // Removed last, so popup code that runs inside Open finds the name opening or open, with no
    // gap between the two.
    RemoveOne(_asyncLoadingPopups, popupName);
}

void PopupUIManager::Open(const Request& request, Ref<SceneObject> instance) {
    const Name popupName = request.Description->PopupName();
    const Ref<PopupUI> popup = instance ? instance->Find<PopupUI>() : nullptr;
    if (!popup) {
        engine::Log::Error("[PopupUIManager]: {} could not be opened", engine::EnumName(popupName));
        Release(instance);
        if (request.IsFromQueue) RemoveOne(_openedQueuePopups, popupName);
        return;
    }
    // Booked before Initialize, so that a popup that closes itself while being initialised is
    // already known to Drop. The non-stackable branch needs no separate case for the queue, since
    // Drop clears that entry as well.
    if (!request.Description->IsStackable()) {
        _openedPopups[popupName] = popup;
        popup->_onGone = {this, [this, popupName] { Drop(popupName); }};
    } else if (request.IsFromQueue) {
        popup->_onGone = {this, [this, popupName] { RemoveOne(_openedQueuePopups, popupName); }};
    }
    Initialize(*popup, request);
}

void PopupUIManager::Initialize(PopupUI& popup, const Request& request) {
    // Set here, because an override need not call the base.
    popup._isInitialized = true;
    engine::RunGuarded([&] { popup.InitializePopup(request.Description, request.Values); });
}

// A closing popup keeps its place in _openedPopups until its presets end. Dropping it early frees
// the name.
void PopupUIManager::DropIfClosing(Name popupName) {
    const Ref<PopupUI> popup = GetPopup(popupName);
    if (popup && (popup->IsClosing() || popup->IsDoomed())) Drop(popupName);
}

void PopupUIManager::Drop(Name popupName) {
    const Ref<PopupUI> popup = GetPopup(popupName);
    // Without an open entry the queue list stays untouched too, because the name there may belong
    // to a popup that is still loading.
    if (_openedPopups.erase(popupName) == 0) return;
    RemoveOne(_openedQueuePopups, popupName);
    if (!popup) return;
    // Set before the release, which can run the popup's Destroyed: the flag stops its close
    // message, and the emptied callback keeps it from calling Drop again, when the name may
    // already belong to a newer instance.
    popup->_isDropped = true;
    popup->_onGone = {};
    Release(popup);
}

std::string PopupUIManager::Validate() const {
    // Created and FindInfo dereference these fields without a test, so they must be set before the
    // manager runs.
    const bool complete = _popupInfoList && _overlayPopupsParent && _screenSpacePopupsParent;
    return complete ? "" : "a popup manager needs its list and both parents";
}

void PopupUIManager::Describe(engine::Type<PopupUIManager>& type) {
    // Others ask for popups as soon as they are enabled.
    type.ExecutionOrder(-100);
    type.Field("_popupInfoList", &PopupUIManager::_popupInfoList);
    type.Field("_overlayPopupsParent", &PopupUIManager::_overlayPopupsParent);
    type.Field("_screenSpacePopupsParent", &PopupUIManager::_screenSpacePopupsParent);
    type.Operation("ShowPopup", Overload<Info>(&PopupUIManager::ShowPopup));
    type.Operation("ShowPopupInstantly", Overload<Info>(&PopupUIManager::ShowPopupInstantly));
    type.Operation("SetPopupInQueue", Overload<Info>(&PopupUIManager::SetPopupInQueue));
    type.Operation("ClosePopup", Overload<Info>(&PopupUIManager::ClosePopup));
}
ENGINE_REGISTER(PopupUIManager);

}  // namespace Tavrolin::Scripts::HelpfulScripts::UI::Popups
