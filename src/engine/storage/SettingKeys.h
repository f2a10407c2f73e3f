#pragma once

#include "engine/scene/LoadBudget.h"
#include "engine/storage/Settings.h"

/// Every setting that the game reads, with its kind, what it may be and its fallback. The readers take these, so that
/// what a value may be is said once, here, and the whole of each settings.yaml is checked against them at launch.
namespace engine::settings {

/// Why a text is not a language that strings/ holds, or nothing.
std::string LanguageFault(const std::string& text);
/// Why a text is not the path of a content file, or nothing.
std::string ContentFault(const std::string& text);
/// Why a text is not the path of an advert card's template, or nothing.
std::string CardFault(const std::string& text);

/// Each time server is given a second to connect.
inline constexpr float TimeServerConnectSeconds = 1;

inline constexpr TextSetting Language{"language", "en", &LanguageFault};
inline constexpr TextSetting ApplicationId{"application_id"};

inline constexpr ListSetting ProbeSites{"network.probe_sites"};
inline constexpr TextSetting TimeServer{"network.time_server"};
inline constexpr NumberSetting TimeTimeout{"network.time_timeout", 10, {.Least = 0.1f, .Most = 60}};

inline constexpr FlagSetting AdvertsEnabled{"adverts.enabled"};
inline constexpr TextSetting AdvertsAppKey{"adverts.app_key"};
inline constexpr TextSetting AdvertCard{"adverts.card", "", &CardFault};
inline constexpr TextSetting AdvertBanner{"adverts.banner", "", &CardFault};
inline constexpr NumberSetting RewardedSeconds{"adverts.rewarded_seconds", 0, {.Least = 0, .Most = 60}};
/// Least seconds of play between two interstitial adverts, up to a day.
inline constexpr NumberSetting InterstitialCooldown{"remote_config.inter_cd", 0, {.Least = 0, .Most = 24 * 3600}, true};

inline constexpr TextSetting DocumentStoreAddress{"document_store.address"};
/// Sent as a bearer token, and never logged.
inline constexpr TextSetting DocumentStoreCredential{"document_store.credential"};
inline constexpr NumberSetting DocumentStoreTimeout{"document_store.timeout", 10, {.Least = 0.1f, .Most = 300}};
inline constexpr TextSetting LogsFolderId{"document_store.logs_folder_id"};

inline constexpr ListSetting DailyServers{"daily_rewards.servers"};
/// The menu waits for the date for all of it, so a longer wait would look like a hang.
inline constexpr NumberSetting DailyDeadline{
    "daily_rewards.deadline", 2, {.Least = 0.1f, .Most = LoadBudget::MostTimeServers * TimeServerConnectSeconds}};

inline constexpr AnySetting All[] = {
    Language,
    ApplicationId,
    ProbeSites,
    TimeServer,
    TimeTimeout,
    AdvertsEnabled,
    AdvertsAppKey,
    AdvertCard,
    AdvertBanner,
    RewardedSeconds,
    InterstitialCooldown,
    DocumentStoreAddress,
    DocumentStoreCredential,
    DocumentStoreTimeout,
    LogsFolderId,
    DailyServers,
    DailyDeadline,
};

}  // namespace engine::settings
