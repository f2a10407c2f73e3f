#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Enum.h"
#include "engine/services/AdvertEvent.h"

namespace engine {

ENGINE_ENUM(ProgressionStatus, Start, Complete, Fail);
ENGINE_ENUM(AdvertAction, Request);

/// Play statistics and remote configuration, through `Service<AnalyticsService>()`. The provider that ships is local:
/// events go to the `EventJournal`, and the configuration is the `remote_config` section of the settings.
class AnalyticsService {
public:
    static std::unique_ptr<AnalyticsService> MakeDefault();
    virtual ~AnalyticsService() = default;

    virtual void Initialize() = 0;

    /// Turns true some time after `Initialize`, never inside it.
    virtual bool IsRemoteConfigReady() const = 0;
    virtual std::string RemoteConfigValue(const std::string& key, const std::string& fallback) const = 0;

    virtual void SendDesignEvent(const std::string& name, std::optional<double> value = std::nullopt) = 0;
    virtual void SendProgressionEvent(ProgressionStatus status, const std::string& mode, const std::string& stage) = 0;
    virtual void SendAdEvent(AdvertAction action, AdvertKind kind, const std::string& network,
                             const std::string& placement) = 0;

    /// From now on records the revenue of every advert impression.
    virtual void SubscribeToImpressions() = 0;
};

}  // namespace engine
