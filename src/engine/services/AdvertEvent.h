#pragma once

#include <optional>
#include <string>

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(AdvertKind, Interstitial, RewardedVideo, Banner);

/// What happened to an advert. One that is shown goes Opened, ShowSucceeded, Rewarded (if it was watched for that),
/// Closed.
ENGINE_ENUM(AdvertHappening, Loaded, LoadFailed, Opened, ShowSucceeded, ShowFailed, Clicked, Rewarded, Closed);

struct AdvertEvent {
    AdvertKind Kind = AdvertKind::Interstitial;
    AdvertHappening What = AdvertHappening::Loaded;
    std::string Detail;  ///< the reason of a failure
};

/// One showing of an advert, as the network accounts for it.
struct AdvertImpression {
    std::string AdNetwork;
    std::string AdUnit;
    std::string Placement;
    std::string Country;
    std::optional<double> Revenue;  ///< US dollars
};

}  // namespace engine
