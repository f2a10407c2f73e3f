#pragma once

/// Execution orders: within a physics step, each of these works on what those before it have left.
namespace Rudvane::StepOrder {

inline constexpr int Ground = -400;
inline constexpr int Controls = -350;  ///< on-screen controls write into the player's input
inline constexpr int Drivers = -300;
inline constexpr int Vehicles = -200;
inline constexpr int Wheels = -100;

}  // namespace Rudvane::StepOrder
