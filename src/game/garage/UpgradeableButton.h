/*
 * Ties a shop button to one UpgradableSo, which holds the level and the prices, while the
 * component itself keeps references and text settings. UpdateData swaps the line when the vehicle
 * changes, and UpdateUI, AttemptToBuy and BuySuccessful work on whichever line is held at the
 * time.
 */
#pragma once

#include <string>

#include "game/garage/CarChanger.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace Morvane_Upgradables::Scripts {

/// Sells the next level of one of the selected vehicle's upgrade lines.
class UpgradeableButton : public engine::Component {
public:
    // Chooses what CurrentValueText prints: the level, or the value the upgrade has at that level.
    ENGINE_NESTED_ENUM(TextType, Level, Value);

    // Prefix and Suffix wrap the amount; a null Text is skipped when drawing.
    struct CostTextDetail {
        engine::Ref<engine::Text> Text;
        std::string Prefix;
        std::string Suffix;

        static void Describe(engine::Type<CostTextDetail>& type);
    };

    struct CurrentValueTextDetail : CostTextDetail {
        TextType Type = TextType::Level;

        static void Describe(engine::Type<CurrentValueTextDetail>& type);
    };

    // Replaced by the current vehicle's line of Type, and kept when that vehicle has none.
    engine::Ref<UpgradableSo> UpgradeData;
    UpgradeType Type = UpgradeType::Acceleration;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Button> ButtonController;
    engine::Ref<engine::CanvasGroup> CanvasGroupController;
    CurrentValueTextDetail CurrentValueText;
    CostTextDetail CostText;

    void UpdateData(engine::Ref<Data::CarData> data);
    void ApplyVisuals();
    void UpdateUI();
    std::string GetValueText() const;
    std::string GetCostText() const;
    void SetButtonInteractable(bool flag);
    void AttemptToBuy();
    /// Upgrades without payment, for a purchase that was paid elsewhere.
    void BuySuccessful() { UpgradeData->Upgrade(); }

    static void Describe(engine::Type<UpgradeableButton>& type);

protected:
    void Created() override;
    void Enabled() override;
    void Started() override;
    void Disabled() override;

private:
    bool CanBuy() const;

    engine::Ref<Manager::CarChanger> _carChanger;
};

}  // namespace Morvane_Upgradables::Scripts
