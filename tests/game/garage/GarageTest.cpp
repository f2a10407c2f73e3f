/*
 * Plays the menu scene through taps, keys and saved values, then checks prices, the balance,
 * ownership, the vehicle on the stand and the one that a level spawns. LooksOf reduces a vehicle
 * to a plain Looks value, so the same comparison serves the stand and the level. A test that
 * depends on a save writes it before OpenMenuWith loads the scene. Relaunch followed by Enter
 * shows what survives in the saves alone.
 */
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Navigator.h"
#include "game/economy/Formats.h"
#include "game/garage/CarColorController.h"
#include "game/garage/CarDataHolder.h"
#include "game/garage/CarUpgradeController.h"
#include "game/garage/MenuTest.h"
#include "game/garage/UpgradeableButton.h"
#include "game/garage/WheelController.h"
#include "playtest/driving/PlayerVehicle.h"
#include "vehicle/core/CarController.h"
#include "vehicle/core/Wheel.h"

namespace {

using namespace engine;
using Data::VehicleType;
using Data::ColorManagement::CarColorType;
using Morvane_Upgradables::Scripts::IncrementalValue;
using Morvane_Upgradables::Scripts::UpgradeableButton;
using testing::Contains;

// The largest int is both the ceiling at which a growing price stops and the amount that is
// written as INF.
constexpr int Most = std::numeric_limits<int>::max();

/// The choices that a vehicle really shows, by their places in the libraries.
struct Looks {
    int Body = 0;
    int Rims = 0;
    int Windows = 0;
    // -1 means no neon, and it stays when LooksOf finds no ParticleSystem to read a colour from.
    int Neon = -1;
    int Wheels = 0;

    bool operator==(const Looks&) const = default;
};

// GoogleTest finds this function through the type of its argument, so a failed comparison prints
// the five choices in order, for example (2, 3, 4, 1, 1), and not the raw bytes of the struct.
void PrintTo(const Looks& looks, std::ostream* out) {
    *out << testing::PrintToString(std::tuple(looks.Body, looks.Rims, looks.Windows, looks.Neon, looks.Wheels));
}

Looks LooksOf(const SceneObject& vehicle) {
    const auto library = vehicle.FindInChildren<CarManagement::CarDataHolder>()->Data->ColorLibrary;
    Looks looks;
    for (const auto& part : vehicle.FindAllInChildren<CarManagement::CarColorController>()) {
        // A slot of -1 means that the part has no material of that type, so the choice read from
        // an earlier part, or the default, is kept. Where several parts have a slot for the same
        // type, the last one read decides.
        const auto read = [&](int slot, CarColorType type, int& choice) {
            if (slot != -1) choice = library->GetMaterialIndex(type, part->Find<MeshRenderer>()->SharedMaterial(slot));
        };
        read(part->BodyMaterialIndex, CarColorType::Body, looks.Body);
        read(part->WheelsMaterialIndex, CarColorType::Wheel, looks.Rims);
        read(part->WindowMaterialIndex, CarColorType::Window, looks.Windows);
        // A neon is known only by the start colour of its lights, so its place is looked up in the
        // library by that colour.
        for (const Ref<ParticleSystem>& light : part->FindAllInChildren<ParticleSystem>())
            looks.Neon = library->NeonColor.GetColorIndex(light->StartColor);
    }
    // The choice of wheels is the place of the first active child: an inactive child 0 before an
    // active child 1 gives 1. The loop relies on at least one child being active.
    const Transform& rims = vehicle.FindInChildren<CarManagement::WheelController>()->GetTransform();
    while (!rims.Child(looks.Wheels).GetSceneObject().IsActive()) ++looks.Wheels;
    return looks;
}

class GarageTest : public test::MenuTest {
protected:
    static Looks OnStand() { return LooksOf(*Named("Stand")); }
    static std::string Focused() { return Service<Navigator>().Selected()->GetSceneObject().Name(); }

