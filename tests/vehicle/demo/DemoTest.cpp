#include "engine/render/RenderSettings.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "vehicle/demo/CharacterInput.h"
#include "vehicle/touch/ButtonCustom.h"

namespace {

using namespace engine;
using namespace Rudvane;

class DemoTest : public test::EngineTest {};

TEST_F(DemoTest, TheTouchButtonReachesALateSubscriber) {
    const auto input = Spawn("components: [ButtonCustom, CharacterInput: {EntrerInCarBtn: .}]")->Find<CharacterInput>();
    RunFrames();
    int calls = 0;
    input->OnEntrerInCar.Add({input, [&] { ++calls; }});
    input->EntrerInCarBtn->Click();
    EXPECT_EQ(calls, 1);
}

TEST_F(DemoTest, ASavedQualityBeyondTheListCountsAsTheLast) {
    Service<KeyValueStore>().SetInt("Quality", 99);
    const auto button = Spawn("components: [Button, Text, QualitySwitch: {CurrentFpsText: .}]")->Find<Button>();
    RunFrames();
    EXPECT_EQ(button->Find<Text>()->GetText(), "Quality: " + RenderSettings::Current().Levels.back().Name);
    button->Click();
    EXPECT_EQ(Service<KeyValueStore>().GetInt("Quality", -1), 0);
}

}  // namespace
