/*
 * Records advert revenue in the local `EventJournal`, one `ad_revenue` entry for each call, and
 * hands this provider out as the default.
 */
#include "engine/services/AttributionService.h"

#include "engine/services/EventJournal.h"

namespace engine {
namespace {

class LocalAttribution final : public AttributionService {
public:
    void LogAdRevenue(const AdRevenue& revenue) override {
        std::vector<EventJournal::Field> fields{{"network", revenue.MonetizationNetwork},
                                                {"mediation", revenue.MediationNetwork},
                                                {"currency", revenue.Currency},
                                                {"revenue", revenue.Revenue}};
        // The caller's own parameters follow the four fixed fields, each under its own name; with
        // none, just the four are written.
        for (const auto& [name, value] : revenue.Parameters) fields.push_back({name, value});
        EventJournal::Write("ad_revenue", fields);
    }
};

}  // namespace

std::unique_ptr<AttributionService> AttributionService::MakeDefault() {
    return std::make_unique<LocalAttribution>();
}

}  // namespace engine
