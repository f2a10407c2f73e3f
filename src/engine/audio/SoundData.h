#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// Decoded sound.
struct SoundData {
    int Channels = 1;                   ///< 1 or 2
    int SampleRate = 44100;             ///< frames per second
    std::vector<std::int16_t> Samples;  ///< channels interleaved

    double Seconds() const { return static_cast<double>(Samples.size()) / Channels / SampleRate; }
};

/// Decodes a mono or stereo WAV file of 8, 16, 24 or 32-bit integers or 32-bit floats.
/// Throws std::runtime_error, saying what is wrong, for anything else.
SoundData DecodeWav(std::string_view file);

}  // namespace engine
