#pragma once

#include <memory>
#include <string>

#include "engine/core/CallbackList.h"
#include "engine/services/AdvertEvent.h"

namespace engine {

/// An advertising network, through `Service<AdvertService>()`. Every outcome arrives as an event on a later frame.
/// The provider that ships is `HouseAdverts`.
class AdvertService {
public:
    CallbackList<> Initialized;
    CallbackList<const AdvertEvent&> Events;
    CallbackList<const AdvertImpression&> Impressions;

    static std::unique_ptr<AdvertService> MakeDefault();
    virtual ~AdvertService() = default;

    virtual std::string Name() const = 0;
    virtual std::string Version() const = 0;

    virtual void SetConsent(bool consent) = 0;
    /// Whether the game's time stands still while an advert fills the screen.
    virtual void SetPausesGame(bool pauses) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;
    virtual void Initialize(const std::string& applicationKey) = 0;
    virtual bool IsInitialized() const = 0;

    /// Each loaded advert can be shown once.
    virtual void Load(AdvertKind kind) = 0;
    virtual bool IsReady(AdvertKind kind) const = 0;
    /// A banner lies at the bottom of the screen, and may be asked for while it is still loading.
    virtual void Show(AdvertKind kind) = 0;
};

}  // namespace engine
