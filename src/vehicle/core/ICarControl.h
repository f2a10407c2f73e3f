#pragma once

namespace Rudvane {

/// What a driver, human or computer, asks of a car. The car reads it on every physics step.
class ICarControl {
public:
    virtual float Acceleration() const = 0;  ///< throttle, 0 to 1
    virtual float BrakeReverse() const = 0;  ///< brake, 0 to 1; the throttle in an automatic's reverse gear
    virtual float Horizontal() const = 0;    ///< -1 to 1, positive steers right
    virtual float Pitch() const = 0;         ///< -1 to 1, positive tips the nose down
    virtual bool HandBrake() const = 0;
    virtual bool Boost() const = 0;

    /// Whether the player's input takes over a car that carries this driver. One that follows a path keeps its car.
    virtual bool YieldsToPlayer() const { return true; }

protected:
    ~ICarControl() = default;
};

}  // namespace Rudvane
