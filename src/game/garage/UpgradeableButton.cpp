/*
 * Shows an upgrade line's level or value and its price, and sells the next level on a click.
 * UpdateUI is the shared redraw, reached from changes of vehicle, balance and level, so that the
 * texts and the button's state agree. It needs a line in UpgradeData, from the scene or from the
 * first vehicle, by the time the component is enabled. After a purchase the line's own
 * notification brings the new level to the screen.
 */
#include "game/garage/UpgradeableButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/BalanceManager.h"
#include "game/economy/Formats.h"
#include "utils/tweening/NumberFormat.h"

namespace Morvane_Upgradables::Scripts {

using namespace engine;
using Morvane::Scripts::Manager::BalanceManager;

void UpgradeableButton::CostTextDetail::Describe(engine::Type<CostTextDetail>& type) {
    type.Field("Text", &CostTextDetail::Text);
    type.Field("Prefix", &CostTextDetail::Prefix);
    type.Field("Suffix", &CostTextDetail::Suffix);
}

void UpgradeableButton::CurrentValueTextDetail::Describe(engine::Type<CurrentValueTextDetail>& type) {
    type.Extends<CostTextDetail>();
    type.Field("Type", &CurrentValueTextDetail::Type);
}

void UpgradeableButton::Describe(engine::Type<UpgradeableButton>& type) {
    type.Field("UpgradeData", &UpgradeableButton::UpgradeData);
    type.Field("Type", &UpgradeableButton::Type);
    type.Field("IconImage", &UpgradeableButton::IconImage);
    type.Field("NameText", &UpgradeableButton::NameText);
    type.Field("ButtonController", &UpgradeableButton::ButtonController);
    type.Field("CanvasGroupController", &UpgradeableButton::CanvasGroupController);
    type.Field("CurrentValueText", &UpgradeableButton::CurrentValueText);
    type.Field("CostText", &UpgradeableButton::CostText);
    type.Operation("BuySuccessful", &UpgradeableButton::BuySuccessful);
}
ENGINE_REGISTER(UpgradeableButton);

void UpgradeableButton::Created() {
    _carChanger = FindInScene<Manager::CarChanger>();
    // Disabled does not remove this listener or the one on the line, so a disabled button still
    // takes up a new vehicle's line.
    _carChanger->OnCarChanged.Add({this, &UpgradeableButton::UpdateData});
    UpdateData(_carChanger->GetCurrentCarData());
}

void UpgradeableButton::Enabled() {
    BalanceManager::OnBalanceChange().Add({this, &UpgradeableButton::UpdateUI});
    if (ButtonController) ButtonController->OnClick.Add({this, &UpgradeableButton::AttemptToBuy});
    // The balance may have changed while the button was disabled and not listening.
    UpdateUI();
}

void UpgradeableButton::Started() {
    ApplyVisuals();
    UpdateUI();
}

void UpgradeableButton::Disabled() {
    BalanceManager::OnBalanceChange().RemoveAll(this);
    if (ButtonController) ButtonController->OnClick.RemoveAll(this);
}

void UpgradeableButton::UpdateData(Ref<Data::CarData> data) {
    const Ref<UpgradableSo> line = data->LineOf(Type);
    if (!line) return;
    // Removing first also keeps a repeat of the same line from being registered twice.
    if (UpgradeData) UpgradeData->OnLevelChanged.RemoveAll(this);
    UpgradeData = line;
    UpgradeData->OnLevelChanged.Add({this, &UpgradeableButton::UpdateUI});
    UpdateUI();
}

void UpgradeableButton::ApplyVisuals() {
    if (IconImage) IconImage->SetSprite(UpgradeData->Icon);
    if (NameText) NameText->SetText(UpgradeData->Name);
}

void UpgradeableButton::UpdateUI() {
    if (CurrentValueText.Text) CurrentValueText.Text->SetText(GetValueText());
    // At the maximum there is no next level to price, and MAX stands without prefix or suffix.
    if (CostText.Text) CostText.Text->SetText(UpgradeData->IsMaxedOut() ? "MAX" : GetCostText());
    SetButtonInteractable(CanBuy());
}

std::string UpgradeableButton::GetValueText() const {
    const std::string level = UpgradeData->IsMaxedOut() ? "MAX" : std::to_string(UpgradeData->Level());
    // Only the level turns to MAX; in Value mode the number stays on show at the maximum.
    const bool showsLevel = CurrentValueText.Type == TextType::Level;
    const std::string part = showsLevel ? level : helpful::FormatNumber(UpgradeData->CurrentValue(), "0.##");
    return CurrentValueText.Prefix + part + CurrentValueText.Suffix;
}

std::string UpgradeableButton::GetCostText() const {
    using Morvane::Scripts::Utilities::MoneyFormat;
    return CostText.Prefix + MoneyFormat::DefaultWithoutIcon(UpgradeData->UpgradeCost()) + CostText.Suffix;
}

void UpgradeableButton::SetButtonInteractable(bool flag) {
    // Both parts are needed: with one missing neither is touched, and the check in AttemptToBuy
    // still holds back a purchase.
    if (!ButtonController || !CanvasGroupController) return;
    ButtonController->SetInteractable(flag);
    CanvasGroupController->SetInteractable(flag);
    CanvasGroupController->SetAlpha(flag ? 1 : 0.8f);
}

bool UpgradeableButton::CanBuy() const {
    return !UpgradeData->IsMaxedOut() && BalanceManager::CanAfford(UpgradeData->UpgradeCost());
}

void UpgradeableButton::AttemptToBuy() {
    if (!CanBuy()) return;
    // Payment must come before Upgrade, because UpgradeCost goes by the present level: once level
    // 2 has risen to 3, it would charge the price of going from 3 to 4.
    BalanceManager::AddToBalance(-UpgradeData->UpgradeCost());
    UpgradeData->Upgrade();
}

}  // namespace Morvane_Upgradables::Scripts
