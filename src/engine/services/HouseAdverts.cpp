/*
 * Runs the life of an advert with the game's own cards: start-up, loading, showing and closing,
 * each reported through events from routines that first wait a frame. `Load` puts a kind into
 * `_loaded` and a showing takes it out, so every showing needs a load of its own. The banner is
 * tracked by `_banner` and the other kinds share `_presenting`, which admits one of them at a
 * time; a banner can therefore be up beside another card.
 */
#include "engine/services/HouseAdverts.h"

#include "engine/content/Content.h"
#include "engine/content/ReferenceKind.h"
#include "engine/runtime/Engine.h"
#include "engine/services/AdvertCard.h"
#include "engine/storage/SettingKeys.h"

namespace engine {

std::unique_ptr<AdvertService> AdvertService::MakeDefault() {
    return std::make_unique<HouseAdverts>();
}

std::string HouseAdverts::Version() const {
    return Engine::Version();
}

void HouseAdverts::Initialize(const std::string&) {
    StartRoutine(this, StartUp());
}

Routine HouseAdverts::StartUp() {
    co_await NextFrame();
    _initialized = true;
    Initialized.Invoke();
}

void HouseAdverts::Load(AdvertKind kind) {
    StartRoutine(this, Fetch(kind));
}

// Loading only marks the kind; the template is read when the card is made, so a bad path appears
// as `ShowFailed`, not `LoadFailed`. The checks follow the wait, so start-up has to be done by
// then, not when `Load` was called.
Routine HouseAdverts::Fetch(AdvertKind kind) {
    co_await NextFrame();
    if (!_initialized) {
        Report(kind, AdvertHappening::LoadFailed, "not initialized");
    } else if (!Service<Settings>().Read(settings::AdvertsEnabled)) {
        Report(kind, AdvertHappening::LoadFailed, "adverts are turned off");
    } else {
        _loaded.insert(kind);
        Report(kind, AdvertHappening::Loaded);
    }
}

bool HouseAdverts::IsReady(AdvertKind kind) const {
    // While a card is presented no kind is ready, though what was loaded stays in the set for
    // later.
    return _loaded.contains(kind) && !_presenting;
}

void HouseAdverts::Show(AdvertKind kind) {
    if (kind == AdvertKind::Banner) {
        StartRoutine(this, PresentBanner());
    } else if (IsReady(kind)) {
        // Both change here, not in the routine, so a second `Show` in the same frame finds nothing
        // ready and fails.
        _loaded.erase(kind);
        _presenting = true;
        StartRoutine(this, Present(kind));
    } else {
        StartRoutine(this, FailToShow(kind, "no advert is ready"));
    }
}

Routine HouseAdverts::FailToShow(AdvertKind kind, std::string reason) {
    co_await NextFrame();
    Report(kind, AdvertHappening::ShowFailed, std::move(reason));
}

Routine HouseAdverts::Present(AdvertKind kind) {
    co_await NextFrame();
    const Ref<AdvertCard> card = MakeCard(kind);
    if (!card) {
        _presenting = false;
        Report(kind, AdvertHappening::ShowFailed, "the card cannot be loaded");
        co_return;
    }

    // Holding the clocks leaves the time scale, and any slow motion under way, exactly as they are.
    Time::SetHeld(_pausesGame);
    ReportOpened(kind);
    // The reward does not close the card: the wait below goes on until it is gone, so `Rewarded`
    // comes before `Closed`.
    if (kind == AdvertKind::RewardedVideo) co_await WatchForReward(card);
    while (card) co_await NextFrame();

    // The clocks and `_presenting` are released before the report, so a listener to `Closed` can
    // show the next loaded kind at once.
    Time::SetHeld(false);
    _presenting = false;
    Report(kind, AdvertHappening::Closed);
}

Routine HouseAdverts::WatchForReward(Ref<AdvertCard> card) {
    double left = Service<Settings>().Read(settings::RewardedSeconds);
    while (card && left > 0) {
        card->ShowTimeLeft(left);
        const double before = Time::RealNow();
        co_await NextFrame();
        // A frame that ends with the application paused does not count: from 5 seconds left, a
        // frame of 0.02 leaves 4.98, but 5 when paused.
        if (!_applicationPaused) left -= Time::RealNow() - before;
    }
    // A card closed early earns no reward, even if the time ran out in that same frame.
    if (!card) co_return;
    card->ShowTimeLeft(0);
    Report(AdvertKind::RewardedVideo, AdvertHappening::Rewarded);
}

Routine HouseAdverts::PresentBanner() {
    co_await NextFrame();
    // A banner already up keeps its place without any event, and a newly loaded one stays loaded,
    // since this comes before the erase.
    if (_banner) co_return;
    // The load is used up even when the card cannot be made.
    if (_loaded.erase(AdvertKind::Banner) > 0) _banner = MakeCard(AdvertKind::Banner);
    if (!_banner) {
        Report(AdvertKind::Banner, AdvertHappening::ShowFailed, "no banner is ready");
        co_return;
    }
    ReportOpened(AdvertKind::Banner);
    while (_banner) co_await NextFrame();
    Report(AdvertKind::Banner, AdvertHappening::Closed);
}

Ref<AdvertCard> HouseAdverts::MakeCard(AdvertKind kind) {
    const std::string path =
        Service<Settings>().Read(kind == AdvertKind::Banner ? settings::AdvertBanner : settings::AdvertCard);
    const Ref<AdvertCard> original = Content::Load<AdvertCard>(path);
    // One that holds a whole level, which the check of the setting tells, is not copied either: the setting's own
    // value, which stands in for the one refused, may name the same file.
    if (!original || !detail::HoldsLevel(*original).empty()) return nullptr;
    const Ref<AdvertCard> card = Instantiate(original);
    card->GetSceneObject().KeepAcrossLoads();
    return card;
}

void HouseAdverts::ReportOpened(AdvertKind kind) {
    Report(kind, AdvertHappening::Opened);
    Report(kind, AdvertHappening::ShowSucceeded);
    Impressions.Invoke({.AdNetwork = Name(), .AdUnit = EnumName(kind), .Placement = "Default", .Revenue = 0.0});
}

void HouseAdverts::Report(AdvertKind kind, AdvertHappening what, std::string detail) {
    Events.Invoke({kind, what, std::move(detail)});
}

}  // namespace engine
