#include "bake/sound/Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

/// A trapezoidal state-variable filter, which stays stable however fast its cutoff moves.
class Filter {
public:
    /// The shares of the three responses in the output.
    struct Blend {
        float Low, Band, High;
    };

    Filter(const Value& cutoff, float quality, Blend blend, float rate)
        : _cutoff(cutoff, NoteInputs, 0), _damping(1 / std::max(quality, 0.1f)), _blend(blend), _rate(rate) {}

    float operator()(float sample, const Formula::Inputs& note) {
        if (_age++ % RetuneEvery == 0)
            _tuning = std::tan(std::numbers::pi_v<float> * std::clamp(_cutoff(note) / _rate, 1e-4f, 0.47f));
        const float high = (sample - (_damping + _tuning) * _first - _second) / (1 + _tuning * (_damping + _tuning));
        const float band = _tuning * high + _first;
        const float low = _tuning * band + _second;
        _first = band + _tuning * high;
        _second = low + _tuning * band;
        return low * _blend.Low + band * _damping * _blend.Band + high * _blend.High;
    }

private:
    static constexpr size_t RetuneEvery = 8;  // samples

    Formula _cutoff;
    float _damping;
    Blend _blend;
    float _rate;
    float _tuning = 0;
    float _first = 0, _second = 0;  ///< the two integrators
    size_t _age = 0;
};

/// A delay line that feeds back into itself, duller on every round.
class Echo {
public:
    Echo(float samples, float feedback, float brightness)
        : _line(size_t(std::max(samples, 1.0f))), _feedback(feedback), _brightness(brightness) {}

    /// Takes a sample in, and returns the one that comes out of the line.
    float Advance(float sample) {
        const float delayed = _line[_at];
        _dulled += (delayed - _dulled) * _brightness;
        _line[_at] = sample + _dulled * _feedback;
        if (++_at == _line.size()) _at = 0;
        return delayed;
    }

    /// Smears a sample in time without colouring it.
    float Diffuse(float sample) { return Advance(sample) * (1 - _feedback * _feedback) - sample * _feedback; }

private:
    Samples _line;
    float _feedback;
    float _brightness;
    float _dulled = 0;
    size_t _at = 0;
};

}  // namespace

Effect ReadEffect(const Value& source, float rate) {
    source.Allow({"lowpass", "highpass", "bandpass", "resonate", "q", "boost", "echo", "feedback", "drive"});
    const float quality = source["q"].Number(0.707f);
    if (source["lowpass"]) return Filter(source["lowpass"], quality, {1, 0, 0}, rate);
    if (source["bandpass"]) return Filter(source["bandpass"], quality, {0, 1, 0}, rate);
    if (source["highpass"]) return Filter(source["highpass"], quality, {0, 0, 1}, rate);
    if (source["resonate"]) return Filter(source["resonate"], quality, {1, source["boost"].Number(3), 1}, rate);
    if (source["drive"])
        return [drive = source["drive"].Number()](float sample, const Formula::Inputs&) {
            return std::tanh(sample * drive);
        };

    const float feedback = source["feedback"].Number(0.4f), seconds = source["echo"].Number();
    if (std::abs(feedback) >= 1 || seconds > 10) source.Fail("this echo would never die away");
    return [echo = Echo(seconds * rate, feedback, 0.7f), feedback](float sample, const Formula::Inputs&) mutable {
        return sample + echo.Advance(sample) * feedback;
    };
}

// Parallel echoes into diffusers in series (Schroeder).
Samples Reverberation(const Samples& dry, float rate, size_t side, bool loops) {
    const float samplesPerMillisecond = rate / 1000 * (1 + 0.031f * float(side));
    std::vector<Echo> echoes, diffusers;
    for (const float delay : {29.7f, 33.3f, 37.1f, 41.1f, 43.7f, 47.9f})
        echoes.emplace_back(delay * samplesPerMillisecond, 0.84f, 0.55f);
    for (const float delay : {11.3f, 7.9f, 5.1f, 1.7f}) diffusers.emplace_back(delay * samplesPerMillisecond, 0.6f, 1);

    // A loop is entered a few seconds before its end, so that its start already holds the tail of the end.
    const size_t lead = loops ? size_t(4 * rate) : 0;
    Samples wet(dry.size());
    for (size_t i = 0, at = (dry.size() - lead % dry.size()) % dry.size(); i < lead + dry.size(); ++i) {
        float sum = 0;
        for (Echo& echo : echoes) sum += echo.Advance(dry[at] + 1e-18f) / 4;  // the offset keeps denormals away
        for (Echo& diffuser : diffusers) sum = diffuser.Diffuse(sum);
        wet[at] = sum;
        if (++at == dry.size()) at = 0;
    }
    return wet;
}

}  // namespace bake
