/*
 * Keeps currency counters on screen in step with the set and add messages. Both handlers go
 * through SettledEntry, which finds the counter and completes its running animation, before a new
 * value is written at once or counted up to. The tweens of one counter share an id built from its
 * currency, and that id is how the next change finds them. Adding changes the displayed amount and
 * does not touch the saved one.
 */
#include "kit/shop/CurrenciesUIListener.h"

#include <algorithm>

#include "engine/animation/Tweens.h"
#include "foundation/events/EventController.h"
#include "kit/shop/CurrencyHelper.h"

namespace Tavrolin::Scripts::HelpfulScripts::UI {

using namespace engine;

using helpful::CurrencyTypes;
using helpful::DefaultEventMessage;
using helpful::EventController;

namespace {

std::string TweenIdOf(CurrencyTypes currency) {
    return fmt::format("{}_{}", "CurrenciesUIListener", EnumName(currency));
}

// Not through FormatNumber, whose float cannot hold every amount.
std::string Grouped(int amount) {
    // Commas go in from the right: 1234567 becomes 1234,567 and then 1,234,567. For -123456 the
    // loop stops at position 1, just behind the sign, so no comma follows the minus.
    std::string text = std::to_string(amount);
    const std::ptrdiff_t firstDigit = amount < 0 ? 1 : 0;
    for (std::ptrdiff_t at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

}  // namespace

void CurrenciesUIListener::CurrencyTextValue::Describe(Type<CurrencyTextValue>& type) {
    type.Field("CurrencyType", &CurrencyTextValue::CurrencyType);
    type.Field("CurrencyText", &CurrencyTextValue::CurrencyText);
    type.Field("CurrencyValue", &CurrencyTextValue::CurrencyValue, engine::ranges::Money);
}

void CurrenciesUIListener::Describe(Type<CurrenciesUIListener>& type) {
    type.Field("_loadCurrencyDataOnStart", &CurrenciesUIListener::_loadCurrencyDataOnStart);
    type.Field("_currencyTextValues", &CurrenciesUIListener::_currencyTextValues);
}
ENGINE_REGISTER(CurrenciesUIListener);

void CurrenciesUIListener::Enabled() {
    EventController::AddListener(DefaultEventMessage::SetCurrencyUI, this, &CurrenciesUIListener::OnSetCurrency);
    EventController::AddListener(DefaultEventMessage::AddCurrencyUI, this, &CurrenciesUIListener::OnAddCurrency);
}

void CurrenciesUIListener::Started() {
    if (!_loadCurrencyDataOnStart) return;
    // Shows the saved amounts without a count.
    for (const CurrencyTextValue& entry : _currencyTextValues)
        OnSetCurrency(entry.CurrencyType, helpful::CurrencyHelper::GetCurrency(entry.CurrencyType), false);
}

void CurrenciesUIListener::Disabled() {
    EventController::RemoveListener(DefaultEventMessage::SetCurrencyUI, this, &CurrenciesUIListener::OnSetCurrency);
    EventController::RemoveListener(DefaultEventMessage::AddCurrencyUI, this, &CurrenciesUIListener::OnAddCurrency);
}

void CurrenciesUIListener::OnSetCurrency(CurrencyTypes currencyType, int value, bool animate) {
    CurrencyTextValue* const entry = SettledEntry(currencyType);
    if (!entry) return;
    if (animate)
        Animate(*entry, value);
    else
        UpdateCurrencyText(*entry, value);
}

void CurrenciesUIListener::OnAddCurrency(CurrencyTypes currencyType, int value, bool animate) {
    // Settled before the value is read, so the sum starts from the target of a running count. If a
    // count from 100 to 150 stands at 120 and 10 is added, the result is 160 and not 130.
    if (const CurrencyTextValue* entry = SettledEntry(currencyType))
        OnSetCurrency(currencyType, entry->CurrencyValue + value, animate);
}

CurrenciesUIListener::CurrencyTextValue* CurrenciesUIListener::SettledEntry(CurrencyTypes currencyType) {
    const auto entry = std::ranges::find(_currencyTextValues, currencyType, &CurrencyTextValue::CurrencyType);
    if (entry == _currencyTextValues.end()) return nullptr;
    // Completing rather than just stopping also brings scale and colour back to rest, so the next
    // relative scale does not build on a half-grown text.
    Tweens::Kill(TweenIdOf(currencyType), true);
    return &*entry;
}

void CurrenciesUIListener::Animate(CurrencyTextValue& entry, int value) {
    const Ref<Text> text = entry.CurrencyText;
    const std::string id = TweenIdOf(entry.CurrencyType);
    // Copied, because each step of the count overwrites CurrencyValue.
    const int shown = entry.CurrencyValue;
    const Color flash = value < shown ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1);
    const auto count = [&entry, shown, value](float fraction) {
        // Interpolated in double, since a float cannot hold every int above 16777216. Halfway from
        // 100 to 151 gives 125.5, shown as 126, and a fraction of 1 gives exactly the target.
        UpdateCurrencyText(entry, static_cast<int>(std::lround(std::lerp(double(shown), double(value), fraction))));
    };

    // Relative, so a text at scale 1 grows to 1.2; the second loop takes it back.
    Tweens::Scale(this, &text->GetTransform(), Vector3::One * _addScaleTween, _addAnimationDuration)
        .SetRelative()
        .SetLoops(2, LoopType::Yoyo)
        .SetUnscaled()
        .SetId(id);
    Tweens::Property(this, text, &Graphic::Color, &Graphic::SetColor, flash, _addAnimationDuration)
        .SetLoops(2, LoopType::Yoyo)
        .SetUnscaled()
        .SetId(id);
    Tweens::To(this, 0, 1, _addAnimationDuration, count).SetEase(Ease::Linear).SetTarget(text).SetUnscaled().SetId(id);
}

void CurrenciesUIListener::UpdateCurrencyText(CurrencyTextValue& entry, int value) {
    entry.CurrencyValue = value;
    entry.CurrencyText->SetText(Grouped(value));
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::UI
