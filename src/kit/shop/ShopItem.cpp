/*
 * Runs one shop entry through a cycle of offer, payment and waiting time. Initialize builds the
 * save keys, then CheckItemAvailability either starts a countdown or shows the price and arms the
 * button. Buy pays from the purse or starts a rewarded ad, and OnPurchaseDone takes the final
 * result, records the time of a success, fires the events and checks availability again. For ads,
 * PriceValue is the number still to be watched, while _cachedAdsPriceValue keeps the full number.
 */
#include "kit/shop/ShopItem.h"

#include <charconv>

#include "foundation/events/EventController.h"
#include "foundation/saving/SaveController.h"
#include "foundation/timers/TimersController.h"
#include "kit/debug/DebugManager.h"
#include "kit/shop/CurrencyHelper.h"
#include "services/ads/AdManager.h"
#include "utils/network/InternetTime.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI {

using namespace engine;

using helpful::CurrencyHelper;
using helpful::CurrencyTypes;
using helpful::DefaultEventMessage;
using helpful::EventController;
using helpful::InternetTime;
using helpful::SaveController;
using helpful::TimersController;

namespace {

constexpr std::int64_t BackdateSeconds = 10;  // by which a purchase is recorded early

}  // namespace

void ShopItem::Describe(Type<ShopItem>& type) {
    type.Field("InitializeOnStart", &ShopItem::InitializeOnStart);
    type.Field("BuyButton", &ShopItem::BuyButton);
    type.Field("CurrencyType", &ShopItem::CurrencyType);
    type.Field("AdsItemID", &ShopItem::AdsItemID);
    type.Field("PriceValue", &ShopItem::PriceValue, engine::ranges::Money);
    type.Field("PriceAmountText", &ShopItem::PriceAmountText);
    type.Field("PriceAmountSceneObject", &ShopItem::PriceAmountSceneObject);
    type.Field("NextBuyDelay", &ShopItem::NextBuyDelay, ranges::Durations);
    type.Field("OnPurchaseSuccess", &ShopItem::OnPurchaseSuccess);
    type.Field("OnPurchaseFail", &ShopItem::OnPurchaseFail);
    type.Field("OnAdsWatched", &ShopItem::OnAdsWatched);
    type.Operation("Initialize", &ShopItem::Initialize);
    type.Operation("OnBuyButton", &ShopItem::OnBuyButton);
}
ENGINE_REGISTER(ShopItem);

void ShopItem::Enabled() {
    EventController::AddListener(DefaultEventMessage::SetCurrencyUI, this, &ShopItem::OnCurrencyShown);
    // Messages sent while the item was disabled went unheard, so the button is brought up to date
    // here.
    ShowAffordability();
}

void ShopItem::Started() {
    if (InitializeOnStart) Initialize();
}

void ShopItem::Disabled() {
    EventController::RemoveListener(DefaultEventMessage::SetCurrencyUI, this, &ShopItem::OnCurrencyShown);
}

void ShopItem::Destroyed() {
    if (BuyButton) BuyButton->OnClick.Clear();
}

void ShopItem::Initialize() {
    // Without an ID the count of watched ads lives in PriceValue alone and goes with the object.
    const bool savesWatchCount = CurrencyType == CurrencyTypes::Ads && !AdsItemID.empty();
    _lastTimeBuySaveID = AdsItemID + "_LastTimeBuy";
    _adsWatchCountSaveID = savesWatchCount ? AdsItemID + "_WatchCount" : "";
    // Has to run while PriceValue still holds the full price, because watched ads lower it later.
    _cachedAdsPriceValue = PriceValue;
    CheckItemAvailability();
}

void ShopItem::CheckItemAvailability() {
    // Cleared first, so repeated checks do not stack handlers, and during a countdown the button
    // is left without one.
    if (BuyButton) BuyButton->OnClick.Clear();
    // The old timer goes before a new one can start, so two countdowns do not run for one item.
    if (_countdownTag != 0) TimersController::Instance()->RemoveTimer(std::exchange(_countdownTag, 0));
    if (NextBuyDelay > 0 && !IsNextBuyAvailable(LastTimeBuy())) return StartCountdown();

    // With a full price of 5 ads and 2 watched, 3 remain.
    if (SavesWatchCount()) PriceValue = _cachedAdsPriceValue - SaveController::Load(_adsWatchCountSaveID, 0);
    ShowPrice(CurrencyType != CurrencyTypes::Real);
    if (BuyButton) BuyButton->OnClick.Add({this, &ShopItem::OnBuyButton});
    ShowAffordability();
}

void ShopItem::ShowAffordability() const {
    if (!BuyButton) return;
    // Only these two are measured against the purse; for other types the button stays
    // interactable.
    const bool paidFromPurse = CurrencyType == CurrencyTypes::Soft || CurrencyType == CurrencyTypes::Hard;
    BuyButton->SetInteractable(!paidFromPurse || CurrencyHelper::GetCurrency(CurrencyType) >= PriceValue);
}

void ShopItem::OnCurrencyShown(CurrencyTypes type, int, bool) {
    if (type == CurrencyType) ShowAffordability();
}

