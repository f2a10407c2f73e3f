/*
 * Decides when adverts are requested from the advert service and passes the outcome of rewarded
 * ones to the caller. Each frame FrameStep polls for the remote cooldown until it has been read,
 * may show an automatic interstitial, and advances two timers. ShowInter is gated by the
 * interstitial timer, ShowRewarded is not, and both go through TryShow. ShowRewarded keeps its
 * callback for RewardRewarded and FailRewarded to call.
 */
#include "services/ads/AdManager.h"

#include <charconv>

#include "engine/services/AdvertService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/storage/SettingKeys.h"

using namespace engine;

namespace {

// Accepts text only if the whole of it is a number that fits an int: "+30" gives 30, as from_chars
// takes no plus sign itself, while "30s", "2.5" and an empty text give nothing.
std::optional<int> ParseWholeNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

/// Shows an advert if one is ready, and otherwise asks for one for the next time.
bool TryShow(AdvertKind kind, const std::string& placement) {
    AdvertService& adverts = Service<AdvertService>();
    if (!adverts.IsReady(kind)) {
        adverts.Load(kind);
        return false;
    }
    adverts.Show(kind);
    Service<AnalyticsService>().SendAdEvent(AdvertAction::Request, kind, adverts.Name(), placement);
    return true;
}

}  // namespace

void AdManager::Describe(Type<AdManager>& type) {
    type.Extends<Singleton>();
    type.Field("autoInter", &AdManager::autoInter);
    type.Field("resetInterTimeWithRewarded", &AdManager::resetInterTimeWithRewarded);
    type.Field("interCooldown", &AdManager::interCooldown, engine::ranges::Durations);
    type.Operation("InitAds", &AdManager::InitAds);
    type.Operation("LoadInter", &AdManager::LoadInter);
    type.Operation("LoadRewarded", &AdManager::LoadRewarded);
    type.Operation("LoadBanner", &AdManager::LoadBanner);
}
ENGINE_REGISTER(AdManager);

void AdManager::Started() {
    GetSceneObject().KeepAcrossLoads();
}

void AdManager::FrameStep() {
    if (!remoteConfigRead) InitRemoteConfig();
    if (autoInter && interCooldown < time_passed_after_inter) ShowInter("autoInter");
    time_passed_after_inter += Time::Delta();
    time_passed_after_rewarded += Time::Delta();
}

// FrameStep calls this each frame until the remote config is ready. A rejected value also counts
// as read, so the warning appears once and the cooldown stays as it was.
void AdManager::InitRemoteConfig() {
    const AnalyticsService& analytics = Service<AnalyticsService>();
    if (!analytics.IsRemoteConfigReady()) return;

    const std::string text = analytics.RemoteConfigValue("inter_cd", fmt::format("{}", interCooldown));
    // The remote value need not come from the settings, which are checked at launch.
    const SettingRange range = settings::InterstitialCooldown.Range;
    if (const std::optional<int> seconds = ParseWholeNumber(text);
        seconds && *seconds >= range.Least && *seconds <= range.Most) {
        interCooldown = static_cast<float>(*seconds);
    } else {
        Log::Warning("inter_cd '{}' is not a whole number from {} to {}; the cooldown stays {}", text, range.Least,
                     range.Most, interCooldown);
    }
    remoteConfigRead = true;
    Log::Info("Remote config processed");
}

void AdManager::ShowInter(const std::string& placementName, Callback<>) {
    Log::Info("show inter called: interCD:{} timecovered:{}", interCooldown, time_passed_after_inter);
    if (!(interCooldown < time_passed_after_inter)) return;
    TryShow(AdvertKind::Interstitial, placementName);
    // Restarts even if no advert was ready, or autoInter would ask for a load on every frame. With
    // a cooldown of 30 the next try has to wait for more than 30 seconds.
    time_passed_after_inter = 0;
}

void AdManager::ShowRewarded(const std::string& placementName, Callback<bool> OnWatched) {
    if (TryShow(AdvertKind::RewardedVideo, placementName)) {
        _OnWatched = std::move(OnWatched);
        _failureReported = false;
    } else {
        OnWatched(false);
    }
    time_passed_after_rewarded = 0;
    if (resetInterTimeWithRewarded) time_passed_after_inter = 0;
}

// Takes the callback out before calling it, so one that requests another rewarded advert does not
// have its new callback wiped afterwards.
void AdManager::RewardRewarded() {
    std::exchange(_OnWatched, nullptr)(true);
}

// Reports false at most once per shown advert and leaves the callback in place, so that a reward
// arriving after the close can still report true.
void AdManager::FailRewarded() {
    if (!std::exchange(_failureReported, true)) _OnWatched(false);
}

void AdManager::InitAds() {
    LoadInter();
    LoadRewarded();
}

void AdManager::LoadInter() {
    Service<AdvertService>().Load(AdvertKind::Interstitial);
}

void AdManager::LoadRewarded() {
    Service<AdvertService>().Load(AdvertKind::RewardedVideo);
}

void AdManager::LoadBanner() {
    Service<AdvertService>().Load(AdvertKind::Banner);
    Service<AdvertService>().Show(AdvertKind::Banner);
}
