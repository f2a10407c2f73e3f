#pragma once

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace test {

/// An engine test that acts on the interface as a player does. Each action runs the frames that it takes.
class InterfaceTest : public EngineTest {
protected:
    static engine::InputFeed& Feed() { return engine::Service<engine::Input>().Feed(); }
    static engine::Rect BoundsOf(std::string_view name) { return On<engine::RectTransform>(name)->ScreenBounds(); }
    static engine::Vector2 CentreOf(std::string_view name) { return BoundsOf(name).Center(); }

    void Touch(int finger, engine::Vector2 position) {
        Feed().SetFinger(finger, position);
        RunFrames();
    }

    void Lift(int finger) {
        Feed().LiftFinger(finger);
        RunFrames();
    }

    void Tap(std::string_view name) {
        Touch(0, CentreOf(name));
        Lift(0);
    }

    void Type(engine::Key key, int times = 1) {
        for (int change = 0; change < 2 * times; ++change) {
            Feed().SetKey(key, change % 2 == 0);
            RunFrames();
        }
    }
};

}  // namespace test
