/*
 * Runs interstitial and rewarded adverts through a list of interchangeable modules. Initialize
 * starts the modules, and once the last one has reported back, CacheAds checks the connection and
 * loads both kinds on each module. The public show methods all end in Show, which hands the
 * request to one module, starts the gap timer and, when the module answers, caches again and calls
 * back. Both kinds share this code: a Twin tells it which fields and module methods to use.
 */
#include "services/ads/AdsController.h"

#include <algorithm>

#include "engine/math/Hash.h"
#include "foundation/timers/TimersController.h"
#include "services/ads/AdvertisementModuleBase.h"
#include "utils/network/InternetChecker.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Advertisement {

using namespace engine;

namespace {

struct FirstController {
    Ref<AdsController> Controller;
};

}  // namespace

// Member pointers for one kind of advert. Load, Show and StartGapTimer take a twin and reach the
// right field with `this->*twin.Gap` or the right method with `(module.*twin.Load)(...)`.
// Callbacks hold twins by reference, so a twin must outlive them, as the two static constants
// below do.
struct AdsController::Twin {
    std::string_view Title;
    std::string_view Word;
    float AdsController::*Gap;
    bool AdsController::*CanShow;
    int AdsController::*TimerID;
    bool (Module::*IsLoaded)() const;
    void (Module::*Load)(Module::Success, Module::Failure);
    void (Module::*Show)(const std::string&, Module::Success, Module::Failure);
};

const AdsController::Twin AdsController::InterstitialTwin{"Interstitial",
                                                          "interstitial",
                                                          &AdsController::_interstitialAdsShowGap,
                                                          &AdsController::_canShowInterstitial,
                                                          &AdsController::_interstitialTimerID,
                                                          &Module::IsInterstitialLoaded,
                                                          &Module::LoadInterstitial,
                                                          &Module::ShowInterstitial};

const AdsController::Twin AdsController::RewardedTwin{"Rewarded",
                                                      "rewarded",
                                                      &AdsController::_rewardedAdsShowGap,
                                                      &AdsController::_canShowRewarded,
                                                      &AdsController::_rewardedTimerID,
                                                      &Module::IsRewardedLoaded,
                                                      &Module::LoadRewarded,
                                                      &Module::ShowRewarded};

void AdsController::Describe(Type<AdsController>& type) {
    type.Field("_testMode", &AdsController::_testMode);
    type.Field("_enabledModules", &AdsController::_enabledModules);
    type.Field("_advertisementModules", &AdsController::_advertisementModules);
    type.Operation("Initialize", &AdsController::Initialize);
    type.Operation("CacheAds", &AdsController::CacheAds);
}
ENGINE_REGISTER(AdsController);

void AdsController::Created() {
    _interstitialTimerID = HashText("InterstitialTimer");
    _rewardedTimerID = HashText("RewardedTimer");
}

Ref<AdsController> AdsController::Instance() {
    return Service<FirstController>().Controller;
}

// The first controller to start takes the slot that Instance reads and is kept across scene loads;
// later ones destroy themselves before doing either.
void AdsController::Started() {
    Ref<AdsController>& first = Service<FirstController>().Controller;
    if (first) return Destroy();
    GetSceneObject().KeepAcrossLoads();
    first = this;
}

void AdsController::Initialize() {
    std::erase(_advertisementModules, nullptr);
    // Filled before any module starts, so that one answering at once cannot empty the list while
    // others have yet to begin. Null entries are erased first because the loop dereferences each
    // module.
    _awaitedModules = _advertisementModules;
    // Counts down without wrapping the unsigned index: three modules are visited as 2, 1, 0. An
    // empty list makes no pass, so nothing reports back and _isInitialized is left alone.
    for (std::size_t index = _advertisementModules.size(); index-- > 0;) {
        const Ref<Module> module = _advertisementModules[index];
        module->Initialize(_testMode, {this, [this, module] { OnModuleInitialized(*module); }});
    }
}

void AdsController::OnModuleInitialized(const Module& module) {
    Log::Info("[AdsController]: Module = {} is Initialized!", static_cast<int>(module.ModuleName()));
    std::erase(_awaitedModules, &module);
    // The gaps belong to the controller, so the module that answers last sets them: gaps of 30 and
    // then 60 leave 60.
    _interstitialAdsShowGap = module.InterstitialAdsShowGap;
    _rewardedAdsShowGap = module.RewardedAdsShowGap;
    if (!_awaitedModules.empty()) return;
    CacheAds();
    _isInitialized = true;
}

