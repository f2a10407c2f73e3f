#pragma once

#include "vehicle/core/InitializePlayer.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Rudvane {

class DamageableObject;

/// The dashboard on the screen: speed, gear, revolutions, turbo, boost, warning icons and a map of the damage.
/// Needle angles are degrees, counter-clockwise.
class CarStateUI : public InitializePlayer {
public:
    enum class RpmState { Low, Medium, High };

    static constexpr const char* NeutralGear = "N";
    static constexpr const char* RearGear = "R";

    float UpdateSpeedTime = 0;  ///< s between refreshes of the speed
    engine::Ref<engine::Text> CurrentSpeedText;
    engine::Ref<engine::Text> CurrentGearText;
    engine::Ref<engine::Text> MeasurementUnits;

    engine::Ref<engine::Transform> ArrowRotateTransform;
    float ZeroRpmArrowAngle = 0;
    float MaxRpmArrowAnle = 0;
    engine::Ref<engine::Image> FillTachometrImage;
    float ZeroRpmFill = 0;
    float MaxRpmFill = 0;

    engine::Ref<engine::Image> GearCircleImage;  ///< tinted by the revolutions, with the gear and the needle
    engine::Ref<engine::Image> ArrowImage;
    engine::Color LowRpmColor = engine::Color::Clear;
    engine::Color MediumRpmColor = engine::Color::Clear;
    engine::Color HighRpmColor = engine::Color::Clear;
    float ChangeColorSpeed = 10;  ///< changes per second

    engine::Ref<engine::SceneObject> TurboStateGO;
    engine::Ref<engine::Transform> TurboArrowTransform;
    float ZeroTurboAngle = 0;
    float MaxTurboAngle = -90;

    engine::Ref<engine::SceneObject> BoostStateGO;
    engine::Ref<engine::Image> BoostFillImage;
    float ZeroBoostFillAmount = 0;
    float MaxBoostFillAmount = 1;

    engine::Ref<engine::Image> ABSIcon;  ///< optional, like the next two
    engine::Ref<engine::Image> TCSIcon;
    engine::Ref<engine::Image> HandbrakeIcon;

    engine::Ref<engine::Image> WheelImageRef;  ///< copied for each wheel
    engine::Ref<engine::Image> EngineImage;
    engine::Color FullHPPartColor = engine::Color::Clear;
    engine::Color HightHPPartColor = engine::Color::Clear;
    engine::Color LowHPPartColor = engine::Color::Clear;
    engine::Color DeadPartColor = engine::Color::Clear;
    float MaxLocalDistanceBetweenWheels = 20;  ///< units from the map's centre to the farthest wheel

    engine::Vector2 AnchorMinP1{1, 0.5f};  ///< its places in a split screen
    engine::Vector2 AnchorMaxP1{1, 0.5f};
    engine::Vector2 AnchorPosP1{-20, 20};
    engine::Vector2 AnchorMinP2{1, 0};
    engine::Vector2 AnchorMaxP2{1, 0};
    engine::Vector2 AnchorPosP2{-20, 20};
    float SplitScreenLocalScaleMultiplier = 0.7f;

    bool Initialize(engine::Ref<VehicleController> vehicle) override;
    void Uninitialize() override;

    static void Describe(engine::Type<CarStateUI>& type);

protected:
    void Created() override;
    void FrameStep() override;

private:
    void BuildDamageMap();
    void Watch(engine::Ref<DamageableObject> part, engine::Ref<engine::Image> image);
    void OnChangeHealthPart(const DamageableObject& part, engine::Image& image) const;
    void PlaceInSplitScreen();

    void ShowSpeed();
    void ShowGear();
    void ShowRevolutions();
    void ShowTurboAndBoost();
    void ShowWarnings();
    engine::Routine ChangeTint(engine::Color target);

    int CurrentGear = 0;
    float UpdateSpeedTimer = 0;
    float RPMPercent = 0;
    RpmState CurrentRpmState = RpmState::Low;
    engine::RoutineHandle SetColorRoutine;
    std::vector<engine::Ref<engine::Image>> WheelImages;
    engine::Lifeline _healthHandlers;  ///< owns the handlers on the parts of the bound vehicle
};

}  // namespace Rudvane
