#pragma once

namespace engine {

/// Smooth 2D gradient noise in 0..1; 0.5 wherever both coordinates are whole.
float PerlinNoise(float x, float y);

/// Layers of PerlinNoise, each twice as fine and half as strong as the one before; in 0..1.
float FractalNoise(float x, float y, int octaves);

}  // namespace engine