void AdsController::CacheAds() {
    const auto onAnswer = [this](auto result) {
        constexpr double RetrySeconds = 5;
        Log::Info("[AdsController]: CacheAds | connection result = {}", EnumName(result));
        // Any result but Working runs the whole check again after 5 seconds, with no limit on
        // attempts. The timer ignores the time scale, so slowed or stopped game time does not hold
        // up the retry.
        if (result != decltype(result)::Working) {
            TimersController::Instance()->StartTimer(RetrySeconds, 0, TimersController::Scheduler::IgnoreTimeScale,
                                                     {this, &AdsController::CacheAds});
            return;
        }
        for (const Ref<Module>& module : _advertisementModules) {
            Load(InterstitialTwin, *module);
            Load(RewardedTwin, *module);
        }
    };
    InternetChecker::Instance()->CheckConnection({this, onAnswer});
}

// Both outcomes are only logged. A failed load is requested again the next time CacheAds finds a
// working connection.
void AdsController::Load(const Twin& twin, Module& module) {
    const int name = static_cast<int>(module.ModuleName());
    const auto loaded = [&twin, name] { Log::Info("[AdsController]: {} loaded! | Module = {}", twin.Title, name); };
    const auto failed = [&twin, name](const std::string& reason) {
        Log::Info("[AdsController]: {} loading failed! | Module = {} | Reason = {}", twin.Title, name, reason);
    };
    (module.*twin.Load)({this, loaded}, {this, failed});
}

bool AdsController::ShowInterstitial(Placement placement, bool, Callback<bool> callback) {
    return ShowOnFirstModule(InterstitialTwin, placement, std::move(callback));
}

bool AdsController::ShowInterstitial(ModuleName moduleName, Placement placement, bool, Callback<bool> callback) {
    return Show(InterstitialTwin, moduleName, placement, std::move(callback));
}

bool AdsController::ShowRewarded(Placement placement, bool, Callback<bool> callback) {
    return ShowOnFirstModule(RewardedTwin, placement, std::move(callback));
}

bool AdsController::ShowRewarded(ModuleName moduleName, Placement placement, bool, Callback<bool> callback) {
    return Show(RewardedTwin, moduleName, placement, std::move(callback));
}

bool AdsController::ShowOnFirstModule(const Twin& twin, Placement placement, Callback<bool> callback) {
    if (_advertisementModules.empty() || !_advertisementModules.front()) return false;
    return Show(twin, _advertisementModules.front()->ModuleName(), placement, std::move(callback));
}

// True means that a module was given the request, not that an advert was seen; that comes through
// the callback. Before initialization it returns false without calling back, while an unknown
// module name also calls back with false.
bool AdsController::Show(const Twin& twin, ModuleName moduleName, Placement placement, Callback<bool> callback) {
    if (!_isInitialized) return false;
    const int name = static_cast<int>(moduleName);
    const auto found = std::ranges::find(_advertisementModules, moduleName, &Module::ModuleName);
    if (found == _advertisementModules.end()) {
        Log::Info("[AdsController]: Can't find module for {} | Module name = {}", twin.Word, name);
        callback(false);
        return false;
    }

    Module& module = **found;
    Log::Info(
        "[AdsController]: Show{0} | IsLoaded = {1} | _canShow{0} = {2} | placement = {3} | time to next {4} = {5}",
        twin.Title, (module.*twin.IsLoaded)(), this->*twin.CanShow, EnumName(placement), twin.Word,
        TimersController::Instance()->GetTimeLeftByTag(this->*twin.TimerID));

    // _isShowingAds is cleared before the caller hears the outcome, so a callback that shows
    // another advert does not have the flag reset under it.
    const auto finish = [this, &twin, name, callback](bool shown) {
        Log::Info("[AdsController]: {} {} | module name = {}", twin.Title, shown ? "success" : "fail", name);
        CacheAds();
        _isShowingAds = false;
        callback(shown);
    };
    // Set before the call, since a module that answers at once runs finish inside it and the flag
    // must end up false.
    _isShowingAds = true;
    (module.*twin.Show)(EnumName(placement), {this, [finish] { finish(true); }},
                        {this, [finish](const std::string&) { finish(false); }});
    // Cleared before the timer starts, as the timer sets it back. The gap counts from the request,
    // not from the advert's end: with a gap of 30 the flag returns about 30 seconds after this
    // point.
    this->*twin.CanShow = false;
    StartGapTimer(twin);
    return true;
}

void AdsController::SetInterstitialAdGapTimer() {
    StartGapTimer(InterstitialTwin);
}

void AdsController::SetRewardedAdGapTimer() {
    StartGapTimer(RewardedTwin);
}

void AdsController::StartGapTimer(const Twin& twin) {
    Log::Info("[AdsController]: Set{}AdGapTimer", twin.Title);
    const auto allow = [this, &twin] {
        Log::Info("[AdsController]: Can show {}!", twin.Word);
        this->*twin.CanShow = true;
    };
    TimersController::Instance()->StartTimer(this->*twin.Gap, this->*twin.TimerID,
                                             TimersController::Scheduler::IgnoreTimeScale, {this, allow});
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Advertisement
