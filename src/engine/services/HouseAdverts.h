#pragma once

#include <set>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/services/AdvertService.h"

namespace engine {

class AdvertCard;

/// Shows the game's own cards in place of adverts. The `adverts` settings name their templates, and can turn them off.
class HouseAdverts final : public AdvertService, public Lifeline {
public:
    std::string Name() const override { return "house"; }
    std::string Version() const override;

    /// The cards collect nothing, so there is nothing to consent to.
    void SetConsent(bool) override {}
    void SetPausesGame(bool pauses) override { _pausesGame = pauses; }
    void SetApplicationPaused(bool paused) override { _applicationPaused = paused; }
    void Initialize(const std::string& applicationKey) override;
    bool IsInitialized() const override { return _initialized; }

    void Load(AdvertKind kind) override;
    bool IsReady(AdvertKind kind) const override;
    void Show(AdvertKind kind) override;

private:
    Routine StartUp();
    Routine Fetch(AdvertKind kind);
    Routine Present(AdvertKind kind);
    Routine PresentBanner();
    Routine FailToShow(AdvertKind kind, std::string reason);
    Routine WatchForReward(Ref<AdvertCard> card);

    static Ref<AdvertCard> MakeCard(AdvertKind kind);
    void ReportOpened(AdvertKind kind);
    void Report(AdvertKind kind, AdvertHappening what, std::string detail = {});

    bool _initialized = false;
    bool _pausesGame = false;
    bool _applicationPaused = false;
    bool _presenting = false;
    std::set<AdvertKind> _loaded;
    Ref<AdvertCard> _banner;
};

}  // namespace engine
