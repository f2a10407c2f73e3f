/*
 * Pins down what saved values look like after a relaunch, which types are refused, and how arrays
 * and lists differ when a shorter one is saved over a longer one.
 */
#include <gmock/gmock.h>

#include "foundation/names/Names.h"
#include "foundation/saving/SaveController.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace helpful;
using testing::ElementsAre;

using Saves = test::EngineTest;

TEST_F(Saves, EveryKindSurvivesARelaunch) {
    const DateTime date = DateTime::Parse("2026-03-04T10:15:30").value();
    // This enum value and the text key "LosesCount" read below address the same entry.
    SaveController::Save(GameValues::LastPlayedLevelID, 2);
    SaveController::Save("float", 1.5f);
    SaveController::Save("text", "Keyboard");
    SaveController::Save("flag", true);
    // The saved form keeps whole seconds: 10:15:30.75 is loaded as 10:15:30, equal to date itself.
    SaveController::Save("date", date.AddSeconds(0.75));
    Relaunch();

    EXPECT_EQ(SaveController::Load("LosesCount", 0), 2);
    EXPECT_FALSE(SaveController::Load("LosesCount", true)) << "only 1 is true";
    EXPECT_EQ(SaveController::Load("float", 0.0f), 1.5f);
    EXPECT_EQ(SaveController::Load("text", "Mobile"), "Keyboard");
    EXPECT_TRUE(SaveController::Load("flag", false));
    EXPECT_EQ(SaveController::Load("date", DateTime()), date);
    EXPECT_EQ(SaveController::Load("absent", DateTime()), DateTime()) << "year 1 passes through the text form";
}

TEST_F(Saves, OtherKindsAreRefused) {
    // Refusal is an exception, for loading as well as saving, and it leaves no key behind.
    EXPECT_THROW(SaveController::Save("key", 1LL), std::invalid_argument);
    EXPECT_THROW(SaveController::Save("key", CurrencyTypes::Soft), std::invalid_argument);
    EXPECT_THROW(SaveController::Load("key", 1.0), std::invalid_argument);
    EXPECT_FALSE(SaveController::KeyExists("key"));
}

TEST_F(Saves, ArraysKeepTheirTailAndListsDoNot) {
    SaveController::SaveArray<bool>("U", {true, true, true});
    // Only element 0 is overwritten, leaving false, true, true. The default passed to LoadArray
    // sets the length: with four, the last comes from the default; with two, the third saved
    // element is left out.
    SaveController::SaveArray<bool>("U", {false});
    EXPECT_THAT(SaveController::LoadArray("U", std::vector(4, false)), ElementsAre(false, true, true, false));
    EXPECT_THAT(SaveController::LoadArray("U", std::vector(2, false)), ElementsAre(false, true));

    SaveController::SaveList<std::string>("L", {"a", "b", "c"});
    // Unlike an array, a list drops what lies beyond its new end, so the entry "L2" of the former
    // third element is gone.
    SaveController::SaveList<std::string>("L", {"x"});
    EXPECT_THAT(SaveController::LoadList<std::string>("L"), ElementsAre("x"));
    EXPECT_FALSE(SaveController::KeyExists("L2"));
}

}  // namespace
