/*
 * Declares the module that serves both advert kinds through the engine's advert service and keeps
 * the callbacks of requests until an event settles them.
 */
#pragma once

#include <map>

#include "engine/services/AdvertEvent.h"
#include "services/ads/AdvertisementModuleBase.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Advertisement::Modules {

/// The module over the engine's advert provider.
class HouseAdvertisementModule : public AdvertisementModuleBase {
public:
    // The value 1 sets the lowest bit, as module names are combined as flags.
    HouseAdvertisementModule() { SetModuleName(AdsController::ModuleName{1}); }

    void Initialize(bool testMode, engine::Callback<> callback) override;
    bool IsRewardedLoaded() const override;
    void ShowRewarded(const std::string& placement, Success successCallback, Failure failCallback) override;
    bool IsInterstitialLoaded() const override;
    void ShowInterstitial(const std::string& placement, Success successCallback, Failure failCallback) override;
    void LoadInterstitial(Success successCallback, Failure failCallback) override;
    void LoadRewarded(Success successCallback, Failure failCallback) override;

private:
    struct Request {
        Success OnSuccess;
        Failure OnFailure;
    };

    void Load(engine::AdvertKind kind, Request request);
    void Show(engine::AdvertKind kind, Request request);
    void OnInitialized();
    void OnEvent(const engine::AdvertEvent& event);

    engine::Callback<> _onInitialized;
    // A multimap, since the same kind may be requested again before the first load is answered;
    // each load event settles one entry.
    std::multimap<engine::AdvertKind, Request> _loads;
    std::map<engine::AdvertKind, Request> _shows;
    // Shared by both kinds and reset at the start of a show; it is read when a rewarded video
    // closes.
    bool _rewardEarned = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Advertisement::Modules
