#pragma once

#include <vector>

#include "engine/Core.h"
#include "engine/animation/Tween.h"

namespace engine {
class Text;
}

namespace DynamicReward::Scripts {

/// The reward multiplier: a needle swings over bands, and the player takes the plain reward or stops the needle.
/// It pays once each time it is enabled.
class DynamicRewardSystem : public engine::Component {
public:
    /// A band of the dial, mirrored about the middle.
    struct Reward {
        float AngleRange = 0;  ///< degrees wide
        float Multiplication = 0;

        static void Describe(engine::Type<Reward>& type);
    };

    int Earning = 0;
    engine::Ref<engine::Transform> TriangleParent;  ///< the needle, which turns about z
    float TriangleSpeed = 0;                        ///< degrees a second
    float MaxAngle = 0;                             ///< degrees to each side
    std::vector<Reward> Rewards;                    ///< from the edge inward
    engine::Ref<engine::Text> RewardText;
    engine::Ref<engine::Text> MultiplierText;
    engine::WiredEvent<> AfterPayReward;
    engine::Ref<engine::Text> PayedRewardText;
    engine::Ref<engine::Text> PayedMultiplierText;
    engine::Ref<engine::SceneObject> PayedMultiplierTextParent;
    engine::Ref<engine::SceneObject> ContinueButton;  ///< shown once the payout has been counted up

    /// Both bounds count, in either order.
    static bool IsBetweenRange(float thisValue, float value1, float value2);

    void StartMovement();
    void StopMovement();
    void CalculateReward();
    void UpdateRewardText();
    void PayNormalReward() { Pay(Earning); }
    void PayReward();
    void StartPayVisualSequence();

    static void Describe(engine::Type<DynamicRewardSystem>& type);

protected:
    void Enabled() override;
    void FrameStep() override;
    void Disabled() override { _movementTween.Kill(); }

private:
    float NeedleAngle() const;
    engine::Tween Swing(float from, float to);
    float Multiplier() const { return _currentMultiplier.value_or(1); }
    int MultipliedEarning() const;
    bool Pay(int amount);

    bool _isActive = false;
    bool _isPaid = false;
    int _paid = 0;  ///< what the balance took of the reward
    engine::Tween _movementTween;
    std::optional<float> _currentMultiplier;  ///< none until a band has matched
};

}  // namespace DynamicReward::Scripts
