#pragma once

#include <memory>

#include "engine/core/Callback.h"

namespace engine {

/// A social platform, through `Service<SocialService>()`. The provider that ships writes to the `EventJournal`.
class SocialService {
public:
    static std::unique_ptr<SocialService> MakeDefault();
    virtual ~SocialService() = default;

    virtual bool IsInitialized() const = 0;
    /// Calls back on a later frame, whether it worked or not.
    virtual void Initialize(Callback<> done) = 0;
    /// Reports that the player has opened the game.
    virtual void ActivateApp() = 0;
};

}  // namespace engine
