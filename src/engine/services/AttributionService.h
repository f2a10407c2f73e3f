#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

struct AdRevenue {
    std::string MonetizationNetwork;
    std::string MediationNetwork;
    std::string Currency;
    double Revenue = 0;
    std::map<std::string, std::string> Parameters;
};

/// Revenue reports, through `Service<AttributionService>()`. The provider that ships writes to the `EventJournal`.
class AttributionService {
public:
    static std::unique_ptr<AttributionService> MakeDefault();
    virtual ~AttributionService() = default;

    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace engine
