#pragma once

#include "engine/scene/Component.h"
#include "game/rewards/DailyRewardSystem.h"
#include "game/rewards/DailyRewardUIElement.h"

namespace engine {
class Text;
}  // namespace engine

namespace RewardSytem::DailyRewardSystem::UI {

/// The panel of tiles, with the time until the next reward.
class DailyRewardUIController : public engine::Component {
public:
    engine::Ref<DailyRewardSystem> DailySystemRef;
    std::vector<engine::Ref<DailyRewardUIElement>> Elements;  ///< in day order
    engine::Ref<engine::Text> NextRewardTimeTextBlock;

    void InitializeElements();
    void UpdateElements();

    static void Describe(engine::Type<DailyRewardUIController>& type);

protected:
    void Enabled() override;
    void Started() override { InitializeElements(); }
    void FrameStep() override;
    void Disabled() override;
};

}  // namespace RewardSytem::DailyRewardSystem::UI
