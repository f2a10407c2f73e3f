/*
 * Drives a spawned car with simulated keys, fingers and frames, and checks what surrounds it: the
 * follower camera, the player rig, the touch and key input, the dashboard and a sliding button
 * panel. The tests change the public fields of live components and then run frames, because the
 * effects show up a frame or more later. Held keys stay down until the next Hold, so a later step
 * often relies on an earlier one. Stored values, logged errors and the random numbers come from
 * shared services, which the tests read back to see what the components left there.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "vehicle/VehicleFixture.h"
#include "vehicle/camera/FollowCamera.h"
#include "vehicle/core/PlayerController.h"
#include "vehicle/dashboard/CarStateUI.h"
#include "vehicle/input/CarControllerInput.h"
#include "vehicle/input/MappedCarControllerInput.h"

namespace Rudvane {
namespace {

using namespace engine;
using Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions::MappedCarControllerInput;

class RigTest : public test::VehicleTest {
protected:
    // Inactive objects are included, so the follower is still found when its object is switched
    // off. The lookup is repeated on each call, so the result follows the scene as it is now.
    static Ref<FollowCamera> Follower() { return FindInScene<FollowCamera>(Inactive::Include); }
    static Ref<MappedCarControllerInput> Mapped() { return FindInScene<MappedCarControllerInput>(); }
    static Transform& Eye() { return Follower()->MainCamera->GetTransform(); }
    static std::string PresetName() { return Follower()->ActivePreset()->PresetName; }
    static InputFeed& Feed() { return Service<Input>().Feed(); }
};

TEST_F(RigTest, TheCarGlidesThroughThePictureAtAnyFrameRate) {
    SpawnCar();
    AccelerateTo(25);
    Hold({Key::Up, Key::Right});
    RunSeconds(1.5);
    // The rates are held as double, so 1 / framesPerSecond is a fraction; with int it would be 0.
    for (const double framesPerSecond : {30, 60, 144}) {
        // A short run at the new rate comes before sampling, so that the change of frame length
        // itself is not measured.
        RunSeconds(0.3, 1 / framesPerSecond);
        std::vector<Vector2> pixels;
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames(1, 1 / framesPerSecond);
            pixels.push_back(Follower()->MainCamera->WorldToScreen(Position()).XY());
        }
        for (std::size_t index = 2; index < pixels.size(); ++index) {
            // The second difference is zero for an even glide: 10, 12, 14 gives 14 - 24 + 10 = 0,
            // while 10, 12, 15 gives 1 and fails. Steady motion across the picture is thus
            // allowed, and a stutter of half a pixel is not.
            const Vector2 jerk = pixels[index] - pixels[index - 1] * 2 + pixels[index - 2];
            ASSERT_LT(jerk.Length(), 0.5f) << "at " << framesPerSecond << " frames a second";
        }
    }
}

// The picture shakes at speed, with a new offset on each frame that reaches the last: the game's own random numbers,
// such as a rival's draw in a boost zone, are not spent on it, or they would come out otherwise at each frame rate.
TEST_F(RigTest, TheShakeAtSpeedLeavesTheGamesRandomNumbersAlone) {
    SpawnCar();
    ASSERT_TRUE(Follower()->ActivePreset()->EnableShake);
    const float fast = Follower()->ActivePreset()->MaxSpeedForMaxShake;
    // This is a copy of the generator, not a reference. Both are drawn from once at the end, and
    // they agree if the frames between took nothing from the game's one.
    Random before = Service<Random>();
    float sideways = 0;  // m that the mount stood aside, which only the shake puts it
    for (int frame = 0; frame < 90; ++frame) {
        // The speed is written again before each frame, so drag cannot take the car below the
        // point of strongest shake.
        Car->RB()->SetVelocity(Car->GetTransform().Forward() * fast);
        RunFrames(1, 1.0 / 90);
        sideways = std::max(sideways, std::abs(Follower()->CameraParentTransform->LocalPosition().x));
    }
    // Without proof that the picture did shake, the comparison of random numbers would pass for
    // nothing.
    EXPECT_GT(sideways, 0.001f);
    EXPECT_EQ(Service<Random>().NextBits(), before.NextBits());
}

TEST_F(RigTest, TheCameraTrailsATurnLooksBackInReverseAndKeepsOutOfWalls) {
    SpawnCar();
    Car->GetTransform().SetEulerAngles({0, 90, 0});
    RunFrames();
    // The car now faces +x. A camera fixed to it would read 1 here; 0.3 means that it has turned
    // by less than about 17 degrees.
    EXPECT_LT(Eye().Forward().x, 0.3f) << "a child of the car, it still turns in its own time";

    Hold({Key::Down});
    RunSeconds(2);
    EXPECT_LT(Eye().Forward().x, -0.9f);

    Hold({});
    Car->ResetVehicle();
    Car->GetTransform().SetPose({}, {});
    // Every layer that holds solid, unmoving things: scenery, tunnel and cliff walls, and the levels' obstacles.
    for (const char* layer : {"Scenery", "Road", "Obstacle"}) {
        // The wall is 1 thick and centred at z = -4, so its near face is at -3.5. The eye has to
        // stop more than 0.3 in front of that.
        const Ref<SceneObject> wall = Spawn(fmt::format(
            "{{layer: {}, position: [0, 0, -4], components: [BoxCollider: {{Size: [40, 40, 1]}}]}}", layer));
        RunSeconds(2);
        EXPECT_GT(Eye().Position().z, -3.2f) << layer;
        Destroy(wall);
        RunFrames(2);
    }
}

TEST_F(RigTest, TheCameraKeepsItsDistanceFromAWallThatItsLineToTheCarGrazes) {
    SpawnCar();
    RunSeconds(2);
    const Vector3 free = Eye().Position();
    // The thin wall crosses nine tenths of the way from the follower to the free eye position,
    // turned 15 degrees so that the line of sight meets it at a shallow angle. A stop measured
    // along that line alone would leave the eye much closer to the wall's surface.
    const Vector3 crossing = Lerp(Follower()->GetTransform().Position(), free, 0.9f);
    const Quaternion slant = Quaternion::FromEuler(0, 15, 0);
    Spawn(
        fmt::format("{{layer: Scenery, position: [{}, {}, {}], rotation: [0, 15, 0], "
                    "components: [BoxCollider: {{Size: [0.1, 6, 4]}}]}}",
                    crossing.x, crossing.y, crossing.z));
    RunSeconds(2);
    const float fromWall = std::abs(Dot(Eye().Position() - crossing, slant * Vector3::Right));
    EXPECT_GT(fromWall, Follower()->DistanceToObstacle * 0.9f);
    EXPECT_LT(Distance(Eye().Position(), free), 3) << "still behind the car";
}

TEST_F(RigTest, PresetsCycleAreSavedAndThoseThatCannotBeUsedAreSkipped) {
    // The stored index is far beyond the list and must be in place before the spawn, which then
    // has to come up with a usable preset.
    Service<KeyValueStore>().SetInt("CameraIndex0", 99);
    SpawnCar();
    EXPECT_EQ(PresetName(), "Chase");
    Tap(Key::C);
    Tap(Key::C);
    RunSeconds(3);
    EXPECT_LT(Distance(Eye().Position(), Car->FirstPersonCameraPos->Position()), 0.01f);
    EXPECT_EQ(Service<KeyValueStore>().GetInt("CameraIndex0"), 2);

    // Index 2, the first-person preset, is still the saved one. Without a place for the eye it
    // cannot be used, so binding again must fall back to another.
    Car->FirstPersonCameraPos = nullptr;
    Follower()->Initialize(Car);
    EXPECT_EQ(PresetName(), "Chase");

    // The three limits together mean near the car, looking at it within about 26 degrees, and at
    // least 2 behind it. The throttle is held meanwhile, so a camera that stops following is soon
    // left behind.
    const auto keepsTheCarInView = [&](const char* presets) {
        RunSeconds(2);
        const Vector3 toTheCar = Position() - Eye().Position();
        EXPECT_LT(toTheCar.Length(), 12) << presets;
        EXPECT_GT(Dot(toTheCar.Normalized(), Eye().Forward()), 0.9f) << presets;
        EXPECT_GT(Dot(toTheCar, Car->GetTransform().Forward()), 2) << presets << ": it looks from behind";
    };
    Hold({Key::Up});
    // No preset is usable now, so a search that skips the unusable ones must still come to an end.
    for (CameraPreset& preset : Follower()->CameraPresets) preset.IsFirstPerson = true;
    Follower()->SetNextCamera();
    keepsTheCarInView("all first person, without a place for the eye");
    Follower()->CameraPresets.clear();
    Follower()->SetNextCamera();
    keepsTheCarInView("none");
}

TEST_F(RigTest, AnUnboundCameraGivesBackItsViewAndWorksAgainWhenBound) {
    SpawnCar();
    const Ref<Camera> camera = Follower()->MainCamera;
    const float standard = camera->FieldOfView;
    AccelerateTo(25);
    EXPECT_GT(camera->FieldOfView, standard + 4);

    // The key starts a change of preset and the next line unbinds at once, so the change is
    // interrupted halfway.
    Tap(Key::C);
    Follower()->Uninitialize();
    EXPECT_NEAR(camera->FieldOfView, standard, 0.01f);
    camera->FieldOfView = 40;
    // A second unbinding must not write the old view over the 40 set since, and neither may the
    // frames that run with the object active but unbound.
    Follower()->Uninitialize();
    Follower()->GetSceneObject().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(camera->FieldOfView, 40);

    Hold({});
    Car->ResetVehicle();
    Car->GetTransform().SetPose({}, {});
    Spawn("{layer: Scenery, position: [0, 0, -4], components: [BoxCollider: {Size: [40, 40, 1]}]}");
    Follower()->Initialize(Car);
    RunFrames(2);
    EXPECT_GT(Eye().Position().z, -3.5f) << "the move that was cut short no longer holds up the obstacle test";
}

TEST_F(RigTest, EnteringACarMakesARigAndLeavingItHandsEverythingBack) {
    SpawnCar("template: vehicles/cars/hatchback");
    Car->EnterInCar();
    const Ref<PlayerController> rig = PlayerController::Instance();
    int exits = 0;
    // A call with the right car adds 1 and one with another car adds 100, so a total of 1 proves a
    // single, correct call. The key and ExitFromCar both ask to leave, and the second request must
    // not raise the event again.
    rig->OnExitAction.Add({rig, [&](Ref<CarController> car) { exits += car == Car ? 1 : 100; }});
    EXPECT_TRUE(Car->IsPlayerVehicle());
    AccelerateTo(5);

    Tap(Key::F);
    Car->ExitFromCar();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(Car->IsPlayerVehicle() || Car->EngineIsOn() || Car->CarControl() || rig->GetSceneObject().IsActive());

    EXPECT_FALSE(rig->Initialize(nullptr));
    EXPECT_TRUE(TookError("Error initialize player: Car is null"));
    // Destruction takes effect during the frame, so the request for a controller comes after it.
    RunFrames();
    EXPECT_TRUE(PlayerController::GetOrCreatePlayerController()) << "in place of the one that destroyed itself";
}

TEST_F(RigTest, TheViewFollowsTheFingerThatRemainsWhateverItsId) {
    Service<Input>().SetTouchDevice(true);
    const auto input = Spawn("components: [CarControllerInput]")->Find<CarControllerInput>();
    input->Initialize(Spawn("template: vehicles/cars/hatchback")->Find<CarController>());
    Feed().SetFinger(0, {100, 100});
    Feed().SetFinger(1, {300, 300});
    RunFrames();
    Feed().LiftFinger(0);
    // These frames let the view take up finger 1 where it rests. Measured from finger 0's last
    // place, the move to (320, 300) would read (220, 200) instead of (20, 0).
    RunFrames(2);
    Feed().SetFinger(1, {320, 300});
    RunFrames();
    EXPECT_TRUE(input->ManualCameraRotation());
    EXPECT_EQ(input->ViewDelta(), Vector2(20, 0));
}

TEST_F(RigTest, RestingKeysLeaveTouchControlsAloneAndDeactivationParksTheCar) {
    SpawnCar();
    Mapped()->SetAcceleration(1);
    Mapped()->SetSteer(1);
    Mapped()->SetPitch(1);
    // No key is held during this second, and the values set by touch must survive it; key input
    // that wrote its zeros each frame would wipe them out.
    RunSeconds(1);
    EXPECT_EQ(Car->CurrentAcceleration(), 1);
    EXPECT_NEAR(Car->HorizontalControl(), 1, 0.01f);
    EXPECT_EQ(Mapped()->Pitch(), 0) << "on the ground";

    Mapped()->InputPlayer->Deactivate();
    Hold({Key::Up});
    RunSeconds(1);
    EXPECT_TRUE(Car->InHandBrake());
    EXPECT_EQ(Car->CurrentAcceleration(), 0);

    // Up has been held all along, so the throttle must come back without a new key press.
    Mapped()->InputPlayer->Activate();
    RunFrames(2);
    EXPECT_FALSE(Car->InHandBrake());
    EXPECT_EQ(Car->CurrentAcceleration(), 1);
}

TEST_F(RigTest, APitchSetByAPedalEndsWithThePedalOrTheFlight) {
    SpawnCar();
    Mapped()->CanPitchOnlyInAir = false;
    // The reset lifts the car off the ground, which gives the pedals a flight in which to set the
    // pitch.
    Car->ResetVehicle();
    RunFrames(3);
    Mapped()->SetBrakeReverse(1);
    // Releasing the accelerator, which did not set this pitch, must leave the brake's -1 in place.
    Mapped()->SetAcceleration(0);
    EXPECT_EQ(Mapped()->Pitch(), -1);
    Mapped()->SetBrakeReverse(0);
    EXPECT_EQ(Mapped()->Pitch(), 0);

    Mapped()->SetAcceleration(1);
    EXPECT_EQ(Mapped()->Pitch(), 1);
    ASSERT_TRUE(RunUntil([&] { return Car->VehicleIsGrounded(); }));
    // The accelerator is still down on landing, but pressing it again on the ground must give no
    // pitch, even though CanPitchOnlyInAir is off.
    Mapped()->SetAcceleration(1);
    EXPECT_EQ(Mapped()->Pitch(), 0);
}

TEST_F(RigTest, TheDashboardShowsSpeedGearAndDamage) {
    SpawnCar();
    const auto dashboard = FindInScene<CarStateUI>();
    // With no wait between updates, the text belongs to the speed of the latest frame and can be
    // compared exactly. At 15 m/s it would read 54.
    dashboard->UpdateSpeedTime = 0;
    Car->Engine.EnableBoost = true;
    Car->Engine.BoostAmount = 0;
    AccelerateTo(15);
    EXPECT_EQ(dashboard->CurrentSpeedText->GetText(), std::to_string(RoundToInt(Car->CurrentSpeed() * 3.6f)));
    EXPECT_EQ(dashboard->CurrentGearText->GetText(), "2");
    // With a boost amount of zero a plain ratio could become 0 / 0, which is NaN and would not
    // equal 0.
    EXPECT_EQ(dashboard->BoostFillImage->FillAmount(), 0);

    Car->Wheels[3]->Kill();
    EXPECT_EQ(On<Image>("WheelMark_3")->Color(), dashboard->DeadPartColor);
    EXPECT_EQ(On<Image>("WheelMark_0")->Color(), dashboard->FullHPPartColor);

    EXPECT_FALSE(dashboard->Initialize(nullptr));
    EXPECT_TRUE(TookError("Car is null"));
    RunFrames();
    Car->Wheels[0]->Kill();  // its mark is gone, and so must its handler be
}

TEST_F(RigTest, TheButtonsPanelSlidesOpenAndStartsOpenNextTime) {
    constexpr std::string_view Panel = R"(
        components: [Canvas]
        children:
          - name: Panel
            rect: {anchor: top, size: 100}
            components: [MobileButtonsPanel: {CloseY: 100, OpenY: 0, OpenButton: Open, CloseButton: Close}]
            children: [{name: Open, components: [Button]}, {name: Close, components: [Button]}]
    )";
    Spawn(Panel);
    RunFrames();
    On<Button>("Open")->Click();
    RunFrames(2);
    // Two frames cover 40 of the 100 units from closed to open, which shows that the panel slides
    // and does not jump.
    EXPECT_NEAR(On<RectTransform>("Panel")->AnchoredPosition().y, 60, 0.01f);

    Relaunch();
    Spawn(Panel);
    RunFrames();
    // The open state outlives the relaunch, and the panel stands at its end position after a
    // single frame, with no slide.
    EXPECT_EQ(On<RectTransform>("Panel")->AnchoredPosition().y, 0);
    EXPECT_FALSE(Named("Open")->IsActive());
}

}  // namespace
}  // namespace Rudvane
