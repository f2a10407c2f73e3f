/*
 * Defines what an advertising network has to offer the controller: start up, load and show
 * interstitial and rewarded adverts, and say whether one is ready. Loading and showing return
 * nothing and answer through a success and a failure callback. A concrete module supplies these
 * operations and its name, while the show gaps are described fields.
 */
#pragma once

#include <string>

#include "engine/Core.h"
#include "services/ads/AdsController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Advertisement::Modules {

/// One advertising network, as `AdsController` drives it. Modules are written in place in the controller's list.
class AdvertisementModuleBase : public engine::Asset {
public:
    using Success = engine::Callback<>;
    using Failure = engine::Callback<const std::string&>;

    float InterstitialAdsShowGap = 0;  ///< seconds
    float RewardedAdsShowGap = 0;      ///< seconds

    virtual AdsController::ModuleName ModuleName() const { return _moduleName; }
    virtual void SetModuleName(AdsController::ModuleName name) { _moduleName = name; }

    // The callback carries no argument, so a module cannot report a failed start through it.
    virtual void Initialize(bool testMode, engine::Callback<> callback) = 0;
    virtual bool IsRewardedLoaded() const = 0;
    virtual void ShowRewarded(const std::string& placement, Success successCallback, Failure failCallback) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void ShowInterstitial(const std::string& placement, Success successCallback, Failure failCallback) = 0;
    virtual void LoadInterstitial(Success successCallback, Failure failCallback) = 0;
    virtual void LoadRewarded(Success successCallback, Failure failCallback) = 0;

    static void Describe(engine::Type<AdvertisementModuleBase>& type) {
        type.Field("InterstitialAdsShowGap", &AdvertisementModuleBase::InterstitialAdsShowGap,
                   engine::ranges::Durations);
        type.Field("RewardedAdsShowGap", &AdvertisementModuleBase::RewardedAdsShowGap, engine::ranges::Durations);
    }

private:
    // Not among the described fields: a concrete module sets it in code, and without that it stays
    // zero, which holds no flag.
    AdsController::ModuleName _moduleName{};
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Advertisement::Modules
