#pragma once

#include "engine/Core.h"
#include "engine/ui/Text.h"
#include "foundation/Namespaces.h"
#include "foundation/names/Names.h"

namespace Tavrolin::Scripts::HelpfulScripts::UI {

/// Shows the amounts that the currency messages carry. It ignores a currency for which it has no entry.
class CurrenciesUIListener : public engine::Component {
public:
    struct CurrencyTextValue {
        helpful::CurrencyTypes CurrencyType = helpful::CurrencyTypes::Real;
        engine::Ref<engine::Text> CurrencyText;
        int CurrencyValue = 0;  ///< as shown, also in the middle of a count

        static void Describe(engine::Type<CurrencyTextValue>& type);
    };

    static void Describe(engine::Type<CurrenciesUIListener>& type);

protected:
    void Enabled() override;
    void Started() override;
    void Disabled() override;

private:
    static constexpr float _addAnimationDuration = 0.5f;  ///< s
    static constexpr float _addScaleTween = 0.2f;

    void OnSetCurrency(helpful::CurrencyTypes currencyType, int value, bool animate);
    void OnAddCurrency(helpful::CurrencyTypes currencyType, int value, bool animate);
    /// The currency's entry with its animation completed, or null.
    CurrencyTextValue* SettledEntry(helpful::CurrencyTypes currencyType);
    void Animate(CurrencyTextValue& entry, int value);
    static void UpdateCurrencyText(CurrencyTextValue& entry, int value);

    bool _loadCurrencyDataOnStart = false;
    std::vector<CurrencyTextValue> _currencyTextValues;  ///< never resized: running counts point into it
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::UI
