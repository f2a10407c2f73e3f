#pragma once

#include "engine/Core.h"

namespace engine {
class Text;
}

namespace Morvane::Scripts::UI {

/// A buy button: it shows a price, tells the scene whether the player can pay it, and spends the money.
class Buyer : public engine::Component {
public:
    engine::Callback<> OnBuySuccesAction;  ///< cleared whenever the button is disabled
    engine::CallbackList<> OnEnabled;      ///< the moment to set that action again
    engine::WiredEvent<> OnBuySuccess;
    engine::WiredEvent<> OnCanAfford;
    engine::WiredEvent<> OnCannotAfford;
    engine::Ref<engine::Text> CostText;
    bool HasFixedCost = false;
    int FixedCost = 500;

    void SetCost(int cost);
    bool CanAfford() const { return _canAfford; }
    void AttemptToBuy();
    void UpdateState();
    void RegisterListeners();
    void UnregisterListeners();

    static void Describe(engine::Type<Buyer>& type);

protected:
    void Enabled() override;
    void Started() override;
    void Disabled() override;

private:
    int _cost = 0;
    bool _canAfford = false;
};

}  // namespace Morvane::Scripts::UI
