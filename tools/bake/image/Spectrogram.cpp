/*
 * Measures, for each row and column of a picture, how strongly one frequency sounds in the first
 * channel from one moment on. Each row builds a single windowed wave and correlates it directly
 * with the samples at each column, without a Fourier transform. The magnitude becomes decibels,
 * then a colour.
 */
#include "bake/image/Spectrogram.h"

#include <algorithm>
#include <complex>
#include <numbers>

namespace bake {
namespace {

constexpr float CyclesPerWindow = 24;
constexpr float LongestWindow = 0.12f;  // s
constexpr float TwoPi = 2 * std::numbers::pi_v<float>;

/// A few cycles of one frequency under a Hann window, scaled so that a full sine of it measures 1.
std::vector<std::complex<float>> Probe(float frequency, float rate) {
    // Above 200 Hz the window holds 24 cycles, as 0.01 s at 2400 Hz; below that it is capped at
    // 0.12 s.
    const float length = std::min(CyclesPerWindow / frequency, LongestWindow) * rate;
    std::vector<std::complex<float>> probe;
    for (float i = 0; i < length; ++i)
        probe.push_back(std::polar((1 - std::cos(TwoPi * i / length)) * 2 / length, TwoPi * frequency * i / rate));
    return probe;
}

}  // namespace

Image DrawSpectrogram(const Sound& sound, glm::ivec2 size) {
    const Samples& samples = sound.Channels.front();
    Image image(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        const auto probe = Probe(30 * std::exp2(9 * (1 - float(y) / float(size.y))), float(sound.Rate));
        for (int x = 0; x < size.x; ++x) {
            const size_t first = samples.size() * size_t(x) / size_t(size.x);
            std::complex<float> sum;
            for (size_t i = 0; i < probe.size() && first + i < samples.size(); ++i)
                sum += probe[i] * samples[first + i];
            // The small addend keeps the logarithm finite in silence. A full sine gives 1, -35 dB
            // gives 0.5.
            const float level = std::clamp(1 + 20 * std::log10(std::abs(sum) + 1e-9f) / 70, 0.0f, 1.0f);
            image.At(x, y) = {std::pow(level, 2.0f) * 1.5f, std::pow(level, 4.0f) * 1.5f, level * (1 - level) / 2, 1};
        }
    }
    return image;
}

}  // namespace bake