std::int64_t ShopItem::SecondsToWait(std::int64_t lastTimeTS) const {
    const auto debugManager = helpful::DebugManager::Instance();
    const std::int64_t delay = debugManager && debugManager->DebugMode() ? _debugTimeToNextAdShot : NextBuyDelay;
    // With a delay of 60, a purchase at 1000 and a present time of 1030, 30 seconds remain. The
    // result is negative once the delay has passed.
    return delay + lastTimeTS - InternetTime::UnixSecondsNow();
}

// Saved as text, since the store's integers have 32 bits.
std::int64_t ShopItem::LastTimeBuy() const {
    const std::string text = SaveController::Load(_lastTimeBuySaveID, "");
    std::int64_t seconds = 0;
    // Empty or non-numeric text leaves seconds at 0, so the item counts as last bought at the Unix
    // epoch.
    std::from_chars(text.data(), text.data() + text.size(), seconds);
    return seconds;
}

void ShopItem::StartCountdown() {
    const auto end = [this] {
        // The timer has ended, so its tag is cleared before CheckItemAvailability could try to
        // remove it.
        _countdownTag = 0;
        // Replaces the countdown text with the amount. CheckItemAvailability would not do so for
        // Real, for which it leaves the text alone.
        ShowPrice(true);
        CheckItemAvailability();
    };
    const auto seconds = static_cast<double>(SecondsToWait(LastTimeBuy()));
    // The end is fixed in real time, so the countdown must also run while the game's time scale is
    // 0.
    _countdownTag = TimersController::After({seconds, TimersController::Scheduler::IgnoreTimeScale}, {this, end});
    if (PriceAmountText) TimersController::Instance()->BindTextFieldToFormattedTimer(_countdownTag, PriceAmountText);
}

void ShopItem::ShowPrice(bool withAmount) const {
    if (withAmount && PriceAmountText) PriceAmountText->SetText(std::to_string(PriceValue));
    if (PriceAmountSceneObject) PriceAmountSceneObject->SetActive(true);
}

void ShopItem::Buy(Callback<bool> callback) {
    // Kept in a field because an ad reports its end later, through OnRewardedAdEnd.
    _buyCallback = std::move(callback);
    switch (CurrencyType) {
        case CurrencyTypes::Hard:
        case CurrencyTypes::Soft: return OnPurchaseDone(PayFromPurse());
        case CurrencyTypes::Ads: return AdManager::Instance()->ShowRewarded("Shop", {this, &ShopItem::OnRewardedAdEnd});
        case CurrencyTypes::Real: return OnPurchaseDone(true);
    }
    // Reached by a currency type that no case names, which counts as a failed purchase.
    OnPurchaseDone(false);
}

bool ShopItem::PayFromPurse() const {
    const int amount = CurrencyHelper::GetCurrency(CurrencyType);
    // An amount equal to the price is enough and leaves 0.
    if (amount < PriceValue) return false;
    CurrencyHelper::SaveAndShow(CurrencyType, amount - PriceValue, true);
    return true;
}

void ShopItem::OnRewardedAdEnd(bool isSuccessful) {
    Log::Info("onrewardedend:{}", isSuccessful ? "True" : "False");
    if (!isSuccessful) return OnPurchaseDone(false);

    if (SavesWatchCount()) {
        // For a full price of 3, the first two ads save 1 and 2 and fall through to the partial
        // result below; the third completes the purchase.
        const int watched = SaveController::Load(_adsWatchCountSaveID, 0) + 1;
        SaveController::Save(_adsWatchCountSaveID, watched);
        if (watched >= _cachedAdsPriceValue) return OnPurchaseDone(true);
    } else if (--PriceValue <= 0) {
        return OnPurchaseDone(true);
    }
    // The ad was watched but the price is not yet met, so the caller hears false, while
    // OnPurchaseFail stays silent.
    BuyCallback(false);
    if (SavesWatchCount()) OnAdsWatched.Invoke();
    CheckItemAvailability();
}

void ShopItem::OnPurchaseDone(bool isSuccessful) {
    if (!isSuccessful) {
        OnPurchaseFail.Invoke(CurrencyType, ObjectName(), PriceValue);
        return BuyCallback(false);
    }
    // Saved before the check at the end, which then finds the purchase and starts the countdown. A
    // delay of 60 leaves 50 seconds to wait, because the time is recorded 10 seconds early.
    if (NextBuyDelay > 0)
        SaveController::Save(_lastTimeBuySaveID, std::to_string(InternetTime::UnixSecondsNow() - BackdateSeconds));
    OnPurchaseSuccess.Invoke(CurrencyType, ObjectName(), PriceValue);
    // Comes after the event, so that listeners get the price as it stood at the purchase.
    if (CurrencyType == CurrencyTypes::Ads) ResetAdvertPrice();
    BuyCallback(true);
    CheckItemAvailability();
}

void ShopItem::ResetAdvertPrice() {
    if (SavesWatchCount()) SaveController::Save(_adsWatchCountSaveID, 0);
    PriceValue = _cachedAdsPriceValue;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI
