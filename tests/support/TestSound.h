#pragma once

#include <string>

namespace test {

/// The bytes of a WAV file around raw sample data. Encoding 1 is integers and 3 is floats.
std::string WavFile(const std::string& samples, int bits = 16, int channels = 1, int encoding = 1);

/// The bytes of a mono WAV file that holds a sine wave.
std::string ToneWav(float seconds, float hertz = 441, float amplitude = 0.5f);

}  // namespace test
