/*
 * Starts the social service when the component is created, and the analytics and advert services
 * when it starts. The social service may answer later through InitCallback, and Started does not
 * wait for it.
 */
#include "services/ads/SDKAnalyticsManager.h"

#include "engine/services/AdvertService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/SocialService.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdNetworkIntegration.h"

using namespace engine;

void SDKAnalyticsManager::Describe(Type<SDKAnalyticsManager>& type) {
    // Started uses this reference without a check, so it has to be set.
    type.Field("adNetworkObject", &SDKAnalyticsManager::adNetworkObject).Needed();
}
ENGINE_REGISTER(SDKAnalyticsManager);

void SDKAnalyticsManager::Created() {
    SocialService& social = Service<SocialService>();
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        social.Initialize({this, &SDKAnalyticsManager::InitCallback});
    }
}

void SDKAnalyticsManager::InitCallback() {
    SocialService& social = Service<SocialService>();
    // The callback comes without a result, so the service's own state tells whether the start
    // worked.
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        Log::Info("The social service failed to initialize");
    }
}

void SDKAnalyticsManager::Started() {
    Service<AnalyticsService>().Initialize();
    adNetworkObject->Initialize();
    Service<AdvertService>().SetPausesGame(true);
    AdManager::Instance()->InitRemoteConfig();
    Service<AnalyticsService>().SubscribeToImpressions();
}
