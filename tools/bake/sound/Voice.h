#pragma once

#include <vector>

#include "bake/sound/Effects.h"

namespace bake {

/// The instrument of one layer: a source, its gain over time, and a chain of effects.
class Voice {
public:
    static inline const Value::Keys Keys{"wave", "pitch",  "gain",  "effects", "release",
                                         "fm",   "firing", "width", "rasp",    "scatter"};

    Voice(const Value& layer, float rate, int seed);

    /// One note, with its release.
    Samples Play(float frequency, float seconds) const;
    /// A sound whose end runs into its start without a seam.
    Samples Drone(size_t length) const;

private:
    enum class Wave { Sine, Triangle, Saw, Square, Noise, Crackle, Engine };

    /// Where the source is at one sample.
    struct Moment {
        int Sample = 0;
        double Cycles = 0;     ///< since the start
        float Step = 0;        ///< cycles a sample
        int CyclesInLoop = 0;  ///< after which chance repeats; 0: never
    };

    Samples Generate(size_t length, float frequency, float seconds, bool loops) const;
    void Process(Samples& samples, float frequency, float seconds, bool loops) const;
    float Source(const Moment& moment, const Formula::Inputs& note) const;
    float Exhaust(const Moment& moment) const;
    float Hiss(int sample) const;

    float _rate;
    int _seed;
    Wave _wave;
    Formula _pitch;
    Formula _gain;
    float _release;  ///< s
    float _modulatorRatio;
    Formula _modulatorDepth;         ///< radians
    std::vector<glm::vec2> _firing;  ///< each cylinder's place in the cycle, and its strength
    float _pulseWidth;               ///< cycles
    float _rasp;                     ///< share of noise in a pulse
    float _scatter;                  ///< how much the pulses' strength varies
    std::vector<Effect> _effects;
};

}  // namespace bake
