#pragma once

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"
#include "vehicle/core/CarController.h"
#include "vehicle/core/Wheel.h"

namespace test {

/// A vehicle on a wide, level plain of asphalt.
class VehicleTest : public EngineTest {
protected:
    VehicleTest() {
        WriteContent("test/driven_car.yaml", R"(
            template: vehicles/cars/hatchback
            children: [{template: vehicles/rig/controls, with: {vehicle: ..}}]
        )");
        Spawn("{name: Plain, layer: Road, position: [0, -1, 0], components: [BoxCollider: {Size: [4000, 2, 4000]}]}");
    }

    /// Spawns it from text, by default the first car with the player's controls, and lets it settle.
    void SpawnCar(std::string_view yaml = "template: test/driven_car") {
        Car = Spawn(yaml)->Find<Rudvane::CarController>();
        RunSeconds(0.6);
    }

    /// Holds exactly these keys from now on.
    void Hold(std::vector<engine::Key> keys) {
        engine::InputFeed& feed = engine::Service<engine::Input>().Feed();
        for (const engine::Key key : _held) feed.SetKey(key, std::count(keys.begin(), keys.end(), key) > 0);
        for (const engine::Key key : keys) feed.SetKey(key, true);
        _held = std::move(keys);
    }

    void Tap(engine::Key key) {
        engine::Service<engine::Input>().Feed().SetKey(key, true);
        engine::Service<engine::Input>().Feed().SetKey(key, false);
        RunFrames(2);
    }

    void AccelerateTo(float speed) {
        Hold({engine::Key::Up});
        ASSERT_TRUE(RunUntil([&] { return Car->CurrentSpeed() >= speed; }, 30));
    }

    engine::Vector3 Position() const { return Car->GetTransform().Position(); }

    engine::Ref<Rudvane::CarController> Car;

private:
    std::vector<engine::Key> _held;
};

}  // namespace test
