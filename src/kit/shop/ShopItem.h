#pragma once

#include "engine/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Namespaces.h"
#include "foundation/names/Names.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI {

/// What stands behind one buy button: a price, paid from the purse or by watching adverts, and a wait between
/// purchases.
class ShopItem : public engine::Component {
public:
    /// The currency, the name of this scene object, and the price.
    using PurchaseEvent = engine::WiredEvent<helpful::CurrencyTypes, std::string, int>;

    bool InitializeOnStart = false;
    engine::Ref<engine::Button> BuyButton;
    helpful::CurrencyTypes CurrencyType = helpful::CurrencyTypes::Real;  ///< `Real` costs nothing
    std::string AdsItemID;  ///< the prefix of its save keys; without one, watched adverts are not saved
    int PriceValue = 0;     ///< of adverts, those still to be watched
    engine::Ref<engine::Text> PriceAmountText;  ///< shows the countdown during the wait
    engine::Ref<engine::SceneObject> PriceAmountSceneObject;
    std::int64_t NextBuyDelay = 0;  ///< s on the network clock
    PurchaseEvent OnPurchaseSuccess;
    PurchaseEvent OnPurchaseFail;
    engine::WiredEvent<> OnAdsWatched;  ///< for a saved advert that was not the last

    /// Takes `PriceValue` as the full price, and offers the item or starts the countdown.
    void Initialize();
    /// The callback learns whether the item was bought. It replaces that of a purchase still under way.
    void Buy(engine::Callback<bool> callback);
    void OnBuyButton() { Buy({}); }
    void BuyCallback(bool isSuccessful) { std::exchange(_buyCallback, {})(isSuccessful); }

    static void Describe(engine::Type<ShopItem>& type);

protected:
    void Created() override { _cachedAdsPriceValue = PriceValue; }
    void Enabled() override;
    void Started() override;
    void Disabled() override;
    void Destroyed() override;

private:
    static constexpr std::int64_t _debugTimeToNextAdShot = 15;  ///< s, in place of the delay in debug mode

    void CheckItemAvailability();
    bool IsNextBuyAvailable(std::int64_t lastTimeTS) const { return SecondsToWait(lastTimeTS) <= 0; }
    std::int64_t SecondsToWait(std::int64_t lastTimeTS) const;
    std::int64_t LastTimeBuy() const;
    void StartCountdown();
    void ShowPrice(bool withAmount) const;
    /// A price in the purse's money is locked, and looks it, while the purse holds less.
    void ShowAffordability() const;
    void OnCurrencyShown(helpful::CurrencyTypes type, int amount, bool animate);

    bool PayFromPurse() const;
    void OnRewardedAdEnd(bool isSuccessful);
    void OnPurchaseDone(bool isSuccessful);
    bool SavesWatchCount() const { return !_adsWatchCountSaveID.empty(); }
    void ResetAdvertPrice();

    std::string _adsWatchCountSaveID;
    std::string _lastTimeBuySaveID;
    int _cachedAdsPriceValue = 0;
    int _countdownTag = 0;
    engine::Callback<bool> _buyCallback;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI
