/*
 * Forwards the advert service's events to AdManager and its revenue to the attribution service.
 * Enabled adds three free functions as handlers, and Initialize sets consent and starts the
 * network with the key from the settings. When that completes, OnInitialized has AdManager load
 * its first adverts; from then on, each interstitial or rewarded advert that ends is followed by a
 * load of the next.
 */
#include "services/ads/AdNetworkIntegration.h"

#include "engine/services/AdvertService.h"
#include "engine/services/AttributionService.h"
#include "engine/storage/SettingKeys.h"
#include "services/ads/AdManager.h"

using namespace engine;

namespace {

void OnInitialized() {
    Log::Info("[Adverts]: initialization completed");
    if (const Ref<AdManager> manager = AdManager::Instance()) manager->InitAds();
}

void OnAdvertEvent(const AdvertEvent& event) {
    const bool ended = event.What == AdvertHappening::Closed || event.What == AdvertHappening::ShowFailed;
    // Only rewarded adverts have a caller to settle with, so for other kinds the manager stays
    // null and both calls below are skipped.
    const Ref<AdManager> manager = event.Kind == AdvertKind::RewardedVideo ? AdManager::Instance() : nullptr;
    if (manager && event.What == AdvertHappening::Rewarded) manager->RewardRewarded();
    if (manager && ended) manager->FailRewarded();

    Log::Info("[Adverts]: {} {}{}{}", EnumName(event.Kind), EnumName(event.What), event.Detail.empty() ? "" : ": ",
              event.Detail);
    if (ended && event.Kind != AdvertKind::Banner) Service<AdvertService>().Load(event.Kind);
}

void OnImpression(const AdvertImpression& impression) {
    constexpr double LeastRevenue = 0.00001;
    Log::Info("[Adverts]: impression of {}", impression.AdUnit);
    Log::Info("[Adverts]: network = {} | ad unit = {} | placement = {} | country = {} | revenue = {}",
              impression.AdNetwork, impression.AdUnit, impression.Placement, impression.Country,
              impression.Revenue.value_or(0));
    // A missing revenue counts as 0 and returns here, so the dereference below always has a value.
    // A revenue of 0.000005 is logged but not passed on, while exactly 0.00001 is.
    if (impression.Revenue.value_or(0) < LeastRevenue) return;

    Service<AttributionService>().LogAdRevenue({
        .MonetizationNetwork = impression.AdNetwork,
        .MediationNetwork = Service<AdvertService>().Name(),
        .Currency = "USD",
        .Revenue = *impression.Revenue,
        .Parameters = {{"country", impression.Country},
                       {"ad_unit", impression.AdUnit},
                       {"placement", impression.Placement}},
    });
}

}  // namespace

ENGINE_REGISTER(AdNetworkIntegration);

void AdNetworkIntegration::Enabled() {
    AdvertService& adverts = Service<AdvertService>();
    // The three handlers are added together, so finding one stands for all; without this, enabling
    // the component again would add them again.
    if (adverts.Events.Contains(&OnAdvertEvent)) return;
    adverts.Initialized.Add(&OnInitialized);
    adverts.Events.Add(&OnAdvertEvent);
    adverts.Impressions.Add(&OnImpression);
}

void AdNetworkIntegration::Initialize() {
    AdvertService& adverts = Service<AdvertService>();
    Log::Info("[Adverts]: provider {} {}", adverts.Name(), adverts.Version());
    adverts.SetConsent(true);
    Log::Info("[Adverts]: initializing");
    adverts.Initialize(Service<Settings>().Read(settings::AdvertsAppKey));
}

void AdNetworkIntegration::PauseChanged(bool paused) {
    Log::Info("[Adverts]: application paused = {}", paused);
    Service<AdvertService>().SetApplicationPaused(paused);
}
