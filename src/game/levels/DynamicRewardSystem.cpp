/*
 * Swings a needle over a dial of multiplier bands and pays the earning, plain or multiplied, into
 * the balance. Enabled starts the swing; each frame step while it is active turns the needle's
 * angle into _currentMultiplier and refreshes the texts. Both ways to pay go through Pay, which
 * stops the needle and lets one payment through until the next Enabled. Only the multiplied one
 * goes on to the counting animation that reveals ContinueButton.
 */
#include "game/levels/DynamicRewardSystem.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Text.h"
#include "game/economy/BalanceManager.h"
#include "game/economy/Formats.h"

namespace DynamicReward::Scripts {

using namespace engine;
using Morvane::Scripts::Manager::BalanceManager;
using Morvane::Scripts::Manager::RoundedAmount;
using Morvane::Scripts::Utilities::MoneyFormat;

void DynamicRewardSystem::Reward::Describe(Type<Reward>& type) {
    type.Field("AngleRange", &Reward::AngleRange, ValueRange{0, 360});
    type.Field("Multiplication", &Reward::Multiplication, ranges::RewardFactors);
}

void DynamicRewardSystem::Describe(Type<DynamicRewardSystem>& type) {
    type.Field("Earning", &DynamicRewardSystem::Earning, engine::ranges::Rewards);
    type.Field("TriangleParent", &DynamicRewardSystem::TriangleParent).Needed();
    // A swing at no speed would take no time at all.
    type.Field("TriangleSpeed", &DynamicRewardSystem::TriangleSpeed, ValueRange{1, ranges::Angles.High});
    type.Field("MaxAngle", &DynamicRewardSystem::MaxAngle, ValueRange{0, 180});
    type.Field("Rewards", &DynamicRewardSystem::Rewards);
    type.Field("RewardText", &DynamicRewardSystem::RewardText);
    type.Field("MultiplierText", &DynamicRewardSystem::MultiplierText);
    type.Field("AfterPayReward", &DynamicRewardSystem::AfterPayReward);
    type.Field("PayedRewardText", &DynamicRewardSystem::PayedRewardText);
    type.Field("PayedMultiplierText", &DynamicRewardSystem::PayedMultiplierText);
    type.Field("PayedMultiplierTextParent", &DynamicRewardSystem::PayedMultiplierTextParent);
    type.Field("ContinueButton", &DynamicRewardSystem::ContinueButton);
    type.Operation("StartMovement", &DynamicRewardSystem::StartMovement);
    type.Operation("StopMovement", &DynamicRewardSystem::StopMovement);
    type.Operation("PayNormalReward", &DynamicRewardSystem::PayNormalReward);
    type.Operation("PayReward", &DynamicRewardSystem::PayReward);
}
ENGINE_REGISTER(DynamicRewardSystem);

bool DynamicRewardSystem::IsBetweenRange(float thisValue, float value1, float value2) {
    return thisValue >= std::min(value1, value2) && thisValue <= std::max(value1, value2);
}

void DynamicRewardSystem::Enabled() {
    _isPaid = false;
    StartMovement();
}

void DynamicRewardSystem::FrameStep() {
    // Once StopMovement has cleared the flag, the multiplier stays as the last frame step found
    // it, and PayReward pays by that.
    if (_isActive) CalculateReward();
}

float DynamicRewardSystem::NeedleAngle() const {
    // Euler angles may come as 0 to 360, and the bands need a signed angle about the middle: 330
    // reads as -30.
    return DeltaAngle(0, TriangleParent->LocalEulerAngles().z);
}

Tween DynamicRewardSystem::Swing(float from, float to) {
    const auto turn = [this](float angle) {
        const Vector3 angles = TriangleParent->LocalEulerAngles();
        TriangleParent->SetLocalEulerAngles({angles.x, angles.y, angle});
    };
    // Speed based, so TriangleSpeed is degrees a second and not a duration: from -60 to 60 at 40
    // takes 3 s.
    return Tweens::To(this, from, to, TriangleSpeed, turn).SetSpeedBased();
}

// The first leg runs from wherever the needle stands to the negative edge, and its end starts the
// endless swing between both edges. The old tween is killed first, or two would turn the needle at
// once.
void DynamicRewardSystem::StartMovement() {
    _isActive = true;
    _movementTween.Kill();
    _movementTween = Swing(NeedleAngle(), -MaxAngle).SetEase(Ease::InOutSine).OnComplete([this] {
        // Kept in the same member, so that StopMovement and Disabled kill the endless swing as
        // they would the first leg.
        _movementTween = Swing(-MaxAngle, MaxAngle).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
    });
}

void DynamicRewardSystem::StopMovement() {
    _isActive = false;
    _movementTween.Kill();
}

// Walks the bands from the edge inward, on the angle without its sign. With MaxAngle 90 and bands
// 30 and 60 wide, the first covers 60 to 90 and the second 0 to 60, so -75 falls in the first. At
// exactly 60 the outer band wins, being tried first. An angle that no band covers keeps the former
// multiplier.
void DynamicRewardSystem::CalculateReward() {
    const float angle = std::abs(NeedleAngle());
    float outerEdge = MaxAngle;
    for (const Reward& band : Rewards) {
        if (IsBetweenRange(angle, outerEdge, outerEdge - band.AngleRange)) {
            // An empty _currentMultiplier differs from every factor, so the first match always
            // writes the texts; later ones do so only on a change.
            if (std::exchange(_currentMultiplier, band.Multiplication) != band.Multiplication) UpdateRewardText();
            return;
        }
        outerEdge -= band.AngleRange;
    }
}

int DynamicRewardSystem::MultipliedEarning() const {
    return RoundedAmount(Multiplier() * static_cast<float>(Earning));
}

void DynamicRewardSystem::UpdateRewardText() {
    MultiplierText->SetText(fmt::format("Get X{}", Multiplier()));
    RewardText->SetText(std::to_string(MultipliedEarning()));
}

// Whichever reward is taken, the needle stops where it is.
bool DynamicRewardSystem::Pay(int amount) {
    StopMovement();
    // The flag is set before the money moves, so a second press, of either button, pays nothing
    // and PayReward starts no second animation.
    if (std::exchange(_isPaid, true)) return false;
    _paid = BalanceManager::AddToBalance(amount);
    AfterPayReward.Invoke();
    return true;
}

void DynamicRewardSystem::PayReward() {
    if (Pay(MultipliedEarning())) StartPayVisualSequence();
}

void DynamicRewardSystem::StartPayVisualSequence() {
    Transform& badge = PayedMultiplierTextParent->GetTransform();
    PayedMultiplierTextParent->SetActive(true);
    badge.SetLocalScale(Vector3::Zero);
    Tweens::Scale(this, &badge, Vector3::One, 0.5f).SetEase(Ease::OutBack);
    PayedMultiplierText->SetText(fmt::format("x{}", RoundToInt(Multiplier())));

    const auto show = [this](float amount) { PayedRewardText->SetText(MoneyFormat::Default(RoundedAmount(amount))); };
    // What the balance took, which a full balance makes less than the reward.
    Tweens::To(this, static_cast<float>(std::min(Earning, _paid)), static_cast<float>(_paid), 1, show)
        .SetEase(Ease::InQuad)
        .SetDelay(0.5f)
        .OnComplete([this] { ContinueButton->SetActive(true); });
}

}  // namespace DynamicReward::Scripts