    // Leaves the menu, so a caller that goes on to press garage controls must enter it again. The
    // wait uses EXPECT because ASSERT cannot be used in a function that returns a value. The
    // vehicle is looked up afresh after two further frames.
    Ref<Rudvane::CarController> EnterLevel() {
        Enter("Level");
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(playtest::FindPlayerVehicle()); }));
        RunFrames(2);
        return playtest::FindPlayerVehicle();
    }
};

TEST(MoneyTest, AmountsAndTimesAreWrittenShort) {
    using namespace Morvane::Scripts;
    // The unit is chosen by the amount before rounding: 999'999 is still below a million, so its
    // 999.999 thousands are written as 1000.0K. Shortening starts at 10'000, and 9999 is written
    // in full.
    const std::pair<int, const char*> amounts[] = {{-120, "-120"},       {9999, "9999"},      {10'000, "10.0K"},
                                                   {999'999, "1000.0K"}, {1'500'000, "1.5M"}, {2'000'000'000, "2.0B"},
                                                   {Most, "INF"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(Utilities::MoneyFormat::DefaultWithoutIcon(amount), text);
    // From a minute upwards the two largest units are written and the rest is dropped: 3725 s is 1
    // h 2 min 5 s and reads 1h 2m.
    const std::pair<float, const char*> times[] = {{59.4f, "59s"}, {61, "1m 1s"}, {3725, "1h 2m"}, {90'000, "1d 1h"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(TimeSystem::TimeFormat::FormatTime(seconds), text);
}

TEST_F(GarageTest, PricesFollowTheirCurvesAndMoneyNeverWraps) {
    // Five below the largest int, so that adding 10 further down would overflow a plain sum.
    OpenMenuWith(Most - 5);
    const auto line = Record("hatchback")->SpeedUpgrade;
    // Asking for a cost moves the line to that level and leaves it there.
    const auto costAt = [&](int level) {
        line->SetLevel(level);
        return line->UpgradeCost();
    };
    // The two values stand for levels 1 and 2. Halves round to the even number, so 12.5 gives 12
    // and 13.5 gives 14, and level 7, past the end of the list, keeps the last value.
    line->CostDetails = {.ManualValues = {12.5f, 13.5f}};
    EXPECT_EQ(std::tuple(costAt(1), costAt(2), costAt(7)), std::tuple(12, 14, 14));
    line->CostDetails.UseType = IncrementalValue::IncrementType::Exponential;
    line->CostDetails.BaseValueExpo = 100;
    line->CostDetails.IncrementExpo = 1.5f;
    // The 675 expected at level 3 equals 100 × 3 × 1.5². At level 9000 the curve is far beyond an
    // int, and the cost must stop at the ceiling.
    EXPECT_EQ(std::tuple(costAt(1), costAt(3), costAt(9000)), std::tuple(100, 675, Most));
    Record("hatchback")->ColorLibrary->BodyColor.Price = line->CostDetails;
    EXPECT_EQ(Record("hatchback")->ColorLibrary->GetPrice(CarColorType::Body, 9000), Most);

    Balance::AddToBalance(10);
    EXPECT_EQ(Saves::Load(Balance::BALANCE_SAVE_KEY, 0), Balance::MostBalance);
    // A price that has hit the ceiling cannot be paid, not even from the fullest balance.
    EXPECT_FALSE(Balance::CanAfford(Most));
}

TEST_F(GarageTest, ANegativeSavedBalanceCountsAsNothing) {
    OpenMenuWith(-7);
    EXPECT_EQ(Balance::CurrentBalance(), 0);
}

TEST_F(GarageTest, WhatIsBoughtIsPaidOnceAndShowsInALevelAndAfterARelaunch) {
    OpenMenuWith(37500);
    Press("NextVehicle");
    Press("BuyVehicle");
    const auto coupe = Record("coupe");
    int spent = coupe->Price;
    // Each row names the tab to open, the card to buy, and the type and place by which the library
    // prices that card.
    for (const auto& [tab, card, type, index] : {std::tuple("RimsTab", "WheelPaint3", CarColorType::Wheel, 3),
                                                 {"WindowsTab", "WindowPaint4", CarColorType::Window, 4},
                                                 {"NeonTab", "NeonPaint1", CarColorType::Neon, 1},
                                                 {"PaintTab", "BodyPaint2", CarColorType::Body, 2}}) {
        Press(tab);
        Buy(card);
        // Buy also finds a button that has been hidden, so the second tap lands where the button
        // stood. The price is added to the sum once, so a second charge would show in the balance.
        Buy(card);
        spent += coupe->ColorLibrary->GetPrice(type, index);
    }
    Press("WheelsTab");
    Buy("Wheel1");
    Buy("Wheel1");
    Press("UpgradesTab");
    // The upgrade's cost depends on the current level, so it has to be read before the purchase
    // below raises that level.
    spent += Garage()->WheelLibrary->CarWheels[1]->Price + coupe->AccelerationUpgrade->UpgradeCost();
    Buy("UpgradeEngine");
    // One purchase takes the line from level 1 to level 2, so the engine in the level must have
    // the torque of level 2.
    const float torque = coupe->AccelerationUpgrade->ValueDetails.GetValueOnLevel(2);

    const Looks bought{.Body = 2, .Rims = 3, .Windows = 4, .Neon = 1, .Wheels = 1};
    // The first pass checks the game in which everything was bought, and the second checks what a
    // relaunched game reads back from its saves.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_EQ(Balance::CurrentBalance(), 37500 - spent);
        EXPECT_EQ(OnStand(), bought);
        const Ref<Rudvane::CarController> car = EnterLevel();
        EXPECT_EQ(car->Find<CarManagement::CarDataHolder>()->Data, Record("coupe"));
        EXPECT_EQ(LooksOf(car->GetSceneObject()), bought);
        EXPECT_FLOAT_EQ(car->Engine.MaxMotorTorque, torque);
        Relaunch();
        Enter("Menu");
    }
    // Ownership is saved under a key for each choice, its place at the end, so Body_materials2
    // belongs to BodyPaint2. The spelling must match the stored keys exactly, odd ones such as
    // whellIsBoughtCar1 included.
    EXPECT_TRUE(Saves::Load("Body_materials2", false) && Saves::Load("Neon_colors1", false));
    EXPECT_TRUE(Saves::Load("whellIsBoughtCar1", false) && Saves::Load("CarIsBoughtLarkspur", false));
}

TEST_F(GarageTest, WhatIsOnlyTriedOnGoesWithTheTabAndIsNeverDriven) {
    // 99 is less than any price tapped below, so every Buy here must fail and leave the balance as
    // it is.
    OpenMenuWith(99);
    Press("BodyPaint3");
    Buy("BodyPaint3");
    EXPECT_EQ(OnStand(), Looks{.Body = 3});
    Press("WheelsTab");
    Press("Wheel2");
    Buy("Wheel2");
    // Only the wheels differ from the defaults, which shows that changing the tab has already
    // taken back the body paint tried on before.
    EXPECT_EQ(OnStand(), Looks{.Wheels = 2});
    Press("UpgradesTab");
    Buy("UpgradeEngine");
    EXPECT_EQ(OnStand(), Looks{});
    Press("NeonTab");
    Press("NeonPaint0");
    // Browsing away must take back the neon as well, and the coupe, which cannot be paid for, must
    // not become the selected vehicle.
    Press("NextVehicle");
    Press("BuyVehicle");
    Press("PreviousVehicle");
    EXPECT_EQ(OnStand(), Looks{});
    // The coupe is left on the stand on purpose: the level must spawn the selected hatchback and
    // not the vehicle last looked at.
    Press("NextVehicle");

    const Ref<Rudvane::CarController> car = EnterLevel();
    EXPECT_EQ(car->Find<CarManagement::CarDataHolder>()->Data, Record("hatchback"));
    EXPECT_EQ(LooksOf(car->GetSceneObject()), Looks{});
    EXPECT_EQ(Record("hatchback")->AccelerationUpgrade->Level(), 1);
    EXPECT_EQ(Balance::CurrentBalance(), 99);
}

TEST_F(GarageTest, ALockedNeonPreviewsOverTheChosenOneAndNoNeonIsSaved) {
    // Exactly the price of neon 0, so that buying it leaves nothing and neon 2 stays locked.
    OpenMenuWith(Record("hatchback")->ColorLibrary->GetPrice(CarColorType::Neon, 0));
    Press("NeonTab");
    Buy("NeonPaint0");
    EXPECT_EQ(Balance::CurrentBalance(), 0);
    Press("NeonPaint2");
    EXPECT_EQ(OnStand().Neon, 2);
    // Pressing the tab that is already open closes its panel and ends the preview, so the neon
    // that was bought shows again.
    Press("NeonTab");
    EXPECT_EQ(OnStand().Neon, 0);
    EXPECT_FALSE(InSight("NeonPanel"));

    Press("NeonTab");
    Press("NoNeon");
    // Loading the scene again makes the stand start from what was saved, so -1 here means that the
    // choice of no neon was kept.
    Enter("Menu");
    EXPECT_EQ(OnStand().Neon, -1);
}

TEST_F(GarageTest, TheBuyButtonGrantsTheCarAfterBeingHiddenAndWhenPayingHidesIt) {
    OpenMenuWith(Record("coupe")->Price);
    Press("NextVehicle");
    // Switching the screen off and on disables and enables the buy button, which must still pass
    // the purchase on to the garage afterwards.
    Named("Screen")->SetActive(false);
    Named("Screen")->SetActive(true);
    // This listener hides the button in the middle of its own purchase, and the car must be
    // granted and selected all the same.
    Garage()->CarBuyButton->OnBuySuccess.Add({Garage(), [] { Named("BuyVehicle")->SetActive(false); }});
    int changes = 0;
    Garage()->OnCarChanged.Add({Garage(), [&](auto) { ++changes; }});
    Press("BuyVehicle");
    EXPECT_TRUE(Record("coupe")->IsBought && Record("coupe")->IsSelected);
    EXPECT_EQ(changes, 1);
}

TEST_F(GarageTest, AnUpgradeCardFollowsTheVehicleAndTakesNothingAtTheTop) {
    Saves::Save("CarIsBoughtLarkspur", true);
    OpenMenuWith(100'000);
    Press("UpgradesTab");
    Enter("Menu");  // the lines outlive the first visit's cards and bars
    Press("UpgradesTab");
    Press("NextVehicle");
    const auto line = Record("coupe")->BreakUpgrade;
    // The line starts at level 1, so a maximum of 5 would take four purchases.
    for (int level = 1; level < line->MaximumLevel; ++level) Buy("UpgradeBrakes");
    EXPECT_THAT(Sight::Texts(), Contains("MAX"));
    const int left = Balance::CurrentBalance();
    // Calls the purchase directly, so that the limit is tested whatever the card still offers to a
    // tap.
    On<UpgradeableButton>("UpgradeBrakes")->AttemptToBuy();
    EXPECT_EQ(Balance::CurrentBalance(), left);

    // The coupe is on the stand while the hatchback's line rises, so the card must go on showing
    // the coupe's MAX.
    Record("hatchback")->BreakUpgrade->Upgrade();
    EXPECT_THAT(Sight::Texts(), Contains("MAX"));
    Press("PreviousVehicle");
    EXPECT_THAT(Sight::Texts(), testing::AllOf(Contains("Lv 2"), testing::Not(Contains("MAX"))));
}

TEST_F(GarageTest, BrowsingOffersWhatIsNotOwnedAndTheTabsFollowTheVehicle) {
    Saves::Save("CarIsBoughtCometRR", true);
    OpenMenuWith(0);
    EXPECT_FALSE(InSight("PreviousVehicle"));
    Press("WindowsTab");
    // Seven steps from the first car reach the last one, where there is no next vehicle and the
    // badge stands in place of a buy button and tabs.
    Press("NextVehicle", 7);
    EXPECT_TRUE(InSight("VIPBadge"));
    EXPECT_FALSE(InSight("NextVehicle") || InSight("BuyVehicle") || InSight("PaintTab"));

    Press("ShowMotorcycles");
    // The windows tab was open, but this motorcycle has no use for it, so the paint panel opens
    // instead. Two vehicles further on paint is out as well, and the upgrades take over.
    EXPECT_TRUE(InSight("PaintPanel"));
    EXPECT_FALSE(On<Button>("WindowsTab")->IsInteractable());
    Press("NextVehicle", 2);
    EXPECT_TRUE(InSight("UpgradesPanel"));
    EXPECT_FALSE(On<Button>("PaintTab")->IsInteractable());

    Press("ShowCars");
    // Coming back to the cars shows the selected car and not the last one browsed, while the
    // motorcycles keep a selection of their own.
    EXPECT_EQ(Garage()->ShownVehicle(), Record("hatchback"));
    EXPECT_TRUE(Record("superbike")->IsSelected);
}

// Each kind has a button for each of its own wheels, however long the other kind's list.
TEST_F(GarageTest, TheWheelButtonsAreThoseOfTheShownKind) {
    // Written before the menu opens, so that the garage loads this library. With two wheels for
    // cars and three for motorcycles, a count taken from the wrong list cannot pass.
    WriteContent("garage/wheels.yaml", R"(type: WheelLibrary
CarWheels:
  - {Name: Car0, VehicleType: Car, IndexOfWheel: 0, CarIcon: icons/wheels/car_0, UnlockByDefault: true}
  - {Name: Car1, VehicleType: Car, IndexOfWheel: 1, CarIcon: icons/wheels/car_1, Price: 1000}
MotorWheels:
  - {Name: Motorcycle0, VehicleType: Motorcycle, IndexOfWheel: 0, CarIcon: icons/wheels/bike_0, UnlockByDefault: true}
  - {Name: Motorcycle1, VehicleType: Motorcycle, IndexOfWheel: 1, CarIcon: icons/wheels/bike_1, Price: 1000}
  - {Name: Motorcycle2, VehicleType: Motorcycle, IndexOfWheel: 2, CarIcon: icons/wheels/bike_2, Price: 2250}
)");
    OpenMenuWith(0);
    Press("WheelsTab");
    // Counts upwards from Wheel0 and stops at the first name that is not in sight, so the buttons
    // must be numbered without gaps.
    const auto shown = [] {
        int count = 0;
        while (InSight(fmt::format("Wheel{}", count))) ++count;
        return count;
    };
    EXPECT_EQ(shown(), 2);
    Record("street")->OnBought();
    Garage()->ForceSelectCar(Record("street"));
    Press("ShowMotorcycles");
    EXPECT_EQ(shown(), 3);
    Press("ShowCars");
    EXPECT_EQ(shown(), 2);
}

TEST_F(GarageTest, AGrantedVehicleOfTheOtherKindDoesNotSelectTheOneOnOffer) {
    OpenMenuWith(0);
    // Puts the coupe, which is not owned, on the stand while the hatchback stays the selected car.
    Press("NextVehicle");
    Record("street")->OnBought();
    Garage()->ForceSelectCar(Record("street"));
    EXPECT_EQ(Garage()->GetCurrentCarData(), Record("street"));
    EXPECT_EQ(Garage()->Library->GetSelectedCarData(VehicleType::Car), Record("hatchback"));
    EXPECT_FALSE(Saves::Load("CarIsSelectedLarkspur", false));
}

TEST_F(GarageTest, LeavingAMotorcycleThatIsNotOwnedKeepsTheCarsChoices) {
    Saves::Save("CarIsBoughtBurr", false);
    OpenMenuWith(12500);
    Buy("BodyPaint1");
    Press("WheelsTab");
    Buy("Wheel1");
    Named("Parking")->SetActive(true);  // so that the parked car listens
    Press("ShowMotorcycles");
    Press("ShowCars");
    // The extra parentheses keep the macro from taking the comma between the braces for the end of
    // an argument.
    EXPECT_EQ(OnStand(), (Looks{.Body = 1, .Wheels = 1}));
}

TEST_F(GarageTest, SavedChoicesThatDoNotExistReadAsTheDefaults) {
    // One value lies below every valid place and the other beyond the end of the lists.
    // OpenMenuWith resets the balance in each pass, so the reward checked at the end was paid in
    // that pass.
    for (const int damaged : {-7, 99}) {
        for (const char* key : {"CarWheelIndexPip", "CurrentMaterialIndex_BodyPip", "CurrentColorIndex_NeonPip",
                                "Pip_Engine_Level", "CurrentlySelectedLibraryIndex", "LastPayedOutDayIndex"})
            Saves::Save(key, damaged);
        Saves::Save("WillPayOutDayUpdated", false);
        OpenMenuWith(0);
        EXPECT_EQ(OnStand(), Looks{});
        EXPECT_EQ(Record("hatchback")->AccelerationUpgrade->Level(), 1);
        Press("DailyRewards");
        Press("Day1");
        EXPECT_GT(Balance::CurrentBalance(), 0);
    }
}

TEST_F(GarageTest, EveryVehiclesLinesStartAtItsOwnTuning) {
    OpenMenuWith(0);
    for (const VehicleType type : EnumValues<VehicleType>()) {
        for (const Ref<Data::CarData>& record : Garage()->Library->Of(type)) {
            SCOPED_TRACE(record->Name);
            // Stops the test here, because the lines below reach through the template.
            ASSERT_TRUE(record->GameTemplate);
            EXPECT_EQ(record->GameTemplate->Find<CarManagement::CarDataHolder>()->Data, record);
            EXPECT_EQ(record->VisualTemplate->Find<CarManagement::CarDataHolder>()->Data, record);
            const auto tuning = record->GameTemplate->Find<Rudvane::CarController>();
            // The comparisons are exact: at its first level a line must give the very number in
            // the template, or a vehicle without upgrades would drive differently from its tuning.
            EXPECT_EQ(record->AccelerationUpgrade->CurrentValue(), tuning->Engine.MaxMotorTorque);
            EXPECT_EQ(record->SpeedUpgrade->CurrentValue(), tuning->Engine.SpeedLimit);
            EXPECT_EQ(record->BreakUpgrade->CurrentValue(), tuning->Wheels[0]->MaxBrakeTorque);
            EXPECT_EQ(tuning->Find<CarManagement::CarUpgradeController>()->DefaultSteerAngle,
                      tuning->Steer.MaxSteerAngle);
        }
    }
}

TEST_F(GarageTest, TheBestScoreIsRoundedAndTheSettingsLastIntoTheNextVisit) {
    Saves::Save("endless_highScore", 12.5f);
    OpenMenuWith(0);
    // 12.5 lies halfway between two whole numbers and is written as the even one, 12.
    EXPECT_THAT(Sight::Texts(), testing::IsSupersetOf({"12", "Level 1 · Pip"}));
    Press("Settings");
    Press("LowQuality");
    Press("MusicSwitch");
    Relaunch();
    Enter("Menu");
    Press("Settings");
    EXPECT_TRUE(InSight("LowChosen") && InSight("HighQuality"));
    // The music was switched off before the relaunch, so exactly one switch may still read ON.
    EXPECT_EQ(std::ranges::count(Sight::Texts(), "ON"), 1);
}

TEST_F(GarageTest, TheArrowKeysReachEveryControl) {
    OpenMenuWith(12500);
    for (const char* tab : {"NeonTab", "WheelsTab", "UpgradesTab", "Settings"}) {
        Press(tab);
        std::vector<Ref<Selectable>> controls;
        // Tab goes round the controls in a ring, so the first one met twice ends the collection.
        for (Type(Key::Tab); std::ranges::count(controls, Service<Navigator>().Selected()) == 0; Type(Key::Tab))
            controls.push_back(Service<Navigator>().Selected());

        std::vector<Ref<Selectable>> reached{controls.back()};
        // Searches outwards from one control. The list grows while it is walked, so it is indexed
        // and its size is read again at each step.
        for (std::size_t next = 0; next < reached.size(); ++next) {
            for (const Key arrow : {Key::Left, Key::Right, Key::Up, Key::Down}) {
                while (Service<Navigator>().Selected() != reached[next]) Type(Key::Tab);
                // An arrow moves the focus, so Tab first brings it back to the same control before
                // each of the four is tried.
                Type(arrow);
                const Ref<Selectable> found = Service<Navigator>().Selected();
                if (std::ranges::count(reached, found) == 0) reached.push_back(found);
            }
        }
        for (const Ref<Selectable>& control : controls)
            EXPECT_EQ(std::ranges::count(reached, control), 1) << tab << ": " << control->GetSceneObject().Name();
    }
}

TEST_F(GarageTest, TheFocusStaysInTheGarageWhenItsControlGoes) {
    // Just enough for the coupe and one paint, so the zero at the end proves that both were bought
    // with the keys.
    OpenMenuWith(Record("coupe")->Price + Record("coupe")->ColorLibrary->GetPrice(CarColorType::Body, 1));
    Type(Key::Up);
    EXPECT_EQ(Focused(), "PlayEndless") << "the clipped part of a card lies nearer";
    On<Button>("NextVehicle")->Select();
    // The seventh step reaches the last car, where the focused button disappears, and the focus
    // must pass to its neighbour.
    Type(Key::Return, 7);
    EXPECT_EQ(Focused(), "PreviousVehicle");
    // Six steps back from place 7 lead to place 1, the coupe.
    Type(Key::Return, 6);
    On<Button>("BuyVehicle")->Select();
    Type(Key::Return);
    EXPECT_EQ(Focused(), "PaintTab");
    On<Button>("BodyPaint1")->Select();
    // Down leads from the card to its buy button. Buying removes that button, so the focus has to
    // return to the card.
    Type(Key::Down);
    Type(Key::Return);
    EXPECT_EQ(Focused(), "BodyPaint1");
    EXPECT_EQ(Balance::CurrentBalance(), 0);
}

TEST_F(GarageTest, AMouseDragTurnsTheStandExceptOverAButton) {
    OpenMenuWith(0);
    const auto turnOfDrag = [&](Vector2 from) {
        const Quaternion before = Named("Turntable")->GetTransform().Rotation();
        Feed().MoveMouse(from, Vector2::Zero);
        Feed().SetMouseButton(MouseButton::Left, true);
        RunFrames(2);
        Feed().MoveMouse(from + Vector2(64, 0), {64, 0});
        RunFrames(2);
        // The pointer moves to the corner with no movement reported, so the release adds no turn
        // and does not fall on a button at the starting point, where it would count as a click.
        Feed().MoveMouse({1, 1}, Vector2::Zero);
        Feed().SetMouseButton(MouseButton::Left, false);
        RunFrames(2);
        return Angle(before, Named("Turntable")->GetTransform().Rotation());
    };
    EXPECT_GT(turnOfDrag(Service<Screen>().Size() / 2), 15);
    EXPECT_LT(turnOfDrag(CentreOf("PlayRace")), 0.1f);
}

TEST_F(GarageTest, TheRaceIsMarkedNewUntilItIsFirstPlayed) {
    OpenMenuWith(0);
    EXPECT_TRUE(Named("New")->IsActive());
    // Relaunching without having played must leave the mark in place.
    Relaunch();
    Enter("Menu");
    EXPECT_TRUE(Named("New")->IsActive());  // seeing it is not enough
    Press("PlayRace");
    RunSeconds(1);
    Relaunch();
    Enter("Menu");
    EXPECT_FALSE(Named("New")->IsActive());
}

}  // namespace
