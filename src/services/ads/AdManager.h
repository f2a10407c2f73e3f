#pragma once

#include <string>

#include "foundation/singletons/Singleton.h"

/// The game's one front for adverts: interstitials behind a cooldown, and rewarded adverts with a callback.
class AdManager : public helpful::Singleton<AdManager> {
public:
    bool autoInter = false;                   ///< shows an interstitial by itself whenever the cooldown has passed
    bool resetInterTimeWithRewarded = false;  ///< a rewarded request also restarts the cooldown
    float interCooldown = 0;                  ///< seconds; replaced once by the remote value
    float time_passed_after_inter = 0;        ///< scaled seconds
    float time_passed_after_rewarded = 0;     ///< scaled seconds

    /// Does nothing inside the cooldown. An interstitial reports no outcome, so `OnWatched` is never called.
    void ShowInter(const std::string& placementName, engine::Callback<> OnWatched = {});
    /// `OnWatched` gets false when no advert is ready, or it fails or is closed early; and true, once at most, when
    /// the reward is earned, which a network may report after the close.
    void ShowRewarded(const std::string& placementName, engine::Callback<bool> OnWatched);

    void InitRemoteConfig();
    void InitAds();
    void LoadInter();
    void LoadRewarded();
    void LoadBanner();

    /// Settle the rewarded advert that was shown last.
    void RewardRewarded();
    void FailRewarded();

    static void Describe(engine::Type<AdManager>& type);

protected:
    void Started() override;
    void FrameStep() override;

private:
    engine::Callback<bool> _OnWatched;
    bool _failureReported = false;
    bool remoteConfigRead = false;
};
