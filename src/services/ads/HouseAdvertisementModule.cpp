/*
 * Turns the advert service's single stream of events into answers to separate load and show
 * requests. Requests wait in a table by advert kind, and OnEvent takes out the matching one and
 * calls its success or failure callback. Initialize has to run first, because it attaches OnEvent;
 * without it a request would wait unanswered.
 */
#include "services/ads/HouseAdvertisementModule.h"

#include "engine/services/AdvertService.h"
#include "engine/storage/SettingKeys.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Advertisement::Modules {

using namespace engine;

ENGINE_REGISTER(HouseAdvertisementModule);

void HouseAdvertisementModule::Initialize(bool, Callback<> callback) {
    AdvertService& adverts = Service<AdvertService>();
    // Dropping earlier subscriptions first keeps a second Initialize from handling every event
    // twice.
    adverts.Events.RemoveAll(this);
    adverts.Events.Add({this, &HouseAdvertisementModule::OnEvent});
    if (adverts.IsInitialized()) return callback();

    // Callback and handler are in place before the service starts, so an answer given inside that
    // call is not lost.
    _onInitialized = std::move(callback);
    adverts.Initialized.Add({this, &HouseAdvertisementModule::OnInitialized});
    adverts.Initialize(Service<Settings>().Read(settings::AdvertsAppKey));
}

void HouseAdvertisementModule::OnInitialized() {
    // The callback is moved out of the member first, so it is not kept after it has run.
    std::exchange(_onInitialized, nullptr)();
}

bool HouseAdvertisementModule::IsRewardedLoaded() const {
    return Service<AdvertService>().IsReady(AdvertKind::RewardedVideo);
}

bool HouseAdvertisementModule::IsInterstitialLoaded() const {
    return Service<AdvertService>().IsReady(AdvertKind::Interstitial);
}

void HouseAdvertisementModule::ShowRewarded(const std::string&, Success successCallback, Failure failCallback) {
    Show(AdvertKind::RewardedVideo, {std::move(successCallback), std::move(failCallback)});
}

void HouseAdvertisementModule::ShowInterstitial(const std::string&, Success successCallback, Failure failCallback) {
    Show(AdvertKind::Interstitial, {std::move(successCallback), std::move(failCallback)});
}

void HouseAdvertisementModule::LoadInterstitial(Success successCallback, Failure failCallback) {
    Load(AdvertKind::Interstitial, {std::move(successCallback), std::move(failCallback)});
}

void HouseAdvertisementModule::LoadRewarded(Success successCallback, Failure failCallback) {
    Load(AdvertKind::RewardedVideo, {std::move(successCallback), std::move(failCallback)});
}

void HouseAdvertisementModule::Load(AdvertKind kind, Request request) {
    // Filed before the service is asked, so that an event raised inside its Load finds the
    // request.
    _loads.emplace(kind, std::move(request));
    Service<AdvertService>().Load(kind);
}

void HouseAdvertisementModule::Show(AdvertKind kind, Request request) {
    if (!Service<AdvertService>().IsReady(kind)) return request.OnFailure("no advert is ready");
    _shows[kind] = std::move(request);
    // A reward from an earlier show must not count for this one.
    _rewardEarned = false;
    Service<AdvertService>().Show(kind);
}

void HouseAdvertisementModule::OnEvent(const AdvertEvent& event) {
    // Extracting before calling lets a callback ask for the same kind again without its new
    // request being taken for the old one. An event with no waiting request does nothing.
    const auto settle = [&event](auto& requests, bool succeeded, const std::string& reason) {
        const auto request = requests.extract(event.Kind);
        if (request) succeeded ? request.mapped().OnSuccess() : request.mapped().OnFailure(reason);
    };
    switch (event.What) {
        case AdvertHappening::Loaded: return settle(_loads, true, {});
        case AdvertHappening::LoadFailed: return settle(_loads, false, event.Detail);
        case AdvertHappening::ShowFailed: return settle(_shows, false, event.Detail);
        case AdvertHappening::Rewarded: _rewardEarned = true; return;
        case AdvertHappening::Closed:
            // An interstitial succeeds by closing, a rewarded video only if Rewarded came before
            // Closed. Show sets the flag to false, Rewarded sets it to true, and Closed then
            // succeeds; without the middle step the answer is the failure "closed early".
            return settle(_shows, event.Kind != AdvertKind::RewardedVideo || _rewardEarned, "closed early");
        default: return;
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Advertisement::Modules
