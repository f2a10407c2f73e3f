#pragma once

#include <string>
#include <vector>

#include "engine/Core.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Advertisement {

namespace Modules {
class AdvertisementModuleBase;
}

/// Serves adverts through interchangeable modules: it initialises them, keeps their adverts loaded while the device
/// is online, and runs a gap timer for each kind.
class AdsController : public engine::Component {
public:
    /// Flags; each module reports its own.
    enum class ModuleName : int {};
    ENGINE_NESTED_ENUM(Placement, Default);
    ENGINE_NESTED_ENUM(AdType, Interstitial, Rewarded, Banner);
    using Module = Modules::AdvertisementModuleBase;

    /// The first controller that started.
    static engine::Ref<AdsController> Instance();

    bool IsInitialized() const { return _isInitialized; }
    bool IsShowingAds() const { return _isShowingAds; }

    void Initialize();
    void CacheAds();

    // These give whether a show was requested; the callback then says whether the advert was shown. The forms
    // without a name use the first module.
    bool ShowInterstitial(Placement placement, bool force, engine::Callback<bool> callback);
    bool ShowInterstitial(ModuleName moduleName, Placement placement, bool force, engine::Callback<bool> callback);
    bool ShowRewarded(Placement placement, bool force, engine::Callback<bool> callback);
    bool ShowRewarded(ModuleName moduleName, Placement placement, bool force, engine::Callback<bool> callback);

    void SetInterstitialAdGapTimer();
    void SetRewardedAdGapTimer();

    // Extension points without behaviour of their own.
    virtual void SwitchAudioAndTime(bool isPaused) {}
    virtual void SendRequestEvent(AdType adType, Module& module, Placement placement) {}
    virtual void SendFailToLoadEvent(AdType adType, Module& module, Placement placement) {}
    virtual void SendShowSuccessEvent(AdType adType, Module& module, Placement placement) {}
    virtual void SendFailToShowEvent(AdType adType, Module& module, Placement placement, const std::string& reason) {}

    static void Describe(engine::Type<AdsController>& type);

protected:
    void Created() override;
    void Started() override;

    float _cachedAudioListenerVolume = 0;  ///< for an override of `SwitchAudioAndTime`
    bool _cachedAudioListenerPause = false;

private:
    /// All that tells interstitial from rewarded adverts.
    struct Twin;
    static const Twin InterstitialTwin;
    static const Twin RewardedTwin;

    void OnModuleInitialized(const Module& module);
    void Load(const Twin& twin, Module& module);
    bool ShowOnFirstModule(const Twin& twin, Placement placement, engine::Callback<bool> callback);
    bool Show(const Twin& twin, ModuleName moduleName, Placement placement, engine::Callback<bool> callback);
    void StartGapTimer(const Twin& twin);

    bool _testMode = false;
    int _enabledModules = 0;  ///< `ModuleName` flags
    std::vector<engine::Ref<Module>> _advertisementModules;
    std::vector<engine::Ref<Module>> _awaitedModules;
    bool _isInitialized = false;
    bool _isShowingAds = false;

    float _interstitialAdsShowGap = 60;  ///< seconds
    bool _canShowInterstitial = false;
    int _interstitialTimerID = 0;
    float _rewardedAdsShowGap = 0;  ///< seconds
    bool _canShowRewarded = false;
    int _rewardedTimerID = 0;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Advertisement
