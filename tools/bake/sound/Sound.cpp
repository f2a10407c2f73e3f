/*
 * Renders a recipe into one or two channels of samples and encodes them as a WAV file. Layers are
 * first flattened out of their includes, then each is rendered to a mono track, scaled by its own
 * peak and panned into the channels. A share of each also goes to a common track that feeds the
 * reverberation. Mastering comes last, because its gain depends on the peak and loudness of the
 * finished mix. The length in samples is fixed at the start, and all tracks share it.
 */
#include "bake/sound/Sound.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "bake/sound/Effects.h"
#include "bake/sound/Score.h"
#include "bake/sound/Voice.h"

namespace bake {
namespace {

constexpr float MaxSeconds = 600;
constexpr float EndFade = 0.02f;  // s

struct Timeline {
    float Rate = 0;
    size_t Length = 0;  ///< samples
    bool Loops = false;

    float Seconds() const { return float(Length) / Rate; }
};

// NaN slips through, since std::max keeps the old peak when compared with it; callers that care
// must test for it.
float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// With one channel, front and back are the same.
float Peak(const Sound& sound) {
    return std::max(Peak(sound.Channels.front()), Peak(sound.Channels.back()));
}

float RootMeanSquare(const Sound& sound) {
    // A double, so that small squares are not lost against the sum of a long sound.
    double sum = 0;
    for (const Samples& channel : sound.Channels)
        for (const float sample : channel) sum += double(sample) * sample;
    return float(std::sqrt(sum / double(sound.Channels.size() * sound.Channels.front().size())));
}

/// What rings past the end of a loop comes in again at its start.
void MixIn(Samples& track, const Samples& samples, size_t start, float gain, bool wraps) {
    // In a looping track of 100 samples, 15 samples mixed in at 90 end on positions 0 to 4.
    // Without wrapping, what passes the end is cut off.
    for (size_t i = 0; i < samples.size() && (wraps || start + i < track.size()); ++i)
        track[(start + i) % track.size()] += samples[i] * gain;
}

Samples RenderLayer(const Value& layer, const Timeline& timeline, int seed) {
    const Voice voice(layer, timeline.Rate, seed);
    // A looping layer with no timing of its own sounds without a break, so it is rendered as one
    // seamless piece and not as a note with attack and release.
    if (timeline.Loops && !layer["notes"] && !layer["start"] && !layer["length"]) return voice.Drone(timeline.Length);

    Samples track(timeline.Length);
    // Repeated notes are rendered once. Strength is not part of the key, as it is applied only
    // when mixing.
    std::map<std::pair<float, float>, Samples> played;
    for (const Note& note : ReadScore(layer, timeline.Seconds(), timeline.Loops)) {
        Samples& samples = played[{note.Frequency, note.Seconds}];
        if (samples.empty()) samples = voice.Play(note.Frequency, note.Seconds);
        MixIn(track, samples, size_t(note.Start * timeline.Rate), note.Strength, timeline.Loops);
    }
    return track;
}

void CollectLayers(const Value& list, std::vector<Value>& layers) {
    for (const Value& layer : list.Steps()) {
        if (!layer["include"]) {
            layer.Allow({"level", "pan", "reverb", "notes", "step", "start", "length"}, Voice::Keys);
            layers.push_back(layer);
            continue;
        }
        // An include takes no level or other setting beside it; such values have to pass through
        // `with`.
        layer.Allow({"include", "with"});
        const Value file = layer.Included();
        file.Allow({"params", "layers"});
        CollectLayers(file["layers"], layers);
    }
}

void MixLayers(Sound& sound, const Value& recipe, const Timeline& timeline) {
    std::vector<Value> layers;
    CollectLayers(recipe["layers"], layers);
    Samples send(timeline.Length);
    // Layers are seeded in order, with 301, 302 and so on for a recipe seed of 3. Adding a layer
    // thus changes the noise of those after it. Neighbouring recipe seeds do not overlap up to 100
    // layers.
    for (int seed = recipe["seed"].Integer(0, 0, 1000000) * 100; const Value& layer : layers) {
        const Samples track = RenderLayer(layer, timeline, ++seed);
        const float peak = Peak(track);
        // Tested before the division by the peak, and sample by sample because Peak() passes over
        // NaN.
        if (peak == 0 || !std::ranges::all_of(track, [](float sample) { return std::isfinite(sample); }))
            layer.Fail("the layer is silent, or not finite");
        const float gain = layer["level"].Number(1) / peak;
        const float pan = sound.Channels.size() == 2 ? layer["pan"].Number(0) : 0;
        for (float side = -1; Samples & channel : sound.Channels) {
            // The first channel has side -1, the second 1. The squares of both gains add up to 2
            // wherever the layer sits: a pan of 0.5 gives 0.707 and 1.225, and 0 leaves both at 1.
            MixIn(channel, track, 0, gain * std::sqrt(std::clamp(1 + side * pan, 0.0f, 2.0f)), false);
            side = -side;
        }
        MixIn(send, track, 0, gain * layer["reverb"].Number(0), false);
    }
    if (Peak(send) == 0) return;
    // Each channel gets its own side, so the two tails differ.
    for (size_t side = 0; side < sound.Channels.size(); ++side)
        MixIn(sound.Channels[side], Reverberation(send, timeline.Rate, side, timeline.Loops), 0, 1, false);
}

void Master(Sound& sound, const Value& recipe, const Timeline& timeline) {
    if (Peak(sound) == 0) recipe.Fail("the sound is silent");
    const float peak = std::min(recipe["peak"].Number(0.8f), 0.99f);
    // The stricter limit wins. A mix with peak 2 and loudness 0.5, asked for 0.8 and 0.1, gets
    // min(0.4, 0.2) = 0.2. With the default loudness of 1 the peak decides, as loudness never
    // exceeds it.
    const float gain = std::min(peak / Peak(sound), recipe["loudness"].Number(1) / RootMeanSquare(sound));
    for (Samples& channel : sound.Channels) {
        for (size_t i = 0; i < channel.size(); ++i) {
            const float secondsLeft = float(channel.size() - 1 - i) / timeline.Rate;
            // A one-shot sound fades to exactly 0 on its last sample; a loop must not, or the seam
            // would be heard.
            channel[i] *= gain * (timeline.Loops ? 1 : std::min(secondsLeft / EndFade, 1.0f));
        }
    }
}

// Negative samples work too: converted to size_t, their low bytes are the two's complement, so -1
// becomes ff ff.
void AppendLittleEndian(std::string& bytes, size_t number, int size) {
    for (int i = 0; i < size; ++i) bytes += char(number >> (8 * i));
}

}  // namespace

Sound BuildSound(const Value& recipe) {
    recipe.Allow({"params", "variants", "seconds", "rate", "loop", "stereo", "peak", "loudness", "seed", "layers"});
    Sound sound;
    sound.Rate = recipe["rate"].Integer(sound.Rate, 8000, 96000);
    const float seconds = recipe["seconds"].Number();
    if (seconds < 0.001f || seconds > MaxSeconds) recipe["seconds"].Fail("expected 0.001 to 600 seconds");
    const Timeline timeline{float(sound.Rate), size_t(std::lround(seconds * float(sound.Rate))), recipe["loop"].Flag()};
    sound.Channels.assign(recipe["stereo"].Flag() ? 2 : 1, Samples(timeline.Length));
    MixLayers(sound, recipe, timeline);
    Master(sound, recipe, timeline);
    return sound;
}

std::string EncodeWav(const Sound& sound) {
    const size_t frames = sound.Channels.front().size(), frameSize = sound.Channels.size() * 2;
    std::string bytes = "RIFF";
    // The 36 bytes are the header after this field, up to the first sample.
    AppendLittleEndian(bytes, 36 + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // size of this chunk
    AppendLittleEndian(bytes, 1, 2);   // integer samples
    AppendLittleEndian(bytes, sound.Channels.size(), 2);
    AppendLittleEndian(bytes, size_t(sound.Rate), 4);
    AppendLittleEndian(bytes, size_t(sound.Rate) * frameSize, 4);
    AppendLittleEndian(bytes, frameSize, 2);
    AppendLittleEndian(bytes, 16, 2);  // bits a sample
    bytes += "data";
    AppendLittleEndian(bytes, frames * frameSize, 4);
    // Channels are interleaved, one sample of each per frame. The factor 32767 keeps both 1 and -1
    // within 16 bits.
    for (size_t frame = 0; frame < frames; ++frame)
        for (const Samples& channel : sound.Channels)
            AppendLittleEndian(bytes, size_t(std::lround(channel[frame] * 32767)), 2);
    return bytes;
}

std::string Describe(const Sound& sound) {
    return fmt::format("  {:.2f} s, peak {:.2f}, loudness {:.3f}\n",
                       float(sound.Channels.front().size()) / float(sound.Rate), Peak(sound), RootMeanSquare(sound));
}

}  // namespace bake
