#pragma once

#include "engine/Core.h"

namespace engine {
class Text;
}

namespace UI {

/// Keeps the text on its object showing the balance.
class BalanceTextUpdater : public engine::Component {
public:
    void UpdateBalanceText();

protected:
    void Created() override;
    void Enabled() override { UpdateBalanceText(); }
    void Started() override { UpdateBalanceText(); }

private:
    engine::Ref<engine::Text> _balanceText;
};

}  // namespace UI
