#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A sound, decoded whole or read from its file as it plays.
struct SoundData {
    /// Up to `size` bytes of the sound's file from `offset` on; fewer at its end or when it cannot be read.
    using FileReader = std::function<std::string(std::uintmax_t offset, std::size_t size)>;

    /// Where a streamed sound's samples lie in its file.
    struct Stream {
        FileReader Read;
        std::uintmax_t Offset = 0;  ///< bytes to the first sample
        std::size_t Frames = 0;
        int Width = 2;  ///< bytes a sample
        bool IsFloat = false;
    };

    int Channels = 1;                   ///< 1 or 2
    int SampleRate = 44100;             ///< frames per second
    std::vector<std::int16_t> Samples;  ///< channels interleaved; empty when the sound streams
    Stream File;                        ///< only for a sound that streams

    bool Streams() const { return Samples.empty() && File.Read; }
    std::size_t Frames() const { return Streams() ? File.Frames : Samples.size() / static_cast<std::size_t>(Channels); }
    double Seconds() const { return static_cast<double>(Frames()) / SampleRate; }

    /// Copies frames from `first` on into `out`, channels interleaved, as many as fit and are there. Gives the number
    /// of frames copied, which is short only at the end of the sound or when its file cannot be read.
    std::size_t ReadFrames(std::size_t first, std::span<std::int16_t> out) const;
};

/// Decodes a mono or stereo WAV file of 8, 16, 24 or 32-bit integers or 32-bit floats.
/// Throws std::runtime_error, saying what is wrong, for anything else.
SoundData DecodeWav(std::string_view file);

/// Checks a WAV file like `DecodeWav`, but keeps only where its samples are: they are read through `reader` as the
/// sound plays, so that a long piece of music does not sit decoded in memory.
SoundData StreamWav(std::string_view file, SoundData::FileReader reader);

}  // namespace engine
