#pragma once

#include "engine/Core.h"

class AdNetworkIntegration;

/// Brings the social, analytics and advertising services up, in that order.
class SDKAnalyticsManager : public engine::Component {
public:
    engine::Ref<AdNetworkIntegration> adNetworkObject;

    static void Describe(engine::Type<SDKAnalyticsManager>& type);

protected:
    void Created() override;
    void Started() override;

private:
    void InitCallback();
};
