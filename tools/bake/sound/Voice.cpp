/*
 * Synthesises the raw sound of one layer, either as separate notes or as a drone that joins its
 * own start. Both ways first generate the wave sample by sample from a running count of cycles,
 * then pass the whole buffer through the effects. Only notes get an attack and a release on top.
 * Randomness depends on the sample or cycle number and the seed, so rendering changes nothing in
 * the voice and can be repeated.
 */
#include "bake/sound/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "bake/recipe/Noise.h"

namespace bake {
namespace {

constexpr float TwoPi = 2 * std::numbers::pi_v<float>;
constexpr float Attack = 0.001f;  // s; just enough to avoid a click

/// A falling ramp whose jump is rounded over one sample, which removes most aliasing.
float Saw(float phase, float step) {
    // At phase 0 and just before 1 the corrections bring the ramp to 0, midway in its jump from -1
    // to 1. They vanish one step away from it.
    const float after = std::max(1 - phase / step, 0.0f), before = std::max(1 - (1 - phase) / step, 0.0f);
    return 1 - 2 * phase - after * after + before * before;
}

}  // namespace

// The position of the wave's name is cast to the enum, so both must keep the same order. The
// release is never shorter than the attack, which also keeps Play() from dividing by zero.
Voice::Voice(const Value& layer, float rate, int seed)
    : _rate(rate),
      _seed(seed),
      _wave(Wave(layer["wave"].Choice({"sine", "triangle", "saw", "square", "noise", "crackle", "engine"}))),
      _pitch(layer["pitch"], NoteInputs, 0),
      _gain(layer["gain"], NoteInputs, 1),
      _release(std::clamp(layer["release"].Number(0.01f), Attack, 30.0f)),
      _modulatorRatio(layer["fm"]["ratio"].Number(0)),
      _modulatorDepth(layer["fm"]["depth"], NoteInputs, 0),
      _pulseWidth(layer["width"].Number(0.02f)),
      _rasp(layer["rasp"].Number(0)),
      _scatter(layer["scatter"].Number(0)) {
    // Allow() fails on a missing value, hence the test.
    if (layer["fm"]) layer["fm"].Allow({"ratio", "depth"});
    if (_wave == Wave::Engine)
        for (const Value& cylinder : layer["firing"].Items()) _firing.push_back(cylinder.Vec2());
    for (const Value& effect : layer["effects"].Steps()) _effects.push_back(ReadEffect(effect, rate));
}

Samples Voice::Play(float frequency, float seconds) const {
    // The release follows the held time, so the result is longer than `seconds`.
    Samples samples = Generate(size_t((seconds + _release) * _rate), frequency, seconds, false);
    Process(samples, frequency, seconds, false);
    for (size_t i = 0; i < samples.size(); ++i) {
        // Stays at 1 until the release begins, then falls to 0. It is squared below, so halfway
        // through the release a quarter of the level is left.
        const float left = std::min(float(samples.size() - i) / _rate / _release, 1.0f);
        samples[i] *= std::min(float(i) / _rate / Attack, 1.0f) * left * left;
    }
    return samples;
}

Samples Voice::Drone(size_t length) const {
    const float seconds = float(length) / _rate;
    Samples samples = Generate(length, 440, seconds, true);
    Process(samples, 440, seconds, true);
    return samples;
}

Samples Voice::Generate(size_t length, float frequency, float seconds, bool loops) const {
    const auto noteAt = [&](size_t i) { return Formula::Inputs{float(i) / _rate, frequency, seconds}; };
    std::vector<double> steps(length);
    for (size_t i = 0; i < length; ++i) {
        const float pitch = _pitch(noteAt(i));
        // A pitch formula that gives 0 or less, as a missing one does, leaves the note's own
        // frequency. Half the sample rate is the highest that can be represented.
        steps[i] = std::min(pitch > 0 ? pitch : frequency, _rate / 2) / _rate;
    }

    // A loop is detuned by the little that makes it hold a whole number of cycles.
    Moment moment;
    const double cycles = std::accumulate(steps.begin(), steps.end(), 0.0);
    if (loops) moment.CyclesInLoop = std::max(int(std::lround(cycles)), 1);
    // A loop of 440.44 cycles is slowed by 440 / 440.44, about 0.999, and so ends at the phase
    // where it began.
    const double tuning = loops ? moment.CyclesInLoop / cycles : 1;

    Samples samples(length);
    for (size_t i = 0; i < length; ++i) {
        moment.Sample = int(i);
        moment.Step = float(steps[i] * tuning);
        samples[i] = Source(moment, noteAt(i)) * _gain(noteAt(i));
        moment.Cycles += steps[i] * tuning;
    }
    return samples;
}

// The effects hear a loop once before it counts, so that they meet its start in the state that its end leaves.
void Voice::Process(Samples& samples, float frequency, float seconds, bool loops) const {
    // Copied on purpose: an effect remembers earlier samples, and each call must start from one at
    // rest.
    for (Effect effect : _effects) {
        const auto apply = [&](size_t i) { return effect(samples[i], {float(i) / _rate, frequency, seconds}); };
        // The results are dropped, so the second pass hears the same input.
        for (size_t i = 0; loops && i < samples.size(); ++i) apply(i);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = apply(i);
    }
}

float Voice::Source(const Moment& moment, const Formula::Inputs& note) const {
    // The whole turns are removed while still in double; a float would lose the fraction after
    // many cycles.
    const auto turns = [&](double ratio) { return float(moment.Cycles * ratio - std::floor(moment.Cycles * ratio)); };
    const float phase = turns(1);
    switch (_wave) {
        case Wave::Sine:
            // Without `fm` both ratio and depth are 0, which leaves a plain sine.
            return std::sin(TwoPi * phase + _modulatorDepth(note) * std::sin(TwoPi * turns(_modulatorRatio)));
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::Saw: return Saw(phase, moment.Step);
        // Two saws half a cycle apart cancel each other's slope, leaving 1 in the first half and
        // -1 in the second.
        case Wave::Square: return Saw(phase, moment.Step) - Saw(std::fmod(phase + 0.5f, 1.0f), moment.Step);
        case Wave::Noise: return Hiss(moment.Sample);
        // The odds equal the cycles per sample, so the pitch is the average number of clicks a
        // second. The extra 1 draws a number apart from that of Hiss(); with the same one, every
        // click would lie near -1.
        case Wave::Crackle: return Chance(moment.Sample, _seed, 1) < moment.Step ? Hiss(moment.Sample) : 0;
        case Wave::Engine: return Exhaust(moment);
    }
    return 0;
}

// Each firing is a pressure pulse that rises quickly and dies away, roughened by the turbulence it causes.
float Voice::Exhaust(const Moment& moment) const {
    float pressure = 0;
    for (int cylinder = 0; const glm::vec2 firing : _firing) {
        const double since = moment.Cycles - firing.x;
        // Before a cylinder's first firing this is -1, the cycle before the start. In a loop of 10
        // cycles it becomes 9, so the pulse has the same strength on both sides of the seam.
        int cycle = int(std::floor(since));
        const float age = float(since - cycle) / _pulseWidth;
        if (moment.CyclesInLoop > 0) cycle = (cycle + moment.CyclesInLoop) % moment.CyclesInLoop;
        const float strength = firing.y * (1 + _scatter * (2 * Chance(cycle, _seed, ++cylinder, 1) - 1));
        // The pulse peaks at `strength` when age is 1, one pulse width after firing. At 16 it is
        // down to about 0.000005 of that, so the cut is not heard.
        if (age < 16) pressure += strength * age * std::exp(1 - age);
    }
    // The noise scales with the pressure, so it fades between firings.
    return pressure * (1 + _rasp * Hiss(moment.Sample));
}

float Voice::Hiss(int sample) const {
    return 2 * Chance(sample, _seed) - 1;
}

}  // namespace bake
