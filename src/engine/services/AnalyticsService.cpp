/*
 * Provides analytics without a network: each event becomes a named entry with fields in the
 * `EventJournal`, and remote configuration is read from the settings. `Initialize` starts a timer,
 * and until it fires every configuration lookup gives the caller's fallback. Advert revenue
 * arrives through the advert service's `Impressions` list.
 */
#include "engine/services/AnalyticsService.h"

#include "engine/core/Routine.h"
#include "engine/core/Service.h"
#include "engine/services/AdvertService.h"
#include "engine/services/EventJournal.h"
#include "engine/storage/Settings.h"

namespace engine {
namespace {

class LocalAnalytics final : public AnalyticsService, public Lifeline {
public:
    void Initialize() override {
        constexpr float ConfigSeconds = 1;
        EventJournal::Write("launch");
        // Unscaled time lets the configuration become ready even while the game's time stands
        // still.
        CallAfter(ConfigSeconds, {this, [this] { _configReady = true; }}, TimeBase::Unscaled);
    }

    bool IsRemoteConfigReady() const override { return _configReady; }

    std::string RemoteConfigValue(const std::string& key, const std::string& fallback) const override {
        // A key `speed` is looked up as `remote_config.speed`.
        return _configReady ? Service<Settings>().Text("remote_config." + key, fallback) : fallback;
    }

    void SendDesignEvent(const std::string& name, std::optional<double> value) override {
        std::vector<EventJournal::Field> fields{{"name", name}};
        // Without a value the field is left out, not written as zero.
        if (value) fields.push_back({"value", *value});
        EventJournal::Write("design", fields);
    }

    void SendProgressionEvent(ProgressionStatus status, const std::string& mode, const std::string& stage) override {
        EventJournal::Write("progression", {{"status", EnumName(status)}, {"mode", mode}, {"stage", stage}});
    }

    void SendAdEvent(AdvertAction action, AdvertKind kind, const std::string& network,
                     const std::string& placement) override {
        EventJournal::Write(
            "ad",
            {{"action", EnumName(action)}, {"type", EnumName(kind)}, {"network", network}, {"placement", placement}});
    }

    void SubscribeToImpressions() override {
        auto& impressions = Service<AdvertService>().Impressions;
        // The check makes repeated subscription harmless: a second entry would record each
        // impression twice.
        if (!impressions.Contains(&RecordImpression)) impressions.Add(&RecordImpression);
    }

private:
    static void RecordImpression(const AdvertImpression& impression) {
        // Revenue that is not known is written as 0.
        EventJournal::Write("impression",
                            {{"ad_unit", impression.AdUnit}, {"revenue", impression.Revenue.value_or(0)}});
    }

    bool _configReady = false;
};

}  // namespace

std::unique_ptr<AnalyticsService> AnalyticsService::MakeDefault() {
    return std::make_unique<LocalAnalytics>();
}

}  // namespace engine
