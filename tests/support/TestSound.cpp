/*
 * Builds WAV files in memory: ToneWav computes 16-bit samples and WavFile wraps them in a header
 * and nested chunks.
 */
#include "support/TestSound.h"

#include <cmath>
#include <numbers>

namespace test {
namespace {

constexpr int SampleRate = 44100;

std::string LittleEndian(long value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

std::string Chunk(const std::string& name, const std::string& body) {
    // The size counts the body without the pad byte that keeps the next chunk at an even offset:
    // "odd" is stored as size 3 but takes 4 bytes.
    return name + LittleEndian(std::ssize(body), 4) + body + std::string(body.size() % 2, '\0');
}

}  // namespace

std::string WavFile(const std::string& samples, int bits, int channels, int encoding) {
    const int frameSize = channels * bits / 8;
    const std::string format = LittleEndian(encoding, 2) + LittleEndian(channels, 2) + LittleEndian(SampleRate, 4) +
                               LittleEndian(SampleRate * frameSize, 4) + LittleEndian(frameSize, 2) +
                               LittleEndian(bits, 2);
    // The "note" chunk makes a reader skip a chunk it does not know, pad byte included, before it
    // reaches the samples.
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("note", "odd") + Chunk("data", samples));
}

std::string ToneWav(float seconds, float hertz, float amplitude) {
    std::string samples;
    for (long i = 0; i < std::lround(seconds * SampleRate); ++i)
        samples +=
            LittleEndian(std::lround(32767 * amplitude * std::sin(2 * std::numbers::pi * hertz * i / SampleRate)), 2);
    return WavFile(samples);
}

}  // namespace test
