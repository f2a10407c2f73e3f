/*
 * Shows the state of one bound vehicle on a screen dashboard. Initialize sets up what depends on
 * the vehicle: the turbo and boost gauges, the damage map and the place in a split screen.
 * FrameStep then reads the vehicle on every frame and writes texts, needles, fills and icons. The
 * damage map works apart from that: health events recolour it through handlers that Uninitialize
 * drops. The last gear and revolution band are kept between frames, so that the gear text and the
 * tint are touched on a change alone.
 */
#include "vehicle/dashboard/CarStateUI.h"
#include "engine/content/ReferenceKind.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "vehicle/core/CarController.h"
#include "vehicle/core/Settings.h"
#include "vehicle/core/Wheel.h"
#include "vehicle/demo/GameController.h"

namespace Rudvane {

using namespace engine;

namespace {

// At 60 frames per second a frame closes 15/60, a quarter, of the gap that is left, so the needle
// slows down as it nears its mark.
constexpr float NeedleRate = 15;         // share of the gap per second
// A fully lit icon takes 1/10 s to go dark.
constexpr float IconFadeRate = 10;       // per second
constexpr float HighRpmMargin = 300;     // below the rev limiter
constexpr float MediumRpmMargin = 1500;  // below the rev limiter

// A share of 0 gives zeroAngle and 1 gives maxAngle: from 0 to -90 degrees, a share of 0.5 points
// at -45. The whole local rotation is replaced, so a tilt about another axis does not survive.
void PointNeedle(Transform& needle, float zeroAngle, float maxAngle, float share) {
    needle.SetLocalRotation(Quaternion::AngleAxis(Lerp(zeroAngle, maxAngle, share), Vector3::Forward));
}

// Lights up at once but goes dark gradually. One call takes one step of the fade, so it has to be
// called on every frame, also while the warning is off.
void LightIcon(const Ref<Image>& icon, bool on) {
    if (icon) icon->SetAlpha(on ? 1 : MoveTowards(icon->Color().a, 0, IconFadeRate * Time::Delta()));
}

}  // namespace

ENGINE_REGISTER(CarStateUI);

void CarStateUI::Describe(engine::Type<CarStateUI>& type) {
    type.Extends<InitializePlayer>();
    type.Field("UpdateSpeedTime", &CarStateUI::UpdateSpeedTime, ranges::Durations);
    type.Field("CurrentSpeedText", &CarStateUI::CurrentSpeedText);
    type.Field("CurrentGearText", &CarStateUI::CurrentGearText);
    type.Field("MeasurementUnits", &CarStateUI::MeasurementUnits);
    type.Field("ArrowRotateTransform", &CarStateUI::ArrowRotateTransform);
    type.Field("ZeroRpmArrowAngle", &CarStateUI::ZeroRpmArrowAngle, ranges::Angles);
    type.Field("MaxRpmArrowAnle", &CarStateUI::MaxRpmArrowAnle, ranges::Angles);
    type.Field("FillTachometrImage", &CarStateUI::FillTachometrImage);
    type.Field("ZeroRpmFill", &CarStateUI::ZeroRpmFill, ranges::Shares);
    type.Field("MaxRpmFill", &CarStateUI::MaxRpmFill, ranges::Shares);
    type.Field("GearCircleImage", &CarStateUI::GearCircleImage);
    type.Field("ArrowImage", &CarStateUI::ArrowImage);
    type.Field("LowRpmColor", &CarStateUI::LowRpmColor, ranges::Shares);
    type.Field("MediumRpmColor", &CarStateUI::MediumRpmColor, ranges::Shares);
    type.Field("HighRpmColor", &CarStateUI::HighRpmColor, ranges::Shares);
    // At 0 a change of tint would never arrive.
    type.Field("ChangeColorSpeed", &CarStateUI::ChangeColorSpeed, ValueRange{0.01, ranges::Factors.High});
    type.Field("TurboStateGO", &CarStateUI::TurboStateGO);
    type.Field("TurboArrowTransform", &CarStateUI::TurboArrowTransform);
    type.Field("ZeroTurboAngle", &CarStateUI::ZeroTurboAngle, ranges::Angles);
    type.Field("MaxTurboAngle", &CarStateUI::MaxTurboAngle, ranges::Angles);
    type.Field("BoostStateGO", &CarStateUI::BoostStateGO);
    type.Field("BoostFillImage", &CarStateUI::BoostFillImage);
    type.Field("ZeroBoostFillAmount", &CarStateUI::ZeroBoostFillAmount, ranges::Shares);
    type.Field("MaxBoostFillAmount", &CarStateUI::MaxBoostFillAmount, ranges::Shares);
    type.Field("ABSIcon", &CarStateUI::ABSIcon);
    type.Field("TCSIcon", &CarStateUI::TCSIcon);
    type.Field("HandbrakeIcon", &CarStateUI::HandbrakeIcon);
    type.Field("WheelImageRef", &CarStateUI::WheelImageRef).Kind(CopiedPiece);
    type.Field("EngineImage", &CarStateUI::EngineImage);
    type.Field("FullHPPartColor", &CarStateUI::FullHPPartColor, ranges::Shares);
    type.Field("HightHPPartColor", &CarStateUI::HightHPPartColor, ranges::Shares);
    type.Field("LowHPPartColor", &CarStateUI::LowHPPartColor, ranges::Shares);
    type.Field("DeadPartColor", &CarStateUI::DeadPartColor, ranges::Shares);
    type.Field("MaxLocalDistanceBetweenWheels", &CarStateUI::MaxLocalDistanceBetweenWheels, ranges::LayoutSizes);
    type.Field("AnchorMinP1", &CarStateUI::AnchorMinP1, ranges::Shares);
    type.Field("AnchorMaxP1", &CarStateUI::AnchorMaxP1, ranges::Shares);
    type.Field("AnchorPosP1", &CarStateUI::AnchorPosP1, ranges::Layout);
    type.Field("AnchorMinP2", &CarStateUI::AnchorMinP2, ranges::Shares);
    type.Field("AnchorMaxP2", &CarStateUI::AnchorMaxP2, ranges::Shares);
    type.Field("AnchorPosP2", &CarStateUI::AnchorPosP2, ranges::Layout);
    type.Field("SplitScreenLocalScaleMultiplier", &CarStateUI::SplitScreenLocalScaleMultiplier, ranges::Scales);
}

void CarStateUI::Created() {
    MeasurementUnits->SetText(B::GameSettings().EnumMeasurementSystem == MeasurementSystem::Mile ? "mph" : "kmh");
}

// The base class goes first, because everything below reads Vehicle() and Car(); if it refuses,
// the dashboard is left as it was. A vehicle that is not a car has a null Car() and gets neither
// gauge. BuildDamageMap only adds to WheelImages and the health handlers; Uninitialize is what
// empties them.
bool CarStateUI::Initialize(Ref<VehicleController> vehicle) {
    if (!InitializePlayer::Initialize(vehicle)) return false;
    TurboStateGO->SetActive(Car() && Car()->Engine.EnableTurbo);
    BoostStateGO->SetActive(Car() && Car()->Engine.EnableBoost);
    BuildDamageMap();
    if (GameController::SplitScreen()) PlaceInSplitScreen();
    // LightIcon fades from the present alpha, so without this the icons would flash and fade out
    // after binding.
    for (const Ref<Image>& icon : {ABSIcon, TCSIcon, HandbrakeIcon}) {
        if (icon) icon->SetAlpha(0);
    }
    return true;
}

void CarStateUI::Uninitialize() {
    // The handlers paint the wheel images, so they go before the images are destroyed.
    _healthHandlers.Renew();
    // The exchange leaves WheelImages empty, so the next map holds no destroyed images and numbers
    // its copies from 0 again.
    for (const Ref<Image>& image : std::exchange(WheelImages, {})) image->GetSceneObject().Destroy();
    InitializePlayer::Uninitialize();
}

// Draws the wheels as seen from above, scaled so that the farthest one fits the map. With a reach
// of 2 m and a limit of 20 units, a metre is 10 units, and a wheel at x 0.8, z 1.5 lands at (8,
// 15). The reach counts height too, which the map drops, so a wheel may land slightly inside the
// limit.
void CarStateUI::BuildDamageMap() {
    float reach = 0;
    for (const Ref<Wheel>& wheel : Vehicle()->Wheels) reach = std::max(reach, wheel->LocalPositionOnAwake().Length());
    // With no wheels, or all of them at the origin, the scale is 0 instead of a division by zero.
    const float unitsPerMetre = reach > 0 ? MaxLocalDistanceBetweenWheels / reach : 0;

    LoadBudget::Charge(WheelImageRef->GetSceneObject(), Vehicle()->Wheels.size(), *this, "the vehicle's wheels");
    // The template is active only while it is copied: the copies are to be seen, the template is
    // not.
    WheelImageRef->GetSceneObject().SetActive(true);
    for (const Ref<Wheel>& wheel : Vehicle()->Wheels) {
        const Ref<Image> image = Instantiate(WheelImageRef, WheelImageRef->GetTransform().Parent());
        image->GetSceneObject().SetName(fmt::format("{}_{}", WheelImageRef->ObjectName(), WheelImages.size()));
        image->GetTransform().SetLocalPosition(Vector3(wheel->LocalPositionOnAwake().XZ() * unitsPerMetre));
        WheelImages.push_back(image);
        Watch(wheel, image);
    }
    WheelImageRef->GetSceneObject().SetActive(false);

    const bool hasEngine = Car() && Car()->EngineDamageableObject;
    // This image is not a copy but is used again for each vehicle, so it has to be switched both
    // on and off here.
    EngineImage->GetSceneObject().SetActive(hasEngine);
    if (hasEngine) Watch(Car()->EngineDamageableObject, EngineImage);
}

// Paints the image now and again whenever the part's health changes. The number the event passes
// is ignored, as the part is asked for its health, so the 0 in the direct call means nothing.
void CarStateUI::Watch(Ref<DamageableObject> part, Ref<Image> image) {
    const auto recolour = [this, part, image](float) { OnChangeHealthPart(*part, *image); };
    part->OnChangeHealthAction.Add({_healthHandlers, recolour});
    recolour(0);
}

// Full and dead have colours of their own, outside the blend. At 0.25 the colour is a quarter of
// the way from LowHPPartColor to HightHPPartColor; just below 1 it is close to HightHPPartColor,
// not FullHPPartColor.
void CarStateUI::OnChangeHealthPart(const DamageableObject& part, Image& image) const {
    const float health = part.HealthPercent();
    if (health >= 1) return image.SetColor(FullHPPartColor);
    image.SetColor(health <= 0 ? DeadPartColor : Lerp(LowHPPartColor, HightHPPartColor, health));
}

void CarStateUI::PlaceInSplitScreen() {
    // PlayerCar1 must be assigned before Initialize runs, as whatever does not match it takes the
    // second place.
    const bool first = Car() == GameController()->PlayerCar1;
    const Ref<RectTransform> rect = Find<RectTransform>();
    rect->SetAnchors(first ? AnchorMinP1 : AnchorMinP2, first ? AnchorMaxP1 : AnchorMaxP2);
    rect->SetAnchoredPosition(first ? AnchorPosP1 : AnchorPosP2);
    GetTransform().SetLocalScale(Vector3::One * SplitScreenLocalScaleMultiplier);
}

// Speed needs only a vehicle; everything after the second check uses Car() without testing it
// again.
void CarStateUI::FrameStep() {
    if (!Vehicle()) return;
    ShowSpeed();
    if (!Car()) return;
    ShowGear();
    ShowRevolutions();
    ShowTurboAndBoost();
    ShowWarnings();
}

void CarStateUI::ShowSpeed() {
    if (UpdateSpeedTimer > 0) {
        UpdateSpeedTimer -= Time::Delta();
        return;
    }
    CurrentSpeedText->SetText(std::to_string(RoundToInt(Vehicle()->SpeedInHour())));
    UpdateSpeedTimer = UpdateSpeedTime;
}

void CarStateUI::ShowGear() {
    // During a change of gear the display shows neutral, whichever gear comes next.
    const int gear = Car()->InChangeGear() ? 0 : Car()->CurrentGear();
    // The exchange stores the new gear and yields the old one. CurrentGear starts at 0, so a car
    // that begins in neutral leaves the text as it was set up.
    if (std::exchange(CurrentGear, gear) == gear) return;
    CurrentGearText->SetText(gear > 0 ? std::to_string(gear) : (gear < 0 ? RearGear : NeutralGear));
}

void CarStateUI::ShowRevolutions() {
    const float rpm = Car()->EngineRPM();
    // The needle and the fill share this smoothed value and so move together; the tint below
    // follows the unsmoothed revolutions.
    RPMPercent = Lerp(RPMPercent, InverseLerp(0, Car()->MaxRPM(), rpm), NeedleRate * Time::Delta());
    PointNeedle(*ArrowRotateTransform, ZeroRpmArrowAngle, MaxRpmArrowAnle, RPMPercent);
    FillTachometrImage->SetFillAmount(Lerp(ZeroRpmFill, MaxRpmFill, RPMPercent));

    const float headroom = Car()->Engine.CutOffRPM - rpm;
    // With a cut-off at 7000, the state is High above 6700, Medium above 5500 and Low up to there.
    // Past the cut-off the headroom is negative, which is still High.
    const RpmState state =
        headroom < HighRpmMargin ? RpmState::High : (headroom < MediumRpmMargin ? RpmState::Medium : RpmState::Low);
    if (std::exchange(CurrentRpmState, state) == state) return;
    // Indexed by RpmState, so the order must match the enum.
    const Color tints[] = {LowRpmColor, MediumRpmColor, HighRpmColor};
    // Two changes running at once would write different tints to the same images on every frame.
    SetColorRoutine.Stop();
    SetColorRoutine = StartRoutine(ChangeTint(tints[static_cast<int>(state)]));
}

// Starts from the colour now on the gear text, so a change that cuts another short goes on without
// a jump. At a speed of 10 it takes about 0.1 s. The target is passed by value because the routine
// outlives the call that starts it.
Routine CarStateUI::ChangeTint(Color target) {
    const Color start = CurrentGearText->Color();
    for (float progress = 0; progress < 1;) {
        progress += ChangeColorSpeed * Time::Delta();
        const Color tint = Lerp(start, target, progress);
        CurrentGearText->SetColor(tint);
        GearCircleImage->SetColor(tint);
        ArrowImage->SetColor(tint);
        co_await NextFrame();
    }
}

// Initialize has hidden the gauge of a system the car lacks, so that gauge is not updated. With 4
// of 10 units of boost left and fills from 0.1 to 0.6, the bar stands at 0.1 + 0.5 * 0.4 = 0.3.
void CarStateUI::ShowTurboAndBoost() {
    const CarController& car = *Car();
    if (car.Engine.EnableTurbo) PointNeedle(*TurboArrowTransform, ZeroTurboAngle, MaxTurboAngle, car.CurrentTurbo());
    if (car.Engine.EnableBoost) {
        const float reserve = InverseLerp(0, car.Engine.BoostAmount, car.BoostAmount());
        BoostFillImage->SetFillAmount(Lerp(ZeroBoostFillAmount, MaxBoostFillAmount, reserve));
    }
}

void CarStateUI::ShowWarnings() {
    LightIcon(HandbrakeIcon, Car()->InHandBrake());
    LightIcon(ABSIcon, Car()->ABSIsActive());
    // A TCS setting of 0 keeps the icon dark whatever the multiplier is.
    LightIcon(TCSIcon, Car()->Steer.TCS > 0 && Car()->TCSMultiplayer() < 1);
}

}  // namespace Rudvane
